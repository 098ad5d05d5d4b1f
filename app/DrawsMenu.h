#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/FileSystem.h"
#include "app/GameChoice.h"
#include "app/ImportRun.h"
#include "app/LotteryUpdate.h"

class QWidget;

namespace numerant {

class AnalysisWindow;

// The main window's "Draws" pop-up: update from the lottery's published file, import a file and
// export the game played. The window holds the lock and every history in memory, so an import
// here goes into the histories the run holds, and each game it writes is played on as written.
class DrawsMenu {
 public:
  struct Places {
    FileSystem& files;
    QString dataDirectory;
    GameChoice& games;
    QSettings* settings;  // nullptr: no folder for settings, and an edited address is not kept
  };
  enum class Told { kInformation, kWarning };
  // What the user is asked and told; the desktop's own dialogs unless a test gives its own.
  struct Dialogs {
    // The file to import, empty when the user cancelled.
    std::function<QString(QWidget* parent)> openFile;
    // Where to export, empty when the user cancelled.
    std::function<QString(QWidget* parent)> saveFile;
    // The address to fetch, shown as address and edited by the user; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& address)> askAddress;
    std::function<Fetched(QWidget* parent, const QUrl& url, const UpdateLimits& limits)> fetch;
    std::function<void(QWidget* parent, Told kind, const std::string& message)> tell;
  };
  static Dialogs DesktopDialogs();

  explicit DrawsMenu(Places places, Dialogs dialogs = DesktopDialogs());

  // Runs the item with that id (cmd::kUpdateDraws, kImportDraws, kExportDraws).
  void Run(AnalysisWindow& mainWindow, int id);
  void Update(AnalysisWindow& mainWindow);
  void Import(AnalysisWindow& mainWindow);
  void Export(AnalysisWindow& mainWindow);

 private:
  // Imports the bytes into the run's histories, writes each game's file, and tells the result.
  void ImportBytes(AnalysisWindow& mainWindow, const std::string& bytes, const std::string& name,
                   ImportLayouts layouts);
  void Tell(AnalysisWindow& mainWindow, int status, const std::string& message) const;

  Places places_;
  Dialogs dialogs_;
  bool toldAddressNotKept_ = false;  // an address that cannot be kept is told once a run
};

}  // namespace numerant
