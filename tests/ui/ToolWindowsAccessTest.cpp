// The tools' windows for keyboard and screen-reader users: each input tells what it is for and
// what its hint says now, the calendars follow the locale and name their buttons, Tab follows the
// layout, and each window reads as a window of its own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawStore.h"
#include "history/TicketBook.h"
#include "support/AccessibilityBridge.h"
#include "support/BothGames.h"
#include "ui/AppContext.h"
#include "ui/CheckNumbersWindow.h"
#include "ui/DrawDayCalendar.h"
#include "ui/FairnessWindow.h"
#include "ui/NumberGrid.h"
#include "ui/TicketBookWindow.h"
#include "ui/TicketDialog.h"
#include "ui/WindowAccessible.h"

namespace numerant {
namespace {

// Handed to each TicketDialog here as its date, fixed so that what the dialog derives from it does
// not vary with the day the tests run.
const QDate kToday(2024, 1, 3);

// The first `draws` draws of the game's built-in history.
DrawStore FirstDraws(const Game& game, int draws) {
  // Named, not a temporary, so that the history lives until the vector has copied its records. The
  // archive must hold at least `draws` records, as nothing checks it: 30 copies the records 0 to
  // 29.
  const DrawStore builtIn(game);
  return DrawStore(game, std::vector<DrawRecord>(builtIn.DrawArchive().begin(),
                                                 builtIn.DrawArchive().begin() + draws));
}

// A clock that stands still: each call gives twelve o'clock, so nothing in a window built on it
// changes with the hour of the run.
AppContext::Clock Noon() {
  return [] { return TimeOfDay{12, 0, 0, 0}; };
}

// Qt's handler of accessibility events is a plain function: what it keeps lives here.
std::vector<QObject*>& DescribedObjects() {
  // Built at the first call and shared by the whole program, so two DescriptionEvents alive at
  // once would mix their counts. The pointers are only compared, never followed, so an object may
  // be gone while its entry stays.
  static std::vector<QObject*> described;
  return described;
}

// Stands for the desktop's bridge while it lives, keeping the objects whose description changed.
class DescriptionEvents {
 public:
  // The list is emptied before the handler goes in, so that the count starts at zero. The lambda
  // captures nothing, as it must to convert to Qt's plain function pointer, and it does not pass
  // events on to the handler it replaces.
  DescriptionEvents() {
    DescribedObjects().clear();
    previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::DescriptionChanged)
        DescribedObjects().push_back(event->object());
    });
  }
  // Puts the earlier handler back first, so that no event can add to the list after it is cleared.
  ~DescriptionEvents() {
    QAccessible::installUpdateHandler(previous_);
    DescribedObjects().clear();
  }
  // A copy's destructor would put the old handler back and empty the list while the first object
  // still counts, so copying is off.
  DescriptionEvents(const DescriptionEvents&) = delete;
  DescriptionEvents& operator=(const DescriptionEvents&) = delete;
  int Of(const QObject* object) const {
    // One entry is kept for each event, so an object told of twice counts 2, and one never told of
    // counts 0.
    return static_cast<int>(
        std::count(DescribedObjects().begin(), DescribedObjects().end(), object));
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

QString HintOf(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QLatin1String(name));
  // A missing label gives a text that names it instead of a null access: the comparison that uses
  // the hint then fails and shows which label was not found.
  return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

TEST(ToolWindowsAccess, TheNumbersTellTheirPurposeAndTheHintNotTheExample) {
  // Declared before the window that is built on it, and so destroyed after it.
  AppContext app(FirstDraws(Game654(), 30), Noon());
  TicketDialog dialog(Game654(), kToday, nullptr);
  CheckNumbersWindow check(app, Game654());
  struct Case {
    const char* what;
    NumberGrid* grid;
    QWidget* window;
    QString purpose;
  };
  const Case cases[] = {
      {"ticket", dialog.Grid(), &dialog,
       QStringLiteral("The six numbers of the ticket, 1 to 54, separated by blanks")},
      {"check", check.Grid(), &check,
       QStringLiteral("The six numbers checked against the draws, 1 to 54, separated by blanks")},
  };
  for (const Case& c : cases) {
    QLineEdit* edit = c.grid->Edit();
    // Typed key by key, as a user does, so the hint is worked out anew along the way; the one read
    // below is that of the last key, with three of the six numbers given.
    QTest::keyClicks(edit, QStringLiteral("3 11 25"));
    const QString hint = HintOf(*c.window, "numbersProblem");
    ASSERT_FALSE(hint.isEmpty()) << c.what << ": three numbers have a hint";
    // Read through the accessible interface, the way a screen reader gets it, and not from the
    // widget's property.
    const QString description =
        QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description);
    // The description is the purpose, a full stop, a blank and the hint with its first letter
    // raised: a hint "abc" ends it as "separated by blanks. Abc". front() needs a text that is not
    // empty, hence the assertion above.
    EXPECT_EQ(description, c.purpose + QStringLiteral(". ") + hint.front().toUpper() + hint.mid(1))
        << c.what;
    EXPECT_FALSE(description.contains(edit->placeholderText())) << c.what;

    // The leading blank keeps 25 and 38 apart; without it the field would read "2538". With six
    // numbers the purpose must stand alone, with no full stop left over from a joined hint.
    QTest::keyClicks(edit, QStringLiteral(" 38 44 52"));
    EXPECT_TRUE(HintOf(*c.window, "numbersProblem").isEmpty()) << c.what;
    EXPECT_EQ(edit->accessibleDescription(), c.purpose) << c.what << ": six numbers, no hint";
  }
}

