// Run: cmake --build build --target make_images && build/make_images
//
// Draws the main window's picture (a flag, 296 x 176, one for each game of Games(), the game's
// name on it) and the application icon (32 x 32) with anti-aliasing off, maps every pixel onto one
// 16-colour table and writes each as an XPM file into resources/ (or the folder given as first
// argument; run it from the repository root): a game's flag as <flag>.xpm, by the name its row
// gives it. With a second folder it also writes PNG previews there, each flag at 2x as
// <flag>.png and the icon at 4x.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <numbers>
#include <string_view>

#include "history/Game.h"

namespace {

// The fifteen named colours of the program's pictures, plus white: 16 colours in all.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kGrey = qRgb(127, 127, 127);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kDarkRed = qRgb(127, 0, 0);
constexpr QRgb kOrange = qRgb(255, 127, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kDarkGreen = qRgb(0, 127, 0);
constexpr QRgb kCyan = qRgb(0, 255, 255);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kDarkBlue = qRgb(0, 0, 127);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kPurple = qRgb(127, 0, 127);
constexpr QRgb kViolet = qRgb(127, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

QList<QRgb> palette() {
  return {kBlack, kLightGrey, kGrey,     kRed,    kDarkRed, kOrange, kGreen,  kDarkGreen,
          kCyan,  kBlue,      kDarkBlue, kYellow, kMagenta, kPurple, kViolet, kWhite};
}

// Paints a five-pointed star with one point straight up, centred on (cx, cy) with its points on
// a circle of radius outer. A pixel belongs to it when its centre does, so a star centred on a
// pixel boundary is exactly symmetric.
void paintStar(QImage& image, double cx, double cy, double outer, QRgb colour) {
  const double inner =
      outer * std::sin(std::numbers::pi / 10) / std::sin(7 * std::numbers::pi / 10);
  QPolygonF points;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    points << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  const QRect box = points.boundingRect().toAlignedRect() & image.rect();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      // The mirror image of the pixel is tested as well, so rounding cannot break the symmetry.
      const QPointF p(x + 0.5, y + 0.5);
      const QPointF mirror(2 * cx - p.x(), p.y());
      if (points.containsPoint(p, Qt::OddEvenFill) || points.containsPoint(mirror, Qt::OddEvenFill))
        image.setPixel(x, y, colour);
    }
  }
}

// A bold face at the given stretch, drawn without anti-aliasing so glyphs are solid pixels.
QFont boldFont(const QString& family, int stretch) {
  QFont font(family);
  font.setBold(true);
  font.setStretch(stretch);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The font at the largest pixel size at which the ink of text fits into width x height.
// The search stops at four times the height, long after any real text has outgrown the box.
QFont fitted(QFont font, const QString& text, int width, int height) {
  int size = 8;
  for (; size < 4 * height; ++size) {
    font.setPixelSize(size + 1);
    const QRect ink = QFontMetrics(font).tightBoundingRect(text);
    if (ink.width() > width || ink.height() > height) break;
  }
  font.setPixelSize(size);
  return font;
}

// Writes text as large as fits with its ink centred in box, over a one-pixel shadow to the lower
// right that gives the letters some depth.
void centredText(QPainter& painter, const QRect& box, const QFont& face, const QString& text,
                 QRgb colour, QRgb shadow) {
  const QFont font = fitted(face, text, box.width() - 1, box.height() - 1);
  const QRect ink = QFontMetrics(font).tightBoundingRect(text);
  const int x = box.left() + (box.width() - 1 - ink.width()) / 2 - ink.left();
  const int y = box.top() + (box.height() - 1 - ink.height()) / 2 - ink.top();
  painter.setFont(font);
  painter.setPen(QColor(shadow));
  painter.drawText(x + 1, y + 1, text);
  painter.setPen(QColor(colour));
  painter.drawText(x, y, text);
}

void fill(QPainter& painter, const QRect& rect, QRgb colour) {
  painter.fillRect(rect, QColor(colour));
}

QImage flag(const QString& family, const QString& gameText) {
  QImage image(296, 176, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  fill(painter, image.rect(), kBlack);             // the one-pixel outline
  fill(painter, QRect(1, 1, 98, 174), kDarkBlue);  // the band at the hoist
  fill(painter, QRect(99, 1, 196, 87), kWhite);    // upper band
  fill(painter, QRect(99, 88, 196, 87), kRed);     // lower band
  centredText(painter, QRect(107, 8, 180, 73), boldFont(family, QFont::Unstretched), "Texas", kRed,
              kDarkRed);
  centredText(painter, QRect(107, 96, 180, 71), boldFont(family, QFont::Condensed), gameText,
              kWhite, kDarkRed);
  painter.end();
  paintStar(image, 50.0, 88.0, 38.0, kWhite);
  return image;
}

// The icon is the flag as a lottery ball: a disc cut from the flag's colours, shaded darker towards
// its lower right rim so that it looks round, with a black rim. Drawn pixel by pixel (tested at
// pixel centres) so that the disc is symmetric.
QImage icon() {
  constexpr double kCentre = 16.0;
  constexpr double kRadius = 15.6;
  constexpr int kBandRight = 13;  // the blue band covers x 0 to 13
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(kTransparent);
  const auto inside = [&](int x, int y) {
    return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) <= kRadius;
  };
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (!inside(x, y)) continue;
      const bool rim =
          !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      // Distance from a light above and to the left of the centre.
      const bool shaded = std::hypot(x + 0.5 - 11.0, y + 0.5 - 11.0) > 17.5;
      QRgb colour = x <= kBandRight ? kDarkBlue : y < 16 ? kWhite : kRed;
      if (shaded) colour = colour == kWhite ? kLightGrey : colour == kRed ? kDarkRed : colour;
      image.setPixel(x, y, rim ? kBlack : colour);
    }
  }
  paintStar(image, 7.5, 15.5, 6.2, kWhite);
  return image;
}

