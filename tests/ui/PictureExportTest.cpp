// A picture saved or printed is the picture of the window: a PNG is the screen's own pixels at
// the scale asked for, an SVG or a PDF holds the same drawings as shapes and searchable text, in
// the order the picture makes them, and a print fits the picture to the page.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/PictureComparison.h"
#include "support/RecordingCanvas.h"
#include "support/ViewPictures.h"
#include "ui/PainterCanvas.h"
#include "ui/PictureExport.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using picture_comparison::FreshSurface;
using picture_comparison::ReferencePath;
using picture_comparison::SamePixels;

// The picture's paint, on an input of its own as the window that has just opened it holds.
PicturePaint PaintOf(const Picture& picture) {
  // Each call makes a new input, so two paints of one picture can't pass on to each other what
  // painting changes. Copies of one returned paint do share it, through the shared pointer.
  auto input = std::make_shared<PictureInput>(picture.Input());
  // The picture is captured by value, so the paint stays usable after the reference passed in is
  // gone.
  return [picture, input](Canvas& canvas) { picture.paint(canvas, *input); };
}

// The view's picture of the game a first start opens.
const Picture& PictureNamed(const std::string& name) {
  for (const Picture& picture : kPictures)
    if (name == picture.view && &picture.PlayedGame() == &DefaultGame()) return picture;
  ADD_FAILURE() << "no picture " << name;
  return kPictures.front();
}

// Runs the paint once, with whatever that does to its input. A paint kept by the caller and
// recorded twice goes through the same input twice.
RecordingCanvas Recorded(const PicturePaint& paint) {
  RecordingCanvas recording;
  paint(recording);
  return recording;
}

// The texts the paint writes, in order, blanks and all; those cut to nothing write nothing.
std::vector<std::string> TextsOf(const PicturePaint& paint) {
  std::vector<std::string> texts;
  for (const RecordingCanvas::Call& call : Recorded(paint).Texts())
    if (!call.text.empty()) texts.push_back(call.text);
  return texts;
}

// The screen's canvas on a fresh window's surface.
QImage OnScreen(const PicturePaint& paint, int ratio = 1) {
  QImage surface = FreshSurface(ratio);
  SurfaceCanvas canvas(surface);
  paint(canvas);
  return surface;
}

// The vector canvas through a plain raster painter, which places pixels as the screen does.
QImage ThroughPainter(const PicturePaint& paint) {
  QImage surface = FreshSurface(1);
  QPainter painter(&surface);
  // Smoothed letters would have edges blended between the text's colour and its ground, which no
  // comparison with letters of whole pixels could match.
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  PainterCanvas canvas(painter);
  paint(canvas);
  return surface;
}

// An exitCode of -1 stands for a tool that did not start, ran out of time or crashed. The check
// for 0 in RUN_TOOL_OR_SKIP therefore catches these along with a tool's own failures.
struct ToolRun {
  int exitCode = -1;
  std::string output;
  std::string errors;
};

// Runs a tool of this machine; nullopt when it is not installed.
std::optional<ToolRun> RunTool(const QString& tool, const QStringList& arguments) {
  // Searches the PATH and gives an empty string when nothing is found, which is how a missing tool
  // is told apart from one that fails.
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(program, arguments);
  // The wait ends after a minute, so a hanging tool can't hang the tests. A failed start comes
  // here too, and the error text then becomes the message of the failed assertion.
  if (!process.waitForFinished(60000)) return ToolRun{-1, {}, process.errorString().toStdString()};
  // After a crash QProcess's exit code means nothing and might be 0, so it is replaced by -1.
  return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                 process.readAllStandardOutput().toStdString(),
                 process.readAllStandardError().toStdString()};
}

// It declares run in the caller's scope for the lines that follow, so it can't be wrapped in a
// block or used as the body of an if without braces. The skip and the assertion both return from
// the function, which must return void. The arguments are variadic because the preprocessor splits
// a list such as {"-raw", path, "-"} at its commas.
#define RUN_TOOL_OR_SKIP(run, tool, ...)                                  \
  const std::optional<ToolRun> run = RunTool(tool, __VA_ARGS__);          \
  if (!run) GTEST_SKIP() << QString(tool).toStdString() << " is missing"; \
  ASSERT_EQ(run->exitCode, 0) << run->errors