// Qt tells the bus's events only while a bridge to it runs: run under the accessibility bus.
TEST(ToolWindowsAccessBus, AChangedHintIsToldAsAChangedDescription) {
  WaitForAccessibilityBridge();
  // A fatal failure inside a helper ends only the helper, so the test has to ask for it and leave
  // by itself.
  if (HasFatalFailure()) return;
  // With no bridge Qt would send no events and each count would stay 0, so the test is skipped,
  // not failed.
  if (!QAccessible::isActive()) GTEST_SKIP() << "needs the accessibility bus";
  TicketDialog dialog(Game654(), kToday, nullptr);
  QLineEdit* edit = dialog.Grid()->Edit();
  // Installed after the dialog is built, so that descriptions set during its construction are not
  // counted.
  const DescriptionEvents events;
  // setText changes the whole text in one step, so one event is expected. Typing would pass
  // through one and two numbers first, and each new hint could add an event. The counts below run
  // on from here: 1, still 1, then 2.
  edit->setText(QStringLiteral("3 11 25"));
  EXPECT_EQ(events.Of(edit), 1) << "the hint tells how many numbers there are";
  edit->setText(QStringLiteral("3 11 25 "));
  EXPECT_EQ(events.Of(edit), 1) << "a blank more changes no hint";
  edit->setText(QStringLiteral("3 11 25 38 44 52"));
  EXPECT_EQ(events.Of(edit), 2) << "six numbers: the hint is gone";

  // Counted apart from the edit, as the count goes by object. The box must open at a value other
  // than 3, or this first call would change nothing and tell nothing.
  dialog.DrawsBox()->setValue(3);
  EXPECT_EQ(events.Of(dialog.DrawsBox()), 1);
  dialog.DrawsBox()->setValue(3);
  EXPECT_EQ(events.Of(dialog.DrawsBox()), 1) << "nothing changed, nothing told";
}

TEST(ToolWindowsAccess, TheTicketsOtherInputsTellTheirPurposeAndHint) {
  TicketDialog dialog(Game654(), kToday, nullptr);
  dialog.DrawsBox()->setValue(3);
  const QString last = HintOf(dialog, "lastDrawText");
  ASSERT_TRUE(last.startsWith(QStringLiteral("the last on "))) << last.toStdString();
  EXPECT_TRUE(dialog.DrawsBox()->accessibleDescription().startsWith(
      QStringLiteral("How many draws in a row the ticket plays, 1 to 104")));
  // Case is ignored because the label begins with a small "the last on" while a hint joined to a
  // purpose begins with a capital.
  EXPECT_TRUE(dialog.DrawsBox()->accessibleDescription().endsWith(last, Qt::CaseInsensitive));
  EXPECT_TRUE(
      dialog.FirstDrawEdit()->accessibleDescription().endsWith(HintOf(dialog, "firstDrawText")));
  EXPECT_TRUE(dialog.NoteEdit()->accessibleDescription().contains(QStringLiteral("80")));
  // OK is off while the numbers are missing, and says why.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  // The blank after the full stop is part of the check: a description that gave the purpose alone
  // would not have it, so something must follow. The words of the reason are not compared.
  EXPECT_TRUE(
      dialog.OkButton()->accessibleDescription().startsWith(QStringLiteral("Keeps the ticket. ")))
      << dialog.OkButton()->accessibleDescription().toStdString();
}

