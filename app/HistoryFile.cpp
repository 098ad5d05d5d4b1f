#include "app/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <utility>

#include "history/BuiltInDraws.h"
#include "history/DrawFile.h"

namespace numerant {

namespace {

struct FileBytes {
  enum class Status { kRead, kAbsent, kUnreadable };
  Status status = Status::kRead;
  std::string bytes;
  std::string why;  // kUnreadable: why, as the end of "... cannot be read: "
};

// Reads at most kMostDrawFileBytes + 1 bytes of a regular file. Opening without blocking and
// checking the opened file itself keeps a FIFO from hanging the start and a device from
// filling the memory, even when the name is swapped between a check and the open.
FileBytes ReadBounded(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int openError = errno;
    struct stat link {};
    // No entry at all, or a data "folder" that is a file: there is nothing to replace.
    if (openError == ENOENT || openError == ENOTDIR) {
      if (::lstat(name.constData(), &link) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {FileBytes::Status::kAbsent, {}, {}};
      if (S_ISLNK(link.st_mode))
        return {FileBytes::Status::kUnreadable, {}, "it is a link to a file that does not exist"};
    }
    return {FileBytes::Status::kUnreadable,
            {},
            std::string("it cannot be opened (") + std::strerror(openError) + ")"};
  }
  FileBytes result;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result = {FileBytes::Status::kUnreadable, {}, "it is not a regular file"};
  } else if (static_cast<unsigned long long>(info.st_size) > kMostDrawFileBytes) {
    result = {FileBytes::Status::kUnreadable,
              {},
              "it is larger than " + std::to_string(kMostDrawFileBytes) + " bytes"};
  } else {
    // The size can change while the file is read, so the read itself stops past the bound.
    result.bytes.resize(kMostDrawFileBytes + 1);
    std::size_t total = 0;
    while (total < result.bytes.size()) {
      const ssize_t got = ::read(fd, result.bytes.data() + total, result.bytes.size() - total);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result = {FileBytes::Status::kUnreadable,
                  {},
                  std::string("it cannot be read (") + std::strerror(errno) + ")"};
        break;
      }
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
    }
    if (result.status == FileBytes::Status::kRead) {
      if (total > kMostDrawFileBytes)
        result = {FileBytes::Status::kUnreadable,
                  {},
                  "it is larger than " + std::to_string(kMostDrawFileBytes) + " bytes"};
      else
        result.bytes.resize(total);
    }
  }
  ::close(fd);
  return result;
}

const char kBuiltInForThisRun[] =
    " It is left as it is, and the built-in history is used for this run without saving over "
    "the file: draws entered now are kept for this run only.";

}  // namespace

HistoryFile::HistoryFile(QString directory) : directory_(std::move(directory)) {}

QString HistoryFile::Path() const {
  return QDir(directory_).filePath(QStringLiteral("draws.csv"));
}

HistoryFile::Loaded HistoryFile::Load() {
  using Outcome = Loaded::Outcome;
  saveRefusal_.clear();
  const std::string path = Path().toStdString();
  const auto readOnly = [this, &path](std::string message) {
    saveRefusal_ = "the stored history " + path +
                   " could not be read at start-up, so it is not replaced; the draw is kept "
                   "for this run only";
    return Loaded{DrawStore(), Outcome::kReadOnly, std::move(message), {}};
  };

  FileBytes file = ReadBounded(Path());
  if (file.status == FileBytes::Status::kAbsent) return {DrawStore(), Outcome::kAbsent, {}, {}};
  if (file.status == FileBytes::Status::kUnreadable)
    return readOnly("The stored history " + path + " cannot be read: " + file.why + "." +
                    kBuiltInForThisRun);

  ParsedDrawFile parsed = ParseDrawFile(file.bytes, kBuiltInDrawCount);
  if (parsed.problem == ParsedDrawFile::Problem::kNone)
    return {DrawStore(std::move(parsed.archive)), Outcome::kStored, {}, {}};
  // A history beyond the limits is not damaged, only more than this program can hold.
  if (parsed.problem == ParsedDrawFile::Problem::kBeyondLimits)
    return readOnly("The stored history " + path + " holds more than this program can count (" +
                    parsed.error + ")." + kBuiltInForThisRun);

  const QString aside =
      Path() + QStringLiteral(".damaged-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // QFile::rename never replaces an existing file, so no earlier copy is lost either.
  QFile damaged(Path());
  if (!damaged.rename(aside))
    return readOnly("The stored history " + path + " is damaged (" + parsed.error +
                    ") and could not be kept aside (" + damaged.errorString().toStdString() + ")." +
                    kBuiltInForThisRun);
  return {DrawStore(), Outcome::kSetAside,
          "The stored history " + path + " is damaged (" + parsed.error + "). It was kept as " +
              aside.toStdString() + ", and the built-in history is used.",
          aside};
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (!saveRefusal_.empty()) return fail(saveRefusal_);
  if (!QDir().mkpath(directory_)) return fail("cannot create " + directory_.toStdString());
  QSaveFile file(Path());
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString().toStdString());
  const std::string text = FormatDrawFile(store.DrawArchive());
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
    return fail(file.errorString().toStdString());
  if (!file.commit()) return fail(file.errorString().toStdString());
  return true;
}

}  // namespace numerant
