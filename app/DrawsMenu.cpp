/*
 * Carries out the items of the Draws menu for the main window. Update and Import get their bytes
 * differently, from the network or from a chosen file, and then meet in ImportBytes, which passes
 * them to RunImport along with a base for each game, puts the resulting histories into the run and
 * repaints. Export goes the other way and writes the history being played. Questions and messages
 * go through the functions in dialogs_, and a cancelled question ends the action without a
 * message.
 */
#include "app/DrawsMenu.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/KeptSettings.h"
#include "app/WholeFile.h"
#include "history/DrawImport.h"
#include "pictures/CommandIds.h"
#include "ui/AnalysisWindow.h"
#include "ui/AppContext.h"
#include "ui/WindowFit.h"

namespace numerant {

namespace {

// Update stores an edited address under this key and removes the key when the default address is
// entered.
constexpr char kUrlKey[] = "update/url";
const QString kDrawFiles = QStringLiteral("Files of draws (*.csv *.txt);;All files (*)");

}  // namespace

DrawsMenu::Dialogs DrawsMenu::DesktopDialogs() {
  Dialogs dialogs;
  dialogs.openFile = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Import Draws"), QString(),
                                        kDrawFiles);
  };
  dialogs.saveFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Export Draws"),
                                        QStringLiteral("draws.csv"), kDrawFiles);
  };
  dialogs.askAddress = [](QWidget* parent, const QString& address) -> std::optional<QString> {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Update from the Texas Lottery"));
    dialog.setLabelText(
        QStringLiteral("The address of the lottery's published file of Lotto Texas draws:"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(address);
    // Wide enough for the whole default address, where the screen is.
    FitOnScreen(dialog, QSize(720, dialog.sizeHint().height()));
    // Cancelling gives nullopt, which differs from accepting an empty line: that comes back as an
    // empty string and goes on to ParseUpdateAddress.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
  };
  dialogs.fetch = &FetchWithProgressDialog;
  dialogs.tell = [](QWidget* parent, Told kind, const std::string& message) {
    const QString text = QString::fromStdString(message);
    if (kind == Told::kInformation)
      QMessageBox::information(parent, QStringLiteral("Numerant"), text);
    else
      QMessageBox::warning(parent, QStringLiteral("Numerant"), text);
  };
  return dialogs;
}

// Places holds references to the file system and the game choice and a bare settings pointer, so
// all of these must outlive the menu.
DrawsMenu::DrawsMenu(Places places, Dialogs dialogs)
    : places_(std::move(places)), dialogs_(std::move(dialogs)) {}

void DrawsMenu::Run(AnalysisWindow& mainWindow, int id) {
  switch (id) {
    case cmd::kUpdateDraws:
      Update(mainWindow);
      break;
    case cmd::kImportDraws:
      Import(mainWindow);
      break;
    case cmd::kExportDraws:
      Export(mainWindow);
      break;
    default:
      break;
  }
}

// Status 0 is shown as information, any other status as a warning.
void DrawsMenu::Tell(AnalysisWindow& mainWindow, int status, const std::string& message) const {
  dialogs_.tell(&mainWindow, status == 0 ? Told::kInformation : Told::kWarning, message);
}

void DrawsMenu::Update(AnalysisWindow& mainWindow) {
  // As kept, so that a kept address that is no address is shown to be mended.
  const QString shown = UpdateAddressOf(places_.settings);
  const std::optional<QString> asked = dialogs_.askAddress(&mainWindow, shown);
  if (!asked) return;
  const QString address = asked->trimmed();
  // A refused address returns before the settings are touched, so it never replaces the one kept
  // there.
  const auto [url, name, refused] = ParseUpdateAddress(address);
  if (!refused.empty()) {
    Tell(mainWindow, kImportNothing, CannotFetch(name, refused));
    return;
  }
  std::vector<std::string> warnings;
  // An edited address is the one shown next time; the default is never written down.
  if (address != shown) {
    // This reason stands only when there are no settings; otherwise the result of SyncSettings
    // replaces it, and an empty result means the address was kept.
    std::string why = kNoSettingsFolder;
    if (places_.settings != nullptr) {
      if (address == QLatin1String(kDefaultUpdateUrl))
        places_.settings->remove(QLatin1String(kUrlKey));
      else
        places_.settings->setValue(QLatin1String(kUrlKey), address);
      why = SyncSettings(*places_.settings);
    }
    // Failing to keep the address does not stop the update, and the flag silences the same warning
    // for the rest of the run.
    if (!why.empty() && !toldAddressNotKept_) {
      toldAddressNotKept_ = true;
      warnings.push_back(name +
                         " is fetched now, but it cannot be kept as the address of the "
                         "next update: " +
                         why + ".");
    }
  }
  // The limits share the list of warnings with the address, so one message before the fetch tells
  // them all.
  const UpdateLimits limits = UpdateLimitsOf(places_.settings, &warnings);
  if (!warnings.empty()) {
    std::string told;
    for (const std::string& warning : warnings) told += (told.empty() ? "" : "\n") + warning;
    dialogs_.tell(&mainWindow, Told::kWarning, told);
  }
  const Fetched fetched = dialogs_.fetch(&mainWindow, url, limits);
  if (!fetched.ok) {
    Tell(mainWindow, kImportNothing, fetched.why);
    return;
  }
  // The explicit size carries over zero bytes too, where a plain C string would end at the first
  // one.
  ImportBytes(
      mainWindow,
      std::string(fetched.bytes.constData(), static_cast<std::size_t>(fetched.bytes.size())), name,
      ImportLayouts::kPublishedOnly);
}

void DrawsMenu::Import(AnalysisWindow& mainWindow) {
  const QString path = dialogs_.openFile(&mainWindow);
  if (path.isEmpty()) return;
  const std::string name = path.toStdString();
  // An absent file gets its own wording here; for other failures the reader's reason is shown.
  const WholeFile::Bytes file = WholeFile::Read(places_.files, path);
  if (file.status != WholeFile::Bytes::Status::kRead) {
    const std::string why =
        file.status == WholeFile::Bytes::Status::kAbsent ? "no such file" : file.why;
    Tell(mainWindow, kImportNothing, name + ": nothing imported: " + why);
    return;
  }
  ImportBytes(mainWindow, file.bytes, name, ImportLayouts::kAny);
}

void DrawsMenu::Export(AnalysisWindow& mainWindow) {
  const QString path = dialogs_.saveFile(&mainWindow);
  if (path.isEmpty()) return;
  // What is written is the history the window plays, with every draw entered in the run.
  const ExportResult exported = ExportToFile(
      mainWindow.Store(), path, CommandLinePlaces{places_.files, places_.dataDirectory});
  Tell(mainWindow, exported.status, exported.message);
}

// Builds one base per game in the order of Games(), from memory where the run holds that history
// and from its file otherwise.
void DrawsMenu::ImportBytes(AnalysisWindow& mainWindow, const std::string& bytes,
                            const std::string& name, ImportLayouts layouts) {
  AppContext& app = mainWindow.App();
  // The histories the run holds, with their unsaved draws, else the stored files; a file not
  // used yet is left as it is when damaged, for the game's own choice to set aside and tell.
  std::vector<ImportBase> bases;
  for (const Game& game : Games()) {
    if (const DrawStore* held = app.HeldHistory(game)) {
      bases.push_back({held->DrawArchive(), true, false, {}});
      continue;
    }
    bases.push_back(BaseOf(places_.games.Load(game, HistoryFile::OnDamage::kLeave)));
  }
  const GameChoice& games = places_.games;
  // RunImport writes a game's file through this callback; only the stores it returns in written
  // replace histories in memory.
  ImportRunResult result = RunImport(
      bytes, name, app.Store().PlayedGame(), bases,
      [&games](const DrawStore& store) { return games.FileOf(store.PlayedGame()).Write(store); },
      LocalToday(), layouts);
  if (!result.written.empty()) {
    // The replacement must come first, because PrepareSharedData builds the two-year table from
    // the window's current store. It also resets the tested number to 1 and draws a new random
    // ticket, whichever game was written.
    for (DrawStore& store : result.written) app.ReplaceHistory(std::move(store));
    // The data of the run are prepared anew, as for a game chosen.
    PrepareSharedData(mainWindow);
    CheckPlayedGame(mainWindow);
    mainWindow.InvalidateAll();
  }
  // Notes come first, one to a line, then the message: two notes give three lines. This is told
  // even when nothing was written.
  std::string told;
  for (const std::string& note : result.notes) told += note + '\n';
  Tell(mainWindow, result.status, told + result.message);
}

}  // namespace numerant
