#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace numerant {
namespace {

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstRuns) {
  QTemporaryDir folder;
  auto first = std::make_unique<SingleInstance>(folder.path());
  ASSERT_TRUE(first->TryAcquire());
  SingleInstance second(folder.path());
  EXPECT_FALSE(second.TryAcquire());
  first.reset();
  SingleInstance third(folder.path());
  EXPECT_TRUE(third.TryAcquire());
}

TEST(SingleInstance, LockOfAKilledCopyDoesNotBlockTheNextStart) {
  QTemporaryDir folder;
  // A lock left by a process that has gone, as a copy killed with SIGKILL leaves it.
  QProcess gone;
  gone.start(QStringLiteral("true"));
  ASSERT_TRUE(gone.waitForFinished());
  const qint64 pid = gone.processId() != 0 ? gone.processId() : 999999;
  QFile lock(folder.filePath(QStringLiteral("numerant.lock")));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(pid) + "\nnumerant\n" + QSysInfo::machineHostName().toUtf8() +
             "\n");
  lock.close();

  SingleInstance next(folder.path());
  EXPECT_TRUE(next.TryAcquire());
}

// Sets an environment variable for one test and gives back the value it had.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedVariable() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

int ModeOf(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

bool IsInside(const QString& path, const QString& folder) {
  return QFileInfo(path).absoluteFilePath().startsWith(QDir(folder).absolutePath() + '/');
}

// Where the lock goes when the caller names no folder.
class SingleInstanceFolder : public testing::Test {
 protected:
  SingleInstanceFolder() {
    QFile::setPermissions(home_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QString Made(const char* name, int mode) {
    const QString folder = home_.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)), 0);
    return folder;
  }

  QTemporaryDir home_;
  // No test touches the user's own cache or data folder.
  ScopedVariable cache_{"XDG_CACHE_HOME",
                        QFile::encodeName(home_.filePath(QStringLiteral("cache")))};
  ScopedVariable data_{"XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data")))};
};

TEST_F(SingleInstanceFolder, UsesTheRuntimeFolderOfTheSession) {
  const QString runtime = Made("runtime", 0700);
  const ScopedVariable variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  SingleInstance first;
  EXPECT_EQ(first.LockPath(), QDir(runtime).filePath(QStringLiteral("numerant.lock")));
  ASSERT_TRUE(first.TryAcquire());
  SingleInstance second;
  EXPECT_FALSE(second.TryAcquire());
}

TEST_F(SingleInstanceFolder, NeverFallsBackToAFolderOthersShare) {
  const QString shared = Made("shared", 01777);  // as the temporary folder is
  struct Case {
    const char* what;
    QByteArray runtime;  // null: not set
  };
  const Case cases[] = {
      {"no runtime folder", QByteArray()},
      {"an empty runtime folder name", QByteArray("")},
      {"a runtime folder that does not exist", QFile::encodeName(home_.filePath("missing"))},
      {"a runtime folder others may enter", QFile::encodeName(shared)},
  };
  const QString cache = home_.filePath(QStringLiteral("cache"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedVariable variable("XDG_RUNTIME_DIR", c.runtime);
    SingleInstance first;
    const QString folder = QFileInfo(first.LockPath()).path();
    EXPECT_TRUE(IsInside(folder, cache)) << folder.toStdString();
    EXPECT_EQ(ModeOf(folder), 0700);
    ASSERT_TRUE(first.TryAcquire());
    SingleInstance second;
    EXPECT_EQ(second.LockPath(), first.LockPath());
    EXPECT_FALSE(second.TryAcquire());
  }
  EXPECT_EQ(ModeOf(shared), 01777);
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(SingleInstanceFolder, MakesItsOwnFolderPrivateAgain) {
  const ScopedVariable variable("XDG_RUNTIME_DIR", QByteArray());
  const QString folder = QFileInfo(SingleInstance().LockPath()).path();
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
  SingleInstance next;
  EXPECT_EQ(QFileInfo(next.LockPath()).path(), folder);
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_TRUE(next.TryAcquire());
}

TEST_F(SingleInstanceFolder, FallsBackToTheDataFolderWithoutACacheFolder) {
  const ScopedVariable variable("XDG_RUNTIME_DIR", QByteArray());
  // A file where the cache folder should be.
  QFile blocker(home_.filePath(QStringLiteral("cache")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SingleInstance first;
  const QString folder = QFileInfo(first.LockPath()).path();
  EXPECT_TRUE(IsInside(folder, home_.filePath(QStringLiteral("data")))) << folder.toStdString();
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_TRUE(first.TryAcquire());
}

}  // namespace
}  // namespace numerant
