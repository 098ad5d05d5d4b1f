#pragma once

#include <QSettings>
#include <QString>
#include <string>
#include <vector>

#include "app/HistoryFile.h"
#include "history/Game.h"
#include "history/HistorySink.h"

namespace numerant {

// Which game a run plays and where the draws of every game are kept: each game's stored history
// in its own file of the data folder, and the game last chosen in the settings, which the next
// start opens. A save goes to the file of the game whose draws it holds.
class GameChoice final : public HistorySink {
 public:
  // The key of the kept choice in the settings: the id of the game.
  static constexpr char kSettingsKey[] = "game";

  // settings: where the choice is kept; nullptr when the user has no folder for settings, and
  // then nothing is read or kept.
  // files: what every stored file is read and written through.
  GameChoice(FileSystem& files, QString dataDirectory, QSettings& settings);
  GameChoice(FileSystem& files, QString dataDirectory, QSettings* settings);

  // The settings file, $XDG_CONFIG_HOME/numerant/numerant.conf or
  // ~/.config/numerant/numerant.conf; empty when neither names an absolute path (a relative one
  // is ignored, as the XDG rules say), so that nothing is read from or written to the root.
  static QString SettingsPath();

  // The game a start opens: the one given for this run, else the kept choice; the default game
  // on a first start or when the kept value names no game.
  const Game& StartingGame(const Game* forThisRun = nullptr) const;
  // The game's stored history, or its built-in one, by the rules of HistoryFile::Load.
  HistoryFile::Loaded Load(const Game& game,
                           HistoryFile::OnDamage onDamage = HistoryFile::OnDamage::kSetAside);
  // The user chose the game: its history for the rest of the run, and the choice kept for the
  // next start. message: what the user is told about its stored file, empty when all is well.
  DrawStore Play(const Game& game, std::string* message);
  // Keeps the game as the one the next start opens. message: why it cannot be kept, told only
  // the first time in a run; empty when it was kept or has been told already.
  void Keep(const Game& game, std::string* message);
  // Removes what saves killed midway left beside any game's file; with the lock held.
  void RemoveKilledSaves() const;

  bool Save(const DrawStore& store, std::string* error) const override;
  const HistoryFile& FileOf(const Game& game) const;

 private:
  HistoryFile& File(const Game& game);

  QSettings* settings_;
  bool toldNotKept_ = false;        // a choice that cannot be kept is told once a run
  std::vector<HistoryFile> files_;  // one a game, in the order of Games()
};

}  // namespace numerant
