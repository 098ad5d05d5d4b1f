// Opens and closes every view again and again in one run of the program, through the commands its
// buttons send, and prints the memory after the cycles asked for:
//   view_cycles CYCLES [REPORTED_CYCLE...] [--exit-at-once]
// One cycle opens and closes the ten views of the main window's buttons and the follow-on view
// of each date-selection view. --exit-at-once ends without freeing anything, so that a heap
// profiler lists what the run holds at its end.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "app/MainWindow.h"
#include "app/ViewTable.h"
#include "pictures/CommandIds.h"
#include "ui/AppContext.h"

namespace numerant {
namespace {

long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

// The heap in use, small blocks and mapped ones: unlike the resident memory it does not count
// freed memory that the allocator keeps.
long HeapKiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

void Report(int cycle) {
  std::printf("cycle %5d  rss_kib %7ld  heap_kib %7ld  windows %d\n", cycle, ResidentKiB(),
              HeapKiB(), static_cast<int>(QApplication::topLevelWidgets().size()));
  std::fflush(stdout);
}

// Lets a window be shown and painted, and a closed one be deleted, as the event loop would.
void Settle(AnalysisWindow& shown) {
  (void)QTest::qWaitForWindowExposed(&shown, 1000);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Opens the view with the command of its button on the focused window and returns it.
AnalysisWindow& Open(AppContext& context, int command) {
  context.FocusedWindow()->Command(command);
  AnalysisWindow& view = *context.FocusedWindow();
  Settle(view);
  return view;
}

// Closes the focused view with its Exit button's command and lets the window below repaint.
void Close(AppContext& context, int command) {
  AnalysisWindow& view = *context.FocusedWindow();
  view.Command(command);
  Settle(*view.Owner());
}

}  // namespace
}  // namespace numerant

int main(int argc, char** argv) {
  using namespace numerant;
  QApplication application(argc, argv);
  int cycles = 1000;
  bool exitAtOnce = false;
  std::set<int> reported{0, 1, 10, 100, 500, 1000};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit-at-once") == 0)
      exitAtOnce = true;
    else if (i == 1)
      cycles = std::atoi(argv[i]);
    else
      reported.insert(std::atoi(argv[i]));
  }
  reported.insert(cycles);

  AppContext context(DrawStore(DefaultGame()), ReadClock);
  MainWindow window(context);
  window.ShowAsActiveView();
  Settle(window);
  Report(0);
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    for (const ViewRow& row : ViewTable()) {
      if (row.code == View::Main || IsFollowOnView(row.code)) continue;
      Open(context, row.openedBy);
      if (row.opens != View::Main) {
        Open(context, cmd::kOpenFollowOn);
        Close(context, cmd::kExitSubView);
      }
      Close(context, cmd::kExitView);
    }
    if (context.FocusedWindow() != &window) {
      std::fprintf(stderr, "view_cycles: a view stayed open in cycle %d\n", cycle);
      return 1;
    }
    if (reported.count(cycle) != 0) Report(cycle);
  }
  if (exitAtOnce) _exit(0);
  return 0;
}
