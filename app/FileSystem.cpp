/*
 * Carries out the file operations with the system's own calls and builds nested folders on top of
 * them. Most operations hand over their arguments and return the call's result unchanged; those
 * that need several calls take care that errno still tells of the step that failed. MakeFolders
 * works through the FileSystem interface alone, so a test's substitute can make any of its steps
 * fail.
 */
#include "app/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace numerant {

int MakeFolders(FileSystem& files, const std::string& path) {
  // The search starts after the first character so that the root's slash is not taken for a folder
  // to make: "/a/b" makes "/a" and then "/a/b".
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = at == std::string::npos ? path : path.substr(0, at);
    // A name that exists is passed over, since the upper folders usually stand already. The error
    // does not tell whether that name is a folder, so the whole path is checked at the end.
    if (!part.empty() && files.MakeFolder(part, 0777) != 0 && errno != EEXIST) return errno;
    if (at == std::string::npos) break;
  }
  struct stat info {};
  if (files.Stat(path, &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int SystemFileSystem::Open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

ssize_t SystemFileSystem::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t SystemFileSystem::Write(int fd, const void* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

int SystemFileSystem::Sync(int fd) {
  return ::fsync(fd);
}

int SystemFileSystem::Close(int fd) {
  return ::close(fd);
}

int SystemFileSystem::ChangeMode(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

int SystemFileSystem::FileStat(int fd, struct stat* info) {
  return ::fstat(fd, info);
}

int SystemFileSystem::Stat(const std::string& path, struct stat* info) {
  return ::stat(path.c_str(), info);
}

int SystemFileSystem::LinkStat(const std::string& path, struct stat* info) {
  return ::lstat(path.c_str(), info);
}

int SystemFileSystem::ResolvePath(const std::string& path, std::string* resolved) {
  // Given no buffer, realpath allocates one of the right size, which has to be freed once it is
  // copied.
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return -1;
  *resolved = real;
  std::free(real);
  return 0;
}

int SystemFileSystem::Rename(const std::string& from, const std::string& to, Replace replace) {
  if (replace == Replace::kYes) return ::rename(from.c_str(), to.c_str());
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two errors mean the flag or the call is not supported; any other, such as EEXIST, is the
  // final answer.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without RENAME_NOREPLACE: a new link fails on an existing name as well.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  // Between the link and this call the file has both names, so it is never without one.
  return ::unlink(from.c_str());
}

int SystemFileSystem::SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fsync(fd) != 0) {
    // close may set errno itself, so the error of fsync is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return ::close(fd);
}

int SystemFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str());
}

int SystemFileSystem::MakeFolder(const std::string& path, mode_t mode) {
  return ::mkdir(path.c_str(), mode);
}

int SystemFileSystem::List(const std::string& folder, std::vector<std::string>* names) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return -1;
  names->clear();
  // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
  // them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  const int error = errno;
  ::closedir(dir);
  errno = error;
  return error == 0 ? 0 : -1;
}

}  // namespace numerant
