// Numerant: statistics of the Texas 'Lotto 6/50' draws.
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cstdio>

#include "shell/AppContext.h"
#include "shell/CommandLine.h"
#include "shell/HistoryFile.h"
#include "shell/MainWindow.h"
#include "shell/SingleInstance.h"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("numerant"));
  // --help, --version, --import and --export end here, without a window.
  if (const std::optional<int> status = numerant::RunCommandLine(argc, argv)) return *status;
  // A second copy ends at once, before it shows anything.
  numerant::SingleInstance instance;
  if (!instance.TryAcquire()) return 0;

  QApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/AppIcon.xpm")));

  numerant::HistoryFile history(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  numerant::HistoryFile::Loaded loaded = history.Load();
  if (!loaded.warning.empty()) std::fprintf(stderr, "%s\n", loaded.warning.c_str());

  numerant::AppContext context(std::move(loaded.store), numerant::ReadClock, &history);
  numerant::MainWindow window(context);
  window.show();
  application.exec();
  return 0;
}
