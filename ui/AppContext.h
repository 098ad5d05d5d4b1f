#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawStore.h"
#include "pictures/RandomTicket.h"
#include "pictures/SharedState.h"

class QWidget;

namespace numerant {

class AnalysisWindow;
class HistorySink;
class PictureFont;

// Everything the windows share for one run: the draw store, the shared state, the clock that
// seeds the random ticket, where stored draws are kept, and which windows are open. Owned by
// the application and handed to every window; a test builds a fresh one.
class AppContext {
 public:
  using Clock = std::function<TimeOfDay()>;

  // history may be null: the draws are then kept for this run only.
  AppContext(DrawStore store, Clock clock, HistorySink* history = nullptr);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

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
  // Told of every game the user chooses, whether loaded or held: the composition root keeps the
  // choice for the next start.
  using GameKeeper = std::function<void(const Game& game)>;
  void SetGameKeeper(GameKeeper keeper) { gameKeeper_ = std::move(keeper); }
  // Plays the game's history from now on. The history played so far stays in memory for the
  // run, with any draw that a failed save kept, and is played again when its game is chosen
  // again; only a game not yet played in this run is loaded.
  void ChooseGame(const Game& game);

  // The main window's "Draws" items (update, import, export), which need the stored files and
  // the settings; the composition root sets them. Without them the items do nothing.
  using DrawsActions = std::function<void(AnalysisWindow& mainWindow, int id)>;
  void SetDrawsActions(DrawsActions actions) { drawsActions_ = std::move(actions); }
  void RunDrawsAction(AnalysisWindow& mainWindow, int id) const {
    if (drawsActions_) drawsActions_(mainWindow, id);
  }
  // The main window's "Tools" items (the ticket book and the number check), which need the stored
  // files; the composition root sets them. Without them the items do nothing.
  void SetToolsActions(DrawsActions actions) { toolsActions_ = std::move(actions); }
  void RunToolsAction(AnalysisWindow& mainWindow, int id) const {
    if (toolsActions_) toolsActions_(mainWindow, id);
  }

  // Shows the help of that id (a tools window's, the ticket dialog's or the "Draws" pop-up's) over
  // parent, modally: the program's help dialog unless a test gives its own.
  using HelpShower = std::function<void(QWidget* parent, int helpId)>;
  void SetHelpShower(HelpShower shower) { helpShower_ = std::move(shower); }
  void ShowHelp(QWidget* parent, int helpId) const;

  // Writes a file the user chose, such as a saved picture, whole or not at all; empty when
  // written, else why. The composition root sets it to write through the program's file system;
  // without it nothing is written.
  using FileWriter = std::function<std::string(const QString& path, const QByteArray& bytes)>;
  void SetChosenFileWriter(FileWriter writer) { chosenFileWriter_ = std::move(writer); }
  const FileWriter& ChosenFileWriter() const { return chosenFileWriter_; }
  // Where the user last saved a picture in this run, and as which type of file, so that the next
  // save starts there; empty before the first.
  struct PictureSaving {
    QString folder;
    QString filter;
  };
  PictureSaving& LastPictureSaving() { return pictureSaving_; }

  // Told after every change of a history the run holds or plays (a draw entered or changed, an
  // import or update written, another game chosen), so that what is checked against the draws,
  // or tells of them, follows at once.
  using HistoryWatcher = std::function<void(const Game& game)>;
  // One watcher for each key; a watcher stops before it is destroyed.
  void WatchHistories(const void* key, HistoryWatcher watcher);
  void StopWatching(const void* key);

  // The history the run holds of the game, played or held; nullptr for one not played yet.
  const DrawStore* HeldHistory(const Game& game) const;
  // The game of the store has just had its whole history written as the store holds it: the
  // store replaces the one played or held (a game not played yet is held from now on), and the
  // game has no unsaved draws any more.
  void ReplaceHistory(DrawStore store);

  // The draws entered in this run that no save has written yet, of one game, oldest first.
  struct UnsavedDraws {
    const Game* game = nullptr;
    std::vector<DrawIndex> draws;
  };
  // Every game's, in the order of Games(); empty when everything entered is on disk.
  std::vector<UnsavedDraws> Unsaved() const;
  // Saves once more the history of every game that holds unsaved draws. False, with one line a
  // game that still could not be saved, naming its draws and why.
  bool SaveUnsaved(std::string* error);

  DrawStore& Store() { return store_; }
  SharedState& State() { return state_; }
  TimeOfDay Now() const { return clock_(); }
  // Today's date, which what is told against the calendar reads: ReadToday unless it is set, as a
  // test sets a fixed day.
  using Calendar = std::function<CalendarDay()>;
  void SetCalendar(Calendar calendar) { calendar_ = std::move(calendar); }
  CalendarDay Today() const { return calendar_(); }
  // The pictures' font of every window: a text's stamp is made once for the run, not per window.
  // Made on first use, when the application has its fonts.
  PictureFont& Font();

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
  // HeldHistory, to change.
  DrawStore* KnownHistory(const Game& game);
  void TellWatchers(const Game& game) const;

  DrawStore store_;
  std::vector<DrawStore> held_;  // the histories of the games played before in this run
  std::map<const Game*, std::set<DrawIndex>> unsaved_;
  SharedState state_;
  Clock clock_;
  Calendar calendar_;
  HistorySink* history_;
  SharedCommands commands_ = nullptr;
  GameLoader gameLoader_;
  GameKeeper gameKeeper_;
  DrawsActions drawsActions_;
  DrawsActions toolsActions_;
  HelpShower helpShower_;
  FileWriter chosenFileWriter_;
  PictureSaving pictureSaving_;
  std::map<const void*, HistoryWatcher> watchers_;
  std::vector<AnalysisWindow*> windows_;
  std::unique_ptr<PictureFont> font_;
};

// The local time of day, to the hundredth of a second.
TimeOfDay ReadClock();
// The local date.
CalendarDay ReadToday();

}  // namespace numerant