// The parameter is a locale's name and the day its week starts on.
class LocaleCalendars : public testing::TestWithParam<std::pair<const char*, Qt::DayOfWeek>> {
 protected:
  // The default locale belongs to the whole program. TearDown runs after a failed assertion too,
  // so the tests that follow find the locale they had.
  void TearDown() override { QLocale::setDefault(saved_); }
  // Default-constructed with the fixture, before the test body runs, so it holds the locale that
  // was the default until then.
  QLocale saved_;
};

TEST_P(LocaleCalendars, EveryCalendarStartsTheWeekAsTheLocaleDoesAndNamesItsButtons) {
  // Set before the windows are built, so that whatever their constructors read from the default
  // locale is already this one.
  QLocale::setDefault(QLocale(QLatin1String(GetParam().first)));
  const Qt::DayOfWeek first = GetParam().second;
  AppContext app(FirstDraws(Game654(), 30), Noon());
  TicketDialog dialog(Game654(), kToday, nullptr);
  CheckNumbersWindow check(app, Game654());
  FairnessWindow fairness(app, Game654());
  std::vector<std::pair<std::string, QCalendarWidget*>> calendars{
      {"ticket's first draw", dialog.Calendar()},
      {"check from", check.FromEdit()->calendarWidget()},
      {"check to", check.ToEdit()->calendarWidget()},
      {"fairness from", fairness.FromEdit()->calendarWidget()},
      {"fairness to", fairness.ToEdit()->calendarWidget()},
  };
  for (const auto& [what, calendar] : calendars) {
    // Qt gives no calendar for a date edit whose calendar popup is off, so this also fails when an
    // edit loses its popup.
    ASSERT_NE(calendar, nullptr) << what;
    EXPECT_EQ(calendar->firstDayOfWeek(), first) << what;
    // The first of each pair is the object name Qt itself gives the button inside QCalendarWidget,
    // the only handle to it from outside. The second is the same under both locales.
    const std::pair<const char*, const char*> buttons[] = {
        {"qt_calendar_prevmonth", "Previous month"},
        {"qt_calendar_nextmonth", "Next month"},
        {"qt_calendar_monthbutton", "Month"},
        {"qt_calendar_yearbutton", "Year"},
    };
    for (const auto& [objectName, name] : buttons) {
      auto* button = calendar->findChild<QAbstractButton*>(QLatin1String(objectName));
      ASSERT_NE(button, nullptr) << what << " " << objectName;
      EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                QLatin1String(name))
          << what << " " << objectName;
    }
  }
}

// Two locales with different first days: a calendar with a fixed first day would pass one run and
// fail the other.
INSTANTIATE_TEST_SUITE_P(SundayAndMonday, LocaleCalendars,
                         testing::Values(std::pair("en_US", Qt::Sunday),
                                         std::pair("de_DE", Qt::Monday)));

// The widgets Tab reaches, from the one that has the focus, once round the window.
std::vector<QWidget*> TabRound(QWidget& window, QWidget* start) {
  // Qt has a focus widget only while one of the program's windows is active, so the window is
  // shown and activated before the focus is set.
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  start->setFocus();
  // Asks who has the focus instead of taking `start`, since a focus proxy may have received it;
  // the round ends when this very widget comes back.
  std::vector<QWidget*> reached{QApplication::focusWidget()};
  // The bound ends the walk when Tab never returns to the first widget, as when it is caught
  // between two later ones.
  for (int step = 0; step < 40; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr || now == reached.front()) break;
    reached.push_back(now);
  }
  return reached;
}

