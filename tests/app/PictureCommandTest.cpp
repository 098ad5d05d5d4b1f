// --picture draws each picture as its window opens: its PNG at scale 1 is what the window shows
// outside its push buttons, its SVG and PDF are valid vector files holding the picture's texts,
// and the window's own commands copy, save and print the same picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PictureCatalog.h"
#include "app/PictureCommand.h"
#include "app/ViewTable.h"
#include "pictures/CommandIds.h"
#include "support/BothGames.h"
#include "support/RecordingCanvas.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/FairnessWindow.h"
#include "ui/PictureActions.h"
#include "ui/PictureExport.h"

namespace numerant {
namespace {

// The picture's pixels as the window shows them, its push buttons painted over in one colour
// that no picture uses, so that two pictures compare only outside them.
QImage OutsideButtons(QImage image, const QWidget& area) {
  // A widget's geometry is in logical pixels and the image is in device pixels, so the ratio turns
  // one into the other. At ratio 2 a button at (10, 20) of size 80 x 25 is painted over at (20,
  // 40) with size 160 x 50.
  const int ratio = qRound(image.devicePixelRatio());
  // One common format for both sides of a comparison, so that two images differ only where their
  // colours do.
  image = image.convertToFormat(QImage::Format_RGB32);
  // With its ratio left at 2 the painter would scale by 2 itself, and the rectangles below,
  // already multiplied, would land at four times their logical place.
  image.setDevicePixelRatio(1);
  QPainter painter(&image);
  for (const QPushButton* button : area.findChildren<QPushButton*>()) {
    const QRect place = button->geometry();
    // A button that is not visible hides nothing of the picture, so its place stays in the
    // comparison.
    if (button->isVisible())
      painter.fillRect(QRect(place.topLeft() * ratio, place.size() * ratio), QColor(1, 2, 3));
  }
  return image;
}

// What the area shows on the screen, its buttons included, without the dotted frame that marks
// the keyboard focus on the screen alone.
QImage Shown(QWidget& area) {
  // Focus has to go before the grab, since the grab paints the widget in the state it has at that
  // moment.
  area.clearFocus();
  return area.grab().toImage();
}

// The program's command line in process, on a data folder of its own that holds no history.
class PictureCommand : public testing::Test {
 protected:
  // The data folder lies inside the temporary folder, and Out() names files beside it, so the
  // pictures a test draws do not land among the program's own data.
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(Data())); }
  QString Data() const { return folder_.filePath(QStringLiteral("data")); }
  QString Out(const QString& name) const { return folder_.filePath(name); }

  // Gives the exit status, or -1 when RunCommandLine returns no status. The tests expect 0, 1 or
  // 2, so -1 fails each of them.
  int Run(QStringList arguments) {
    // Both streams are emptied first, so that after a second run in one test out_ and err_ hold
    // the words of that run alone.
    out_.str({});
    err_.str({});
    arguments.prepend(QStringLiteral("numerant"));
    const std::optional<int> status = RunCommandLine(arguments, places_, out_, err_);
    return status.value_or(-1);
  }
  // Runs the command line that draws one view of one game into the file; `more` goes after --out,
  // as with {"--scale", "2"}. The id is passed as a bare pointer, so its characters must end in a
  // null.
  int Draw(const Game& game, const std::string& view, const QString& file,
           const QStringList& more = {}) {
    return Run(QStringList{QStringLiteral("--game"), QString::fromUtf8(game.id.data()),
                           QStringLiteral("--picture"), QString::fromStdString(view),
                           QStringLiteral("--out"), file} +
               more);
  }

  // The order of these members matters: places_ is built from files_ and from Data(), which reads
  // folder_, so both must be declared before it. The folder and what was drawn into it go away
  // with the fixture.
  QTemporaryDir folder_;
  SystemFileSystem files_;
  CommandLinePlaces places_{files_, Data()};
  std::ostringstream out_;
  std::ostringstream err_;
};

