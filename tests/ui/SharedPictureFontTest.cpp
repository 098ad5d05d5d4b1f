// One picture font serves every window of the run, on screens of different densities, and the
// pictures saved at other scales: it keeps the stamps of each ratio it has served, and each
// surface gets the glyphs of its own ratio, exactly as QPainter draws them there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "ui/PictureFont.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

const std::vector<std::string> kTexts = {"Tested Number:", "  Draws since", "Wy 13 gj",
                                         "Reg.Factor= -0.52"};

QImage Fresh(int ratio) {
  QImage surface(320 * ratio, 120 * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  return surface;
}

QImage DrawnByQPainter(int ratio) {
  QImage surface = Fresh(ratio);
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(PictureFont::Font());
  const QFontMetrics metrics(PictureFont::Font(), &surface);
  int y = 5;
  for (const std::string& text : kTexts) {
    const QString characters = QString::fromLatin1(text);
    PictureFont::Write(painter, metrics, 7, y, characters, metrics.horizontalAdvance(characters),
                       QColorOf(Color::Blue), QColorOf(Color::Yellow));
    y += 20;
  }
  return surface;
}

QImage WrittenWith(PictureFont& font, int ratio) {
  QImage surface = Fresh(ratio);
  SurfaceCanvas canvas(surface, QRegion(), &font);
  canvas.SetTextColor(Color::Blue);
  canvas.SetBkColor(Color::Yellow);
  int y = 5;
  for (const std::string& text : kTexts) {
    canvas.TextOut(7, y, text);
    y += 20;
  }
  return surface;
}

TEST(SharedPictureFont, WindowsOfDifferentRatiosInTurnGetTheirOwnGlyphsAndKeepTheirStamps) {
  PictureFont font;
  std::vector<bool> served(5, false);
  for (int ratio : {1, 2, 1, 3, 2, 4, 1, 3}) {
    // Before the window writes: a ratio served before has its stamps still.
    font.UseRatio(ratio);
    EXPECT_EQ(font.StampCount(), served[ratio] ? kTexts.size() : 0u) << "at ratio " << ratio;
    EXPECT_EQ(WrittenWith(font, ratio), DrawnByQPainter(ratio)) << "at ratio " << ratio;
    served[ratio] = true;
  }
}

TEST(SharedPictureFont, TheRatioServedLongestAgoGoesBeyondTheMost) {
  PictureFont font;
  for (int ratio = 1; ratio <= static_cast<int>(PictureFont::kMostRatios) + 1; ++ratio)
    WrittenWith(font, ratio);
  font.UseRatio(2);
  EXPECT_EQ(font.StampCount(), kTexts.size());
  font.UseRatio(1);
  EXPECT_EQ(font.StampCount(), 0u);
  EXPECT_EQ(WrittenWith(font, 1), DrawnByQPainter(1));
}

}  // namespace
}  // namespace numerant
