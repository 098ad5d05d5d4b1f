#include "ui/PictureActions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include <unistd.h>

#include "history/Game.h"
#include "ui/AppContext.h"
#include "ui/DrawingArea.h"
#include "ui/PictureExport.h"
#include "ui/printing/PrintModule.h"

namespace numerant {

namespace {

struct FileChoice {
  const char* filter;
  const char* extension;
  int scale;
};
// The filter text is the key by which a choice is found again, so each must differ. The first
// entry also serves as the fallback for an unknown filter.
constexpr FileChoice kFileChoices[] = {
    {"PNG image (*.png)", ".png", 1},
    {"PNG image, 2 times the pixels (*.png)", ".png", 2},
    {"PNG image, 3 times the pixels (*.png)", ".png", 3},
    {"PNG image, 4 times the pixels (*.png)", ".png", 4},
    {"SVG drawing (*.svg)", ".svg", 1},
    {"PDF document (*.pdf)", ".pdf", 1},
};

const FileChoice& ChoiceOf(const QString& filter) {
  for (const FileChoice& choice : kFileChoices)
    if (filter == QLatin1String(choice.filter)) return choice;
  return kFileChoices[0];
}

// Holds the area by reference, so the result must be run while the area lives; the callers here
// use it at once.
PicturePaint PaintOf(const DrawingArea& area) {
  return [&area](Canvas& canvas) { area.PaintOn(canvas); };
}

// The area's own device pixel ratio, whole, so that a copy is as sharp as the screen.
int ScaleOf(const DrawingArea& area) {
  // A ratio of 1.25 gives 1, 1.5 gives 2 and 5 gives 4. Without the clamp PictureImage would
  // return a null image for a scale out of range.
  return std::clamp(qRound(area.devicePixelRatioF()), kLeastPictureScale, kMostPictureScale);
}

QAction* AddAction(DrawingArea& area, QWidget& scope, Qt::ShortcutContext context, const char* text,
                   QKeySequence::StandardKey key) {
  auto* action = new QAction(QString::fromLatin1(text), &area);
  action->setShortcut(key);
  action->setShortcutContext(context);
  area.addAction(action);
  // The area's own list feeds its context menu; adding the action to the scope as well lets the
  // shortcut work from there.
  if (&scope != &area) scope.addAction(action);
  return action;
}

void AskAndSave(DrawingArea& area, const QString& title, const Game& game, AppContext& app) {
  QFileDialog dialog(area.window(),
                     QString::fromLatin1(kSavePictureText).remove(QLatin1String("...")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(PictureFileFilters());
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // Where the last picture of the run went, else the desktop's pictures folder, where a user
  // looks for a picture first.
  AppContext::PictureSaving& last = app.LastPictureSaving();
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  dialog.setDirectory(!last.folder.isEmpty()    ? last.folder
                      : QDir(pictures).exists() ? pictures
                                                : QDir::homePath());
  if (!last.filter.isEmpty()) dialog.selectNameFilter(last.filter);
  dialog.selectFile(OfferedPictureName(game, title) +
                    QLatin1String(ChoiceOf(dialog.selectedNameFilter()).extension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString filter = dialog.selectedNameFilter();
  const QString path = PictureFileName(dialog.selectedFiles().front(), filter);
  const std::string why = SavePicture(area, path, filter, title, app.ChosenFileWriter());
  if (why.empty()) {
    last = {QFileInfo(path).absolutePath(), filter};
    return;
  }
  QMessageBox::warning(area.window(), QStringLiteral("Numerant"),
                       QStringLiteral("The picture could not be saved: %1: %2.")
                           .arg(QDir::toNativeSeparators(path), QString::fromStdString(why)));
}

// The picture to print, and whether it reached the printer.
struct Printing {
  const DrawingArea& area;
  bool printed = false;
};

void PaintOnPrinter(void* context, QPaintDevice* device) {
  auto& printing = *static_cast<Printing*>(context);
  printing.printed = PrintPicture(*device, PaintOf(printing.area));
}

// The named function of the print module, loaded for the rest of the run (the dialog's code may
// have left Qt types registered); null when the module is missing or lacks it.
QFunctionPointer PrintModuleFunction(const char* name) {
  const QString path = PrintModulePath(RunningProgramFolder());
  if (path.isEmpty()) return nullptr;
  QLibrary module(path);
  return module.resolve(name);
}

QString PrintModuleMissing() {
  return QStringLiteral("its module %1 is missing").arg(QLatin1String(kPrintModuleFile));
}

void AskAndPrint(DrawingArea& area) {
  const auto print = reinterpret_cast<NumerantPrint>(PrintModuleFunction(kPrintFunctionName));
  if (print == nullptr) {
    QMessageBox::warning(
        area.window(), QStringLiteral("Numerant"),
        QStringLiteral("Printing is not available: %1.").arg(PrintModuleMissing()));
    return;
  }
  Printing printing{area};
  print(area.window(), &PaintOnPrinter, &printing);
}

}  // namespace

QString RunningProgramFolder() {
  // The link itself, not applicationDirPath(): that one is empty once the program's file is
  // replaced by a rebuild, and falls back on argv[0] and PATH, which the caller chooses.
  char target[4096];
  const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target || target[0] != '/')
    return {};
  // A replaced file reads as "<path> (deleted)"; its folder is still the program's.
  const QString program = QFile::decodeName(QByteArray(target, length));
  return program.left(std::max<qsizetype>(program.lastIndexOf(QLatin1Char('/')), 1));
}

QString PrintModulePath(const QString& programFolder) {
  // A relative folder would be read from the working folder, which whoever starts the program
  // chooses.
  if (programFolder.isEmpty() || QDir::isRelativePath(programFolder)) return {};
  const QDir own(programFolder);
  for (const QString& folder :
       {QStringLiteral("."), QStringLiteral(NUMERANT_PRINT_MODULE_FOLDER), QStringLiteral("..")}) {
    const QString path =
        QDir::cleanPath(own.filePath(folder + QLatin1Char('/') + QLatin1String(kPrintModuleFile)));
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

std::string PrintToPdf(const DrawingArea& area, const QString& path) {
  const auto print =
      reinterpret_cast<NumerantPrintToPdf>(PrintModuleFunction(kPrintToPdfFunctionName));
  if (print == nullptr) return PrintModuleMissing().toStdString();
  Printing printing{area};
  if (!print(QFile::encodeName(path).constData(), &PaintOnPrinter, &printing) || !printing.printed)
    return "the printer could not write the file";
  return {};
}

QStringList PictureFileFilters() {
  QStringList filters;
  for (const FileChoice& choice : kFileChoices) filters << QString::fromLatin1(choice.filter);
  return filters;
}

int PictureScaleOfFilter(const QString& filter) {
  return ChoiceOf(filter).scale;
}

// With the SVG filter, plot becomes plot.svg and v1.2 becomes v1.2.svg, while plot.PNG stays as
// typed.
QString PictureFileName(const QString& typed, const QString& filter) {
  if (PictureFormatOf(typed)) return typed;
  return typed + QLatin1String(ChoiceOf(filter).extension);
}

QString OfferedPictureName(const Game& game, const QString& view) {
  QString name = QString::fromUtf8(game.id.data(), static_cast<qsizetype>(game.id.size()));
  bool apart = true;  // a hyphen goes before the next letter or digit
  for (const QChar c : view) {
    if (c == QLatin1Char('\'')) continue;  // "Number's" is one word, "'OVERDUE'" is one too
    if (c.isLetterOrNumber() && c.unicode() < 0x80) {
      if (apart && !name.isEmpty()) name += QLatin1Char('-');
      name += c.toLower();
      apart = false;
    } else {
      apart = true;
    }
  }
  return name;
}

void CopyPicture(const DrawingArea& area, const Game& game, const QString& view) {
  auto data = std::make_unique<QMimeData>();
  data->setImageData(PictureImage(PaintOf(area), ScaleOf(area)));
  const QByteArray viewName = view.toLatin1();
  const std::string text = CopiedTableText(
      game.name, std::string_view(viewName.constData(), static_cast<std::size_t>(viewName.size())),
      area.Table());
  data->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  QGuiApplication::clipboard()->setMimeData(data.release());
}

std::string SavePicture(const DrawingArea& area, const QString& path, const QString& filter,
                        const QString& title, const ChosenFileWriter& write) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) return "its name does not end in .png, .svg or .pdf";
  // The name decides the format, and the filter only a PNG's scale: a.svg typed under a PNG filter
  // of 3 times is an SVG at scale 1.
  const int scale = *format == PictureFormat::Png ? PictureScaleOfFilter(filter) : 1;
  const QByteArray bytes = PictureFileBytes(*format, PaintOf(area), scale, title);
  // Checked before the writer is called, so that a failed encoding does not touch the chosen file.
  if (bytes.isEmpty()) return "the picture could not be encoded";
  if (!write) return "there is nowhere to write it";
  return write(path, bytes);
}

void AddPictureActions(DrawingArea& area, QWidget& scope, Qt::ShortcutContext context,
                       std::function<QString()> title, AppContext& app, const Game* game) {
  area.setContextMenuPolicy(Qt::ActionsContextMenu);
  // The game of the picture now: a window of the game played follows the user's choice.
  const auto gameNow = [&app, game]() -> const Game& {
    return game != nullptr ? *game : app.Store().PlayedGame();
  };
  QAction* copy = AddAction(area, scope, context, kCopyPictureText, QKeySequence::Copy);
  QObject::connect(copy, &QAction::triggered, &area,
                   [&area, gameNow, title] { CopyPicture(area, gameNow(), title()); });
  QAction* save = AddAction(area, scope, context, kSavePictureText, QKeySequence::Save);
  QObject::connect(save, &QAction::triggered, &area,
                   [&area, &app, gameNow, title] { AskAndSave(area, title(), gameNow(), app); });
  QAction* print = AddAction(area, scope, context, kPrintPictureText, QKeySequence::Print);
  QObject::connect(print, &QAction::triggered, &area, [&area] { AskAndPrint(area); });
}

}  // namespace numerant