// A command line that asks for something impossible ends with status 2 and a reason, and leaves no
// picture behind. Status 1, in the next test, is for a well-formed command whose file is refused.
TEST_F(PictureCommand, RefusesWhatCannotBeDrawn) {
  struct Case {
    QStringList arguments;
    // A part of the error text, enough to tell which rule refused the arguments.
    const char* told;
  };
  const QString png = Out(QStringLiteral("p.png"));
  // Some cases sit on the edge of a rule: a file named plain "png" has no extension, 0 and 5 are
  // the first scales outside the range, and "2x" shows that a number at the start of the text is
  // not enough.
  const Case cases[] = {
      {{"--picture", "no-such-view", "--out", png}, "there is no picture 'no-such-view'"},
      {{"--picture", "FrequencyAnalyzer", "--out", png}, "there is no picture"},
      {{"--picture", "trend-graph"}, "--picture needs --out FILE"},
      {{"--picture", "trend-graph", "--out", Out("p.jpg")}, "ends in .png, .svg or .pdf"},
      {{"--picture", "trend-graph", "--out", Out("png")}, "ends in .png, .svg or .pdf"},
      {{"--picture", "trend-graph", "--out", png, "--scale", "0"}, "a whole number of 1 to 4"},
      {{"--picture", "trend-graph", "--out", png, "--scale", "5"}, "a whole number of 1 to 4"},
      {{"--picture", "trend-graph", "--out", png, "--scale", "2x"}, "a whole number of 1 to 4"},
      {{"--picture", "trend-graph", "--out", png, "--scale", ""}, "a whole number of 1 to 4"},
      {{"--picture", "trend-graph", "--out", Out("p.svg"), "--scale", "2"},
       "--scale goes with a PNG image"},
      {{"--out", png}, "--out goes with --picture"},
      {{"--scale", "2"}, "--scale goes with --picture"},
      {{"--picture", "trend-graph", "--out", png, "--tickets"}, "give one command at a time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(Run(c.arguments), 2);
    EXPECT_NE(err_.str().find(c.told), std::string::npos) << err_.str();
    // No case may create p.png, so the one path serves them all: if it exists, the case being
    // traced has drawn it.
    EXPECT_FALSE(QFile::exists(png));
  }
}

TEST_F(PictureCommand, NeverWritesOverTheProgramsOwnFiles) {
  // The last four characters, ".csv", are cut off below, so that draws.csv becomes draws.png in
  // the same folder. That draw must succeed, which shows that the data folder as such is not
  // closed to pictures.
  const QString stored = QDir(Data()).filePath(QStringLiteral("draws.csv"));
  EXPECT_EQ(Draw(Game650(), "trend-graph", stored.left(stored.size() - 4) + ".png"), 0)
      << err_.str();
  // The history's own name with a picture's extension is no own file; the history itself is.
  QFile history(stored);
  // The history is written only now, after the first draw, and closed before the next one so that
  // its line is in the file when the command runs.
  ASSERT_TRUE(history.open(QIODevice::WriteOnly));
  history.write("date,n1\n");
  history.close();
  // The link's name ends in .png and so passes the check of the extension. Only following it to
  // draws.csv can show that the picture would replace the history.
  QFile::link(stored, Out(QStringLiteral("history.png")));
  EXPECT_EQ(Draw(Game650(), "trend-graph", Out(QStringLiteral("history.png"))), 1);
  EXPECT_NE(err_.str().find("nothing drawn: it is"), std::string::npos) << err_.str();
  // A refusal alone would not prove that the file was left as it was, so its content is read back.
  QFile again(stored);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll().toStdString(), "date,n1\n");
}