// Of the widgets reached, those named, by their names, each once; a focus proxy's inner widget
// counts as the widget it stands in for.
std::vector<std::string> NamedOf(const std::vector<QWidget*>& reached,
                                 const std::vector<std::pair<QWidget*, std::string>>& named) {
  // Widgets that match no name are dropped, so a stop that is not listed does not fail an order.
  // Only neighbours of one name are merged: stops a, a, b give "a", "b", but a, b, a stays as it
  // is, so a return to an earlier input still shows.
  std::vector<std::string> order;
  for (QWidget* widget : reached)
    for (const auto& [input, name] : named)
      if ((widget == input || input->isAncestorOf(widget)) &&
          (order.empty() || order.back() != name))
        order.push_back(name);
  return order;
}

TEST(ToolWindowsAccess, TabFollowsTheTicketDialogsLayout) {
  TicketDialog dialog(Game654(), kToday, nullptr);
  ASSERT_NE(dialog.ExtraBox(), nullptr);
  // Tab passes over a disabled widget, so with the box off "extra" would be missing from the order
  // below for the wrong reason.
  ASSERT_TRUE(dialog.ExtraBox()->isEnabled());
  QPushButton* cancel = nullptr;
  // The '&' of the mnemonic is taken out of a copy of the text, so "&Cancel" is found as "Cancel"
  // and the button keeps its own.
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Cancel")) cancel = button;
  ASSERT_NE(cancel, nullptr);
  const std::vector<QWidget*> reached = TabRound(dialog, dialog.Grid()->Edit());
  // OK is not in the list: no numbers are typed, so it is off and Tab does not stop at it.
  const std::vector<std::string> order =
      NamedOf(reached, {{dialog.Grid()->Edit(), "numbers"},
                        {dialog.FirstDrawEdit(), "first draw date"},
                        {dialog.Calendar(), "calendar"},
                        {dialog.DrawsBox(), "draws"},
                        {dialog.ExtraBox(), "extra"},
                        {dialog.NoteEdit(), "note"},
                        {cancel, "cancel"}});
  EXPECT_EQ(order, (std::vector<std::string>{"numbers", "first draw date", "calendar", "draws",
                                             "extra", "note", "cancel"}));
  // None of the fifty number buttons is a stop of its own.
  for (QWidget* widget : reached)
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(widget) != nullptr &&
                 dialog.Grid()->isAncestorOf(widget))
        << widget->accessibleName().toStdString();
}

TEST(ToolWindowsAccess, TabFollowsTheTicketBooksLayout) {
  AppContext app(FirstDraws(Game654(), 30), Noon());
  const Ticket ticket{{1, 2, 3, 4, 5, 6}, CalendarDayOf(DrawDay(Game654(), 0)), 2, false, {}};
  // The function reports success and stores nothing, so the book can be changed without touching a
  // file. Of the two equal tickets one is removed below, which gives Undo its work and leaves one
  // in the book.
  TicketBook book(Game654(), {ticket, ticket},
                  [](std::span<const Ticket>, std::string*) { return true; });
  TicketBookWindow window(app, book);
  window.ChooseTicket(0);
  window.RemoveTicket();  // Undo is on
  ASSERT_TRUE(window.UndoButton()->isEnabled());
  QPushButton* close = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->accessibleName() == QStringLiteral("Close")) close = button;
  ASSERT_NE(close, nullptr);
  auto* played = window.findChild<QTableView*>(QStringLiteral("playedTable"));
  ASSERT_NE(played, nullptr);
  const std::vector<std::string> order =
      NamedOf(TabRound(window, window.Table()), {{window.Table(), "tickets"},
                                                 {window.AddButton(), "add"},
                                                 {window.EditButton(), "edit"},
                                                 {window.RemoveButton(), "remove"},
                                                 {window.UndoButton(), "undo"},
                                                 {played, "played"},
                                                 {close, "close"}});
  EXPECT_EQ(order, (std::vector<std::string>{"tickets", "add", "edit", "remove", "undo", "played",
                                             "close"}));
}

