#pragma once

#include <QPointer>
#include <map>

#include "app/TicketBooks.h"
#include "history/Game.h"

class QSettings;
class QWidget;

namespace numerant {

class AnalysisWindow;
class AppContext;

// The main window's "Tools" pop-up: the ticket book, the check of six numbers and the tests of
// whether the draw is fair, each a window of its own for the game played, opened once and raised
// when chosen again. Each kind of window opens where it was last closed, kept in `settings` (none
// kept when null), and always on the screen.
class ToolsMenu {
 public:
  ToolsMenu(AppContext& app, TicketBooks& books, QSettings* settings = nullptr);
  // The windows go first, before the books they show.
  ~ToolsMenu();
  ToolsMenu(const ToolsMenu&) = delete;
  ToolsMenu& operator=(const ToolsMenu&) = delete;

  // Runs the item with that id (cmd::kMyTickets, kCheckNumbers, kDrawFairness).
  void Run(AnalysisWindow& mainWindow, int id);

 private:
  // Shows the window, made by `make` when there is none for the game yet, in front.
  template <typename Make>
  void Show(std::map<const Game*, QPointer<QWidget>>& open, const Game& game, const char* key,
            Make make);

  AppContext* app_;
  TicketBooks* books_;
  QSettings* settings_;
  std::map<const Game*, QPointer<QWidget>> ticketWindows_;
  std::map<const Game*, QPointer<QWidget>> checkWindows_;
  std::map<const Game*, QPointer<QWidget>> fairnessWindows_;
};

}  // namespace numerant