TEST_F(PictureCommand, ScalesDrawAtThatManyPixels) {
  // The four scales are the whole range that --scale takes.
  for (int scale = 1; scale <= 4; ++scale) {
    const QString file = Out(QStringLiteral("trend%1.png").arg(scale));
    ASSERT_EQ(Draw(Game654(), "trend-graph", file, {"--scale", QString::number(scale)}), 0)
        << err_.str();
    // Reading the file back also shows that it is a PNG Qt can load; a failed load gives a null
    // image, whose size is not the one expected.
    const QImage image(file);
    EXPECT_EQ(image.size(), QSize(640 * scale, 440 * scale));
    // The picture's one-pixel blue zero line is `scale` device pixels tall, not blurred.
    const QRgb blue = qRgb(0, 0, 255);
    int rows = 0;
    // Counts the pure blue pixels down one column, at logical x = 300. At scale 3 that is x = 900
    // over 1320 rows, and 3 of them must be blue. A smoothed line would have blended colours at
    // its edges, which do not equal the blue.
    for (int y = 0; y < image.height(); ++y) rows += image.pixel(300 * scale, y) == blue;
    EXPECT_EQ(rows, scale);
    EXPECT_NE(out_.str().find("trend-graph drawn as a PNG image at scale " + std::to_string(scale)),
              std::string::npos)
        << out_.str();
  }
}

// The text that a tool prints about a file, and whether it ran and ended well.
struct ToolRun {
  // Stays false when the tool is not installed, does not start or takes longer than RunTool waits.
  bool ran = false;
  int status = -1;
  QString output;
};
ToolRun RunTool(const QString& tool, const QStringList& arguments) {
  ToolRun run;
  // The defaults, ran false and status -1, tell the caller that there was no such tool.
  if (QStandardPaths::findExecutable(tool).isEmpty()) return run;
  QProcess process;
  process.start(tool, arguments);
  // Waits 30 seconds at most, so that a tool that hangs fails the test and does not stop the whole
  // run.
  run.ran = process.waitForFinished(30000);
  run.status = process.exitCode();
  run.output = QString::fromUtf8(process.readAllStandardOutput());
  return run;
}

// The words of every text the picture writes, as a reader of the file finds them.
QStringList WordsOf(const OpenedPicture& picture) {
  // The canvas records the calls in place of drawing, so the texts come from the same paint
  // function that fills the files. They are cut at spaces because a reader of a PDF may lay out
  // gaps and lines in its own way, while single words survive.
  RecordingCanvas canvas;
  picture.paint(canvas);
  QStringList words;
  for (const RecordingCanvas::Call& call : canvas.Texts())
    words << QString::fromLatin1(call.text.data(), static_cast<qsizetype>(call.text.size()))
                 .split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return words;
}

// The characters of every <text> element of the SVG, one after another.
QString SvgTexts(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  QString texts;
  // Counts the open <text> elements, so that characters in an element nested inside one are taken
  // too, while those outside, such as the file's title, are not.
  int depth = 0;
  // The reader is also at its end after an error, so a malformed file ends the loop with the texts
  // found so far.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) ++depth;
    if (reader.isEndElement() && reader.name() == QLatin1String("text")) {
      --depth;
      // Keeps neighbouring elements apart: without the space "12" and "34" would read "1234", and
      // a search for "23" would wrongly succeed.
      texts += QLatin1Char(' ');
    }
    if (reader.isCharacters() && depth > 0) texts += reader.text();
  }
  return texts;
}

