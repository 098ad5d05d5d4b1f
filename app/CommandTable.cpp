#include "app/CommandTable.h"

#include <QString>
#include <cstddef>
#include <span>

#include "app/ViewTable.h"
#include "history/Game.h"
#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"
#include "ui/HelpDialog.h"
#include "ui/ToolsHelpDialog.h"

namespace numerant {

namespace {

// A ticket drawn from the clock now, of the numbers of the game played.
RandomSet NewTicket(AnalysisWindow& window) {
  return DrawRandomSet(window.App().Now(), window.Store().PlayedGame().highest);
}

bool GuardHolds(Guard guard, View viewState) {
  switch (guard) {
    case Guard::None:
      return true;
    case Guard::NoViewOpen:
      return viewState == View::Main;
    case Guard::NoFollowOnView:
      return !IsFollowOnView(viewState);
  }
  return false;
}

// The go-back and go-forward items of a date-selection view, grayed while its follow-on view is
// open; a menu without them ignores the request.
void EnableCalendarMenus(AnalysisWindow& window, bool enabled) {
  for (int id = cmd::kGoBackFirst; id <= cmd::kGoBackLast; ++id) window.EnableMenuItem(id, enabled);
  for (int id = cmd::kGoForwardFirst; id <= cmd::kGoForwardLast; ++id)
    window.EnableMenuItem(id, enabled);
}

void OpenView(AnalysisWindow& window, int id) {
  const ViewRow* row = ViewOpenedBy(id);
  if (row == nullptr || !window.IsMainWindow() || window.State().ViewState != View::Main) return;
  DisableMainMenuItems(window);
  OpenViewWindow(*row, window);
}

void ExitProgram(AnalysisWindow& window, int) {
  if (AnalysisWindow* main = window.App().MainWindow()) main->EndProgram();
}

void ExitView(AnalysisWindow& window, int) {
  if (window.IsMainWindow()) return;
  EnableMainMenuItems(*window.Owner());
  window.State().ViewState = View::Main;
  window.CloseView();
}

void ExitSubView(AnalysisWindow& window, int) {
  AnalysisWindow* owner = window.Owner();
  SharedState& state = window.State();
  if (owner == nullptr || !IsFollowOnView(state.ViewState)) return;
  state.ViewState = ViewRowOf(state.ViewState).returnsTo;
  EnableCalendarMenus(*owner, true);
  owner->EnableMenuItem(ViewRowOf(state.ViewState).helpItem, true);
  owner->ReturnFromFollowOnView();
  window.CloseView();
}

void NumberDown(AnalysisWindow& window, int) {
  std::int16_t& number = window.State().TestedNumber;
  number = NumberBelow(number, window.Store().PlayedGame().highest);
  Redraw(window);
}

void NumberUp(AnalysisWindow& window, int) {
  std::int16_t& number = window.State().TestedNumber;
  number = NumberAbove(number, window.Store().PlayedGame().highest);
  Redraw(window);
}

// The menu holds items up to the game's highest number only; any other id names no number.
void ChooseNumber(AnalysisWindow& window, int id) {
  const int number = cmd::NumberOfItem(id);
  if (number > window.Store().PlayedGame().highest) return;
  window.State().TestedNumber = static_cast<std::int16_t>(number);
  Redraw(window);
}

void ChoosePeriodButton(AnalysisWindow& window, int id) {
  window.State().SelectedPeriod = static_cast<std::int16_t>(cmd::PeriodOfButton(id));
  window.InvalidateViewArea();
}

void ChoosePeriodMenu(AnalysisWindow& window, int id) {
  window.State().SelectedPeriod = static_cast<std::int16_t>(cmd::PeriodOfItem(id));
  Redraw(window);
}

void GenerateRandomNumbers(AnalysisWindow& window, int) {
  window.InvalidateViewArea();
  window.State().randomSet = NewTicket(window);
}

void OpenFollowOnView(AnalysisWindow& window, int) {
  const ViewRow& row = ViewRowOf(window.State().ViewState);
  if (row.opens == View::Main || window.IsMainWindow()) return;
  EnableCalendarMenus(window, false);
  window.EnableMenuItem(row.helpItem, false);
  OpenViewWindow(ViewRowOf(row.opens), window);
}

// Another game: its history replaces the one played, the data of the run is prepared anew as at
// start-up, and the main window shows the game.
void ChooseGame(AnalysisWindow& window, int id) {
  const std::span<const Game> games = Games();
  const int place = cmd::PlaceOfGameItem(id);
  if (!window.IsMainWindow() || place < 0 || place >= static_cast<int>(games.size())) return;
  const Game& game = games[static_cast<std::size_t>(place)];
  if (&game != &window.Store().PlayedGame()) {
    window.App().ChooseGame(game);
    PrepareSharedData(window);
  }
  CheckPlayedGame(window);
  window.InvalidateAll();
}

// Update, import or export: only the main window's items, through the composition root's actions.
void RunDrawsItem(AnalysisWindow& window, int id) {
  if (window.IsMainWindow()) window.App().RunDrawsAction(window, id);
}

// The ticket book and the number check: only the main window's items.
void RunToolsItem(AnalysisWindow& window, int id) {
  if (window.IsMainWindow()) window.App().RunToolsAction(window, id);
}

void MoveCalendarCursor(AnalysisWindow& window, int id) {
  window.NavigateCalendar(id);
}

void ShowAbout(AnalysisWindow& window, int) {
  RunAboutDialog(&window, window.Store().PlayedGame());
}
void ShowHelp(AnalysisWindow& window, int id) {
  RunHelpDialog(id, &window, window.Store().PlayedGame());
}
// The help of the tools and of the draws, through the run's own help.
void ShowToolsHelp(AnalysisWindow& window, int id) {
  window.App().ShowHelp(&window, id);
}
// The version the build gives the program.
void ShowVersion(AnalysisWindow& window, int) {
  RunVersionDialog(QStringLiteral(NUMERANT_VERSION), &window);
}

// A view's help item is the one its row names: the open view's window shows its help for that id,
// whatever else its menu holds.
bool IsOpenViewsHelpItem(const AnalysisWindow& window, int id) {
  const ViewRow& row = ViewRowOf(window.State().ViewState);
  return !window.IsMainWindow() && row.code != View::Main && id == row.helpItem;
}

// An internal command reaches the window with the focus; a window without an entry for it
// passes it on to the window that owns it.
void HandToOpenView(AnalysisWindow& window, int id) {
  for (AnalysisWindow* target = window.App().FocusedWindow(); target != nullptr;
       target = target->Owner())
    if (target->OwnCommand(id)) return;
}

// clang-format off
constexpr CommandRow kCommandTable[] = {
    // id or range                                  guard                  action
    {kViewHelpItem,        kViewHelpItem,           Guard::None,           ShowHelp},
    {cmd::kFrequencyAnalyses, cmd::kRandomGenerator, Guard::NoViewOpen,    OpenView},
    {cmd::kExitProgram,    cmd::kExitProgram,       Guard::NoViewOpen,     ExitProgram},
    {cmd::kExitView,       cmd::kExitView,          Guard::NoFollowOnView, ExitView},
    {cmd::kExitSubView,    cmd::kExitSubView,       Guard::None,           ExitSubView},
    {cmd::kNumberDown,     cmd::kNumberDown,        Guard::None,           NumberDown},
    {cmd::kNumberUp,       cmd::kNumberUp,          Guard::None,           NumberUp},
    {cmd::kPeriodFirst,    cmd::kPeriodLast,        Guard::None,           ChoosePeriodButton},
    {cmd::kGenerateRandom, cmd::kGenerateRandom,    Guard::None,           GenerateRandomNumbers},
    {cmd::kOpenFollowOn,   cmd::kOpenFollowOn,      Guard::NoFollowOnView, OpenFollowOnView},
    {cmd::kOneDrawBack,    cmd::kLastEnteredDraw,   Guard::NoFollowOnView, MoveCalendarCursor},
    {cmd::kAbout,          cmd::kAbout,             Guard::None,           ShowAbout},
    {cmd::kTimePeriodFirst, cmd::kTimePeriodLast,   Guard::None,           ChoosePeriodMenu},
    {cmd::kMainHelpFirst,  cmd::kMainHelpLast,      Guard::NoViewOpen,     ShowHelp},
    {cmd::kGoBackFirst,    cmd::kGoBackLast,        Guard::NoFollowOnView, MoveCalendarCursor},
    {cmd::kGoForwardFirst, cmd::kGoForwardLast,     Guard::NoFollowOnView, MoveCalendarCursor},
    {cmd::kNumberToTestFirst, cmd::kNumberToTestLast, Guard::None,         ChooseNumber},
    {cmd::kGameFirst,      cmd::kGameLast,          Guard::NoViewOpen,     ChooseGame},
    {cmd::kDrawsFirst,     cmd::kDrawsLast,         Guard::NoViewOpen,     RunDrawsItem},
    {cmd::kToolsFirst,     cmd::kToolsLast,         Guard::NoViewOpen,     RunToolsItem},
    {cmd::kToolsHelpFirst, cmd::kToolsHelpLast,     Guard::NoViewOpen,     ShowToolsHelp},
    {cmd::kVersionAndLicence, cmd::kVersionAndLicence, Guard::NoViewOpen,  ShowVersion},
    {cmShowDate,           cmShowDate,              Guard::None,           HandToOpenView},
    {cmShowPatterns,       cmShowPatterns,          Guard::None,           HandToOpenView},
    {cmShowSkipping,       cmShowSkipping,          Guard::None,           HandToOpenView},
    {cmEntryClick,         cmEntryClick,            Guard::None,           HandToOpenView},
};
// clang-format on

}  // namespace

void RunSharedCommand(AnalysisWindow& window, int id) {
  for (const CommandRow& row : kCommandTable) {
    const bool matches = row.first == kViewHelpItem ? IsOpenViewsHelpItem(window, id)
                                                    : id >= row.first && id <= row.last;
    if (!matches) continue;
    if (GuardHolds(row.guard, window.State().ViewState)) row.action(window, id);
    return;
  }
}

void DisableMainMenuItems(AnalysisWindow& mainWindow) {
  EnableMainMenuItems(mainWindow, false);
}

void EnableMainMenuItems(AnalysisWindow& mainWindow, bool enabled) {
  mainWindow.EnableMenuItem(cmd::kAbout, enabled);
  for (int id = cmd::kMainHelpFirst; id <= cmd::kMainHelpLast; ++id)
    mainWindow.EnableMenuItem(id, enabled);
  for (int id = cmd::kGameFirst; id <= cmd::kGameLast; ++id) mainWindow.EnableMenuItem(id, enabled);
  for (int id = cmd::kDrawsFirst; id <= cmd::kDrawsLast; ++id)
    mainWindow.EnableMenuItem(id, enabled);
  for (int id = cmd::kToolsFirst; id <= cmd::kToolsLast; ++id)
    mainWindow.EnableMenuItem(id, enabled);
  for (int id = cmd::kToolsHelpFirst; id <= cmd::kToolsHelpLast; ++id)
    mainWindow.EnableMenuItem(id, enabled);
  mainWindow.EnableMenuItem(cmd::kVersionAndLicence, enabled);
}

void PrepareSharedData(AnalysisWindow& mainWindow) {
  mainWindow.Store().BuildTwoYearTable();
  mainWindow.State().randomSet = NewTicket(mainWindow);
  mainWindow.State().TestedNumber = 1;
}

void CheckPlayedGame(AnalysisWindow& mainWindow) {
  const std::span<const Game> games = Games();
  for (std::size_t place = 0; place < games.size(); ++place)
    mainWindow.CheckMenuItem(cmd::GameItem(static_cast<int>(place)),
                             &games[place] == &mainWindow.Store().PlayedGame());
}

void Redraw(AnalysisWindow& window) {
  if (const int immediate = ViewRowOf(window.State().ViewState).immediateRedraw; immediate != 0)
    window.SendCommand(immediate);
  else
    window.InvalidateViewArea();
}

}  // namespace numerant
