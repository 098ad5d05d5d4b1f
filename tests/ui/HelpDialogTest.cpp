/*
 * Checks the dialogs that BuildDialog makes from resource tables written in dialog units, and the
 * modal runs started by RunHelpDialog and RunAboutDialog. The helpers read a finished dialog back
 * through object names and dynamic properties, while Mapped works out the expected pixels on its
 * own from the units the dialog reports. Layout tests walk the resources and compare written
 * rectangles with real geometry, pairing the i-th text control with the i-th text label. Tests of
 * modal runs must start a timer before the blocking call, because only the dialog's own event loop
 * can then inspect and close it. All of it needs a live QApplication, since fonts, widgets and the
 * active modal widget belong to it.
 */
#include "ui/HelpDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "resources/DialogResources.h"
#include "support/SixOfFifty.h"
#include "ui/ViewKeys.h"

namespace numerant {
namespace {

// The text labels of a dialog in the order they were made.
std::vector<QLabel*> TextLabels(const QDialog& dialog) {
  std::vector<QLabel*> labels;
  // Qt lists children in the order they were added, until one is raised or lowered. The geometry
  // tests lean on that order when they index labels by text control.
  for (QLabel* label : dialog.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The icon is a QLabel too; leaving it in would shift the index of the labels made after it.
    if (label->objectName() != QStringLiteral("icon")) labels.push_back(label);
  }
  return labels;
}

std::vector<std::string> TextsOf(const QDialog& dialog) {
  std::vector<std::string> texts;
  for (const QLabel* label : TextLabels(dialog)) texts.push_back(label->text().toStdString());
  return texts;
}

// The button's object name is its control id as text. The result is null when no such button
// exists, so callers test it before use.
QPushButton* OkButton(const QDialog& dialog) {
  return dialog.findChild<QPushButton*>(QStringLiteral("1"));
}

// The builder leaves the units it settled on as dynamic properties of the dialog. A property that
// was never set reads as 0, which would make the expected rectangles collapse to nothing.
DialogBaseUnits UsedUnits(const QDialog& dialog) {
  return {dialog.property("baseUnitX").toDouble(), dialog.property("baseUnitY").toDouble()};
}

// The average width of the 52 letters, unrounded.
double LetterAverage(const QFont& font, const QWidget* device) {
  return QFontMetrics(font, device)
             .horizontalAdvance(
                 QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
         52.0;
}

// Multiplies before dividing, in floating point, and rounds halves away from zero: 6 units at 7
// pixels make 42 / 4 = 10.5, so 11. The unit may be fractional, because widened dialogs use
// quarter pixels.
int Px(int dialogUnits, double unit, int parts) {
  return static_cast<int>(std::lround(dialogUnits * unit / parts));
}

// Position and size are rounded separately, so a right edge can differ from the rounded sum. At a
// unit of 7, x = 6 gives 11 and width 157 gives 275, ending at 286, while 163 units taken together
// are 285.25, or 285.
QRect Mapped(int x, int y, int width, int height, DialogBaseUnits units) {
  return {Px(x, units.x, 4), Px(y, units.y, 8), Px(width, units.x, 4), Px(height, units.y, 8)};
}

// The row with a unit of 7.25 shows that a fractional unit takes part unrounded: 40 * 7.25 / 4 =
// 72.5 gives 73, where a unit cut to 7 would give 70.
TEST(DialogUnits, QuartersOfTheCharacterWidthAndEighthsOfItsHeightRoundedToPixels) {
  struct Case {
    DialogBaseUnits units;
    QRect dialogUnits;
    QRect pixels;
  };
  const Case cases[] = {
      // 42/4 = 10.5 and 1099/4 = 274.75 round up; 42/8 = 5.25 rounds down; 252/8 = 31.5 up.
      {{7, 14}, QRect(6, 3, 157, 18), QRect(11, 5, 275, 32)},
      {{8, 16}, QRect(6, 3, 157, 18), QRect(12, 6, 314, 36)},
      // 5/4 = 1.25, 13/8 = 1.625, 10/4 = 2.5, 39/8 = 4.875.
      {{5, 13}, QRect(1, 1, 2, 3), QRect(1, 2, 3, 5)},
      {{7.25, 14}, QRect(4, 0, 40, 8), QRect(7, 0, 73, 14)},
      {{7, 14}, QRect(0, 0, 0, 0), QRect(0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogUnitsToPixels(c.dialogUnits, c.units), c.pixels)
        << c.units.x << ',' << c.units.y;
  }
}

// Covers a font sized in points and a bold one sized in pixels beside the default. The horizontal
// unit must be a whole number no more than half a pixel from the true average, which allows
// rounding either way.
TEST(DialogUnits, BaseUnitsAreTheRoundedLetterAverageAndTheCharacterHeight) {
  QFont small = QApplication::font();
  QFont ten = small;
  ten.setPointSize(10);
  QFont large(QStringLiteral("DejaVu Sans"));
  large.setPixelSize(20);
  large.setBold(true);
  for (const QFont& font : {small, ten, large}) {
    const DialogBaseUnits units = BaseUnitsOf(font);
    const QFontMetrics metrics(font);
    EXPECT_EQ(units.x, std::floor(units.x)) << font.toString().toStdString();
    EXPECT_LE(std::abs(units.x - LetterAverage(font, nullptr)), 0.5)
        << font.toString().toStdString();
    EXPECT_EQ(units.y, metrics.ascent() + metrics.descent()) << font.toString().toStdString();
  }
}

// A name without a resource gives a null pointer and not an empty dialog, which is why the other
// tests check the pointer before they use the dialog.
TEST(HelpDialog, UnknownNameBuildsNothing) {
  EXPECT_EQ(BuildDialog("DIALOG_10", nullptr, SixOfFifty()), nullptr);
  EXPECT_EQ(BuildDialog("", nullptr, SixOfFifty()), nullptr);
}

TEST(HelpDialog, FrequencyChartSelectHelpShowsItsTextsInOrder) {
  const std::unique_ptr<QDialog> dialog = BuildDialog("DIALOG_5a", nullptr, SixOfFifty());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Frequency Chart - Select Date Help"));
  const std::vector<std::string> texts = {
      "Analyze Number of Times Numbers were drawn from Saturday November 14, 1992 to Selected "
      "Date.",
      "First select End-Date for the Chart.",
      "To select Date:",
      "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws "
      "Back or Forward, or/and",
      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
      "Ahead,8 Draws Ahead, to First Entered Draw (Saturday November 14, 1992), or to Last "
      "Entered Draw.",
      "When Date is selected click on 'View Chart' Button to View the Chart.",
  };
  EXPECT_EQ(TextsOf(*dialog), texts);
  for (const QLabel* label : TextLabels(*dialog)) {
    // Plain text keeps Qt from reading markup into the strings, and word wrap makes the height a
    // label needs depend on its width, which the clipping tests measure.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }
  const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
  // The count has to be asserted first, because front() on an empty list is undefined.
  ASSERT_EQ(buttons.size(), 1);
  ASSERT_EQ(OkButton(*dialog), buttons.front());
  EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
  EXPECT_EQ(buttons.front()->property("controlId").toInt(), 1);
  EXPECT_TRUE(buttons.front()->isDefault());
  EXPECT_EQ(dialog->font(), QApplication::font(dialog.get()));
}

TEST(HelpDialog, OverdueHelpKeepsItsQuestionMark) {
  const std::unique_ptr<QDialog> dialog = BuildDialog("DIALOG_4", nullptr, SixOfFifty());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("'OVERDUE' Chart Analyses Help"));
  const std::vector<std::string> texts = TextsOf(*dialog);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[1].ends_with("'OVERDUE' for Drawing(?).")) << texts[1];
}

// DIALOG_2 over a window moved away from the screen's corner.
class RegressionHelpGeometry : public testing::Test {
 protected:
  // The window is moved and shown, and its events handled, before the dialog is built: the
  // dialog's place is worked out from where the client area then lies on the screen.
  RegressionHelpGeometry() {
    // setCentralWidget hands the widget to the window, which deletes it; area_ only observes.
    area_ = new QWidget;
    area_->setFixedSize(640, 440);
    window_.setCentralWidget(area_);
    window_.move(37, 23);
    window_.show();
    QApplication::processEvents();
    dialog_ = BuildDialog("DIALOG_2", &window_, SixOfFifty());
  }

  // The window must be declared before dialog_. Members are destroyed in reverse order, so the
  // dialog goes first and leaves its parent's child list; the other way round the window would
  // delete the dialog and the unique_ptr would delete it again.
  QMainWindow window_;
  QWidget* area_;
  std::unique_ptr<QDialog> dialog_;
};

TEST_F(RegressionHelpGeometry, UnitsComeFromTheDialogFont) {
  ASSERT_NE(dialog_, nullptr);
  const DialogBaseUnits used = UsedUnits(*dialog_);
  const QFontMetrics metrics(dialog_->font(), dialog_.get());
  EXPECT_EQ(used.y, metrics.height());
  const double letterAverage = std::round(LetterAverage(dialog_->font(), dialog_.get()));
  EXPECT_GE(used.x, letterAverage);
  EXPECT_LE(used.x, 2 * letterAverage);
  // Quarters are exact in binary, so the comparison needs no tolerance: 7.25 * 4 = 29 leaves 0,
  // while 7.3 * 4 leaves about 0.2.
  EXPECT_EQ(std::fmod(used.x * 4, 1.0), 0.0) << used.x;  // widened, if at all, in quarters
}

TEST_F(RegressionHelpGeometry, DialogStandsRelativeToTheClientAreaOfItsParent) {
  ASSERT_NE(dialog_, nullptr);
  const DialogBaseUnits units = UsedUnits(*dialog_);
  // At units of 7 by 14 this is x = 38.5, so 39, y = 24.5, so 25, and a size of 480 by 261 pixels.
  const QRect client = Mapped(22, 14, 274, 149, units);
  // The origin is the corner of the central widget and not of the window, so the title bar and
  // frame don't count.
  const QPoint origin = area_->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(dialog_->geometry(), client.translated(origin));
  // Equal minimum and maximum sizes keep the user from resizing the dialog, whose controls stand
  // at fixed places.
  EXPECT_EQ(dialog_->minimumSize(), client.size());
  EXPECT_EQ(dialog_->maximumSize(), client.size());
  EXPECT_EQ(dialog_->parentWidget(), &window_);
  // Checked again after showing, because QDialog centres itself over its parent when shown unless
  // it has been given a position.
  dialog_->show();
  QApplication::processEvents();
  EXPECT_EQ(dialog_->geometry().topLeft(), client.topLeft() + origin);
  dialog_->hide();
}

TEST_F(RegressionHelpGeometry, ControlsStandAtTheirRectanglesInPixels) {
  ASSERT_NE(dialog_, nullptr);
  const DialogBaseUnits units = UsedUnits(*dialog_);
  const QRect texts[] = {
      {6, 3, 264, 9},   {6, 16, 254, 18}, {6, 35, 167, 9},   {6, 45, 259, 18},
      {6, 64, 265, 27}, {6, 92, 244, 18}, {6, 113, 250, 18},
  };
  const std::vector<QLabel*> labels = TextLabels(*dialog_);
  // Asserted, not just expected, since the loop indexes the table by the label count.
  ASSERT_EQ(labels.size(), std::size(texts));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QRect& r = texts[i];
    EXPECT_EQ(labels[i]->geometry(), Mapped(r.x(), r.y(), r.width(), r.height(), units)) << i;
  }
  ASSERT_NE(OkButton(*dialog_), nullptr);
  // The last text's rectangle reaches 113 + 18 = 131, past the button's top at 129, yet the button
  // is expected where it is written. What can move it is the end of the laid-out text, not the
  // label's rectangle.
  EXPECT_EQ(OkButton(*dialog_)->geometry(), Mapped(117, 129, 40, 18, units));
}

// Narrowing the unit by a quarter pixel cuts off some text, unless the unit is the font's own.
TEST(HelpDialog, HorizontalUnitWidensOnlyAsFarAsTheTextsNeed) {
  for (const DialogResource& resource : DialogResources()) {
    const std::unique_ptr<QDialog> dialog = BuildDialog(resource.name, nullptr, SixOfFifty());
    ASSERT_NE(dialog, nullptr);
    const DialogBaseUnits used = UsedUnits(*dialog);
    const double own = BaseUnitsOf(dialog->font(), dialog.get()).x;
    // A dialog that kept its font's own unit has nothing to prove here.
    if (used.x == own) continue;
    ASSERT_GT(used.x, own) << resource.name;
    // One step narrower than the unit in use. With 7.5 in use, a text 141 units wide is tried at
    // 7.25, so at 256 pixels instead of 264.
    const DialogBaseUnits narrower{used.x - 0.25, used.y};
    bool clipped = false;
    std::size_t i = 0;
    for (const DialogControl& control : resource.controls) {
      if (control.kind != DialogControlKind::Text) continue;
      // The index advances on text controls alone and before the short-circuit below, so it stays
      // in step even once a clipped text has been found.
      QLabel* label = TextLabels(*dialog)[i++];
      const QRect r = Mapped(control.x, control.y, control.width, control.height, narrower);
      clipped = clipped || label->heightForWidth(r.width()) > r.height();
    }
    EXPECT_TRUE(clipped) << resource.name << " widened to " << used.x << " from " << own;
  }
}

TEST(HelpDialog, NoDialogCutsOffAText) {
  for (const Game& game : Games()) {
    for (const DialogResource& resource : DialogResources()) {
      const std::unique_ptr<QDialog> dialog = BuildDialog(resource.name, nullptr, game);
      ASSERT_NE(dialog, nullptr);
      for (const QLabel* label : TextLabels(*dialog)) {
        // heightForWidth gives the height the wrapped text needs at the label's width; more than
        // the label's height would mean hidden lines.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << game.id << ' ' << resource.name << ": " << label->text().toStdString();
        EXPECT_TRUE(dialog->rect().contains(label->geometry())) << game.id << ' ' << resource.name;
      }
      ASSERT_NE(OkButton(*dialog), nullptr);
      EXPECT_TRUE(dialog->rect().contains(OkButton(*dialog)->geometry()))
          << game.id << ' ' << resource.name;
    }
  }
}

// The bottom of a text's last line as the label lays it out at its width.
int TextBottom(const QLabel& label) {
  // Uses the height the text needs, not the label's own. A label at 100 that is 40 high but whose
  // text needs 28 ends at 128 here, not at 140.
  return label.y() + label.heightForWidth(label.width());
}

// Every line of every text can be read: none lies under the OK button or outside the dialog, in
// either game, whatever the font.
TEST(HelpDialog, EveryTextEndsAboveTheOkButtonAndInsideTheDialog) {
  for (const Game& game : Games()) {
    for (const DialogResource& resource : DialogResources()) {
      SCOPED_TRACE(std::string(game.id) + ' ' + std::string(resource.name));
      const std::unique_ptr<QDialog> dialog = BuildDialog(resource.name, nullptr, game);
      ASSERT_NE(dialog, nullptr);
      const QPushButton* ok = OkButton(*dialog);
      ASSERT_NE(ok, nullptr);
      for (const QLabel* label : TextLabels(*dialog)) {
        const std::string text = label->text().toStdString();
        EXPECT_LT(label->y(), ok->y()) << text;
        // The bottom is the first row below the text, so it may equal the button's top without
        // overlapping it.
        EXPECT_LE(TextBottom(*label), ok->y()) << text;
        EXPECT_LE(TextBottom(*label), dialog->height()) << text;
        EXPECT_LE(label->x() + label->width(), dialog->width()) << text;
      }
    }
  }
}

// Only a dialog whose texts run into its button changes: the button moves down a quarter line
// below the lowest text and the dialog grows by as much; every other dialog keeps its numbers.
TEST(HelpDialog, OnlyADialogWhoseTextRunsIntoItsButtonMovesIt) {
  // Counts the dialogs whose button moved, so that the test can't pass by finding none.
  int moved = 0;
  for (const Game& game : Games()) {
    for (const DialogResource& resource : DialogResources()) {
      SCOPED_TRACE(std::string(game.id) + ' ' + std::string(resource.name));
      const std::unique_ptr<QDialog> dialog = BuildDialog(resource.name, nullptr, game);
      ASSERT_NE(dialog, nullptr);
      const DialogBaseUnits units = UsedUnits(*dialog);
      const QPushButton* ok = OkButton(*dialog);
      ASSERT_NE(ok, nullptr);
      const auto button = std::find_if(
          resource.controls.begin(), resource.controls.end(),
          [](const DialogControl& control) { return control.kind == DialogControlKind::Button; });
      ASSERT_NE(button, resource.controls.end());
      // Where the button would stand if no text ran into it; the later checks measure against
      // this.
      const QRect written = Mapped(button->x, button->y, button->width, button->height, units);
      int lowest = 0;
      for (const QLabel* label : TextLabels(*dialog)) lowest = std::max(lowest, TextBottom(*label));
      // Touching is not running in: a text that ends exactly at the button's top leaves the button
      // alone.
      if (lowest <= written.y()) {
        EXPECT_EQ(ok->geometry(), written);
        continue;
      }
      ++moved;
      const int shift = ok->y() - written.y();
      EXPECT_EQ(ok->geometry(), written.translated(0, shift));
      // At a character height of 14 the gap is 3.5 pixels, rounded to 4; at 13 it is 3.25, rounded
      // to 3.
      EXPECT_EQ(ok->y(), lowest + std::lround(units.y / 4));
      // The client area keeps what it held below the button.
      const QRect client = Mapped(resource.x, resource.y, resource.width, resource.height, units);
      // The second term covers a button that already reached past the written client area, where
      // adding the shift to the client height alone would still cut it off.
      EXPECT_EQ(dialog->height(), std::max(client.height() + shift, ok->y() + ok->height()));
      // The texts stay where they are written.
      const std::vector<QLabel*> labels = TextLabels(*dialog);
      std::size_t i = 0;
      for (const DialogControl& control : resource.controls) {
        if (control.kind != DialogControlKind::Text) continue;
        ASSERT_LT(i, labels.size());
        EXPECT_EQ(labels[i++]->geometry(),
                  Mapped(control.x, control.y, control.width, control.height, units));
      }
    }
  }
  // The conjunction analyzer's help of either game runs its last text three lines deep, into the
  // button at 44.
  EXPECT_GE(moved, 2);
}

TEST(HelpDialog, TheConjunctionHelpShowsItsLastLineAboveItsButton) {
  for (const Game& game : Games()) {
    const std::unique_ptr<QDialog> dialog = BuildDialog("DIALOG_3", nullptr, game);
    ASSERT_NE(dialog, nullptr);
    const DialogBaseUnits units = UsedUnits(*dialog);
    const std::vector<QLabel*> labels = TextLabels(*dialog);
    ASSERT_EQ(labels.size(), 2u);
    const QLabel& last = *labels[1];
    // The label keeps its written rectangle, which ends at 24 + 24 = 48, four units below the
    // button's written top at 44. The button gives way, not the text.
    EXPECT_EQ(last.geometry(), Mapped(6, 24, 164, 24, units));
    const QRect written = Mapped(70, 44, 40, 18, units);
    EXPECT_GT(TextBottom(last), written.y()) << "the text runs past the button's written top";
    EXPECT_GE(OkButton(*dialog)->y(), TextBottom(last));
    EXPECT_EQ(OkButton(*dialog)->x(), written.x());
    EXPECT_NEAR(dialog->width(), Mapped(0, 0, 183, 0, units).width(), 1) << game.id;
  }
}

TEST(HelpDialog, ClientAreaGrowsToHoldControlsThatReachPastIt) {
  struct Case {
    const char* name;
    int width, height;  // dialog units, after growing
  };
  const Case cases[] = {
      {"DIALOG_1", 182, 39},    // OK button at 21, 18 high, in 38
      {"DIALOG_8B", 147, 109},  // text at 6, 141 wide, in 145
      {"DIALOG_2", 274, 149},   // everything inside
      {"ABOUT", 141, 145},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<QDialog> dialog = BuildDialog(c.name, nullptr, SixOfFifty());
    ASSERT_NE(dialog, nullptr);
    // At a horizontal unit of 7, DIALOG_8B's text ends at 11 + 247 = 258 pixels, while 147 units
    // taken at once are 257.25, or 257.
    const QSize grown = Mapped(0, 0, c.width, c.height, UsedUnits(*dialog)).size();
    // Each control is rounded to pixels on its own, so the sum may round one pixel further.
    EXPECT_NEAR(dialog->width(), grown.width(), 1) << c.name;
    EXPECT_NEAR(dialog->height(), grown.height(), 1) << c.name;
  }
}

TEST(HelpDialog, EveryWayOfClosingClosesIt) {
  struct Case {
    const char* how;
    std::function<void(QDialog&)> close;
    QDialog::DialogCode result;
  };
  // The inner lambda captures the key by value, because it runs long after this call has returned.
  const auto key = [](Qt::Key k) {
    return [k](QDialog& dialog) {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
      // sendEvent delivers at once and straight to the dialog, whichever widget has the focus, and
      // leaves the event to the caller, so it can live on the stack.
      QApplication::sendEvent(&dialog, &press);
    };
  };
  const Case cases[] = {
      {"OK", [](QDialog& dialog) { OkButton(dialog)->click(); }, QDialog::Accepted},
      {"Enter", key(Qt::Key_Return), QDialog::Accepted},
      {"keypad Enter", key(Qt::Key_Enter), QDialog::Accepted},
      {"Escape", key(Qt::Key_Escape), QDialog::Rejected},
      {"close button", [](QDialog& dialog) { dialog.close(); }, QDialog::Rejected},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<QDialog> dialog = BuildDialog("DIALOG_9", nullptr, SixOfFifty());
    ASSERT_NE(dialog, nullptr);
    // A new dialog's result is 0, the same as Rejected. Starting from -1 shows that closing really
    // set the result.
    dialog->setResult(-1);
    dialog->show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog->isVisible()) << c.how;
    c.close(*dialog);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible()) << c.how;
    EXPECT_EQ(dialog->result(), c.result) << c.how;
  }
}

