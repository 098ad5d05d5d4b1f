#include "app/SingleInstance.h"

#include "app/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <array>
#include <cerrno>
#include <cstring>

namespace numerant {

namespace {

// The second line of the lock file, after the holder's process number, and what a start that
// finds the lock held calls its holder.
struct HolderName {
  SingleInstance::Holder holder;
  const char* line;
  const char* what;
};
constexpr HolderName kHolderNames[] = {
    {SingleInstance::Holder::kWindow, "numerant", "Numerant"},
    {SingleInstance::Holder::kImport, "numerant --import", "import (numerant --import)"},
    {SingleInstance::Holder::kUpdate, "numerant --update", "update (numerant --update)"},
    {SingleInstance::Holder::kAddTicket, "numerant --add-ticket",
     "addition of a ticket (numerant --add-ticket)"},
};

const HolderName& NameOf(SingleInstance::Holder holder) {
  for (const HolderName& name : kHolderNames)
    if (name.holder == holder) return name;
  return kHolderNames[0];
}
// More than any holder's text: a lock file is read no further.
constexpr std::size_t kMostHolderBytes = 512;

// What stands in the lock's place when it could not be opened as a file: a symbolic link, told
// with what it names, or nothing.
std::string LinkInPlace(const QByteArray& path) {
  struct stat entry {};
  if (::lstat(path.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return {};
  std::array<char, 4096> target{};
  const ssize_t length = ::readlink(path.constData(), target.data(), target.size() - 1);
  const std::string named = length < 0 ? std::string("a path that cannot be read")
                                       : std::string(target.data(), std::size_t(length));
  struct stat end {};
  const bool dangling = ::stat(path.constData(), &end) != 0 && errno == ENOENT;
  return "a symbolic link to " + named + (dangling ? ", which does not exist," : "") +
         " stands in its place";
}

// Why an opened lock file is not one to lock and write, or nothing when it is.
std::string NotALockFile(const struct stat& info) {
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  if (info.st_nlink != 1)
    return "it is a file with " + std::to_string(info.st_nlink) +
           " names (a hard link), whose other names may be files of the user's";
  if (info.st_uid != ::geteuid())
    return "it belongs to another user (user id " + std::to_string(info.st_uid) + ")";
  return {};
}

// What the holder of a lock wrote in it.
SingleInstance::Holder HolderOf(int fd) {
  std::array<char, kMostHolderBytes> text{};
  const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
  if (got <= 0) return SingleInstance::Holder::kWindow;
  const std::string held(text.data(), static_cast<std::size_t>(got));
  const std::size_t start = held.find('\n');
  if (start == std::string::npos) return SingleInstance::Holder::kWindow;
  const std::size_t end = held.find('\n', start + 1);
  if (end == std::string::npos) return SingleInstance::Holder::kWindow;
  for (const HolderName& name : kHolderNames)
    if (held.compare(start + 1, end - start - 1, name.line) == 0) return name.holder;
  return SingleInstance::Holder::kWindow;
}

}  // namespace

std::string SingleInstance::Running(Holder holder, bool another) {
  if (holder == Holder::kWindow) return "Numerant is running";
  return std::string(another ? "another " : "an ") + NameOf(holder).what + " is running";
}

SingleInstance::SingleInstance(const QString& dataDirectory, Holder holder)
    : directory_(QDir::cleanPath(dataDirectory)),
      lockPath_(QDir(directory_).filePath(QStringLiteral("numerant.lock"))),
      holder_(holder) {}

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
  const auto refuse = [this, &name](const std::string& what, int error) {
    why_ = "the lock " + name + " cannot be taken: " + what;
    if (error != 0) why_ += std::string(" (") + std::strerror(error) + ")";
    return Outcome::kRefused;
  };
  // The lock is the system's lock on an open file, so it is made with the system's own calls.
  SystemFileSystem system;
  if (const int error = MakeFolders(system, QFile::encodeName(directory_).toStdString());
      error != 0)
    return refuse("its folder cannot be made", error);
  const QByteArray path = QFile::encodeName(lockPath_);
  // Never through a link: a link in its place would have the file it names cut and written.
  const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.constData(), O_RDWR | flags, 0600);
  // A lock file that may only be read locks as well.
  if (fd < 0 && errno == EACCES) fd = ::open(path.constData(), O_RDONLY | flags, 0600);
  if (fd < 0) {
    const int error = errno;
    if (error == EISDIR) return refuse("a folder stands in its place", 0);
    if (error == ELOOP)
      if (const std::string link = LinkInPlace(path); !link.empty()) return refuse(link, 0);
    return refuse("it cannot be opened", error);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return refuse("it cannot be looked at", error);
  }
  if (const std::string why = NotALockFile(info); !why.empty()) {
    ::close(fd);
    return refuse(why, 0);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) runningHolder_ = HolderOf(fd);
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::kRunning;
    return refuse("it cannot be locked", error);
  }
  fd_ = fd;
  // Who holds it, for a start that finds it held and for a person who looks; a failed write
  // changes nothing but what they are told.
  const QByteArray holder = QByteArray::number(::getpid()) + '\n' + NameOf(holder_).line + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n';
  // Written over the old text before it is cut to length, so that a reader never finds it empty.
  const auto size = static_cast<std::size_t>(holder.size());
  if (::pwrite(fd_, holder.constData(), size, 0) == static_cast<ssize_t>(size)) {
    [[maybe_unused]] const int cut = ::ftruncate(fd_, static_cast<off_t>(size));
  }
  return Outcome::kAcquired;
}

}  // namespace numerant