// Every pixel becomes the nearest colour of the table; pixels with no alpha stay transparent.
QImage indexed(const QImage& image, bool withTransparency) {
  QList<QRgb> table = palette();
  if (withTransparency) table << kTransparent;
  return image.convertToFormat(QImage::Format_ARGB32)
      .convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  QTextStream(stderr) << "cannot write " << path << "\n";
  return false;
}

// Qt's XPM writer works from 32-bit pixels (an indexed image would lose its transparent entry)
// and calls the array "dummy"; the array is renamed after the picture.
bool saveXpm(const QImage& image, const QString& folder, const QString& name) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "XPM")) return false;
  QByteArray text = buffer.data();
  text.replace("static char *dummy[]", "static const char *const " + name.toLatin1() + "[]");
  return writeFile(folder + "/" + name + ".xpm", text);
}

// A preview enlarged by a whole factor, each pixel a square block.
bool savePreview(const QImage& image, int factor, const QString& path) {
  if (image.scaled(image.size() * factor).save(path, "PNG")) return true;
  QTextStream(stderr) << "cannot write " << path << "\n";
  return false;
}

QString text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a game's flag says: the quoted part of its name ("Lotto 6/50" of "Texas 'Lotto 6/50'"),
// else the whole name.
QString flagText(std::string_view name) {
  const std::size_t open = name.find('\'');
  const std::size_t close = open == std::string_view::npos ? open : name.find('\'', open + 1);
  if (close == std::string_view::npos) return text(name);
  return text(name.substr(open + 1, close - open - 1));
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts and images need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc > 3) {
    QTextStream(stderr) << "usage: make_images [OUTPUT-DIR [PREVIEW-DIR]]\n";
    return 2;
  }
  // Both faces are loaded from their files so the lettering does not depend on the font setup.
  QString family;
  for (const char* file : {"DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"}) {
    const int id =
        QFontDatabase::addApplicationFont(QString("/usr/share/fonts/truetype/dejavu/") + file);
    if (id < 0) {
      QTextStream(stderr) << file << " is not installed (fonts-dejavu-core)\n";
      return 1;
    }
    family = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("resources");
  const QString preview = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  // One flag per game, the game's name on its lower band.
  bool ok = true;
  for (const numerant::Game& game : numerant::Games()) {
    const QString name = text(game.flag);
    const QImage bitmap = indexed(flag(family, flagText(game.name)), false);
    ok = ok && saveXpm(bitmap, out, name) &&
         (preview.isEmpty() || savePreview(bitmap, 2, preview + "/" + name + ".png"));
  }
  const QImage appIcon = indexed(icon(), true);
  ok = ok && saveXpm(appIcon, out, "AppIcon") &&
       (preview.isEmpty() || savePreview(appIcon, 4, preview + "/icon.png"));
  return ok ? 0 : 1;
}
