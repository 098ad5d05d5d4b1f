// Numerant: statistics of the Texas lotto draws, one game at a time.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/DrawsMenu.h"
#include "app/GameChoice.h"
#include "app/HistoryFile.h"
#include "app/MainWindow.h"
#include "app/QuitCheck.h"
#include "app/SingleInstance.h"
#include "app/TicketBooks.h"
#include "app/ToolsMenu.h"
#include "app/WholeFile.h"
#include "app/WindowActivation.h"
#include "ui/AppContext.h"
#include "ui/BuiltInImages.h"
#include "ui/PictureAccessible.h"
#include "ui/WindowAccessible.h"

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
  numerant::WholeFile::FailWritesPastTheSizeLimit();
  QCoreApplication::setApplicationName(QStringLiteral("numerant"));
  // --help, --version, --import, --update and --export end here, without a window.
  const numerant::Game* gameForThisRun = nullptr;
  // Every stored file is read and written through the system's calls.
  numerant::SystemFileSystem files;
  if (const std::optional<int> status =
          numerant::RunCommandLine(argc, argv, files, &gameForThisRun))
    return *status;
  const QString folder = numerant::HistoryFile::UserDataFolder();
  if (folder.isEmpty()) return RefuseToStart(argc, argv, numerant::HistoryFile::kNoUserDataFolder);
  numerant::SingleInstance instance(folder, numerant::SingleInstance::Holder::kWindow);
  switch (instance.TryAcquire()) {
    case numerant::SingleInstance::Outcome::kRunning:
      // A second copy of the window brings the running one to the front and ends at once,
      // before it shows anything, silently also when it cannot reach it; a start that finds a
      // windowless command at work says what holds the stored files.
      if (instance.RunningHolder() == numerant::SingleInstance::Holder::kWindow) {
        numerant::WindowActivation::AskToRaise(numerant::WindowActivation::SocketPath(folder));
        return 0;
      }
      return RefuseToStart(
          argc, argv,
          numerant::SingleInstance::Running(instance.RunningHolder(), false) +
              " and holds the stored files; start Numerant again when it has ended");
    case numerant::SingleInstance::Outcome::kRefused:
      return RefuseToStart(argc, argv, instance.Why());
    case numerant::SingleInstance::Outcome::kAcquired:
      break;
  }

  QApplication application(argc, argv);
  QApplication::setWindowIcon(numerant::ApplicationIcon());
  // Before any window: every drawing area then reads to a screen reader as the table it shows.
  numerant::InstallPictureAccessibility();
  // The tools' windows read as windows of their own.
  numerant::InstallWindowAccessibility();

  // The game chosen in the menu is kept here for the next start; without a folder for it,
  // nothing is read or kept.
  const QString settingsPath = numerant::GameChoice::SettingsPath();
  std::optional<QSettings> settings;
  if (!settingsPath.isEmpty()) settings.emplace(settingsPath, QSettings::IniFormat);
  numerant::GameChoice games(files, folder, settings ? &*settings : nullptr);
  games.RemoveKilledSaves();
  numerant::HistoryFile::Loaded loaded = games.Load(games.StartingGame(gameForThisRun));
  const QString message = QString::fromStdString(loaded.message);
  if (!message.isEmpty()) std::fprintf(stderr, "numerant: %s\n", loaded.message.c_str());

  numerant::AppContext context(std::move(loaded.store), numerant::ReadClock, &games);
  numerant::MainWindow window(context);
  const auto tell = [&window](const std::string& told) {
    if (told.empty()) return;
    std::fprintf(stderr, "numerant: %s\n", told.c_str());
    QMessageBox::warning(&window, QStringLiteral("Numerant"), QString::fromStdString(told));
  };
  // A game chosen in the menu: kept for the next start, and its stored history, told about as at
  // start-up, when it was not played yet in this run.
  context.SetGameKeeper([&games, &tell](const numerant::Game& game) {
    std::string told;
    games.Keep(game, &told);
    tell(told);
  });
  context.SetGameLoader([&games, &tell](const numerant::Game& game) {
    numerant::HistoryFile::Loaded loaded = games.Load(game);
    tell(loaded.message);
    return std::move(loaded.store);
  });
  // "Draws": update, import and export through the run's own files, settings and histories.
  numerant::DrawsMenu draws({files, folder, games, settings ? &*settings : nullptr});
  context.SetDrawsActions(
      [&draws](numerant::AnalysisWindow& mainWindow, int id) { draws.Run(mainWindow, id); });
  // "Tools": each game's ticket book, read now with the history, and the check of six numbers.
  numerant::TicketBooks books(files, folder, tell);
  books.RemoveKilledSaves();
  // A damaged book is set aside and named as the window starts, not when the book is opened.
  if (const std::string found = books.LoadAll(); !found.empty()) {
    std::fprintf(stderr, "numerant: %s\n", found.c_str());
    QTimer::singleShot(0, &window, [&window, found] {
      QMessageBox::warning(&window, QStringLiteral("Numerant"), QString::fromStdString(found));
    });
  }
  numerant::ToolsMenu tools(context, books, settings ? &*settings : nullptr);
  context.SetToolsActions(
      [&tools](numerant::AnalysisWindow& mainWindow, int id) { tools.Run(mainWindow, id); });
  // A picture saved from a window goes through the run's own files, never over the program's own.
  const numerant::CommandLinePlaces places{files, folder, settingsPath};
  context.SetChosenFileWriter([&places](const QString& path, const QByteArray& bytes) {
    return numerant::WriteChosenFile(
        places, path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  });
  // A second start of the window asks through it for this one to come to the front.
  numerant::WindowActivation activation(numerant::WindowActivation::SocketPath(folder),
                                        [&context] { numerant::BringToFront(context); });
  activation.Listen();
  window.ShowAsActiveView();
  // Told on screen once the main window is up, so the box stands above it.
  if (!message.isEmpty())
    QTimer::singleShot(0, &window, [&window, message] {
      QMessageBox::warning(&window, QStringLiteral("Numerant"), message);
    });
  application.exec();
  // Draws and tickets that a failed save kept for the run get one more save before they are lost.
  numerant::SaveBeforeQuitting(
      [&context, &books](std::string* unsaved) {
        std::string draws;
        std::string tickets;
        const bool drawsSaved = context.SaveUnsaved(&draws);
        const bool ticketsSaved = books.SaveUnsaved(&tickets);
        *unsaved = draws + (!draws.empty() && !tickets.empty() ? "\n" : "") + tickets;
        return drawsSaved && ticketsSaved;
      },
      numerant::AskToRetrySaving);
  return 0;
}
