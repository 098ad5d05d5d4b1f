/*
 * Reads, replaces, renames and cleans up one file in a folder through the given file system, with
 * the reading and writing left to WholeFile. A refusal set by the owner stops Write but not the
 * other operations.
 */
#include "app/StoredFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace numerant {

namespace {

std::string Encoded(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

StoredFile::StoredFile(FileSystem& files, QString directory, QString fileName)
    : files_(&files), directory_(std::move(directory)), fileName_(std::move(fileName)) {}

QString StoredFile::Path() const {
  return QDir(directory_).filePath(fileName_);
}

WholeFile::Bytes StoredFile::Read() const {
  return WholeFile::Read(*files_, Path());
}

// The time goes down to milliseconds to keep names apart; should one exist anyway, the rename
// fails rather than replace it. The reason may be null, and the file then stays where it was with
// only the empty path to tell.
QString StoredFile::SetAside(std::string* why) const {
  const QString aside =
      Path() + QStringLiteral(".damaged-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  if (files_->Rename(Encoded(Path()), Encoded(aside), FileSystem::Replace::kNever) != 0) {
    if (why != nullptr) *why = std::strerror(errno);
    return {};
  }
  return aside;
}

WholeFile::Written StoredFile::Write(std::string_view bytes) const {
  const auto fail = [](std::string why) {
    return WholeFile::Written{false, false, std::move(why)};
  };
  // Comes before the folder is made, so a refused write touches nothing on disk.
  if (!writeRefusal_.empty()) return fail(writeRefusal_);
  if (const int error = MakeFolders(*files_, Encoded(QDir::cleanPath(directory_))); error != 0)
    return fail("cannot create " + directory_.toStdString() + " (" + std::strerror(error) + ")");
  WholeFile::Written written = WholeFile::Write(*files_, Path(), bytes);
  if (!written.done) written.why = Path().toStdString() + ": " + written.why;
  return written;
}

void StoredFile::RemoveKilledSaves() const {
  std::vector<std::string> names;
  const std::string folder = Encoded(directory_);
  // A folder that cannot be listed ends the clean-up silently.
  if (files_->List(folder, &names) != 0) return;
  for (const std::string& name : names) {
    // The decoded name serves only for the match; the path below uses the bytes as listed.
    if (!WholeFile::IsTemporaryNameOf(QFile::decodeName(name.c_str()), fileName_)) continue;
    // Only a file of this user's own, never a link or what another user left.
    const std::string path = folder + '/' + name;
    struct stat entry {};
    if (files_->LinkStat(path, &entry) == 0 && S_ISREG(entry.st_mode) &&
        entry.st_uid == ::geteuid())
      files_->Remove(path);
  }
}

}  // namespace numerant