TEST_F(PictureCommand, EveryPictureIsAValidSvgAndAOnePagePdfWithItsTexts) {
  // The tools are looked for before anything is drawn, so a machine that lacks one of them skips
  // the test as a whole.
  for (const QString tool : {"xmllint", "pdfinfo", "pdftotext"})
    if (QStandardPaths::findExecutable(tool).isEmpty())
      GTEST_SKIP() << tool.toStdString() << " is not installed (scripts/setup.sh installs it)";
  for (const Game* game : {&Game650(), &Game654()}) {
    // Holds nothing but what the game itself gives, to match the command, which runs on a data
    // folder without a history. The words expected below are painted from this store.
    const DrawStore store(*game);
    for (const std::string& view : PictureNames()) {
      SCOPED_TRACE(std::string(game->id) + " " + view);
      const QString svg = Out(QString::fromStdString(view) + ".svg");
      const QString pdf = Out(QString::fromStdString(view) + ".pdf");
      ASSERT_EQ(Draw(*game, view, svg), 0) << err_.str();
      ASSERT_EQ(Draw(*game, view, pdf), 0) << err_.str();
      const ToolRun lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg});
      EXPECT_TRUE(lint.ran && lint.status == 0) << lint.output.toStdString();
      const ToolRun info = RunTool(QStringLiteral("pdfinfo"), {pdf});
      EXPECT_TRUE(info.ran && info.status == 0);
      // The line break belongs to the pattern: without it "Pages: 10" would match as well.
      EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
          << info.output.toStdString();
      // The "-" makes pdftotext print the text on standard output, which is what RunTool collects.
      const ToolRun text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
      EXPECT_TRUE(text.ran && text.status == 0);
      QFile svgFile(svg);
      ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
      const QString svgTexts = SvgTexts(svgFile.readAll());
      const std::optional<OpenedPicture> opened = PictureAsOpened(view, store);
      ASSERT_TRUE(opened);
      const QStringList words = WordsOf(*opened);
      // Only the main window's flag and the random ticket before its first draw have no text.
      if (view != "main-window" && view != "random-numbers-generator") {
        // With no words the loop below would check nothing and pass, so an empty list has to fail
        // by itself.
        EXPECT_FALSE(words.isEmpty());
      }
      for (const QString& word : words) {
        EXPECT_TRUE(text.output.contains(word)) << word.toStdString() << " not in the PDF";
        EXPECT_TRUE(svgTexts.contains(word)) << word.toStdString() << " not in the SVG";
      }
    }
  }
}

// Opens the view as the user does, from the main window, through any date-selection view it
// opens from, and paints it.
AnalysisWindow& OpenAsUser(AnalysisWindow& main, View view,
                           const std::function<AnalysisWindow&()>& top) {
  // The main window is already open and has no command that opens it.
  if (view == View::Main) return main;
  const ViewRow& row = ViewRowOf(view);
  // A view that returns to another one is opened in two steps: the main window's command opens
  // that other view, whose own command then opens this one. top() is called again after each step
  // because the window on top has changed.
  if (row.returnsTo != View::Main) {
    WindowFixture::Press(main, ViewRowOf(row.returnsTo).openedBy);
    WindowFixture::Press(top(), cmd::kOpenFollowOn);
  } else {
    WindowFixture::Press(main, row.openedBy);
  }
  AnalysisWindow& shown = top();
  // Paints what is still waiting, so that a grab made right after this call shows the finished
  // picture.
  shown.Area().PaintPending();
  return shown;
}

// Each view's window, opened as the user opens it, against the command line's PNG.
class WindowAgainstCommand : public WindowFixture,
                             public testing::WithParamInterface<std::tuple<View, const Game*>> {
 protected:
  // The game must be known before the base class is built. GetParam is static and its value is set
  // before the fixture is created, so it can be read this early.
  WindowAgainstCommand() : WindowFixture(DrawStore(*std::get<1>(GetParam()))) {}
};