// An ASSERT can't be used in a function that returns a value, so a failed write is only recorded
// and the path is returned all the same. The file is closed on return, so its bytes are flushed
// before a tool opens it.
QString Saved(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
      << path.toStdString();
  return path;
}

// The words of the texts one after another, as a text extractor reads them out in order.
std::string Words(const std::vector<std::string>& texts) {
  // Runs of blanks become one and the ends are trimmed: "  7  13" and "Total" give "7 13 Total".
  // An extractor's spacing and line breaks go through the same step before they are compared, so
  // only words and their order count.
  QString all;
  for (const std::string& text : texts) all += QString::fromLatin1(text) + QLatin1Char(' ');
  return all.simplified().toStdString();
}

// The value of a "Name: value" line of pdfinfo.
std::string InfoField(const std::string& info, const std::string& name) {
  // The colon is part of the match, so a longer field name that begins alike is not taken.
  // Skipping the name and the colon, then trimming, turns "Pages:     1" into "1".
  for (const QString& line : QString::fromStdString(info).split(QLatin1Char('\n')))
    if (line.startsWith(QString::fromStdString(name) + QLatin1Char(':')))
      return line.mid(static_cast<qsizetype>(name.size()) + 1).trimmed().toStdString();
  // A missing field gives a text that names it, so the failed comparison says what was not found.
  return "(no " + name + ")";
}

struct Svg {
  QString title;
  QString width, height, viewBox;
  std::vector<std::string> texts;
  int images = 0;
  bool wellFormed = false;
};

// Collects what the tests compare in one pass. A parse error also ends the loop, so the fields may
// be partly filled, and wellFormed has to be checked before they are relied on.
Svg ParseSvg(const QByteArray& bytes) {
  Svg svg;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("svg")) {
      svg.width = xml.attributes().value("width").toString();
      svg.height = xml.attributes().value("height").toString();
      svg.viewBox = xml.attributes().value("viewBox").toString();
    } else if (name == QLatin1String("title")) {
      // A title with an element inside it is an error for this call, and wellFormed then turns out
      // false.
      svg.title = xml.readElementText();
    } else if (name == QLatin1String("text")) {
      // A text split over child elements is joined into one string, with its blanks kept. Latin-1
      // makes each character one byte again, as in the strings that TextsOf returns.
      svg.texts.push_back(
          xml.readElementText(QXmlStreamReader::IncludeChildElements).toLatin1().toStdString());
    } else if (name == QLatin1String("image")) {
      ++svg.images;
    }
  }
  svg.wellFormed = !xml.hasError();
  return svg;
}

// The & and the angle brackets must be escaped in SVG, so a title written raw would break the file
// or come back changed.
const QString kTitle = QStringLiteral("Skipping Habit Table & <Lotto> 6/50");

