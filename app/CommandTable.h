#pragma once

namespace numerant {

class AnalysisWindow;

// Which open view a command belongs to; a command outside its guard is ignored.
enum class Guard {
  None,
  NoViewOpen,      // the main window alone
  NoFollowOnView,  // no view open on top of a date-selection view
};

// The id of a row that stands for the help item of the open view, the one its row in the table
// of views names: only the view's own window runs it.
inline constexpr int kViewHelpItem = -1;

struct CommandRow {
  int first;  // the id, or the first of a range of ids, or kViewHelpItem
  int last;
  Guard guard;
  void (*action)(AnalysisWindow& window, int id);
};

// Runs the shared table's entry for id on the window that received it; an id without an
// entry, or outside its guard, does nothing.
void RunSharedCommand(AnalysisWindow& window, int id);

// Main-window menu items grayed while a view is open: About, the games, the Draws items and the
// ten help items.
void DisableMainMenuItems(AnalysisWindow& mainWindow);
void EnableMainMenuItems(AnalysisWindow& mainWindow, bool enabled = true);

// The data a run prepares from the history it plays, at start-up and for a game chosen:
// TwoYearTable and DrawCount, the first RandomSet, TestedNumber 1.
void PrepareSharedData(AnalysisWindow& mainWindow);
// Checks the main window's item of the game whose history the run plays.
void CheckPlayedGame(AnalysisWindow& mainWindow);

// A view that redraws at once (the skipping table) gets its internal command; any other has
// its picture area marked for repaint.
void Redraw(AnalysisWindow& window);

}  // namespace numerant