// At the window's own pixel ratio: scale 1 on an ordinary screen, 2 where Qt scales by 2.
TEST_P(WindowAgainstCommand, ThePngIsWhatTheWindowShowsOutsideItsButtons) {
  const auto [view, game] = GetParam();
  AnalysisWindow& window = OpenAsUser(Main(), view, [this]() -> AnalysisWindow& { return Top(); });
  // Makes sure that the presses led to the view asked for, before its picture is compared with
  // anything.
  ASSERT_EQ(window.objectName().toStdString(), ViewRowOf(view).name);
  QTemporaryDir folder;
  SystemFileSystem files;
  CommandLinePlaces places{files, folder.path()};
  // Fixes the time the command sees to the reading that PictureAsOpened gets below, so that a
  // picture that depends on the clock comes out the same on every run.
  places.clock = [] { return kClockReading; };
  const QString file = folder.filePath(QStringLiteral("picture.png"));
  std::ostringstream out;
  std::ostringstream err;
  const std::string name = PictureNameOf(ViewRowOf(view));
  // The command draws at the window's own ratio, so that both images have the same number of
  // pixels and can be compared one by one.
  const int ratio = qRound(window.Area().devicePixelRatioF());
  ASSERT_EQ(RunCommandLine(
                {"numerant", "--game", QString::fromUtf8(game->id.data()), "--picture",
                 QString::fromStdString(name), "--out", file, "--scale", QString::number(ratio)},
                places, out, err),
            0)
      << err.str();
  QImage drawn(file);
  ASSERT_EQ(drawn.size(), QSize(640, 440) * ratio);
  // OutsideButtons takes the ratio from the image. Without this line a PNG drawn at scale 2 could
  // have its buttons painted over at half their place and size.
  drawn.setDevicePixelRatio(ratio);
  const QImage shown = OutsideButtons(Shown(window.Area()), window.Area());
  EXPECT_EQ(OutsideButtons(drawn, window.Area()), shown) << name;
  // "Copy Picture" copies the same picture, and the table the screen reader reads below a line
  // that names the game and the view.
  QAction* copy = nullptr;
  for (QAction* action : window.Area().actions())
    if (action->text() == QLatin1String(kCopyPictureText)) copy = action;
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  // The copied image goes in with the ratio it carries, so it has to have the window's ratio for
  // its buttons to be painted over in the right places.
  EXPECT_EQ(OutsideButtons(qvariant_cast<QImage>(copied->imageData()), window.Area()), shown);
  const std::string table = TabSeparated(window.Area().Table());
  const std::string heading = HeadingLine(game->name, ViewRowOf(view).title, window.Area().Table());
  EXPECT_TRUE(heading.starts_with(std::string(game->name) + '\t' + ViewRowOf(view).title))
      << heading;
  EXPECT_EQ(copied->text().toStdString(), heading + table);
  EXPECT_EQ(table, TabSeparated(PictureAsOpened(name, app_.Store(), kClockReading)->table()));
}

// Pairs each row of the view table with both games. The pointers are kept until the tests run, so
// the games they point to must outlive this call.
std::vector<std::tuple<View, const Game*>> EveryView() {
  std::vector<std::tuple<View, const Game*>> views;
  for (const Game* game : {&Game650(), &Game654()})
    for (const ViewRow& row : ViewTable()) views.emplace_back(row.code, game);
  return views;
}

// Test names must differ within a suite, and each view occurs twice. The name of the 6/50 game's
// test is the view's name alone and that of the 6/54 game's ends in 54.
INSTANTIATE_TEST_SUITE_P(EveryView, WindowAgainstCommand, testing::ValuesIn(EveryView()),
                         [](const testing::TestParamInfo<std::tuple<View, const Game*>>& info) {
                           return std::string(ViewRowOf(std::get<0>(info.param)).name) +
                                  (std::get<1>(info.param) == &Game650() ? "" : "54");
                         });

}  // namespace
}  // namespace numerant

