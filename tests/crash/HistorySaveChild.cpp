// The child of the crash test: saves the stored history in the given folder over and over, one
// appended and one changed draw each time, and writes "saving" before every save and the draw
// count after every save that returned to standard output, until it is killed.
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <string>

#include "crash/CrashTestDraws.h"
#include "app/HistoryFile.h"

int main(int argc, char** argv) {
  using numerant::HistoryFile;
  if (argc != 2) {
    std::fprintf(stderr, "usage: history_save_child FOLDER\n");
    return 2;
  }
  HistoryFile history(QString::fromLocal8Bit(argv[1]));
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
