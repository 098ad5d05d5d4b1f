/*
 * Passes file operations on to the real file system, after a check that writes the call down and
 * may turn it into a failure. Operations with a FileStep ask Fails first; when it says true they
 * return -1 without reaching the system, except Close, which still closes. Open fills the table
 * from which Read, Write, Sync and Close learn their path, and Rename leaves the name SyncFolder
 * is judged by. ChangeMode, ResolvePath and the stat calls go straight through, unrecorded.
 */
#include "support/FailingFileSystem.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace numerant {

FailingFileSystem::FailingFileSystem(FileStep step, int error, std::string pathPart, int letThrough)
    : failing_(true),
      step_(step),
      error_(error),
      pathPart_(std::move(pathPart)),
      letThrough_(letThrough) {}

bool FailingFileSystem::Fails(FileStep step, const std::string& path) {
  calls_.push_back({step, path});
  if (!failing_ || step != step_ || path.find(pathPart_) == std::string::npos) return false;
  // Only matching calls use this up: with 2, the first two matches pass and the third and later
  // ones fail.
  if (letThrough_ > 0) {
    --letThrough_;
    return false;
  }
  ++failures_;
  errno = error_;
  return true;
}

std::string FailingFileSystem::PathOf(int fd) const {
  const auto found = opened_.find(fd);
  return found == opened_.end() ? std::string() : found->second.path;
}

int FailingFileSystem::Open(const std::string& path, int flags, mode_t mode) {
  if (Fails((flags & O_CREAT) != 0 ? FileStep::kOpenNew : FileStep::kOpen, path)) return -1;
  // Runs only when the open was not made to fail, and before the real open, which then meets
  // whatever it did to the name.
  if ((flags & O_CREAT) != 0 && beforeOpenNew_) beforeOpenNew_(path);
  const int fd = system_.Open(path, flags, mode);
  // The access mode is a field of values, not single bits, so it is masked before the comparison.
  if (fd >= 0) opened_[fd] = {path, (flags & O_ACCMODE) != O_RDONLY};
  return fd;
}

ssize_t FailingFileSystem::Read(int fd, void* buffer, std::size_t size) {
  if (Fails(FileStep::kRead, PathOf(fd))) return -1;
  return system_.Read(fd, buffer, size);
}

ssize_t FailingFileSystem::Write(int fd, const void* bytes, std::size_t size) {
  if (Fails(FileStep::kWrite, PathOf(fd))) return -1;
  return system_.Write(fd, bytes, size);
}

int FailingFileSystem::Sync(int fd) {
  if (Fails(FileStep::kSync, PathOf(fd))) return -1;
  return system_.Sync(fd);
}

// As the system's close: a close that fails has let the descriptor go all the same.
int FailingFileSystem::Close(int fd) {
  const auto found = opened_.find(fd);
  const bool writing = found != opened_.end() && found->second.writing;
  const bool fails = Fails(writing ? FileStep::kClose : FileStep::kCloseRead, PathOf(fd));
  // Saved because the erase and the real close below may change errno.
  const int error = errno;
  opened_.erase(fd);
  const int closed = system_.Close(fd);
  if (!fails) return closed;
  errno = error;
  return -1;
}

int FailingFileSystem::ChangeMode(int fd, mode_t mode) {
  return system_.ChangeMode(fd, mode);
}

int FailingFileSystem::FileStat(int fd, struct stat* info) {
  return system_.FileStat(fd, info);
}

int FailingFileSystem::Stat(const std::string& path, struct stat* info) {
  return system_.Stat(path, info);
}

int FailingFileSystem::LinkStat(const std::string& path, struct stat* info) {
  return system_.LinkStat(path, info);
}

int FailingFileSystem::ResolvePath(const std::string& path, std::string* resolved) {
  return system_.ResolvePath(path, resolved);
}

int FailingFileSystem::Rename(const std::string& from, const std::string& to, Replace replace) {
  if (Fails(FileStep::kRename, to)) return -1;
  const int renamed = system_.Rename(from, to, replace);
  // A failed rename leaves the earlier name in place.
  if (renamed == 0) lastRenamed_ = to;
  return renamed;
}

int FailingFileSystem::SyncFolder(const std::string& folder) {
  // Chosen by the file renamed into the folder last, and written down as the folder.
  const bool fails = Fails(FileStep::kSyncFolder, lastRenamed_);
  // Fails has just appended this call, so the last entry is its own.
  calls_.back().path = folder;
  if (fails) return -1;
  return system_.SyncFolder(folder);
}

int FailingFileSystem::Remove(const std::string& path) {
  if (Fails(FileStep::kRemove, path)) return -1;
  return system_.Remove(path);
}

int FailingFileSystem::MakeFolder(const std::string& path, mode_t mode) {
  if (Fails(FileStep::kMakeFolder, path)) return -1;
  return system_.MakeFolder(path, mode);
}

int FailingFileSystem::List(const std::string& folder, std::vector<std::string>* names) {
  // A failure made here leaves names untouched.
  if (Fails(FileStep::kList, folder)) return -1;
  return system_.List(folder, names);
}

}  // namespace numerant
