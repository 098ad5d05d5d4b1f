// The child of the crash tests, in three forms.
//
//   history_save_child FOLDER
// starts as the program does (the lock, then the killed saves' files removed, then the stored
// history read) and saves the history in FOLDER over and over, one appended and one changed draw
// each time, writing "saving" before every save and the draw count after every save that
// returned to standard output, until it is killed.
//
//   history_save_child --ticket-book FOLDER
// does the same with the six-of-54 game's ticket book: one added and one changed ticket each
// time, "saving" before every save and the ticket count after every save that returned.
//
//   history_save_child --file-size-limit BYTES save|import|export FOLDER [FILE]
// writes once under a limit on the size of the files it writes, as the program starts (a write
// past the limit then fails instead of killing it): "save" stores a new draw as the entry view
// does and says "kept N" for the draws the run holds after it, "import" and "export" run those
// commands with FILE. The exit status is 0 when the write was done, 1 when it was refused.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "app/SingleInstance.h"
#include "app/TicketFile.h"
#include "app/WholeFile.h"
#include "crash/CrashTestDraws.h"
#include "crash/CrashTestTickets.h"
#include "ui/AppContext.h"

namespace {

int SaveUntilKilled(const QString& folder) {
  using numerant::HistoryFile;
  numerant::SingleInstance instance(folder, numerant::SingleInstance::Holder::kWindow);
  if (instance.TryAcquire() != numerant::SingleInstance::Outcome::kAcquired) {
    std::fprintf(stderr, "history_save_child: the lock is not free: %s\n", instance.Why().c_str());
    return 3;
  }
  numerant::SystemFileSystem files;
  HistoryFile history(files, folder, numerant::DefaultGame());
  history.RemoveKilledSaves();
  HistoryFile::Loaded loaded = history.Load();
  if (loaded.outcome != HistoryFile::Loaded::Outcome::kStored &&
      loaded.outcome != HistoryFile::Loaded::Outcome::kAbsent) {
    std::fprintf(stderr, "history_save_child: %s\n", loaded.message.c_str());
    return 3;
  }
  numerant::DrawStore store = std::move(loaded.store);
  for (;;) {
    const int count = store.DrawCount() + 1;
    if (!store.AppendDraw(numerant::AppendedDraw(count - 1))) return 0;
    store.ChangeDraw(1, numerant::ChangedDraw(count));
    // "saving" before each save, so that the parent knows when a kill fell inside one.
    if (::write(STDOUT_FILENO, "saving\n", 7) != 7) return 5;
    std::string error;
    if (!history.Save(store, &error)) {
      std::fprintf(stderr, "history_save_child: %s\n", error.c_str());
      return 4;
    }
    // One short write a save: a pipe never splits it.
    const std::string report = std::to_string(count) + "\n";
    if (::write(STDOUT_FILENO, report.data(), report.size()) != static_cast<ssize_t>(report.size()))
      return 5;
  }
}

int SaveTicketsUntilKilled(const QString& folder) {
  using numerant::TicketFile;
  numerant::SingleInstance instance(folder, numerant::SingleInstance::Holder::kWindow);
  if (instance.TryAcquire() != numerant::SingleInstance::Outcome::kAcquired) {
    std::fprintf(stderr, "history_save_child: the lock is not free: %s\n", instance.Why().c_str());
    return 3;
  }
  numerant::SystemFileSystem files;
  TicketFile book(files, folder, numerant::CrashTicketGame());
  book.RemoveKilledSaves();
  TicketFile::Loaded loaded = book.Load();
  if (!loaded.Usable()) {
    std::fprintf(stderr, "history_save_child: %s\n", loaded.message.c_str());
    return 3;
  }
  std::vector<numerant::Ticket> tickets = std::move(loaded.tickets);
  for (;;) {
    const int count = static_cast<int>(tickets.size()) + 1;
    tickets.push_back(numerant::AddedTicket(count - 1));
    tickets.front() = numerant::ChangedTicket(count);
    if (::write(STDOUT_FILENO, "saving\n", 7) != 7) return 5;
    std::string error;
    if (!book.Save(tickets, &error)) {
      std::fprintf(stderr, "history_save_child: %s\n", error.c_str());
      return 4;
    }
    const std::string report = std::to_string(count) + "\n";
    if (::write(STDOUT_FILENO, report.data(), report.size()) != static_cast<ssize_t>(report.size()))
      return 5;
  }
}

// The entry view's save: the draw goes into the run's store and then to the file.
int SaveANewDraw(const QString& folder) {
  using numerant::HistoryFile;
  numerant::SystemFileSystem files;
  HistoryFile history(files, folder, numerant::DefaultGame());
  HistoryFile::Loaded loaded = history.Load();
  if (loaded.outcome != HistoryFile::Loaded::Outcome::kStored) {
    std::fprintf(stderr, "history_save_child: %s\n", loaded.message.c_str());
    return 3;
  }
  numerant::AppContext app(
      std::move(loaded.store),
      [] {
        return numerant::TimeOfDay{12, 0, 0, 0};
      },
      &history);
  const int count = app.Store().DrawCount();
  std::string error;
  const bool saved =
      app.StoreEnteredDraw(numerant::DrawStore::kNewDrawRow, numerant::AppendedDraw(count), &error);
  if (!saved) std::fprintf(stderr, "%s\n", error.c_str());
  std::printf("kept %d\n", app.Store().DrawCount());
  return saved ? 0 : 1;
}

int WriteUnderALimit(char** argv, int argc) {
  const long long limit = std::atoll(argv[2]);
  const std::string what = argv[3];
  const QString folder = QString::fromLocal8Bit(argv[4]);
  if (limit <= 0 || (what == "save") != (argc == 5)) return 2;
  numerant::WholeFile::FailWritesPastTheSizeLimit();  // as the program does from its start
  const rlimit fileSize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
  if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 2;
  if (what == "save") return SaveANewDraw(folder);
  if (what != "import" && what != "export") return 2;
  const QStringList arguments{QStringLiteral("numerant"), QString::fromStdString("--" + what),
                              QString::fromLocal8Bit(argv[5])};
  numerant::SystemFileSystem files;
  return *numerant::RunCommandLine(arguments, numerant::CommandLinePlaces{files, folder}, std::cout,
                                   std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return SaveUntilKilled(QString::fromLocal8Bit(argv[1]));
  if (argc == 3 && std::string(argv[1]) == "--ticket-book")
    return SaveTicketsUntilKilled(QString::fromLocal8Bit(argv[2]));
  if ((argc == 5 || argc == 6) && std::string(argv[1]) == "--file-size-limit") {
    const int status = WriteUnderALimit(argv, argc);
    if (status != 2) return status;
  }
  std::fprintf(stderr,
               "usage: history_save_child FOLDER\n"
               "       history_save_child --ticket-book FOLDER\n"
               "       history_save_child --file-size-limit BYTES save|import|export FOLDER "
               "[FILE]\n");
  return 2;
}