// Sets the application icon for one test and puts the old one back.
class AboutDialog : public testing::Test {
 protected:
  AboutDialog() : saved_(QApplication::windowIcon()) {
    // A single flat colour lets the test recognise the icon by one pixel.
    QPixmap red(32, 32);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
  }
  // The icon belongs to the whole application. The destructor also runs when an ASSERT leaves the
  // test body early, so later tests get the old one back.
  ~AboutDialog() override { QApplication::setWindowIcon(saved_); }

  QIcon saved_;
};

TEST_F(AboutDialog, ShowsCentredTextsTheIconAndABlackFrame) {
  // The growth test asks for the same resource as "ABOUT", so the lookup has to accept either
  // case.
  const std::unique_ptr<QDialog> dialog = BuildDialog("about", nullptr, SixOfFifty());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About "));
  EXPECT_EQ(dialog->font().pointSize(), 10);
  const DialogBaseUnits units = UsedUnits(*dialog);
  EXPECT_EQ(units.y, QFontMetrics(dialog->font(), dialog.get()).height());

  EXPECT_EQ(TextsOf(*dialog), (std::vector<std::string>{"Numerant", "for MS-Windows 3.0 and Up"}));
  const std::vector<QLabel*> labels = TextLabels(*dialog);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_EQ(labels[0]->geometry(), Mapped(20, 15, 101, 9, units));
  EXPECT_EQ(labels[1]->geometry(), Mapped(20, 64, 100, 10, units));

  const auto* icon = dialog->findChild<QLabel*>(QStringLiteral("icon"));
  ASSERT_NE(icon, nullptr);
  // At the control's corner, at the icon's native 32 x 32.
  EXPECT_EQ(icon->geometry(), QRect(Mapped(62, 40, 16, 16, units).topLeft(), QSize(32, 32)));
  const QPixmap shown = icon->pixmap();
  ASSERT_FALSE(shown.isNull());
  // Device-independent size divides by the pixel ratio, so a 64 by 64 pixmap at ratio 2 passes as
  // well. The pixel read below uses the raw width and height for the same reason.
  EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(32, 32));
  EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

  const auto* frame = dialog->findChild<QFrame*>(QStringLiteral("frame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->geometry(), Mapped(10, 8, 120, 106, units));
  EXPECT_EQ(frame->frameShape(), QFrame::Box);
  EXPECT_EQ(frame->frameShadow(), QFrame::Plain);
  EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::black));
  // The frame's rectangle covers the texts and the icon, so mouse events have to pass through it.
  EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

  ASSERT_NE(OkButton(*dialog), nullptr);
  EXPECT_EQ(OkButton(*dialog)->geometry(), Mapped(50, 121, 40, 18, units));
  EXPECT_TRUE(OkButton(*dialog)->isDefault());
  // The button ends at 121 + 18 = 139, inside the written height of 145, so this dialog keeps its
  // written size exactly.
  EXPECT_EQ(Mapped(89, 14, 141, 145, units).size(), dialog->size());
}

