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
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/HistoryFile.h"
#include "app/SingleInstance.h"
#include "app/WholeFile.h"
#include "crash/CrashTestDraws.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "support/FolderSnapshot.h"

extern char** environ;

namespace numerant {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the crash tests' child with the arguments, its standard output and error going to the
// given files (-1: the test's own); -1 when it could not be started.
pid_t StartChild(const std::vector<QByteArray>& arguments, int out, int err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  char program[] = NUMERANT_SAVE_CHILD;
  std::vector<char*> argv{program};
  for (const QByteArray& argument : arguments) argv.push_back(const_cast<char*>(argument.data()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) return pid;
  ADD_FAILURE() << "cannot start " << program;
  return -1;
}

struct KilledRun {
  int lastReported = 0;      // draw count of the last save the child said had returned; 0: none
  bool insideASave = false;  // killed after "saving" and before that save returned
  int status = 0;            // as waitpid gives it
};

// Starts the child on the folder, lets it run for `lifetime` (counted from its first returned
// save when afterFirstSave is set, else from its start), kills it with SIGKILL and collects
// every report it wrote before it died. A child past its first save is killed inside a save:
// when its lifetime ends between two saves, at the start of the next one, so that a busy
// machine that stretches the time between saves does not move the kills out of them.
KilledRun RunAndKill(const QString& folder, bool afterFirstSave,
                     std::chrono::microseconds lifetime) {
  KilledRun run;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  const pid_t pid = StartChild({QFile::encodeName(folder)}, pipeFds[1], -1);
  ::close(pipeFds[1]);
  if (pid < 0) {
    ::close(pipeFds[0]);
    return run;
  }

  std::string reports;
  char buffer[4096];
  const auto insideASave = [&reports] {
    constexpr std::string_view kSaving = "saving\n";
    return reports.size() >= kSaving.size() &&
           std::string_view(reports).substr(reports.size() - kSaving.size()) == kSaving;
  };
  enum class Phase { kFirstSave, kLifetime, kNextSave };
  Phase phase = afterFirstSave ? Phase::kFirstSave : Phase::kLifetime;
  // A child slowed down by a busy machine or the sanitizers still gets to save before the kill.
  auto deadline = Clock::now() + (afterFirstSave ? std::chrono::seconds(20) : lifetime);
  bool open = true;
  while (open) {
    if (phase == Phase::kNextSave && insideASave()) break;
    if (Clock::now() >= deadline) {
      if (phase != Phase::kLifetime || !afterFirstSave || insideASave()) break;
      // Between two saves: the next one begins at once.
      phase = Phase::kNextSave;
      deadline = Clock::now() + std::chrono::seconds(5);
      continue;
    }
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
      if (phase == Phase::kFirstSave && reports.find_first_of("0123456789") != std::string::npos) {
        phase = Phase::kLifetime;
        deadline = Clock::now() + lifetime;
      }
    }
  }
  EXPECT_NE(phase, Phase::kFirstSave) << "no save returned within 20 seconds";
  if (open && phase == Phase::kNextSave && !insideASave())
    ADD_FAILURE() << "no save began within 5 seconds";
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
// What a folder holds beside the history and the lock: the files of saves killed midway.
QStringList LeftOver(const QString& folder) {
  QStringList left;
  for (const QString& name :
       QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (name == QStringLiteral("draws.csv") || name == QStringLiteral("numerant.lock")) continue;
    EXPECT_TRUE(WholeFile::IsTemporaryNameOf(name, QStringLiteral("draws.csv")))
        << name.toStdString();
    left << name;
  }
  return left;
}

// A child that saves over and over is killed with SIGKILL at random moments, many times, each
// time going on from the file the last one left: every file left behind reads back whole and
// holds every save that had returned, changed and appended draws alike. Each start removes what
// the last kill left beside the history.
TEST(HistoryCrash, EveryKilledSaveLeavesTheOldOrTheNewFileWhole) {
  QTemporaryDir folder;
  SystemFileSystem files;
  const QString path = HistoryFile(files, folder.path(), DefaultGame()).Path();
  std::mt19937 random(1992'11'14);
  std::uniform_int_distribution<int> lifetimeMicroseconds(0, 20'000);
  int floor = 0;  // no later file may hold fewer draws than a save that returned or was read
  int runsWithSaves = 0;
  int savesReported = 0;
  int killsInsideASave = 0;
  int leftByKills = 0;
  // At least kLeastRuns, and more while fewer than half of them fell inside a save, up to a bound.
  constexpr int kLeastRuns = 150;
  constexpr int kMostRuns = 600;
  int runs = 0;
  while (runs < kMostRuns && (runs < kLeastRuns || killsInsideASave < kLeastRuns / 2)) {
    const int runNumber = ++runs;
    SCOPED_TRACE("run " + std::to_string(runNumber));
    // A history grown long is started again, so that each save stays short and the history
    // stays below the six-of-50 game's 801 draws.
    if (floor > 640) {
      ASSERT_TRUE(QFile::remove(path));
      floor = 0;
    }
    const int before = floor;
    // Every fifth run is killed at a random moment from its start, while it reads the history
    // or makes its first save; the others inside a save, after a save has returned.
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
    // This start removed what the kill before it left: at most this kill's own file is there.
    const int left = static_cast<int>(LeftOver(folder.path()).size());
    ASSERT_LE(left, 1);
    leftByKills += left;

    HistoryFile reader(files, folder.path(), DefaultGame());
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
  HistoryFile(files, folder.path(), DefaultGame()).RemoveKilledSaves();
  EXPECT_EQ(LeftOver(folder.path()), QStringList());
  // Four runs in five were killed after saves had returned.
  EXPECT_GE(runsWithSaves, runs * 4 / 5);
  // Half the kills or more fell inside a save, while the file was being written.
  EXPECT_GE(killsInsideASave, kLeastRuns / 2);
  std::printf(
      "%d runs killed, %d of them inside a save, %d after saves had returned; %d saves in all; "
      "%d new files left by killed saves, each removed at the next start\n",
      runs, killsInsideASave, runsWithSaves, savesReported, leftByKills);
}

struct ChildRun {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

// Runs the child to its end; what it says is small enough for the pipes to hold meanwhile.
ChildRun RunChild(const std::vector<QByteArray>& arguments) {
  ChildRun run;
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return run;
  }
  const pid_t pid = StartChild(arguments, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  if (pid >= 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  run.out = ReadAll(out[0]);
  run.err = ReadAll(err[0]);
  ::close(out[0]);
  ::close(err[0]);
  return run;
}

// A history of `count` draws: the built-in ones, and the crash test's appended draws after them.
std::vector<DrawRecord> HistoryOf(int count) {
  std::vector<DrawRecord> archive = DrawStore(DefaultGame()).DrawArchive();
  for (int k = kBuiltInDrawCount; k < count; ++k) archive.push_back(AppendedDraw(k));
  return archive;
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

// Every entry of the folders but the lock, whose holder's number each start writes anew.
std::map<QString, QByteArray> Entries(const QString& top, const QString& data) {
  std::map<QString, QByteArray> entries;
  for (const auto& [name, entry] : FolderSnapshot(top)) entries[name] = entry;
  for (const auto& [name, entry] : FolderSnapshot(data))
    if (name != QStringLiteral("numerant.lock")) entries["data/" + name] = entry;
  return entries;
}

// Writes cut short by a limit on the size of files, as a full disk cuts them, for a history that
// its buffer would hold whole (440 draws, 13,950 bytes) and for one that it would not (600):
// the entry view's save, --import and --export each fail loudly and leave the old file byte for
// byte as it was, with nothing beside it.
TEST(HistoryWriteFailure, EveryWriteCutShortIsToldAndLeavesTheOldFileAsItWas) {
  struct Limit {
    const char* what;
    bool early;  // 4 KiB, inside the first buffer; else one byte short of the whole new file
  };
  for (const int draws : {440, 600}) {
    for (const char* command : {"save", "import", "export"}) {
      for (const Limit limit : {Limit{"4 KiB", true}, Limit{"one byte short", false}}) {
        const std::string what =
            std::to_string(draws) + " draws, " + command + ", a limit " + limit.what;
        SCOPED_TRACE(what);
        QTemporaryDir top;
        const QString data = top.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        SystemFileSystem files;
        const HistoryFile history(files, data, DefaultGame());
        WriteBytes(history.Path(), FormatDrawFile(DefaultGame(), HistoryOf(draws)));
        // The lock file as an earlier start left it.
        SingleInstance(data, SingleInstance::Holder::kWindow).TryAcquire();
        const std::string name(command);
        QString file;
        std::string newText = FormatDrawFile(DefaultGame(), HistoryOf(draws + 1));
        if (name == "import") {
          file = top.filePath(QStringLiteral("new.csv"));
          const DrawDate date = DateOfDraw(DefaultGame(), draws);
          std::string line = "Lotto Texas," + std::to_string(date.month) + ',' +
                             std::to_string(date.day) + ',' + std::to_string(date.year);
          for (std::uint8_t n : AppendedDraw(draws).numbers) line += ',' + std::to_string(n);
          WriteBytes(file, line + '\n');
        } else if (name == "export") {
          file = top.filePath(QStringLiteral("backup.csv"));
          WriteBytes(file, FormatDrawFile(DefaultGame(), HistoryOf(draws - 1)));
          newText = FormatDrawFile(DefaultGame(), HistoryOf(draws));
        }
        const std::size_t bytes = limit.early ? 4096 : newText.size() - 1;
        const auto before = Entries(top.path(), data);

        std::vector<QByteArray> arguments{"--file-size-limit", QByteArray::number(bytes), command,
                                          QFile::encodeName(data)};
        if (!file.isEmpty()) arguments.push_back(QFile::encodeName(file));
        const ChildRun run = RunChild(arguments);
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        const std::string cut = "writing it failed (File too large)";
        std::string told;
        if (name == "save") {
          told = "The draw is stored for this session but could not be saved to disk:\n" +
                 history.Path().toStdString() + ": " + cut + "\n";
          // The run keeps the draw.
          EXPECT_EQ(run.out, "kept " + std::to_string(draws + 1) + "\n");
        } else if (name == "import") {
          told = "numerant: " + file.toStdString() + ": nothing imported: cannot write " +
                 history.Path().toStdString() + ": " + cut + "\n";
          EXPECT_EQ(run.out, "");
        } else {
          told = "numerant: " + file.toStdString() + ": nothing exported: " + cut + "\n";
          EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(run.err, told);
        EXPECT_EQ(Entries(top.path(), data), before);
        std::printf("%-40s status %d, old file unchanged: %s\n", what.c_str(), run.status,
                    Entries(top.path(), data) == before ? "yes" : "NO");
      }
    }
  }
}

}  // namespace
}  // namespace numerant
