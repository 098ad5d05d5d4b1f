#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawStore.h"
#include "pictures/RandomTicket.h"
#include "pictures/SharedState.h"

namespace numerant {

class AnalysisWindow;
class HistorySink;

// Everything the windows share for one run: the draw store, the shared state, the clock that
// seeds the random ticket, where stored draws are kept, and which windows are open. Owned by
// the application and handed to every window; a test builds a fresh one.
class AppContext {
 public:
  using Clock = std::function<TimeOfDay()>;

  // history may be null: the draws are then kept for this run only.
  AppContext(DrawStore store, Clock clock, HistorySink* history = nullptr);

  // The shared command table that every window dispatches through; the composition root sets it.
  using SharedCommands = void (*)(AnalysisWindow& window, int id);
  void SetSharedCommands(SharedCommands commands) { commands_ = commands; }
  void RunSharedCommand(AnalysisWindow& window, int id) const {
    if (commands_ != nullptr) commands_(window, id);
  }

  // Loads the history of the game the user chose; the composition root reads it from the game's
  // stored file. Without one a chosen game plays its built-in history.
  using GameLoader = std::function<DrawStore(const Game& game)>;
  void SetGameLoader(GameLoader loader) { gameLoader_ = std::move(loader); }
  // Plays the game's history from now on, in place of the store of the game played so far.
  void ChooseGame(const Game& game);

  DrawStore& Store() { return store_; }
  SharedState& State() { return state_; }
  TimeOfDay Now() const { return clock_(); }

  // Stores an entered draw for TwoYearTable row r (1 to 208 changes a draw, 209 appends one)
  // and writes the history through. Returns false, with the text for the user's warning box,
  // when the draw could not be kept on disk (it is then stored for this run only) or when the
  // history already holds kMostDraws draws (a new draw is then not stored at all).
  bool StoreEnteredDraw(int r, const DrawRecord& numbers, std::string* error = nullptr);

  // The open windows, the main window first and the one with the focus last.
  AnalysisWindow* MainWindow() const { return windows_.empty() ? nullptr : windows_.front(); }
  AnalysisWindow* FocusedWindow() const { return windows_.empty() ? nullptr : windows_.back(); }
  void WindowOpened(AnalysisWindow* window) { windows_.push_back(window); }
  void WindowClosed(AnalysisWindow* window);

 private:
  DrawStore store_;
  SharedState state_;
  Clock clock_;
  HistorySink* history_;
  SharedCommands commands_ = nullptr;
  GameLoader gameLoader_;
  std::vector<AnalysisWindow*> windows_;
};

// The local time of day, to the hundredth of a second.
TimeOfDay ReadClock();

}  // namespace numerant