// What the modal dialog looked like while it ran.
struct Seen {
  // Stays false if no modal dialog was active when the timer fired, or if the timer never fired.
  bool ran = false;
  std::string title;
  std::vector<std::string> texts;
  bool modal = false;
  QWidget* parent = nullptr;
};

// Runs run(), which should open a modal dialog, and closes that dialog with its OK button.
Seen RunAndClose(const std::function<void()>& run) {
  Seen seen;
  QTimer closer;
  closer.setSingleShot(true);
  // Runs inside the dialog's own event loop, while run() is still blocked, and writes to the
  // caller's seen by reference.
  QObject::connect(&closer, &QTimer::timeout, [&seen] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr) {
      // Everything is copied before the click, because the dialog may be gone once it closes.
      seen = {true, dialog->windowTitle().toStdString(), TextsOf(*dialog), dialog->isModal(),
              dialog->parentWidget()};
      if (QPushButton* ok = OkButton(*dialog)) ok->click();
    }
    // Never leave a dialog running, whatever went wrong.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(widget) != nullptr && widget->isVisible()) widget->close();
    }
  });
  // Must be started before run(), which blocks while a dialog is open. If run() returns without
  // entering an event loop, the timer is destroyed unfired and seen keeps its defaults.
  closer.start(0);
  run();
  return seen;
}

