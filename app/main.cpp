// Numerant: statistics of the Texas 'Lotto 6/50' draws.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "ui/AppContext.h"
#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"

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
  const QString message = QString::fromStdString(loaded.message);
  if (!message.isEmpty()) std::fprintf(stderr, "numerant: %s\n", loaded.message.c_str());

  numerant::AppContext context(std::move(loaded.store), numerant::ReadClock, &history);
  numerant::MainWindow window(context);
  window.ShowAsActiveView();
  // Told on screen once the main window is up, so the box stands above it.
  if (!message.isEmpty())
    QTimer::singleShot(0, &window, [&window, message] {
      QMessageBox::warning(&window, QStringLiteral("Numerant"), message);
    });
  application.exec();
  return 0;
}
