#pragma once

#include <QString>
#include <Qt>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace numerant {

class AppContext;
class DrawingArea;
struct Game;

// Writes the bytes of a file the user chose, whole or not at all; empty when written, else why.
using ChosenFileWriter = std::function<std::string(const QString& path, const QByteArray& bytes)>;

// The texts of the picture's own commands.
inline constexpr char kCopyPictureText[] = "Copy Picture";
inline constexpr char kSavePictureText[] = "Save Picture As...";
inline constexpr char kPrintPictureText[] = "Print...";

// The three commands on the area's context menu, and their shortcuts (Ctrl+C, Ctrl+S, Ctrl+P)
// wherever `context` says within the scope: the whole window, or the area and its children.
// "Copy Picture" puts the picture as an image and its table as tab-separated text on the
// clipboard, "Save Picture As..." writes a PNG (1 to 4 times), an SVG or a PDF through the
// application's writer of chosen files, "Print..." prints it fitted to the page. The title names
// the view: in the copied table's first line, in the name the save offers and in a saved file;
// the next save of the run starts in the folder and with the type of file of the last. The game
// is the one the picture is of: the game played at the time when none is given.
void AddPictureActions(DrawingArea& area, QWidget& scope, Qt::ShortcutContext context,
                       std::function<QString()> title, AppContext& app, const Game* game = nullptr);

// The file dialog's choices, in order: PNG at 1 to 4 times, SVG, PDF.
QStringList PictureFileFilters();
// The scale of a PNG saved with the filter chosen in the dialog: 1 to 4; 1 for the others.
int PictureScaleOfFilter(const QString& filter);
// The name to write: the name as typed when it ends in .png, .svg or .pdf, else with the
// chosen filter's extension added.
QString PictureFileName(const QString& typed, const QString& filter);
// The name the save offers, without its extension: the game's id and the view's title in lower
// case, each run of other characters one hyphen, an apostrophe none
// ("lotto-texas-6-54-conjunction-analyzer", "lotto-texas-6-50-overdue-chart").
QString OfferedPictureName(const Game& game, const QString& view);

// Copies, saves or prints the area's picture, as the menu's commands do; the save writes to the
// named file with the filter's scale, and returns why it failed, or empty.
void CopyPicture(const DrawingArea& area, const Game& game, const QString& view);
std::string SavePicture(const DrawingArea& area, const QString& path, const QString& filter,
                        const QString& title, const ChosenFileWriter& write);

// The folder of the running program's file, from the system's own link to it; empty when unknown.
QString RunningProgramFolder();
// The print module that "Print..." loads, found from the program's folder alone: beside it (the
// build folder), in the library folder of the installed tree, or one folder up (a test's program
// in the build folder). Empty when the folder is not absolute or none holds the module.
QString PrintModulePath(const QString& programFolder);
// Prints the area's picture, fitted to the page, through that module's printer to a PDF file,
// without the print dialog; empty when printed, else why not.
std::string PrintToPdf(const DrawingArea& area, const QString& path);

}  // namespace numerant
