#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <random>
#include <string>

#include "crash/CrashTestDraws.h"
#include "app/HistoryFile.h"

extern char** environ;

namespace numerant {
namespace {

using Clock = std::chrono::steady_clock;

struct KilledRun {
  int lastReported = 0;      // draw count of the last save the child said had returned; 0: none
  bool insideASave = false;  // killed after "saving" and before that save returned
  int status = 0;            // as waitpid gives it
};

// Starts the child on the folder, lets it run for `lifetime` (counted from its first returned
// save when afterFirstSave is set, else from its start), kills it with SIGKILL and collects
// every report it wrote before it died.
KilledRun RunAndKill(const QString& folder, bool afterFirstSave,
                     std::chrono::microseconds lifetime) {
  KilledRun run;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  const QByteArray folderArgument = QFile::encodeName(folder);
  char program[] = NUMERANT_SAVE_CHILD;
  char* argv[] = {program, const_cast<char*>(folderArgument.constData()), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    ADD_FAILURE() << "cannot start " << program;
    return run;
  }

  std::string reports;
  char buffer[4096];
  // A child slowed down by a busy machine or the sanitizers still gets to save before the kill.
  auto deadline = Clock::now() + (afterFirstSave ? std::chrono::seconds(20) : lifetime);
  bool waitingForFirstSave = afterFirstSave;
  bool open = true;
  while (open && Clock::now() < deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{pipeFds[0], POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) {
      open = false;
    } else {
      reports.append(buffer, static_cast<std::size_t>(got));
      // A digit begins the first draw count: a save has returned.
      if (waitingForFirstSave && reports.find_first_of("0123456789") != std::string::npos) {
        waitingForFirstSave = false;
        deadline = Clock::now() + lifetime;
      }
    }
  }
  EXPECT_FALSE(waitingForFirstSave) << "no save returned within 20 seconds";
  ::kill(pid, SIGKILL);
  // What the child wrote before it died is still in the pipe.
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    reports.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  ::waitpid(pid, &run.status, 0);

  std::size_t start = 0;
  for (std::size_t end; (end = reports.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = reports.substr(start, end - start);
    run.insideASave = line == "saving";
    if (!run.insideASave) run.lastReported = std::stoi(line);
  }
  return run;
}

// A child that saves over and over is killed with SIGKILL at random moments, many times, each
// time going on from the file the last one left: every file left behind reads back whole and
// holds every save that had returned, changed and appended draws alike.
TEST(HistoryCrash, EveryKilledSaveLeavesTheOldOrTheNewFileWhole) {
  QTemporaryDir folder;
  const QString path = HistoryFile(folder.path()).Path();
  std::mt19937 random(1992'11'14);
  std::uniform_int_distribution<int> lifetimeMicroseconds(0, 20'000);
  int floor = 0;  // no later file may hold fewer draws than a save that returned or was read
  int runsWithSaves = 0;
  int savesReported = 0;
  int killsInsideASave = 0;
  constexpr int kRuns = 150;
  for (int runNumber = 1; runNumber <= kRuns; ++runNumber) {
    SCOPED_TRACE("run " + std::to_string(runNumber));
    // A history grown long is started again, so that each save stays short.
    if (floor > 3000) {
      ASSERT_TRUE(QFile::remove(path));
      floor = 0;
    }
    const int before = floor;
    // Every fifth run is killed at a random moment from its start, while it reads the history
    // or makes its first save; the others at a random moment after a save has returned.
    const bool afterFirstSave = runNumber % 5 != 0;
    const KilledRun run = RunAndKill(folder.path(), afterFirstSave,
                                     std::chrono::microseconds(lifetimeMicroseconds(random)));
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
        << "the child ended by itself, status " << run.status;
    if (run.insideASave) ++killsInsideASave;
    if (run.lastReported != 0) {
      ++runsWithSaves;
      savesReported += run.lastReported - std::max(before, kBuiltInDrawCount);
    }

    HistoryFile reader(folder.path());
    const HistoryFile::Loaded loaded = reader.Load();
    if (floor == 0 && run.lastReported == 0 &&
        loaded.outcome == HistoryFile::Loaded::Outcome::kAbsent)
      continue;  // killed before its first save returned
    ASSERT_EQ(loaded.outcome, HistoryFile::Loaded::Outcome::kStored) << loaded.message;
    const int count = loaded.store.DrawCount();
    ASSERT_GE(count, std::max(floor, run.lastReported));
    for (int k = 0; k < count; ++k)
      ASSERT_EQ(loaded.store.Draw(k), SavedDraw(k, count)) << "draw " << k << " of " << count;
    floor = count;
  }
  // Beside the history, a save killed midway leaves at most its own temporary file.
  int leftovers = 0;
  for (const QString& name :
       QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (name == QStringLiteral("draws.csv")) continue;
    ++leftovers;
    EXPECT_TRUE(name.startsWith(QStringLiteral("draws.csv.")) && name.size() == 16)
        << name.toStdString();
  }
  // Four runs in five were killed after saves had returned.
  EXPECT_GE(runsWithSaves, kRuns * 4 / 5);
  // Most kills fell inside a save, while the file was being written.
  EXPECT_GE(killsInsideASave, kRuns / 2);
  std::printf(
      "%d runs killed, %d of them inside a save, %d after saves had returned; %d saves "
      "in all; %d temporary files left by killed saves\n",
      kRuns, killsInsideASave, runsWithSaves, savesReported, leftovers);
}

}  // namespace
}  // namespace numerant