TEST(PictureFormatOf, FollowsTheFileNamesExtensionInAnyCase) {
  // Only what follows the last dot of the file's own name counts: "chart.png.txt" has no format,
  // and a dot in a folder's name gives none to "folder.svg/chart". A bare "png" is a name, not an
  // extension.
  const struct {
    const char* fileName;
    std::optional<PictureFormat> format;
  } cases[] = {
      {"chart.png", PictureFormat::Png},
      {"/home/me/Chart.PNG", PictureFormat::Png},
      {"chart.Svg", PictureFormat::Svg},
      {"chart.pdf", PictureFormat::Pdf},
      {"folder.pdf/chart.png", PictureFormat::Png},
      {"chart.backup.svg", PictureFormat::Svg},
      {"chart.png.txt", std::nullopt},
      {"chart", std::nullopt},
      {"chart.", std::nullopt},
      {"png", std::nullopt},
      {"folder.svg/chart", std::nullopt},
      {"chart.jpg", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureFormatOf(c.fileName), c.format) << c.fileName;
}

TEST(PictureImage, OutsideOneToFourThereIsNoImageNorPng) {
  const PicturePaint paint = PaintOf(PictureNamed("FrequencyAnalyzer"));
  // 0 and 5 lie just outside the range. Refusal shows as a null image and empty bytes, which a
  // caller has to check for before writing a file.
  for (const int scale : {0, -1, 5, 8}) {
    SCOPED_TRACE(scale);
    EXPECT_TRUE(PictureImage(paint, scale).isNull());
    EXPECT_TRUE(PictureFileBytes(PictureFormat::Png, paint, scale, kTitle).isEmpty());
  }
}

// Shapes only, so that each drawing-area pixel is a square of device pixels at any scale.
void Shapes(Canvas& canvas) {
  canvas.DrawLine(20, 10, 60, 10, LineStyle::Solid, 1, Color::Blue);
  canvas.DrawLine(30, 40, 30, 20, LineStyle::Solid, 1, Color::Red);
  canvas.DrawFilledBox(120, 20, 160, 50, 2, Color::DarkGreen);
  canvas.DrawFrame(200, 100, 300, 150, 3, Color::Purple);
}

TEST(PictureImage, AtThreeAndFourTimesEveryPixelIsASquareOfThatSize) {
  // The image at scale 1, enlarged without smoothing, serves as the reference: each pixel becomes
  // a block of 3 by 3 or 4 by 4. This holds only while Shapes draws no text.
  const QImage one = PictureImage(Shapes, 1);
  for (const int scale : {3, 4}) {
    SCOPED_TRACE(scale);
    const QImage bytes = QImage::fromData(PictureFileBytes(PictureFormat::Png, Shapes, scale, {}));
    ASSERT_EQ(bytes.size(), QSize(640 * scale, 440 * scale));
    EXPECT_TRUE(SamePixels(one.scaled(one.size() * scale), bytes, "numerant-shapes.png"));
    // The one-pixel line at y 10 is exactly scale rows of blue, not blurred into its neighbours.
    const QRgb blue = QColorOf(Color::Blue).rgb();
    const QRgb grey = QColorOf(Color::LightGrey).rgb();
    // Column 40 lies inside the blue line's span of 20 to 60 and clear of the red line at 30. At
    // scale 3 that is x 120, where rows 30 to 32 must be blue and rows 29 and 33 grey.
    const int x = 40 * scale;
    EXPECT_EQ(bytes.pixel(x, 10 * scale - 1), grey);
    for (int y = 10 * scale; y < 11 * scale; ++y) EXPECT_EQ(bytes.pixel(x, y), blue) << y;
    EXPECT_EQ(bytes.pixel(x, 11 * scale), grey);
    // Marked as scale times the screen's density, so that it shows at the window's size.
    EXPECT_NEAR(bytes.dotsPerMeterX(), 3780 * scale, scale);
  }
}

TEST(PictureImage, AtThreeAndFourTimesTextsAreDrawnAtThatScaleNotEnlarged) {
  const Picture& picture = PictureNamed("FrequencyAnalyzer");
  const QImage one = PictureImage(PaintOf(picture), 1);
  std::set<QRgb> palette;
  // The palette runs from 0 to Violet, so Violet has to stay the highest value. A colour added
  // after it would be counted as blended until this bound is moved.
  for (int c = 0; c <= static_cast<int>(Color::Violet); ++c)
    palette.insert(QColorOf(static_cast<Color>(c)).rgb());
  for (const int scale : {3, 4}) {
    SCOPED_TRACE(scale);
    const QImage image = PictureImage(PaintOf(picture), scale);
    ASSERT_EQ(image.size(), QSize(640 * scale, 440 * scale));
    // Images of different formats compare as unequal whatever they show, so without the conversion
    // this check could pass for the wrong reason.
    EXPECT_NE(image.convertToFormat(QImage::Format_RGB32),
              one.scaled(one.size() * scale).convertToFormat(QImage::Format_RGB32));
    // Enlarging by smoothing would also differ from the plain enlargement above, but it mixes
    // colours, and this count finds that.
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) blended += !palette.contains(image.pixel(x, y));
    EXPECT_EQ(blended, 0) << "pixels of no colour of the pictures";
  }
}

