/*
 * Keeps one HistoryFile for each game and remembers in the settings which game the next start
 * opens. Loading and saving find a game's file by its place among Games(), and a save takes the
 * game from the store itself, so the caller cannot name a wrong one. Playing a game loads its
 * history and records the choice; a choice that cannot be kept does not stop the game from being
 * played.
 */
#include "app/GameChoice.h"

#include <QDir>
#include <cstddef>
#include <utility>

#include "app/KeptSettings.h"

namespace numerant {

GameChoice::GameChoice(FileSystem& files, QString dataDirectory, QSettings& settings)
    : GameChoice(files, std::move(dataDirectory), &settings) {}

GameChoice::GameChoice(FileSystem& files, QString dataDirectory, QSettings* settings)
    : settings_(settings) {
  // The order of Games() must be the one PlaceOfGame counts by, since files_ is indexed with it.
  for (const Game& game : Games()) files_.emplace_back(files, dataDirectory, game);
}

QString GameChoice::SettingsPath() {
  const QString config = HistoryFile::XdgBaseFolder("XDG_CONFIG_HOME", ".config");
  // Where QSettings("numerant", "numerant") keeps it, so that an earlier choice is still read.
  return config.isEmpty() ? QString()
                          : QDir::cleanPath(config + QStringLiteral("/numerant/numerant.conf"));
}

const Game& GameChoice::StartingGame(const Game* forThisRun) const {
  if (forThisRun != nullptr) return *forThisRun;
  if (settings_ == nullptr) return DefaultGame();
  // Held in a variable because the string_view below points into its bytes.
  const QByteArray kept = settings_->value(QLatin1String(kSettingsKey)).toString().toUtf8();
  const Game* game = GameById(std::string_view(kept.constData(), kept.size()));
  return game != nullptr ? *game : DefaultGame();
}

HistoryFile::Loaded GameChoice::Load(const Game& game, HistoryFile::OnDamage onDamage) {
  return File(game).Load(onDamage);
}

DrawStore GameChoice::Play(const Game& game, std::string* message) {
  HistoryFile::Loaded loaded = Load(game);
  std::string notKept;
  Keep(game, &notKept);
  if (message != nullptr) {
    *message = std::move(loaded.message);
    // The message about the stored file comes first, and the line break is added only when there
    // is one.
    if (!notKept.empty()) *message += (message->empty() ? "" : "\n") + notKept;
  }
  return std::move(loaded.store);
}

void GameChoice::Keep(const Game& game, std::string* message) {
  std::string why;
  if (settings_ == nullptr) {
    why = kNoSettingsFolder;
  } else {
    settings_->setValue(QLatin1String(kSettingsKey),
                        QString::fromUtf8(game.id.data(), static_cast<qsizetype>(game.id.size())));
    // Written now: a run that is killed later still opens on the game chosen.
    why = SyncSettings(*settings_);
  }
  // Cleared before the early return, so that an old text is not taken for a new failure.
  if (message != nullptr) message->clear();
  if (why.empty() || toldNotKept_) return;
  toldNotKept_ = true;
  if (message != nullptr)
    *message = std::string(game.name) +
               " is played for this run, but the next start cannot be told to open it: " + why +
               ".";
}

void GameChoice::RemoveKilledSaves() const {
  for (const HistoryFile& file : files_) file.RemoveKilledSaves();
}

bool GameChoice::Save(const DrawStore& store, std::string* error) const {
  return FileOf(store.PlayedGame()).Save(store, error);
}

const HistoryFile& GameChoice::FileOf(const Game& game) const {
  return files_.at(PlaceOfGame(game));
}

HistoryFile& GameChoice::File(const Game& game) {
  return files_.at(PlaceOfGame(game));
}

}  // namespace numerant
