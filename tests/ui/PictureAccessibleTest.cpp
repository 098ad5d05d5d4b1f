// What a screen reader finds of the pictures: every drawing area is a table named by its window
// and described by what it shows, its cells the numbers of the picture, and a change of the
// picture told to the desktop.
#include "ui/PictureAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewTable.h"
#include "pictures/CommandIds.h"
#include "support/AccessibilityBridge.h"
#include "support/BothGames.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/FairnessWindow.h"

namespace numerant {
namespace {

// The changes a picture tells reach a handler only while Qt's bridge to the accessibility bus is
// on: under the CTest entry accessibility_in_process, not on the offscreen platform.
constexpr char kNeedsBridge[] = "needs the accessibility bridge: run by accessibility_in_process";

// An event told to the desktop about a picture's table.
struct Told {
  QPointer<QObject> object;
  QAccessible::Event type;
  QAccessibleTableModelChangeEvent::ModelChangeType change;
};

std::vector<Told>& ToldEvents() {
  static std::vector<Told> told;
  return told;
}

// Stands for the desktop's bridge: keeps what the pictures tell it and nothing else.
void KeepPictureEvents(QAccessibleEvent* event) {
  const QAccessible::Event type = event->type();
  if (type != QAccessible::TableModelChanged && type != QAccessible::DescriptionChanged &&
      type != QAccessible::NameChanged)
    return;
  if (qobject_cast<DrawingArea*>(event->object()) == nullptr) return;
  const auto change = type == QAccessible::TableModelChanged
                          ? static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType()
                          : QAccessibleTableModelChangeEvent::DataChanged;
  ToldEvents().push_back({event->object(), type, change});
}

int CountTold(const QObject* object, QAccessible::Event type) {
  int count = 0;
  for (const Told& told : ToldEvents()) count += told.object == object && told.type == type;
  return count;
}

// The pictures' texts are Latin-1, as a reader's are read back here.
std::string Latin1(const QString& text) {
  return text.toLatin1().toStdString();
}

QAccessibleInterface* InterfaceOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The table as a screen reader reads it, through the interface alone.
PictureTable ReadThrough(QAccessibleInterface* picture) {
  PictureTable read;
  read.description = Latin1(picture->text(QAccessible::Description));
  QAccessibleTableInterface* table = picture->tableInterface();
  if (table == nullptr) return read;
  for (int c = 0; c < table->columnCount(); ++c)
    read.columns.push_back(Latin1(table->columnDescription(c)));
  for (int r = 0; r < table->rowCount(); ++r) {
    std::vector<std::string>& row = read.rows.emplace_back();
    for (int c = 0; c < table->columnCount(); ++c) {
      QAccessibleInterface* cell = table->cellAt(r, c);
      row.push_back(cell != nullptr ? Latin1(cell->text(QAccessible::Name)) : "<no cell>");
    }
  }
  return read;
}

// What every picture must show a screen reader: a table named `name`, which reads as the
// area's own table, its cells children of the picture with their column's header, its push
// buttons still among its children, and a place in the tab order.
void ExpectReadsAsItsTable(DrawingArea& area, const QString& name) {
  SCOPED_TRACE(name.toStdString());
  QAccessibleInterface* picture = InterfaceOf(&area);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Table);
  EXPECT_EQ(picture->text(QAccessible::Name), name);
  EXPECT_TRUE(picture->state().focusable);
  QAccessibleTableInterface* table = picture->tableInterface();
  ASSERT_NE(table, nullptr);

  const PictureTable expected = area.Table();
  EXPECT_FALSE(expected.description.empty());
  EXPECT_FALSE(expected.columns.empty());
  EXPECT_FALSE(expected.rows.empty());
  EXPECT_EQ(ReadThrough(picture), expected);

  const int rows = table->rowCount();
  const int columns = table->columnCount();
  if (rows == 0 || columns == 0) return;
  EXPECT_EQ(table->cellAt(rows, 0), nullptr);
  EXPECT_EQ(table->cellAt(0, columns), nullptr);
  EXPECT_EQ(table->cellAt(-1, 0), nullptr);
  for (const int r : {0, rows / 2, rows - 1}) {
    for (int c = 0; c < columns; ++c) {
      QAccessibleInterface* cell = table->cellAt(r, c);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->parent(), picture);
      const int index = picture->indexOfChild(cell);
      EXPECT_EQ(picture->child(index), cell) << r << "," << c;
      QAccessibleTableCellInterface* place = cell->tableCellInterface();
      ASSERT_NE(place, nullptr);
      EXPECT_EQ(place->rowIndex(), r);
      EXPECT_EQ(place->columnIndex(), c);
      const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
      ASSERT_EQ(headers.size(), 1);
      EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
      EXPECT_EQ(Latin1(headers[0]->text(QAccessible::Name)), expected.columns[c]);
      EXPECT_EQ(picture->child(picture->indexOfChild(headers[0])), headers[0]);
    }
  }
  for (QPushButton* button : area.findChildren<QPushButton*>()) {
    QAccessibleInterface* pushed = InterfaceOf(button);
    const int index = picture->indexOfChild(pushed);
    ASSERT_GE(index, 0) << button->text().toStdString();
    EXPECT_EQ(picture->child(index), pushed);
  }
}