// The vector canvas places each kind of drawing on the very pixels of the screen's canvas.
TEST(PainterCanvas, PlacesEveryKindOfDrawingOnTheScreensPixels) {
  const struct {
    const char* name;
    std::function<void(Canvas&)> paint;
  } cases[] = {
      {"lines of every width and direction",
       [](Canvas& c) {
         for (int w = 1; w <= 4; ++w) {
           c.DrawLine(10, 10 * w, 60, 10 * w, LineStyle::Solid, w, Color::Red);
           c.DrawLine(140, 10 * w, 80, 10 * w, LineStyle::Solid, w, Color::Blue);
           c.DrawLine(150 + 10 * w, 10, 150 + 10 * w, 70, LineStyle::Solid, w, Color::Green);
           c.DrawLine(220 + 10 * w, 70, 220 + 10 * w, 10, LineStyle::Solid, w, Color::Black);
         }
       }},
      {"dotted lines from either end, odd and even lengths",
       [](Canvas& c) {
         c.DrawLine(10, 100, 61, 100, LineStyle::Dotted, 1, Color::Black);
         c.DrawLine(61, 104, 10, 104, LineStyle::Dotted, 1, Color::Black);
         c.DrawLine(10, 108, 60, 108, LineStyle::Dotted, 3, Color::Black);
         c.DrawLine(70, 100, 70, 151, LineStyle::Dotted, 1, Color::Magenta);
         c.DrawLine(74, 150, 74, 100, LineStyle::Dotted, 1, Color::Magenta);
       }},
      {"boxes, wide outlines and one-pixel marks",
       [](Canvas& c) {
         c.DrawFilledBox(10, 200, 60, 240, 1, Color::Blue);
         c.DrawFilledBox(70, 200, 120, 240, 2, Color::Red);
         c.DrawFilledBox(130, 200, 180, 240, 3, Color::DarkGreen);
         c.DrawFilledBox(190, 200, 191, 201, 1, Color::Black);
         c.DrawFilledBox(200, 200, 203, 203, 2, Color::Black);
         c.SetBkColor(Color::Yellow);
         c.TextOut(300, 200, "under the box");
         c.DrawFilledBox(300, 195, 340, 230, 1, Color::Black);
       }},
      {"frames",
       [](Canvas& c) {
         c.DrawFrame(10, 300, 100, 350, 1, Color::Blue);
         c.DrawFrame(120, 300, 220, 380, 2, Color::Red);
         c.DrawFrame(240, 300, 340, 380, 3, Color::Violet);
       }},
      {"texts, opaque in their colours, cut to their count",
       [](Canvas& c) {
         c.TextOut(400, 10, "Tested Number:");
         c.SetTextColor(Color::Yellow);
         c.SetBkColor(Color::DarkBlue);
         c.TextOut(400, 30, "  7  13  42", 6);
         c.SetTextColor(Color::Red);
         c.TextOut(400, 50, "Data is INVALID and CAN'T be Saved");
         c.TextOut(400, 70, "", 3);
         c.TextOut(-20, 430, "at the edges");
       }},
      {"the flag bitmap", [](Canvas& c) { c.DrawBitmap(Bitmap{"MainBitmap654"}, 300, 150); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SamePixels(OnScreen(c.paint), ThroughPainter(c.paint), "numerant-vector.png"));
  }
}

// The vector canvas makes the same calls in the same order as the picture: whatever it draws
// over whatever, through a raster painter it gives the screen's pixels.
TEST(PainterCanvas, DrawsEveryPictureAsTheScreenDoes) {
  for (const Picture& picture : kPictures) {
    SCOPED_TRACE(picture.Name());
    const RecordingCanvas recording = Recorded(PaintOf(picture));
    bool oddSlanted = false;
    for (const RecordingCanvas::Call& line : recording.CallsOf(RecordingCanvas::Op::DrawLine))
      oddSlanted |= line.x1 != line.x2 && line.y1 != line.y2 && line.width % 2 != 0;
    // An odd pen's slanted line runs through the pixels' centres as a vector viewer sees it,
    // which QPainter's own pixels of the screen's line lie half a pixel away from.
    if (oddSlanted) continue;
    EXPECT_TRUE(SamePixels(OnScreen(PaintOf(picture)), ThroughPainter(PaintOf(picture)),
                           QString("numerant-vector-%1.png").arg(picture.Name().c_str())));
  }
}

// Each test gets a fixture object of its own, so folder_ is a new directory every time and is
// removed with its files afterwards. paint() likewise starts from a new input at each call.
class EveryPicture : public testing::TestWithParam<Picture> {
 protected:
  const Picture& picture() const { return GetParam(); }
  PicturePaint paint() const { return PaintOf(picture()); }
  QTemporaryDir folder_;
};

TEST_P(EveryPicture, PngAtScaleOneIsTheWindowsPixels) {
  const QByteArray png = PictureFileBytes(PictureFormat::Png, paint(), 1, kTitle);
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage decoded = QImage::fromData(png, "PNG");
  ASSERT_FALSE(decoded.isNull());
  EXPECT_TRUE(SamePixels(OnScreen(paint()), decoded,
                         QString("numerant-png-%1.png").arg(picture().Name().c_str())));
}

TEST_P(EveryPicture, PngAtScaleTwoIsTheRatioTwoReference) {
  const QString path = ReferencePath(picture().view, picture().PlayedGame(), 2);
  const QImage reference(path);
  ASSERT_FALSE(reference.isNull()) << path.toStdString();
  const QImage decoded = QImage::fromData(PictureFileBytes(PictureFormat::Png, paint(), 2, {}));
  EXPECT_TRUE(SamePixels(reference, decoded,
                         QString("numerant-png2-%1.png").arg(picture().Name().c_str())));
}

TEST_P(EveryPicture, SvgIsValidAndHoldsTheTextsAsTextInOrder) {
  const QByteArray bytes = PictureFileBytes(PictureFormat::Svg, paint(), 1, kTitle);
  ASSERT_FALSE(bytes.isEmpty());
  // With --noout xmllint prints nothing for a good file, so the check on its errors also fails on
  // a mere warning. Without the tool the whole test is skipped, including the checks that don't
  // need it.
  RUN_TOOL_OR_SKIP(lint, "xmllint", {"--noout", Saved(folder_, "picture.svg", bytes)});
  EXPECT_EQ(lint->errors, "");
  const Svg svg = ParseSvg(bytes);
  ASSERT_TRUE(svg.wellFormed);
  EXPECT_EQ(svg.title, kTitle);
  EXPECT_EQ(svg.viewBox, "0 0 640 440");
  // Compared text by text with blanks kept, which is stricter than the PDF test, where only the
  // words survive extraction.
  EXPECT_EQ(svg.texts, TextsOf(paint()));
  // Drawn as shapes and text: an image only where the picture copies a bitmap.
  EXPECT_EQ(svg.images,
            static_cast<int>(Recorded(paint()).CallsOf(RecordingCanvas::Op::DrawBitmap).size()));
}

TEST_P(EveryPicture, PdfIsOnePageOfThePicturesSizeWithItsTextsInOrder) {
  const QByteArray bytes = PictureFileBytes(PictureFormat::Pdf, paint(), 1, kTitle);
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  const QString path = Saved(folder_, "picture.pdf", bytes);
  RUN_TOOL_OR_SKIP(info, "pdfinfo", {path});
  EXPECT_EQ(InfoField(info->output, "Pages"), "1");
  // A point is 1/72 inch and a screen pixel 1/96, so 640 by 440 pixels become 640 * 72 / 96 = 480
  // by 330 points.
  EXPECT_EQ(InfoField(info->output, "Page size").substr(0, 14), "480 x 330 pts");
  EXPECT_EQ(InfoField(info->output, "Title"), kTitle.toStdString());
  // In the order of the page's drawings, as the picture wrote them.
  RUN_TOOL_OR_SKIP(text, "pdftotext", {"-raw", path, "-"});
  EXPECT_EQ(QString::fromStdString(text->output).simplified().toStdString(),
            Words(TextsOf(paint())));
}

INSTANTIATE_TEST_SUITE_P(Views, EveryPicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) {
                           return info.param.Name();
                         });

