#include "app/GameChoice.h"

#include <cstddef>
#include <utility>

namespace numerant {

GameChoice::GameChoice(QString dataDirectory, QSettings& settings) : settings_(settings) {
  for (const Game& game : Games()) files_.emplace_back(dataDirectory, game);
}

const Game& GameChoice::StartingGame(const Game* forThisRun) const {
  if (forThisRun != nullptr) return *forThisRun;
  const QByteArray kept = settings_.value(QLatin1String(kSettingsKey)).toString().toUtf8();
  const Game* game = GameById(std::string_view(kept.constData(), kept.size()));
  return game != nullptr ? *game : DefaultGame();
}

HistoryFile::Loaded GameChoice::Load(const Game& game, HistoryFile::OnDamage onDamage) {
  return File(game).Load(onDamage);
}

DrawStore GameChoice::Play(const Game& game, std::string* message) {
  HistoryFile::Loaded loaded = Load(game);
  settings_.setValue(QLatin1String(kSettingsKey),
                     QString::fromUtf8(game.id.data(), static_cast<qsizetype>(game.id.size())));
  // Written now: a run that is killed later still opens on the game chosen.
  settings_.sync();
  if (message != nullptr) *message = std::move(loaded.message);
  return std::move(loaded.store);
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