TEST(HelpDialog, HelpCommandsRunTheirDialogsModallyOverTheirWindow) {
  QMainWindow window;
  window.setCentralWidget(new QWidget);
  window.show();

  const Seen main = RunAndClose([&] { RunHelpDialog(113, &window, SixOfFifty()); });
  ASSERT_TRUE(main.ran);
  EXPECT_EQ(main.title, "Frequency Chart Help");
  EXPECT_EQ(main.texts.size(), 2u);
  EXPECT_EQ(main.texts[1], "First select End-Date for the Chart, then View the Chart.");
  EXPECT_TRUE(main.modal);
  EXPECT_EQ(main.parent, &window);

  // 1132 has the same title as 113, but its second text is the key help of the view instead of the
  // instruction to view the chart.
  const Seen chart = RunAndClose([&] { RunHelpDialog(1132, &window, SixOfFifty()); });
  ASSERT_TRUE(chart.ran);
  EXPECT_EQ(chart.title, "Frequency Chart Help");
  // The view's keys follow its help, in a text of their own.
  EXPECT_EQ(chart.texts,
            (std::vector<std::string>{"Analyze Number of Times Numbers were drawn from Saturday "
                                      "November 14, 1992 to Selected Date.",
                                      KeysHelpOf(1132)}));

  const Seen random = RunAndClose([&] { RunHelpDialog(118, &window, SixOfFifty()); });
  EXPECT_EQ(random.title, "Random Number Generator Help");
  const Seen patterns = RunAndClose([&] { RunHelpDialog(114, &window, SixOfFifty()); });
  EXPECT_EQ(patterns.title, "'PATTERNS' Analyses Help");

  const Seen about = RunAndClose([&] { RunAboutDialog(&window, SixOfFifty()); });
  ASSERT_TRUE(about.ran);
  EXPECT_EQ(about.title, "About ");
  EXPECT_EQ(about.parent, &window);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(HelpDialog, OtherCommandsOpenNothing) {
  QMainWindow window;
  // 1133 lies right beside 1132, which does open a dialog, so a loose range test on the ids would
  // show up here.
  for (int id : {0, 601, 1013, 1133}) {
    const Seen seen = RunAndClose([&] { RunHelpDialog(id, &window, SixOfFifty()); });
    EXPECT_FALSE(seen.ran) << id;
  }
}

TEST(HelpDialog, ParentClosedWhileTheDialogRunsTakesTheDialogAlong) {
  // Allocated with a bare new because the timer callback deletes it; an owner in this scope would
  // delete it a second time.
  auto* window = new QMainWindow;
  window->setCentralWidget(new QWidget);
  window->show();
  QTimer closer;
  closer.setSingleShot(true);
  bool deleted = false;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // Noted before the delete, and true only if the dialog was really running. Deleting the window
    // then destroys its child dialog within that dialog's own event loop.
    deleted = qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr;
    delete window;
  });
  closer.start(0);
  RunHelpDialog(109, window, SixOfFifty());  // returns once the dialog has gone with its parent
  EXPECT_TRUE(deleted);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The help texts of the six-of-54 game name its own first draw and its periods by their draws:
// every text that names the six-of-50 game's first draw names the six-of-54 game's instead, the
// texts that name a period by its time name it as the six-of-54 game does, and nothing else
// changes.
TEST(HelpDialog, TextsNameTheFirstDrawAndThePeriodsOfTheGamePlayed) {
  const Game& later = *GameById("lotto-texas-6-54");
  struct Renamed {
    const char* dialog;
    const char* early;
    const char* later;
  };
  // The draw counts match two draws a week: 6 weeks become 12, 26 weeks 52, and two years of 52
  // weeks 208.
  const Renamed renamed[] = {
      {"DIALOG_6", "Analyze 'Patterns' composed from Past Two Year Draws.",
       "Analyze 'Patterns' composed from Past 208 Draws."},
      {"DIALOG_9", "1. Past 2 Years", "1. Past 208 Draws"},
      {"DIALOG_9", "2. Past Year", "2. Past 104 Draws"},
      {"DIALOG_9", "3. Past 6 Months", "3. Past 52 Draws"},
      {"DIALOG_9", "4. Past 3 Months", "4. Past 26 Draws"},
      {"DIALOG_9", "5. Past 6 Weeks", "5. Past 12 Draws"},
      {"DIALOG_9", "6. Since Saturday November 14, 1992.", "6. Since Wednesday July 19, 2000."},
  };
  int named = 0;
  std::size_t renamedSeen = 0;
  for (const DialogResource& resource : DialogResources()) {
    const std::unique_ptr<QDialog> early = BuildDialog(resource.name, nullptr, SixOfFifty());
    const std::unique_ptr<QDialog> other = BuildDialog(resource.name, nullptr, later);
    const std::vector<std::string> earlyTexts = TextsOf(*early);
    const std::vector<std::string> otherTexts = TextsOf(*other);
    // The texts are compared pairwise by index, so both games must give the same number of them.
    ASSERT_EQ(earlyTexts.size(), otherTexts.size());
    for (std::size_t i = 0; i < earlyTexts.size(); ++i) {
      QString expected = QString::fromStdString(earlyTexts[i]);
      if (expected.contains(QStringLiteral("Saturday November 14, 1992"))) ++named;
      expected.replace(QStringLiteral("Saturday November 14, 1992"),
                       QStringLiteral("Wednesday July 19, 2000"));
      for (const Renamed& r : renamed) {
        // Both the dialog and the whole early text must match, so the same wording elsewhere is
        // still expected to stay unchanged.
        if (resource.name == r.dialog && earlyTexts[i] == r.early) {
          expected = QString::fromLatin1(r.later);
          ++renamedSeen;
        }
      }
      EXPECT_EQ(otherTexts[i], expected.toStdString()) << resource.name;
    }
  }
  EXPECT_GE(named, 6);  // the date dialogs' texts and the skipping table's "Since" item
  // A row whose early text no longer appears in its dialog leaves the count short, so the table
  // can't go stale unnoticed.
  EXPECT_EQ(renamedSeen, std::size(renamed));
}

}  // namespace
}  // namespace numerant
