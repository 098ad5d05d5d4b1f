#include "app/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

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

std::string Encoded(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

QString HistoryFile::StoredFileName() const {
  return QString::fromUtf8(game_->storedFile.data(),
                           static_cast<qsizetype>(game_->storedFile.size()));
}

HistoryFile::HistoryFile(FileSystem& files, QString directory, const Game& game)
    : files_(&files), directory_(std::move(directory)), game_(&game) {}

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
  return QDir(directory_).filePath(StoredFileName());
}

HistoryFile::Loaded HistoryFile::Load(OnDamage onDamage) {
  using Outcome = Loaded::Outcome;
  saveRefusal_.clear();
  const std::string path = Path().toStdString();
  const bool window = onDamage == OnDamage::kSetAside;
  const auto notUsed = [this, &path](Outcome outcome, std::string message) {
    saveRefusal_ = "the stored history " + path +
                   " could not be read at start-up, so it is not replaced; the draw is kept "
                   "for this run only";
    return Loaded{DrawStore(*game_), outcome, std::move(message), {}};
  };

  const WholeFile::Bytes file = WholeFile::Read(*files_, Path());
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
  const std::string damaged = "The stored history " + path + " is damaged (" + parsed.Error() + ")";
  if (!window) return notUsed(Outcome::kDamaged, damaged + "." + kLeftForTheWindow);

  const QString aside =
      Path() + QStringLiteral(".damaged-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // Never over an existing file, so that no earlier copy is lost either.
  if (files_->Rename(Encoded(Path()), Encoded(aside), FileSystem::Replace::kNever) != 0)
    return notUsed(Outcome::kReadOnly, damaged + " and could not be kept aside (" +
                                           std::strerror(errno) + ")." + kBuiltInForThisRun);
  return {
      DrawStore(*game_), Outcome::kSetAside,
      damaged + ". It was kept as " + aside.toStdString() + ", and the built-in history is used.",
      aside};
}

WholeFile::Written HistoryFile::Write(const DrawStore& store) const {
  const auto fail = [](std::string why) {
    return WholeFile::Written{false, false, std::move(why)};
  };
  if (!saveRefusal_.empty()) return fail(saveRefusal_);
  if (&store.PlayedGame() != game_)
    return fail(Path().toStdString() + " holds the draws of " + std::string(game_->name) +
                ", not of " + std::string(store.PlayedGame().name));
  if (const int error = MakeFolders(*files_, Encoded(QDir::cleanPath(directory_))); error != 0)
    return fail("cannot create " + directory_.toStdString() + " (" + std::strerror(error) + ")");
  WholeFile::Written written =
      WholeFile::Write(*files_, Path(), FormatDrawFile(store.PlayedGame(), store.DrawArchive()));
  if (!written.done) written.why = Path().toStdString() + ": " + written.why;
  return written;
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  WholeFile::Written written = Write(store);
  if (!written.done && error != nullptr) *error = std::move(written.why);
  return written.done;
}

void HistoryFile::RemoveKilledSaves() const {
  const QString target = StoredFileName();
  std::vector<std::string> names;
  const std::string folder = Encoded(directory_);
  if (files_->List(folder, &names) != 0) return;
  for (const std::string& name : names) {
    if (!WholeFile::IsTemporaryNameOf(QFile::decodeName(name.c_str()), target)) continue;
    // Only a file of this user's own, never a link or what another user left.
    const std::string path = folder + '/' + name;
    struct stat entry {};
    if (files_->LinkStat(path, &entry) == 0 && S_ISREG(entry.st_mode) &&
        entry.st_uid == ::geteuid())
      files_->Remove(path);
  }
}

}  // namespace numerant