// Tab from the window's first focusable widget, round its focus chain, reaches the area.
void ExpectTabReaches(QWidget& window, DrawingArea& area) {
  EXPECT_EQ(area.focusPolicy(), Qt::StrongFocus);
  QWidget* start = window.nextInFocusChain();
  while (start != &window && (start->focusPolicy() & Qt::TabFocus) == 0)
    start = start->nextInFocusChain();
  ASSERT_NE(start, &window);
  start->setFocus(Qt::OtherFocusReason);
  for (int presses = 0; presses < 40 && window.focusWidget() != &area; ++presses)
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window.focusWidget(), &area) << window.windowTitle().toStdString();
}

// Installed before the fixture makes its windows, as the program does: Qt keeps the interface
// it first made for a widget.
struct AccessibilityInstalled {
  AccessibilityInstalled() {
    // Twice, as a second call must change nothing.
    InstallPictureAccessibility();
    InstallPictureAccessibility();
  }
};

class PictureAccessibility : private AccessibilityInstalled, public WindowFixture {
 protected:
  PictureAccessibility() = default;
  explicit PictureAccessibility(DrawStore store) : WindowFixture(std::move(store)) {}

  void SetUp() override {
    ToldEvents().clear();
    previousHandler_ = QAccessible::installUpdateHandler(KeepPictureEvents);
    WaitForAccessibilityBridge();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(previousHandler_);
    ToldEvents().clear();
  }

  // Opens the view as a user does, with its button on the main window, or for a view that opens
  // on top of a date-selection view with that view's button 1020, and paints it.
  AnalysisWindow& OpenThroughWindows(View code) {
    if (code != View::Main) {
      const ViewRow& row = ViewRowOf(code);
      if (row.returnsTo == View::Main) {
        OpenView(code);
      } else {
        AnalysisWindow& select = OpenView(row.returnsTo);
        Press(select, cmd::kOpenFollowOn);
      }
    }
    AnalysisWindow& view = Top();
    EXPECT_EQ(State().ViewState, code);
    view.Area().PaintPending();
    return view;
  }
  // Back to the main window alone, each view closed with its own Exit.
  void CloseViews() {
    while (&Top() != &Main()) Press(Top(), Top().CloseCommand());
  }

 private:
  QAccessible::UpdateHandler previousHandler_ = nullptr;
};

class PictureAccessibilityOfEveryView : public PictureAccessibility,
                                        public testing::WithParamInterface<const Game*> {
 protected:
  PictureAccessibilityOfEveryView() : PictureAccessibility(DrawStore(*GetParam())) {}
};

TEST_P(PictureAccessibilityOfEveryView, EveryViewReadsAsTheTableOfItsPicture) {
  for (const ViewRow& row : ViewTable()) {
    AnalysisWindow& view = OpenThroughWindows(row.code);
    EXPECT_EQ(view.windowTitle(), QString::fromLatin1(row.title));
    ExpectReadsAsItsTable(view.Area(), QString::fromLatin1(row.title));
    ExpectTabReaches(view, view.Area());
    CloseViews();
  }
}

TEST_P(PictureAccessibilityOfEveryView, TheFairnessPicturesReadByTheirOwnTitles) {
  auto window = std::make_unique<FairnessWindow>(app_, *GetParam());
  window->show();
  Settle();
  const QList<DrawingArea*> areas = window->findChildren<DrawingArea*>();
  ASSERT_EQ(areas.size(), 2);
  for (DrawingArea* area : areas) {
    area->PaintPending();
    ASSERT_FALSE(area->accessibleName().isEmpty());
    EXPECT_NE(area->accessibleName(), window->windowTitle());
    ExpectReadsAsItsTable(*area, area->accessibleName());
  }
}

INSTANTIATE_TEST_SUITE_P(BothGames, PictureAccessibilityOfEveryView,
                         testing::Values(&Game650(), &Game654()),
                         [](const testing::TestParamInfo<const Game*>& info) {
                           return std::string(info.param == &Game650() ? "SixOf50" : "SixOf54");
                         });

