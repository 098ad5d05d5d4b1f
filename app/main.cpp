// Numerant: statistics of the Texas 'Lotto 6/50' draws.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/HistoryFile.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "ui/AppContext.h"

namespace {

// A start that cannot go on says why, on standard error and in a box, and ends with status 1.
int RefuseToStart(int& argc, char** argv, const std::string& why) {
  const std::string message = "Numerant cannot start: " + why + ".";
  std::fprintf(stderr, "numerant: %s\n", message.c_str());
  const QApplication application(argc, argv);
  QMessageBox::critical(nullptr, QStringLiteral("Numerant"), QString::fromStdString(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("numerant"));
  // --help, --version, --import and --export end here, without a window.
  if (const std::optional<int> status = numerant::RunCommandLine(argc, argv)) return *status;
  const QString folder = numerant::HistoryFile::UserDataFolder();
  if (folder.isEmpty()) return RefuseToStart(argc, argv, numerant::HistoryFile::kNoUserDataFolder);
  numerant::SingleInstance instance(folder);
  switch (instance.TryAcquire()) {
    case numerant::SingleInstance::Outcome::kRunning:
      return 0;  // a second copy ends at once, before it shows anything
    case numerant::SingleInstance::Outcome::kRefused:
      return RefuseToStart(argc, argv, instance.Why());
    case numerant::SingleInstance::Outcome::kAcquired:
      break;
  }

  QApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/AppIcon.xpm")));

  numerant::HistoryFile history(folder);
  history.RemoveKilledSaves();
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
