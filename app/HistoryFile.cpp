#include "app/HistoryFile.h"

#include <QDir>
#include <utility>

#include "history/DrawFile.h"

namespace numerant {

namespace {

const char kBuiltInForThisRun[] =
    " It is left as it is, and the built-in history is used for this run without saving over "
    "the file: draws entered now are kept for this run only.";
const char kLeftForTheWindow[] =
    " It is left as it is, for the program's window to set aside when it starts.";
const char kLeft[] = " It is left as it is.";

// An absolute path from the environment, else empty.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

}  // namespace

HistoryFile::HistoryFile(FileSystem& files, QString directory, const Game& game)
    : game_(&game),
      stored_(files, std::move(directory),
              QString::fromUtf8(game.storedFile.data(),
                                static_cast<qsizetype>(game.storedFile.size()))) {}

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
  stored_.RefuseWrites({});
  const std::string path = Path().toStdString();
  const bool window = onDamage == OnDamage::kSetAside;
  const auto notUsed = [this, &path](Outcome outcome, std::string message) {
    stored_.RefuseWrites("the stored history " + path +
                         " could not be read at start-up, so it is not replaced; the draw is "
                         "kept for this run only");
    return Loaded{DrawStore(*game_), outcome, std::move(message), {}};
  };

  const WholeFile::Bytes file = stored_.Read();
  if (file.status == WholeFile::Bytes::Status::kAbsent)
    return {DrawStore(*game_), Outcome::kAbsent, {}, {}};
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return notUsed(Outcome::kReadOnly, "The stored history " + path + " cannot be read: " +
                                           file.why + "." + (window ? kBuiltInForThisRun : kLeft));

  // A stored history holds at least the game's built-in draws.
  const ParsedDrawFile parsed =
      ParseDrawFile(*game_, file.bytes, static_cast<int>(game_->builtIn().size()));
  if (parsed.problem == ParsedDrawFile::Problem::kNone && parsed.withdrawn == 0)
    return {DrawStore(*game_, parsed.archive), Outcome::kStored, {}, {}};
  // An earlier version's file: every draw the user entered is kept, and the file is left as it
  // is until a save writes the history whole.
  if (parsed.problem == ParsedDrawFile::Problem::kNone)
    return {DrawStore(*game_, parsed.archive),
            Outcome::kCorrected,
            "The stored history " + path +
                " was written by an earlier version: " + parsed.withdrawnNote + ". The next " +
                (window ? "save" : "save or import") + " writes the corrected history.",
            {}};
  // A history beyond the limits is not damaged, only more than this program can hold.
  if (parsed.problem == ParsedDrawFile::Problem::kBeyondLimits)
    return notUsed(Outcome::kReadOnly,
                   "The stored history " + path + " holds more than this program can count (" +
                       parsed.Error() + ")." + (window ? kBuiltInForThisRun : kLeft));
  // An empty file, as a crash of another program can leave it, is told as what it is.
  const std::string damaged =
      "The stored history " + path +
      (parsed.line == 0 ? " is empty" : " is damaged (" + parsed.Error() + ")");
  if (!window) return notUsed(Outcome::kDamaged, damaged + "." + kLeftForTheWindow);

  std::string why;
  const QString aside = stored_.SetAside(&why);
  if (aside.isEmpty())
    return notUsed(Outcome::kReadOnly,
                   damaged + " and could not be kept aside (" + why + ")." + kBuiltInForThisRun);
  return {
      DrawStore(*game_), Outcome::kSetAside,
      damaged + ". It was kept as " + aside.toStdString() + ", and the built-in history is used.",
      aside};
}

WholeFile::Written HistoryFile::Write(const DrawStore& store) const {
  const auto fail = [](std::string why) {
    return WholeFile::Written{false, false, std::move(why)};
  };
  if (stored_.WritesRefused()) return fail(stored_.WriteRefusal());
  if (&store.PlayedGame() != game_)
    return fail(Path().toStdString() + " holds the draws of " + std::string(game_->name) +
                ", not of " + std::string(store.PlayedGame().name));
  return stored_.Write(FormatDrawFile(store.PlayedGame(), store.DrawArchive()));
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  WholeFile::Written written = Write(store);
  if (!written.done && error != nullptr) *error = std::move(written.why);
  return written.done;
}

void HistoryFile::RemoveKilledSaves() const {
  stored_.RemoveKilledSaves();
}

}  // namespace numerant