// The light grey rectangle of the picture on the white page, in pixels of the rendered page.
QRect PictureOnPage(const QImage& page) {
  // Starts as a null rectangle, which adds nothing to a union, and grows to enclose each pixel
  // that isn't pure white. Pixels at (3, 5) and (9, 7) give a rectangle 7 wide and 3 high; a blank
  // page leaves it null.
  QRect found;
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if ((page.pixel(x, y) | 0xff000000) != white) found |= QRect(x, y, 1, 1);
  return found;
}

TEST(PrintPicture, FitsThePictureToThePageCentredWithItsTexts) {
  const PicturePaint paint = PaintOf(PictureNamed("SkippingHabitTable"));
  // The picture is about 1.45 times as wide as it is high. Upright A4 is narrower than that in
  // proportion, so the width limits it; the strip is 3 to 1, so the height does.
  const struct {
    const char* name;
    QPageSize size;
  } pages[] = {
      {"A4, as wide as the page", QPageSize(QPageSize::A4)},
      {"a strip, as tall as the page", QPageSize(QSizeF(300, 100), QPageSize::Millimeter)},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(page.size);
    // The tools read the file while the printer still exists, so PrintPicture has to have finished
    // the document by the time it returns.
    ASSERT_TRUE(PrintPicture(printer, paint));

    RUN_TOOL_OR_SKIP(info, "pdfinfo", {path});
    EXPECT_EQ(InfoField(info->output, "Pages"), "1");
    RUN_TOOL_OR_SKIP(text, "pdftotext", {"-raw", path, "-"});
    EXPECT_EQ(QString::fromStdString(text->output).simplified().toStdString(),
              Words(TextsOf(paint)));
    // Two empty texts would also be equal, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_NE(text->output.find("Tested Number:"), std::string::npos);

    // Coarse enough to keep the pixel scan short: A4 is about 413 pixels wide. The tolerance of 2
    // pixels below is then about a millimetre on paper.
    constexpr int kDpi = 50;
    RUN_TOOL_OR_SKIP(
        render, "pdftoppm",
        {"-r", QString::number(kDpi), "-png", "-singlefile", path, folder.filePath("page")});
    // With -singlefile pdftoppm adds no page number to the name, so "page" becomes page.png.
    const QImage rendered(folder.filePath("page.png"));
    ASSERT_FALSE(rendered.isNull());
    // Taken at the resolution of the rendering and measured from the page's corner, margins
    // included, so it can be compared with the found rectangle directly.
    const QRectF printable = printer.pageLayout().paintRectPixels(kDpi);
    // The smaller ratio keeps the proportions and fits both ways. A printable area of 400 by 570
    // gives min(0.625, 1.295) = 0.625, hence a picture of 400 by 275.
    const qreal scale = std::min(printable.width() / 640, printable.height() / 440);
    const QRect picture = PictureOnPage(rendered);
    EXPECT_NEAR(picture.width(), 640 * scale, 2);
    EXPECT_NEAR(picture.height(), 440 * scale, 2);
    EXPECT_NEAR(picture.center().x(), printable.center().x(), 2);
    EXPECT_NEAR(picture.center().y(), printable.center().y(), 2);
  }
}

TEST(PrintPicture, SaysSoWhenThePrinterCannotBegin) {
  QTemporaryDir folder;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The parent folder doesn't exist and Qt doesn't create it, so the output file can't be opened
  // and painting can't begin.
  printer.setOutputFileName(folder.filePath("no such folder/printed.pdf"));
  EXPECT_FALSE(PrintPicture(printer, PaintOf(PictureNamed("TrendGraph"))));
}

}  // namespace
}  // namespace numerant