namespace numerant {
namespace {

TEST_F(PictureCommand, TheFairnessPicturesAreWhatTheirWindowShows) {
  for (const Game* game : {&Game650(), &Game654()}) {
    // A fixed time of day, so that nothing in the window follows the real clock. The app is
    // declared before the window that uses it and so is destroyed after it.
    AppContext app(DrawStore(*game), [] { return TimeOfDay{}; });
    FairnessWindow window(app, *game);
    window.show();
    for (const auto& [view, area] : {std::pair("fairness-counts", window.CountsArea()),
                                     std::pair("fairness-skips", window.SkipsArea())}) {
      SCOPED_TRACE(std::string(game->id) + " " + view);
      // The same file serves all four pictures; each Draw writes it anew before it is read.
      const QString file = Out(QStringLiteral("fairness.png"));
      const int ratio = qRound(area->devicePixelRatioF());
      ASSERT_EQ(Draw(*game, view, file, {"--scale", QString::number(ratio)}), 0) << err_.str();
      area->PaintPending();
      // No button is painted over here, so the two images must agree over the whole area. The
      // common format keeps a difference in how the pixels are stored from counting.
      EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32),
                Shown(*area).convertToFormat(QImage::Format_RGB32));
      EXPECT_EQ(TabSeparated(area->Table()),
                TabSeparated(PictureAsOpened(view, DrawStore(*game))->table()));
    }
  }
}

class PictureActionsOfWindows : public WindowFixture {};

TEST_F(PictureActionsOfWindows, EveryDrawingAreaOffersCopySaveAndPrintWithTheirShortcuts) {
  // The order counts as well as the content: the save tests below take the action at index 1 as
  // the save.
  const std::vector<std::pair<QString, QKeySequence>> wanted = {
      {"Copy Picture", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"Save Picture As...", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Print...", QKeySequence(Qt::CTRL | Qt::Key_P)}};
  // ActionsContextMenu makes Qt build the right-click menu from the widget's actions, so this
  // policy and the list together are what the user is offered.
  const auto check = [&wanted](const DrawingArea& area) {
    EXPECT_EQ(area.contextMenuPolicy(), Qt::ActionsContextMenu);
    std::vector<std::pair<QString, QKeySequence>> offered;
    for (const QAction* action : area.actions())
      offered.emplace_back(action->text(), action->shortcut());
    EXPECT_EQ(offered, wanted);
  };
  check(Main().Area());
  check(OpenView(View::RegressionAnalyzer).Area());
  // The fairness window gets an app of its own with the 6/54 game, apart from the fixture's.
  AppContext app(DrawStore(Game654()), [] { return TimeOfDay{}; });
  FairnessWindow fairness(app, Game654());
  check(*fairness.CountsArea());
  check(*fairness.SkipsArea());
}

// The shortcut's dialog opens on the active view; the test closes it as the user would.
template <class Dialog>
bool OpensDialog(QWidget& window, const QKeySequence& keys) {
  // Qt matches a shortcut against the active window, so the keys would do nothing if they were
  // sent before the window is active.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  bool opened = false;
  // Runs once the dialog's own event loop runs, and only as long as this call.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&opened] {
    // The cast succeeds only for the kind of dialog asked for, so `opened` tells that the right
    // one came up, not just some modal window.
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->reject();
    }
  });
  // The timer has to be started before the keys are sent: the shortcut opens a modal dialog, and
  // keySequence returns only after that dialog has closed. The zero delay lets it fire as soon as
  // the dialog handles events.
  closer.start(0);
  QTest::keySequence(&window, keys);
  return opened;
}

TEST_F(PictureActionsOfWindows, CtrlSAndCtrlPOpenTheFileAndPrintDialogs) {
  AnalysisWindow& view = OpenView(View::OverdueChart);
  EXPECT_TRUE(OpensDialog<QFileDialog>(view, QKeySequence::Save));
  EXPECT_TRUE(OpensDialog<QPrintDialog>(view, QKeySequence::Print));
}

