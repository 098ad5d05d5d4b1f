#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

namespace numerant {

namespace {

// Makes the folder and those above it; 0 when it stands, else the error of the first that could
// not be made, so that the user is told why.
int MakeFolder(const QByteArray& path) {
  for (qsizetype at = path.indexOf('/', 1);; at = path.indexOf('/', at + 1)) {
    const QByteArray part = at < 0 ? path : path.left(at);
    if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return errno;
    if (at < 0) break;
  }
  struct stat info {};
  if (::stat(path.constData(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataDirectory)
    : directory_(QDir::cleanPath(dataDirectory)),
      lockPath_(QDir(directory_).filePath(QStringLiteral("numerant.lock"))) {}

SingleInstance::~SingleInstance() {
  // Closing the file ends the lock; the file stays, as removing it would let a copy that opened
  // it just now lock a file that no longer has its name.
  if (fd_ >= 0) ::close(fd_);
}

// flock, not QLockFile: QLockFile cannot tell an empty, garbled or foreign lock file or a folder
// in its place from a running copy, and would refuse every start after a power cut.
SingleInstance::Outcome SingleInstance::TryAcquire() {
  if (fd_ >= 0) return Outcome::kAcquired;
  const std::string name = lockPath_.toStdString();
  const auto refuse = [this, &name](const char* what, int error) {
    why_ = "the lock " + name + " cannot be taken: " + what;
    if (error != 0) why_ += std::string(" (") + std::strerror(error) + ")";
    return Outcome::kRefused;
  };
  if (const int error = MakeFolder(QFile::encodeName(directory_)); error != 0)
    return refuse("its folder cannot be made", error);
  const QByteArray path = QFile::encodeName(lockPath_);
  const int flags = O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.constData(), O_RDWR | flags, 0600);
  // A lock file that may only be read locks as well.
  if (fd < 0 && errno == EACCES) fd = ::open(path.constData(), O_RDONLY | flags, 0600);
  if (fd < 0)
    return refuse(errno == EISDIR ? "a folder stands in its place" : "it cannot be opened",
                  errno == EISDIR ? 0 : errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return refuse("it is not a regular file", 0);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::kRunning;
    return refuse("it cannot be locked", error);
  }
  fd_ = fd;
  // Who holds it, for a person who looks; nothing reads it, so a failed write changes nothing.
  const QByteArray holder =
      QByteArray::number(::getpid()) + "\nnumerant\n" + QSysInfo::machineHostName().toUtf8() + '\n';
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written =
        ::pwrite(fd_, holder.constData(), static_cast<std::size_t>(holder.size()), 0);
  }
  return Outcome::kAcquired;
}

}  // namespace numerant
