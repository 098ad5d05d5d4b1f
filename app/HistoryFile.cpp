#include "app/HistoryFile.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "app/WholeFile.h"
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

QString HistoryFile::StoredFileName() const {
  return QString::fromUtf8(game_->storedFile.data(),
                           static_cast<qsizetype>(game_->storedFile.size()));
}

HistoryFile::HistoryFile(QString directory, const Game& game)
    : directory_(std::move(directory)), game_(&game) {}

QString HistoryFile::UserDataFolder() {
  QString data = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (data.isEmpty()) {
    const QString home = AbsoluteFromEnvironment("HOME");
    if (home.isEmpty()) return {};
    data = home + QStringLiteral("/.local/share");
  }
  return QDir::cleanPath(data + QStringLiteral("/numerant"));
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

  const WholeFile::Bytes file = WholeFile::Read(Path());
  if (file.status == WholeFile::Bytes::Status::kAbsent)
    return {DrawStore(*game_), Outcome::kAbsent, {}, {}};
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return notUsed(Outcome::kReadOnly, "The stored history " + path + " cannot be read: " +
                                           file.why + "." + (window ? kBuiltInForThisRun : kLeft));

  // A stored history holds at least the game's built-in draws.
  const ParsedDrawFile parsed =
      ParseDrawFile(*game_, file.bytes, static_cast<int>(game_->builtIn().size()));
  if (parsed.problem == ParsedDrawFile::Problem::kNone)
    return {DrawStore(*game_, parsed.archive), Outcome::kStored, {}, {}};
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
  // QFile::rename never replaces an existing file, so no earlier copy is lost either.
  QFile damagedFile(Path());
  if (!damagedFile.rename(aside))
    return notUsed(Outcome::kReadOnly, damaged + " and could not be kept aside (" +
                                           damagedFile.errorString().toStdString() + ")." +
                                           kBuiltInForThisRun);
  return {
      DrawStore(*game_), Outcome::kSetAside,
      damaged + ". It was kept as " + aside.toStdString() + ", and the built-in history is used.",
      aside};
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (!saveRefusal_.empty()) return fail(saveRefusal_);
  if (&store.PlayedGame() != game_)
    return fail(Path().toStdString() + " holds the draws of " + std::string(game_->name) +
                ", not of " + std::string(store.PlayedGame().name));
  if (!QDir().mkpath(directory_)) return fail("cannot create " + directory_.toStdString());
  std::string why;
  if (!WholeFile::Write(Path(), FormatDrawFile(store.PlayedGame(), store.DrawArchive()), &why))
    return fail(Path().toStdString() + ": " + why);
  return true;
}

void HistoryFile::RemoveKilledSaves() const {
  const QString target = StoredFileName();
  // Every name is checked here rather than by a name filter, which would compile a pattern.
  QDirIterator entries(directory_, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  while (entries.hasNext()) {
    const QFileInfo entry = entries.nextFileInfo();
    if (WholeFile::IsTemporaryNameOf(entry.fileName(), target) && entry.ownerId() == ::geteuid())
      QFile::remove(entry.filePath());
  }
}

}  // namespace numerant