TEST_F(PictureActionsOfWindows, TheNextSaveStartsInTheFolderAndTypeOfTheLast) {
  QTemporaryDir folder;
  QString writtenTo;
  QByteArray written;
  // Takes the place of writing to the disk: it keeps the path and the bytes for the checks and
  // returns an empty string, which stands for success.
  app_.SetChosenFileWriter([&](const QString& path, const QByteArray& bytes) {
    writtenTo = path;
    written = bytes;
    return std::string();
  });
  AnalysisWindow& view = OpenView(View::TrendGraphSelect);
  QAction* save = view.Area().actions().at(1);
  ASSERT_EQ(save->text(), QStringLiteral("Save Picture As..."));
  // The second filter is the PNG at scale 2, which is why the saved image below measures 1280 x
  // 880.
  const QString twice = PictureFileFilters().at(1);
  // The first save: the dialog answered as a user answers it, a name without its extension.
  QString startedIn;
  QString startedAs;
  // Answers one save from start to end. The timer is queued first because trigger() returns only
  // when the dialog has closed; the locals captured by reference are therefore still alive when it
  // fires.
  const auto answer = [&](const QString& name, const QString& filter) {
    QTimer::singleShot(0, [&, name, filter] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // The folder and the filter are read before the answer changes them, so they show what the
      // dialog opened with.
      startedIn = dialog->directory().absolutePath();
      startedAs = dialog->selectedNameFilter();
      dialog->selectNameFilter(filter);
      dialog->selectFile(folder.filePath(name));
      // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual, so
      // the file dialog's own version still runs.
      static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    save->trigger();
  };
  answer(QStringLiteral("calendar"), twice);
  EXPECT_EQ(writtenTo, folder.filePath(QStringLiteral("calendar.png")));
  EXPECT_EQ(QImage::fromData(written, "PNG").size(), QSize(1280, 880));
  answer(QStringLiteral("again"), twice);
  // These values were read as the second dialog opened, so they can only come from what the first
  // save left behind.
  EXPECT_EQ(startedIn, QDir(folder.path()).absolutePath());
  EXPECT_EQ(startedAs, twice);
}

// The title is put in lower case, its spaces become hyphens and its apostrophes vanish: "Each
// Number's Count" gives each-numbers-count. The " - " in "Frequency Chart - Select Date" becomes
// one hyphen, not three.
TEST(PictureActions, TheOfferedNameIsTheGamesIdAndTheViewsTitle) {
  const struct {
    const char* gameId;
    const char* view;
    const char* offered;
  } cases[] = {
      {"lotto-texas-6-54", "Conjunction Analyzer", "lotto-texas-6-54-conjunction-analyzer"},
      {"lotto-texas-6-50", "Conjunction Analyzer", "lotto-texas-6-50-conjunction-analyzer"},
      {"lotto-texas-6-50", "'OVERDUE' Chart", "lotto-texas-6-50-overdue-chart"},
      {"lotto-texas-6-54", "Frequency Chart - Select Date",
       "lotto-texas-6-54-frequency-chart-select-date"},
      {"lotto-texas-6-54", "Each Number's Count", "lotto-texas-6-54-each-numbers-count"},
      {"lotto-texas-6-50", "Numerant", "lotto-texas-6-50-numerant"},
  };
  for (const auto& c : cases) {
    const Game* game = GameById(c.gameId);
    ASSERT_NE(game, nullptr) << c.gameId;
    EXPECT_EQ(OfferedPictureName(*game, QString::fromLatin1(c.view)), QLatin1String(c.offered));
  }
}

// The save offers the name of the game the window shows now, so that the two games' pictures of
// one view never take the same name.
TEST_F(PictureActionsOfWindows, TheSaveOffersTheGameAndTheViewAsTheFileName) {
  AnalysisWindow& view = OpenView(View::ConjunctionAnalyzer);
  QAction* save = view.Area().actions().at(1);
  ASSERT_EQ(save->text(), QLatin1String(kSavePictureText));
  // Opens the save dialog, reads the name it offers and cancels, so nothing is saved. The name is
  // filled in while trigger() is still running and is ready when it returns.
  const auto offered = [&] {
    QString name;
    QTimer::singleShot(0, [&name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // front() on an empty list is undefined, so the list is checked first.
      ASSERT_FALSE(dialog->selectedFiles().isEmpty());
      name = QFileInfo(dialog->selectedFiles().front()).fileName();
      dialog->reject();
    });
    save->trigger();
    return name;
  };
  const Game& first = app_.Store().PlayedGame();
  EXPECT_EQ(offered(), QString::fromLatin1(first.id.data(), first.id.size()) +
                           QStringLiteral("-conjunction-analyzer.png"));
  // Games are told apart by address, which works because PlayedGame() refers to an entry of
  // Games(). Whichever of the two is played, the other one is picked.
  const Game& other = &first == &Games()[0] ? Games()[1] : Games()[0];
  // The view stays open and its save action is the same object, so the second name is right only
  // if the action asks for the game when it is triggered.
  app_.ChooseGame(other);
  EXPECT_EQ(offered(), QString::fromLatin1(other.id.data(), other.id.size()) +
                           QStringLiteral("-conjunction-analyzer.png"));
}

TEST_F(PictureActionsOfWindows, SavesEachFormatThroughTheWriterAndTellsItsRefusal) {
  const DrawingArea& area = OpenView(View::FrequencyAnalyzer).Area();
  QByteArray written;
  QString writtenTo;
  const ChosenFileWriter writer = [&](const QString& path, const QByteArray& bytes) {
    writtenTo = path;
    written = bytes;
    return std::string();
  };
  const QStringList filters = PictureFileFilters();
  // The checks below go by position: 0 to 3 are the PNG at scales 1 to 4, 4 is the SVG and 5 the
  // PDF.
  ASSERT_EQ(filters.size(), 6);
  for (int scale = 1; scale <= 4; ++scale) {
    const QString filter = filters[scale - 1];
    EXPECT_EQ(PictureScaleOfFilter(filter), scale);
    // The name has no extension, so the filter supplies it. Nothing reaches /tmp, since the writer
    // only records.
    const QString path = PictureFileName(QStringLiteral("/tmp/chart"), filter);
    EXPECT_EQ(path, QStringLiteral("/tmp/chart.png"));
    EXPECT_EQ(SavePicture(area, path, filter, QStringLiteral("Frequency Analyzer"), writer), "");
    EXPECT_EQ(writtenTo, path);
    EXPECT_EQ(QImage::fromData(written, "PNG").size(), QSize(640 * scale, 440 * scale));
  }
  EXPECT_EQ(PictureFileName(QStringLiteral("a"), filters[4]), QStringLiteral("a.svg"));
  EXPECT_EQ(PictureFileName(QStringLiteral("a"), filters[5]), QStringLiteral("a.pdf"));
  // The extension typed wins over the filter chosen.
  EXPECT_EQ(PictureFileName(QStringLiteral("a.PDF"), filters[0]), QStringLiteral("a.PDF"));
  // The filter passed is a PNG one, yet an SVG is written: the path's extension decides the
  // format, and the filter matters only for the scale of a PNG.
  ASSERT_EQ(SavePicture(area, QStringLiteral("a.svg"), filters[1], QStringLiteral("t"), writer),
            "");
  EXPECT_TRUE(written.contains("<svg"));
  ASSERT_EQ(SavePicture(area, QStringLiteral("a.pdf"), filters[0], QStringLiteral("t"), writer),
            "");
  EXPECT_TRUE(written.startsWith("%PDF"));
  EXPECT_EQ(SavePicture(area, QStringLiteral("a.jpg"), filters[0], QStringLiteral("t"), writer),
            "its name does not end in .png, .svg or .pdf");
  const ChosenFileWriter refusing = [](const QString&, const QByteArray&) {
    return std::string("writing it failed (No space left on device)");
  };
  // The writer's reason comes back word for word, so that the user can be told why the save
  // failed.
  EXPECT_EQ(SavePicture(area, QStringLiteral("a.png"), filters[0], QStringLiteral("t"), refusing),
            "writing it failed (No space left on device)");
}

}  // namespace
}  // namespace numerant
