// "Print..." finds its module from the running program's own folder alone, beside it or one
// folder up, never from the working folder, and prints through it to a PDF without a dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "pictures/Canvas.h"
#include "ui/DrawingArea.h"
#include "ui/PictureActions.h"
#include "ui/PictureFont.h"
#include "ui/printing/PrintModule.h"

namespace numerant {
namespace {

// Held as a QString so that the tests can join it to a folder with a slash, as in "build/" +
// kModule.
const QString kModule = QLatin1String(kPrintModuleFile);

// Makes an empty file, and the folders on its way, under the root.
void MakeFile(const QDir& root, const QString& path) {
  // A failed ASSERT in this helper ends the helper only; the calling test is marked failed but
  // runs on. For a path without a folder, such as kModule alone, the folder made is the root
  // itself, and mkpath succeeds on one that exists.
  ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(path)).path()));
  QFile file(root.filePath(path));
  // Opening for writing is what creates the file. It stays empty, so these layouts can test the
  // search by path but not loading.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Paths are relative because each case gets its own temporary root, known only when it runs.
struct LayoutCase {
  const char* name;
  std::vector<QString> files;    // made under the root
  std::vector<QString> folders;  // made under the root
  QString program;               // the program's folder, under the root
  QString found;                 // the module found, under the root; empty for none
};

TEST(PrintModulePath, IsFoundBesideTheProgramOrOneFolderUpAndNowhereElse) {
  const LayoutCase cases[] = {
      {"the build folder: beside the program",
       {"build/" + kModule},
       {},
       "build",
       "build/" + kModule},
      {"a test's program in the build folder's tests",
       {"build/" + kModule},
       {"build/tests"},
       "build/tests",
       "build/" + kModule},
      {"beside comes before one folder up",
       {"build/" + kModule, "build/tests/" + kModule},
       {},
       "build/tests",
       "build/tests/" + kModule},
      {"no module anywhere", {}, {"build"}, "build", {}},
      {"two folders up is not searched", {kModule}, {"build/tests"}, "build/tests", {}},
      {"a folder in the module's name is no module", {}, {"build/" + kModule}, "build", {}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh root for each case: the module left in build/tests by the third case would otherwise
    // be found beside the program by the fifth, which expects none.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir root(temporary.path());
    for (const QString& file : c.files) MakeFile(root, file);
    for (const QString& folder : c.folders) ASSERT_TRUE(root.mkpath(folder));
    // Joining an empty path to the root would give the root itself, so "none" needs its own empty
    // string.
    const QString expected = c.found.isEmpty() ? QString() : root.filePath(c.found);
    // The texts are compared, so the spelling counts too: from build/tests the module must come
    // back as build/<module>, not as build/tests/../<module>.
    EXPECT_EQ(PrintModulePath(root.filePath(c.program)).toStdString(), expected.toStdString());
  }
}

TEST(PrintModulePath, AFolderThatIsNotAbsoluteFindsNothingInTheWorkingFolder) {
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir root(temporary.path());
  MakeFile(root, kModule);
  MakeFile(root, "build/" + kModule);
  ASSERT_TRUE(root.mkpath("build/tests"));
  const QString before = QDir::currentPath();
  // From here a search that resolved relative folders would succeed: ".." is build, with a module
  // in it, and "." has that module one folder up.
  ASSERT_TRUE(QDir::setCurrent(root.filePath("build/tests")));
  for (const QString& folder : {QString(), QStringLiteral("."), QStringLiteral(".."),
                                QStringLiteral("build"), QStringLiteral("../../build")}) {
    SCOPED_TRACE(folder.toStdString());
    EXPECT_EQ(PrintModulePath(folder).toStdString(), "");
  }
  // The working folder belongs to the whole process, so later tests would inherit it. It is also
  // put back before the temporary folder is deleted on return, since Windows does not delete a
  // folder in use as the working one.
  ASSERT_TRUE(QDir::setCurrent(before));
}

TEST(RunningProgramFolder, IsTheAbsoluteFolderOfThisProgram) {
  const QString folder = RunningProgramFolder();
  EXPECT_FALSE(QDir::isRelativePath(folder)) << folder.toStdString();
  EXPECT_EQ(folder.toStdString(), QCoreApplication::applicationDirPath().toStdString());
  // The folder must really hold the running executable, not merely be an absolute path.
  EXPECT_TRUE(QFileInfo(QDir(folder).filePath(
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName()))
                  .isFile());
}

void PaintSomething(Canvas& canvas) {
  canvas.DrawFrame(10, 10, 630, 430, 2, Color::Black);
  canvas.TextOut(40, 40, "Printed through the module");
}

TEST(PrintToPdf, PrintsThroughTheModuleOfTheBuildFolderToAPdfFile) {
  // This program runs in the build folder's tests, the module one folder up.
  ASSERT_FALSE(PrintModulePath(RunningProgramFolder()).isEmpty());
  // Declared before the area, which is built with it, so that it is destroyed after it.
  PictureFont font;
  DrawingArea area(
      font, &PaintSomething, [](int, int) {}, nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("printed.pdf");
  // An empty result means success; otherwise the returned text appears in the failure.
  ASSERT_EQ(PrintToPdf(area, path), "");
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(16).toStdString();
  // The end marker shows the file was finished, as one cut short could still have the right
  // header. Trimming allows for a line break after the marker.
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

TEST(PrintToPdf, AFileThatCannotBeWrittenIsToldAndNothingIsWritten) {
  PictureFont font;
  DrawingArea area(
      font, &PaintSomething, [](int, int) {}, nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The parent folder is never made, so the file cannot be created.
  const QString path = folder.filePath("no such folder/printed.pdf");
  EXPECT_NE(PrintToPdf(area, path), "");
  EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace numerant