// A change of what a picture shows, made as the user makes it.
struct Change {
  const char* what;
  View view;
  void (*make)(AnalysisWindow& view);
};

const Change kChanges[] = {
    {"a period", View::FrequencyAnalyzer,
     [](AnalysisWindow& view) { view.Command(cmd::PeriodItem(3)); }},
    {"a period drawn at once", View::SkippingHabit,
     [](AnalysisWindow& view) { view.Command(cmd::PeriodItem(4)); }},
    {"the tested number", View::RegressionAnalyzer,
     [](AnalysisWindow& view) { WindowFixture::Press(view, cmd::kNumberUp); }},
    {"the tested number clicked, drawn at once", View::Patterns,
     [](AnalysisWindow& view) {
       // Inside the band of number 5.
       QTest::mouseClick(&view.Area(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 6 * 5 + 30));
     }},
    {"the tested number on the trend graph", View::TrendGraph,
     [](AnalysisWindow& view) { WindowFixture::Press(view, cmd::kNumberUp); }},
    {"a date", View::FrequencyChartSelect,
     [](AnalysisWindow& view) { WindowFixture::Press(view, cmd::kEightDrawsBack); }},
    {"a date of the entry calendar", View::DataEntrySelect,
     [](AnalysisWindow& view) { WindowFixture::Press(view, cmd::kEightDrawsBack); }},
    {"a date a hundred draws ahead", View::TrendGraphSelect,
     [](AnalysisWindow& view) { view.Command(cmd::kGoForwardFirst); }},
};

// Makes the change on its opened view, and keeps the table as read before and after it.
class PictureAccessibilityChanges : public PictureAccessibility {
 protected:
  struct Made {
    DrawingArea* area;
    PictureTable before;
    PictureTable after;
  };
  Made MakeChange(const Change& change) {
    AnalysisWindow& view = OpenThroughWindows(change.view);
    DrawingArea& area = view.Area();
    QAccessibleInterface* picture = InterfaceOf(&area);
    EXPECT_NE(picture, nullptr);
    if (picture == nullptr) return {&area, {}, {}};
    const PictureTable before = ReadThrough(picture);
    ToldEvents().clear();
    change.make(view);
    Settle();
    area.PaintPending();
    return {&area, before, ReadThrough(picture)};
  }
};

TEST_F(PictureAccessibilityChanges, AChangeOfThePictureIsReadInItsCells) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    const Made made = MakeChange(change);
    EXPECT_FALSE(made.before.rows.empty());
    EXPECT_NE(made.after.rows, made.before.rows);
    EXPECT_EQ(made.after, made.area->Table());
    CloseViews();
  }
}

TEST_F(PictureAccessibilityChanges, AChangeOfThePictureIsToldToTheBus) {
  if (!QAccessible::isActive()) GTEST_SKIP() << kNeedsBridge;
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    const Made made = MakeChange(change);
    EXPECT_NE(made.after, made.before);
    EXPECT_EQ(CountTold(made.area, QAccessible::TableModelChanged), 1);
    for (const Told& told : ToldEvents()) {
      if (told.type == QAccessible::TableModelChanged) {
        EXPECT_EQ(told.change, QAccessibleTableModelChangeEvent::ModelReset);
      }
    }
    EXPECT_EQ(CountTold(made.area, QAccessible::DescriptionChanged),
              made.after.description != made.before.description ? 1 : 0);
    CloseViews();
  }
}

// A table of the test's own on the main window's area, to follow what the reader is told.
class PictureAccessibilityOwnTable : public PictureAccessibility {
 protected:
  void SetUp() override {
    PictureAccessibility::SetUp();
    Main().Area().SetTable([this] {
      ++reads_;
      return PictureTable{description_, {"Number", "Times drawn"}, rows_};
    });
    // The table is read as of the area's last paint.
    Repaint();
    ToldEvents().clear();
  }
  void Repaint() {
    Main().InvalidateAll();
    Main().Area().PaintPending();
  }

  std::string description_ = "Times each number was drawn: 1 most often";
  std::vector<std::vector<std::string>> rows_ = {{"1", "35"}, {"2", "15"}};
  int reads_ = 0;
};

