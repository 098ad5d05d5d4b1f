#include "app/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "history/DrawFile.h"

namespace numerant {

namespace {

constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameLetterCount = 6;
constexpr char kNameMark[] = ".numerant-";

std::string Because(const char* what, int error) {
  return std::string(what) + " (" + std::strerror(error) + ")";
}

std::string TooLarge() {
  return "it is larger than " + std::to_string(kMostDrawFileBytes >> 20) + " MiB";
}

// Why a path that exists cannot be read as a file, or nothing when it is absent.
WholeFile::Bytes NotOpened(const QByteArray& name, int openError) {
  using Status = WholeFile::Bytes::Status;
  struct stat link {};
  // No entry at all, or a folder on the way that is a file: there is nothing to read.
  if (openError == ENOENT || openError == ENOTDIR) {
    if (::lstat(name.constData(), &link) != 0 && (errno == ENOENT || errno == ENOTDIR))
      return {Status::kAbsent, {}, {}};
    if (S_ISLNK(link.st_mode))
      return {Status::kRefused, {}, "it is a link to a file that does not exist"};
  }
  return {Status::kRefused, {}, Because("it cannot be opened", openError)};
}

// Reads at most kMostDrawFileBytes + 1 bytes: the size can change while the file is read.
WholeFile::Bytes ReadOpened(int fd) {
  using Status = WholeFile::Bytes::Status;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    return {Status::kRefused, {}, "it is not a regular file"};
  if (static_cast<unsigned long long>(info.st_size) > kMostDrawFileBytes)
    return {Status::kRefused, {}, TooLarge()};
  WholeFile::Bytes result;
  result.bytes.resize(kMostDrawFileBytes + 1);
  std::size_t total = 0;
  while (total < result.bytes.size()) {
    const ssize_t got = ::read(fd, result.bytes.data() + total, result.bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {Status::kRefused, {}, Because("it cannot be read", errno)};
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  if (total > kMostDrawFileBytes) return {Status::kRefused, {}, TooLarge()};
  result.bytes.resize(total);
  return result;
}

// The file that a write replaces: the end of any links, so that the links stay. Empty, with
// the reason, when the path names something other than a regular file or a new name.
std::string WrittenName(const QByteArray& name, bool& exists, mode_t& mode, std::string& why) {
  struct stat entry {};
  if (::lstat(name.constData(), &entry) != 0) {
    if (errno != ENOENT) {
      why = Because("it cannot be looked at", errno);
      return {};
    }
    exists = false;
    return name.toStdString();
  }
  struct stat target {};
  if (::stat(name.constData(), &target) != 0) {
    why = errno == ENOENT ? "it is a link to a file that does not exist"
                          : Because("it cannot be looked at", errno);
    return {};
  }
  if (!S_ISREG(target.st_mode)) {
    why = "it is not a regular file";
    return {};
  }
  exists = true;
  mode = target.st_mode & 07777;
  if (!S_ISLNK(entry.st_mode)) return name.toStdString();
  char* resolved = ::realpath(name.constData(), nullptr);
  if (resolved == nullptr) {
    why = Because("the file it links to cannot be found", errno);
    return {};
  }
  std::string real(resolved);
  std::free(resolved);
  return real;
}

// A new file beside `target`, made for this write alone; -1, with errno, when none can be.
int MakeTemporary(const std::string& target, std::string& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kNameLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + kNameMark;
    for (int i = 0; i < kNameLetterCount; ++i) temporary += kNameLetters[letter(random)];
    // The umask gives a new file the user's usual rights.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

WholeFile::Bytes WholeFile::Read(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return NotOpened(name, errno);
  Bytes result = ReadOpened(fd);
  ::close(fd);
  return result;
}

// Written with the system's own calls, so that every step's failure is seen: QSaveFile's commit
// reports success when the flush of its buffer, all of a small file, failed.
bool WholeFile::Write(const QString& path, std::string_view bytes, std::string* why) {
  auto fail = [why](std::string because) {
    if (why != nullptr) *why = std::move(because);
    return false;
  };
  bool exists = false;
  mode_t mode = 0;
  std::string refused;
  const std::string target = WrittenName(QFile::encodeName(path), exists, mode, refused);
  if (target.empty()) return fail(refused);
  std::string temporary;
  const int fd = MakeTemporary(target, temporary);
  if (fd < 0) return fail(Because("no new file can be made beside it", errno));
  // Any failed step removes the new file, and the old one is as it was.
  auto abandon = [fd, &temporary, &fail](bool open, const char* what) {
    const int error = errno;
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    return fail(Because(what, error));
  };
  // A replaced file keeps its rights.
  if (exists && ::fchmod(fd, mode) != 0) return abandon(true, "its rights cannot be kept");
  if (!WriteAll(fd, bytes)) return abandon(true, "writing it failed");
  if (::fsync(fd) != 0) return abandon(true, "writing it to the disk failed");
  if (::close(fd) != 0) return abandon(false, "writing it to the disk failed");
  if (::rename(temporary.c_str(), target.c_str()) != 0)
    return abandon(false, "putting it in place failed");
  // The new name itself to the disk; the file is in place whether or not this works.
  const std::string folder = target.substr(0, target.rfind('/') + 1);
  const int folderFd =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

bool WholeFile::IsTemporaryNameOf(const QString& name, const QString& target) {
  const QString start = target + QLatin1String(kNameMark);
  if (name.size() != start.size() + kNameLetterCount || !name.startsWith(start)) return false;
  for (qsizetype i = start.size(); i < name.size(); ++i) {
    const QChar c = name[i];
    if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
  }
  return true;
}

}  // namespace numerant