TEST(ToolWindowsAccess, TabFollowsTheCheckNumbersLayout) {
  AppContext app(FirstDraws(Game654(), 30), Noon());
  CheckNumbersWindow window(app, Game654());
  window.BetweenButton()->setChecked(true);  // the dates are on
  // The two choices of the range are one stop, the arrow keys moving between them.
  QPushButton* close = nullptr;
  QPushButton* help = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->accessibleName() == QStringLiteral("Close")) close = button;
    if (button->accessibleName() == QStringLiteral("Help")) help = button;
  }
  ASSERT_NE(close, nullptr);
  ASSERT_NE(help, nullptr);
  auto* tiers = window.findChild<QTableView*>(QStringLiteral("tierTable"));
  auto* wins = window.findChild<QTableView*>(QStringLiteral("bigWinTable"));
  ASSERT_TRUE(tiers != nullptr && wins != nullptr);
  // Both choices carry the name "range", so the stop counts under that name whichever of the two
  // Tab reaches. The dates are stops only because the choice above turned them on.
  const std::vector<std::string> order =
      NamedOf(TabRound(window, window.Grid()->Edit()), {{window.Grid()->Edit(), "numbers"},
                                                        {window.AllDrawsButton(), "range"},
                                                        {window.BetweenButton(), "range"},
                                                        {window.FromEdit(), "from"},
                                                        {window.ToEdit(), "to"},
                                                        {window.ExtraBox(), "extra"},
                                                        {tiers, "tiers"},
                                                        {wins, "wins"},
                                                        {help, "help"},
                                                        {close, "close"}});
  EXPECT_EQ(order, (std::vector<std::string>{"numbers", "range", "from", "to", "extra", "tiers",
                                             "wins", "help", "close"}));
}

TEST(ToolWindowsAccess, EachToolWindowReadsAsAWindow) {
  // Comes before the first query, since Qt keeps the accessible interface it has once made for an
  // object.
  InstallWindowAccessibility();
  InstallWindowAccessibility();  // a second call changes nothing
  AppContext app(FirstDraws(Game654(), 30), Noon());
  TicketBook book(Game654(), {}, [](std::span<const Ticket>, std::string*) { return true; });
  // Owns the four windows made with new and deletes them. Declared after app and book, it is
  // destroyed before them, so the windows go while both still exist.
  QWidget owner;
  auto* tickets = new TicketBookWindow(app, book, &owner);
  auto* check = new CheckNumbersWindow(app, Game654(), &owner);
  auto* fairness = new FairnessWindow(app, Game654(), &owner);
  auto* dialog = new TicketDialog(Game654(), kToday, nullptr, &owner);
  const std::pair<QWidget*, QAccessible::Role> windows[] = {{tickets, QAccessible::Window},
                                                            {check, QAccessible::Window},
                                                            {fairness, QAccessible::Window},
                                                            {dialog, QAccessible::Dialog}};
  for (const auto& [window, role] : windows) {
    window->show();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(reader, nullptr) << window->objectName().toStdString();
    EXPECT_EQ(reader->role(), role) << window->objectName().toStdString();
    EXPECT_EQ(reader->text(QAccessible::Name), window->windowTitle())
        << window->objectName().toStdString();
    // Without this, a window with neither title nor name would pass the comparison above, as two
    // empty texts are equal.
    EXPECT_FALSE(window->windowTitle().isEmpty());
  }
}

// Outside a QDialog a push button is not auto-default by itself, so that Return presses it cannot
// be taken for granted in these windows. Close is the button tried, because its effect can be seen
// from outside: the window is no longer visible.
TEST(ToolWindowsAccess, ReturnPressesTheFocusedButtonOfEachToolWindow) {
  AppContext app(FirstDraws(Game654(), 30), Noon());
  TicketBook book(Game654(), {}, [](std::span<const Ticket>, std::string*) { return true; });
  // Declared last for the same reason as in the test above: its windows must be deleted before the
  // app and the book they were given.
  QWidget owner;
  const std::vector<QWidget*> windows = {new TicketBookWindow(app, book, &owner),
                                         new CheckNumbersWindow(app, Game654(), &owner),
                                         new FairnessWindow(app, Game654(), &owner)};
  for (QWidget* window : windows) {
    window->show();
    QPushButton* close = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("&Close")) close = button;
    ASSERT_NE(close, nullptr) << window->objectName().toStdString();
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace numerant
