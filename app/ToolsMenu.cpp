#include "app/ToolsMenu.h"

#include <QSettings>
#include <QWidget>
#include <utility>

#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"
#include "ui/AppContext.h"
#include "ui/CheckNumbersWindow.h"
#include "ui/FairnessWindow.h"
#include "ui/TicketBookWindow.h"
#include "ui/WindowFit.h"

namespace numerant {

namespace {

// The settings' keys of the windows' sizes and places, one for each kind of window.
constexpr char kTicketsPlace[] = "windows/tickets";
constexpr char kCheckPlace[] = "windows/check-numbers";
constexpr char kFairnessPlace[] = "windows/fairness";

}  // namespace

ToolsMenu::ToolsMenu(AppContext& app, TicketBooks& books, QSettings* settings)
    : app_(&app), books_(&books), settings_(settings) {}

ToolsMenu::~ToolsMenu() {
  for (auto* open : {&ticketWindows_, &checkWindows_, &fairnessWindows_})
    for (auto& [game, window] : *open) {
      // Still open as the program ends: its place is kept as if it had been closed.
      if (!window.isNull()) KeepPlaceNow(*window);
      delete window.data();
    }
}

template <typename Make>
void ToolsMenu::Show(std::map<const Game*, QPointer<QWidget>>& open, const Game& game,
                     const char* key, Make make) {
  QPointer<QWidget>& window = open[&game];
  if (window.isNull()) {
    window = make();
    // A window of its own above the main window, gone with it; closed, it is made anew.
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    KeptPlace kept;
    if (settings_ != nullptr) {
      QSettings* settings = settings_;
      const QString name = QLatin1String(key);
      kept.read = [settings, name] { return settings->value(name).toByteArray(); };
      // Written with the other settings when they are next synced, or as the program ends.
      kept.write = [settings, name](const QByteArray& place) { settings->setValue(name, place); };
    }
    // The size each window chose for itself on this screen, unless one is kept.
    RestorePlace(*window, window->size(), std::move(kept));
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ToolsMenu::Run(AnalysisWindow& mainWindow, int id) {
  const Game& game = mainWindow.Store().PlayedGame();
  if (id == cmd::kMyTickets)
    Show(ticketWindows_, game, kTicketsPlace,
         [&] { return new TicketBookWindow(*app_, books_->Of(game), &mainWindow); });
  else if (id == cmd::kCheckNumbers)
    Show(checkWindows_, game, kCheckPlace,
         [&] { return new CheckNumbersWindow(*app_, game, &mainWindow); });
  else if (id == cmd::kDrawFairness)
    Show(fairnessWindows_, game, kFairnessPlace,
         [&] { return new FairnessWindow(*app_, game, &mainWindow); });
}

}  // namespace numerant