TEST_F(PictureAccessibilityOwnTable, OnlyAPaintThatChangesTheTableTellsTheDesktop) {
  if (!QAccessible::isActive()) GTEST_SKIP() << kNeedsBridge;
  DrawingArea& area = Main().Area();
  QAccessibleInterface* picture = InterfaceOf(&area);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(ReadThrough(picture), area.Table());
  const QAccessible::Id oldCell = QAccessible::uniqueId(picture->tableInterface()->cellAt(1, 1));

  Repaint();
  EXPECT_TRUE(ToldEvents().empty());

  rows_[1][1] = "16";
  Repaint();
  EXPECT_EQ(CountTold(&area, QAccessible::TableModelChanged), 1);
  EXPECT_EQ(CountTold(&area, QAccessible::DescriptionChanged), 0);
  // The cells made for the old numbers are gone; the reader finds the new one.
  EXPECT_EQ(QAccessible::accessibleInterface(oldCell), nullptr);
  EXPECT_EQ(picture->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "16");

  ToldEvents().clear();
  description_ = "Times each number was drawn: 2 most often";
  rows_.push_back({"3", "20"});
  Repaint();
  EXPECT_EQ(CountTold(&area, QAccessible::TableModelChanged), 1);
  EXPECT_EQ(CountTold(&area, QAccessible::DescriptionChanged), 1);
  EXPECT_EQ(picture->tableInterface()->rowCount(), 3);
  EXPECT_EQ(Latin1(picture->text(QAccessible::Description)), description_);
}

TEST_F(PictureAccessibilityOwnTable, ANewWindowTitleIsToldAtTheNextPaint) {
  if (!QAccessible::isActive()) GTEST_SKIP() << kNeedsBridge;
  DrawingArea& area = Main().Area();
  QAccessibleInterface* picture = InterfaceOf(&area);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->text(QAccessible::Name), "Numerant");
  Main().setWindowTitle(QStringLiteral("Numerant - Texas 'Lotto 6/54'"));
  Repaint();
  EXPECT_EQ(CountTold(&area, QAccessible::NameChanged), 1);
  EXPECT_EQ(CountTold(&area, QAccessible::TableModelChanged), 0);
  EXPECT_EQ(picture->text(QAccessible::Name), "Numerant - Texas 'Lotto 6/54'");
  // The area's own name comes before its window's.
  area.setAccessibleName(QStringLiteral("Each Number's Count"));
  EXPECT_EQ(picture->text(QAccessible::Name), "Each Number's Count");
}

TEST_F(PictureAccessibilityOwnTable, WithoutAScreenReaderPaintsDoNotReadTheTable) {
  if (QAccessible::isActive()) GTEST_SKIP() << "a screen reader may be listening";
  DrawingArea& area = Main().Area();
  QAccessibleInterface* picture = InterfaceOf(&area);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(ReadThrough(picture), area.Table());
  reads_ = 0;
  rows_[0][1] = "36";
  for (int i = 0; i < 5; ++i) Repaint();
  EXPECT_EQ(reads_, 0);
  EXPECT_TRUE(ToldEvents().empty());
  // Asked for afterwards, the table is the picture's as it is now, read once.
  EXPECT_EQ(picture->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "36");
  EXPECT_EQ(picture->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "15");
  EXPECT_EQ(Latin1(picture->text(QAccessible::Description)), description_);
  EXPECT_EQ(reads_, 1);
}

TEST_F(PictureAccessibility, AnAreaAndItsInterfaceEachOutliveTheOther) {
  // The area goes first: its table and cells go with it.
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Picture"));
  QPointer<DrawingArea> area = new DrawingArea(
      app_.Font(), [](Canvas&) {}, [](int, int) {}, window.get());
  area->SetTable([] { return PictureTable{"Two numbers", {"Number"}, {{"7"}, {"9"}}}; });
  QAccessibleInterface* picture = InterfaceOf(area);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->text(QAccessible::Name), "Picture");
  const QAccessible::Id pictureId = QAccessible::uniqueId(picture);
  const QAccessible::Id cellId = QAccessible::uniqueId(picture->tableInterface()->cellAt(1, 0));
  ASSERT_EQ(QAccessible::accessibleInterface(cellId)->text(QAccessible::Name), "9");
  window.reset();
  EXPECT_TRUE(area.isNull());
  EXPECT_EQ(QAccessible::accessibleInterface(pictureId), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr);

  // The interface goes first: the area paints on, and a new interface reads it.
  DrawingArea& mainArea = Main().Area();
  QAccessibleInterface* first = InterfaceOf(&mainArea);
  ASSERT_NE(first, nullptr);
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(first));
  mainArea.SetTable([] { return PictureTable{"One number", {"Number"}, {{"5"}}}; });
  Main().InvalidateAll();
  mainArea.PaintPending();
  QAccessibleInterface* again = InterfaceOf(&mainArea);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), "5");
}

}  // namespace
}  // namespace numerant
