/*
 * Checks that one SingleInstance at a time holds a folder's lock, and that the lock can be taken
 * again once its holder is destroyed or the process named in it has gone.
 */
#include "shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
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
  // Destroying the holder must release the lock, while the refused second copy still exists.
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
  // QProcess gives 0 as the id once the process has ended.
  const qint64 pid = gone.processId() != 0 ? gone.processId() : 999999;
  QFile lock(folder.filePath(QStringLiteral("numerant.lock")));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(pid) + "\nnumerant\n" + QSysInfo::machineHostName().toUtf8() +
             "\n");
  lock.close();

  SingleInstance next(folder.path());
  EXPECT_TRUE(next.TryAcquire());
}

}  // namespace
}  // namespace numerant
