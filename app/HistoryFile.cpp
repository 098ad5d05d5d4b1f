/*
 * Reads and writes one game's stored history, turning the bytes that a StoredFile handles into a
 * DrawStore and back. A load parses the file in a callback and maps the outcome of StoredFile to
 * its own; whenever the file gave no usable draws, the store returned is built from the game
 * alone. A write first checks that writing is allowed and that the store belongs to this game. The
 * folder helpers find the places for data and settings from the environment.
 */
#include "app/HistoryFile.h"

#include <QDir>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawFile.h"

namespace numerant {

namespace {

// How the messages of a load name the stored history.
constexpr StoredFile::Words kHistoryWords{"stored history", "the built-in history is used",
                                          "draws entered now", "the draw"};

// An absolute path from the environment, else empty.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

}  // namespace

// Keeps the address of the game, which must therefore outlive this object; Write also compares it
// to recognise the game.
HistoryFile::HistoryFile(FileSystem& files, QString directory, const Game& game)
    : game_(&game),
      stored_(files, std::move(directory),
              QString::fromUtf8(game.storedFile.data(),
                                static_cast<qsizetype>(game.storedFile.size()))) {}

// With XDG_DATA_HOME unset or relative and HOME set to /home/user, ".local/share" gives
// /home/user/.local/share. Without an absolute HOME either, the result is empty.
QString HistoryFile::XdgBaseFolder(const char* variable, const char* underHome) {
  const QString base = AbsoluteFromEnvironment(variable);
  if (!base.isEmpty()) return base;
  const QString home = AbsoluteFromEnvironment("HOME");
  return home.isEmpty() ? QString() : home + QLatin1Char('/') + QLatin1String(underHome);
}

QString HistoryFile::UserDataFolder() {
  const QString data = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
  return data.isEmpty() ? QString() : QDir::cleanPath(data + QStringLiteral("/numerant"));
}

QString HistoryFile::Path() const {
  return stored_.Path();
}

HistoryFile::Loaded HistoryFile::Load(OnDamage onDamage) {
  using Outcome = Loaded::Outcome;
  using Reading = StoredFile::Reading;
  const bool window = onDamage == OnDamage::kSetAside;
  std::vector<DrawRecord> archive;
  // Judges the bytes for StoredFile and, when they parse, leaves the draws in archive. They are
  // used only for the outcomes kRead and kNoticed below.
  const auto read = [&](const std::string& bytes) -> Reading {
    // A stored history holds at least the game's built-in draws.
    ParsedDrawFile parsed = ParseDrawFile(*game_, bytes, static_cast<int>(game_->builtIn().size()));
    switch (parsed.problem) {
      case ParsedDrawFile::Problem::kNone:
        archive = std::move(parsed.archive);
        if (parsed.withdrawn == 0) return {};
        // An earlier version's file: every draw the user entered is kept, and the file is left
        // as it is until a save writes the history whole.
        return {Reading::Verdict::kRead,
                {},
                "The stored history " + Path().toStdString() +
                    " was written by an earlier version: " + parsed.withdrawnNote + ". The next " +
                    (window ? "save" : "save or import") + " writes the corrected history."};
      case ParsedDrawFile::Problem::kBeyondLimits:
        return {Reading::Verdict::kBeyondLimits, parsed.Error(), {}};
      case ParsedDrawFile::Problem::kDamaged:
        break;
    }
    // A line of 0 means that no line can be named for the damage, so no detail is passed on.
    return {Reading::Verdict::kDamaged, parsed.line == 0 ? std::string() : parsed.Error(), {}};
  };
  StoredFile::Loaded loaded = stored_.Load(onDamage, kHistoryWords, read);
  switch (loaded.outcome) {
    case StoredFile::Loaded::Outcome::kRead:
      return {DrawStore(*game_, std::move(archive)), Outcome::kStored, {}, {}};
    case StoredFile::Loaded::Outcome::kNoticed:
      return {DrawStore(*game_, std::move(archive)),
              Outcome::kCorrected,
              std::move(loaded.message),
              {}};
    case StoredFile::Loaded::Outcome::kAbsent:
      return {DrawStore(*game_), Outcome::kAbsent, {}, {}};
    case StoredFile::Loaded::Outcome::kSetAside:
      return {DrawStore(*game_), Outcome::kSetAside, std::move(loaded.message),
              std::move(loaded.keptAside)};
    case StoredFile::Loaded::Outcome::kDamaged:
      return {DrawStore(*game_), Outcome::kDamaged, std::move(loaded.message), {}};
    case StoredFile::Loaded::Outcome::kReadOnly:
      break;
  }
  return {DrawStore(*game_), Outcome::kReadOnly, std::move(loaded.message), {}};
}

// Both checks come before the file is touched, so a refused write leaves it as it was. What is
// written is the whole history, not only the new draws.
WholeFile::Written HistoryFile::Write(const DrawStore& store) const {
  const auto fail = [](std::string why) {
    return WholeFile::Written{false, false, std::move(why)};
  };
  if (stored_.WritesRefused()) return fail(stored_.WriteRefusal());
  // Compares addresses, not ids, so a store must refer to the same Game object as this file; a
  // copy of the game would be refused.
  if (&store.PlayedGame() != game_)
    return fail(Path().toStdString() + " holds the draws of " + std::string(game_->name) +
                ", not of " + std::string(store.PlayedGame().name));
  return stored_.Write(FormatDrawFile(store.PlayedGame(), store.DrawArchive()));
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  // The reason is handed over only on failure; after a successful save error keeps what it held.
  WholeFile::Written written = Write(store);
  if (!written.done && error != nullptr) *error = std::move(written.why);
  return written.done;
}

void HistoryFile::RemoveKilledSaves() const {
  stored_.RemoveKilledSaves();
}

}  // namespace numerant
