/*
 * Opens the tools' windows, at most one of each kind for a game. Run picks the kind by command id,
 * and Show makes the window or brings the open one to the front.
 */
#include "app/ToolsMenu.h"

#include <QWidget>

#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"
#include "ui/AppContext.h"
#include "ui/CheckNumbersWindow.h"
#include "ui/FairnessWindow.h"
#include "ui/TicketBookWindow.h"

namespace numerant {

ToolsMenu::ToolsMenu(AppContext& app, TicketBooks& books) : app_(&app), books_(&books) {}

ToolsMenu::~ToolsMenu() {
  // A window already closed has a null QPointer, and deleting null does nothing.
  for (auto* open : {&ticketWindows_, &checkWindows_, &fairnessWindows_})
    for (auto& [game, window] : *open) delete window.data();
}

template <typename Make>
void ToolsMenu::Show(std::map<const Game*, QPointer<QWidget>>& open, const Game& game, Make make) {
  QPointer<QWidget>& window = open[&game];
  // Null on a game's first use as well as after a close, since QPointer clears itself when the
  // widget is deleted.
  if (window.isNull()) {
    window = make();
    // A window of its own above the main window, gone with it; closed, it is made anew.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ToolsMenu::Run(AnalysisWindow& mainWindow, int id) {
  const Game& game = mainWindow.Store().PlayedGame();
  if (id == cmd::kMyTickets)
    Show(ticketWindows_, game,
         [&] { return new TicketBookWindow(*app_, books_->Of(game), &mainWindow); });
  else if (id == cmd::kCheckNumbers)
    Show(checkWindows_, game, [&] { return new CheckNumbersWindow(*app_, game, &mainWindow); });
  else if (id == cmd::kDrawFairness)
    Show(fairnessWindows_, game, [&] { return new FairnessWindow(*app_, game, &mainWindow); });
}

}  // namespace numerant
