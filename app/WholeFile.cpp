#include "app/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>

#include <QFile>
#include <cerrno>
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
  return "it is larger than " + std::to_string(kMostWholeFileBytes >> 20) + " MiB";
}

// Why a path that exists cannot be read as a file, or nothing when it is absent.
WholeFile::Bytes NotOpened(FileSystem& files, const std::string& name, int openError) {
  using Status = WholeFile::Bytes::Status;
  struct stat link {};
  // No entry at all, or a folder on the way that is a file: there is nothing to read.
  if (openError == ENOENT || openError == ENOTDIR) {
    if (files.LinkStat(name, &link) != 0 && (errno == ENOENT || errno == ENOTDIR))
      return {Status::kAbsent, {}, {}};
    if (S_ISLNK(link.st_mode))
      return {Status::kRefused, {}, "it is a link to a file that does not exist"};
  }
  return {Status::kRefused, {}, Because("it cannot be opened", openError)};
}

// Reads at most kMostWholeFileBytes + 1 bytes: the size can change while the file is read.
WholeFile::Bytes ReadOpened(FileSystem& files, int fd) {
  using Status = WholeFile::Bytes::Status;
  struct stat info {};
  if (files.FileStat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    return {Status::kRefused, {}, "it is not a regular file"};
  if (static_cast<unsigned long long>(info.st_size) > kMostWholeFileBytes)
    return {Status::kRefused, {}, TooLarge()};
  WholeFile::Bytes result;
  result.bytes.resize(kMostWholeFileBytes + 1);
  std::size_t total = 0;
  while (total < result.bytes.size()) {
    const ssize_t got = files.Read(fd, result.bytes.data() + total, result.bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {Status::kRefused, {}, Because("it cannot be read", errno)};
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  if (total > kMostWholeFileBytes) return {Status::kRefused, {}, TooLarge()};
  result.bytes.resize(total);
  return result;
}

// The file that a write replaces: the end of any links, so that the links stay. Empty, with
// the reason, when the path names something other than a regular file or a new name.
std::string WrittenName(FileSystem& files, const std::string& name, bool& exists, mode_t& mode,
                        std::string& why) {
  struct stat entry {};
  if (files.LinkStat(name, &entry) != 0) {
    if (errno != ENOENT) {
      why = Because("it cannot be looked at", errno);
      return {};
    }
    exists = false;
    return name;
  }
  struct stat target {};
  if (files.Stat(name, &target) != 0) {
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
  if (!S_ISLNK(entry.st_mode)) return name;
  std::string real;
  if (files.ResolvePath(name, &real) != 0) {
    why = Because("the file it links to cannot be found", errno);
    return {};
  }
  return real;
}

// A new file beside `target`, made for this write alone; -1, with errno, when none can be.
int MakeTemporary(FileSystem& files, const std::string& target, std::string& temporary) {
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kNameLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + kNameMark;
    for (int i = 0; i < kNameLetterCount; ++i) temporary += kNameLetters[letter(random)];
    // The umask gives a new file the user's usual rights.
    const int fd =
        files.Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = files.Write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

WholeFile::Bytes WholeFile::Read(FileSystem& files, const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  const int fd = files.Open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return NotOpened(files, name, errno);
  Bytes result = ReadOpened(files, fd);
  files.Close(fd);
  return result;
}

// Written with the system's own calls, so that every step's failure is seen: QSaveFile's commit
// reports success when the flush of its buffer, all of a small file, failed.
WholeFile::Written WholeFile::Write(FileSystem& files, const QString& path,
                                    std::string_view bytes) {
  const auto fail = [](std::string because) { return Written{false, false, std::move(because)}; };
  bool exists = false;
  mode_t mode = 0;
  std::string refused;
  const std::string target =
      WrittenName(files, QFile::encodeName(path).toStdString(), exists, mode, refused);
  if (target.empty()) return fail(refused);
  std::string temporary;
  const int fd = MakeTemporary(files, target, temporary);
  if (fd < 0) return fail(Because("no new file can be made beside it", errno));
  // Any failed step removes the new file, and the old one is as it was.
  const auto abandon = [&files, fd, &temporary, &fail](bool open, const char* what) {
    const int error = errno;
    if (open) files.Close(fd);
    files.Remove(temporary);
    return fail(Because(what, error));
  };
  // A replaced file keeps its rights.
  if (exists && files.ChangeMode(fd, mode) != 0) return abandon(true, "its rights cannot be kept");
  if (!WriteAll(files, fd, bytes)) return abandon(true, "writing it failed");
  if (files.Sync(fd) != 0) return abandon(true, "writing it to the disk failed");
  if (files.Close(fd) != 0) return abandon(false, "closing the new file failed");
  if (files.Rename(temporary, target, FileSystem::Replace::kYes) != 0)
    return abandon(false, "putting it in place failed");
  // The new name itself to the disk: until then a power cut can bring the old file back.
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  if (files.SyncFolder(folder) != 0)
    return {false, true,
            Because("writing its folder to the disk failed", errno) +
                ": the new file is in place, but a power cut may still lose it"};
  return {true, true, {}};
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

void WholeFile::FailWritesPastTheSizeLimit() {
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace numerant
