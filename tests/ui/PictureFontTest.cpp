// The canvas copies a text's stamp instead of drawing it with QPainter: the pixels must be
// QPainter's own for every character, every kerned pair, at the surface's edges, through a clip
// region, in any colours, whether the stamp is new or was taken before, and at one and at two
// device pixels per drawing-area pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <string>
#include <vector>

#include "ui/PictureFont.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

struct Text {
  int x, y;
  std::string characters;
  Color textColor = Color::Black;
  Color bkColor = Color::LightGrey;
};

QImage FreshSurface(int ratio) {
  QImage surface(640 * ratio, 440 * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(QColorOf(Color::LightGrey));
  return surface;
}

// What QPainter draws for the texts, written the one way picture text is written.
QImage DrawnByQPainter(const std::vector<Text>& texts, int ratio, const QRegion& clip = QRegion()) {
  QImage surface = FreshSurface(ratio);
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(PictureFont::Font());
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  const QFontMetrics metrics(PictureFont::Font(), &surface);
  for (const Text& text : texts) {
    const QString characters = QString::fromLatin1(text.characters);
    PictureFont::Write(painter, metrics, text.x, text.y, characters,
                       metrics.horizontalAdvance(characters), QColorOf(text.textColor),
                       QColorOf(text.bkColor));
  }
  return surface;
}

QImage WrittenByCanvas(const std::vector<Text>& texts, PictureFont& font, int ratio,
                       const QRegion& clip = QRegion()) {
  QImage surface = FreshSurface(ratio);
  SurfaceCanvas canvas(surface, clip, &font);
  for (const Text& text : texts) {
    canvas.SetTextColor(text.textColor);
    canvas.SetBkColor(text.bkColor);
    canvas.TextOut(text.x, text.y, text.characters);
  }
  return surface;
}

// Every character of Latin-1 that has a glyph.
std::vector<std::string> PrintableCharacters() {
  std::vector<std::string> characters;
  for (int c = 0x20; c <= 0xff; ++c)
    if (c < 0x7f || c >= 0xa0) characters.emplace_back(1, static_cast<char>(c));
  return characters;
}

class TextStamps : public testing::TestWithParam<int> {
 protected:
  int ratio() const { return GetParam(); }
};

TEST_P(TextStamps, EveryCharacterIsStampedExactly) {
  PictureFont font;
  font.UseRatio(ratio());
  for (const std::string& character : PrintableCharacters())
    EXPECT_TRUE(font.StampOf(character).exact) << "character " << int(uint8_t(character[0]));
}

TEST_P(TextStamps, EveryCharacterLooksAsQPainterDrawsIt) {
  std::vector<Text> texts;
  int n = 0;
  for (const std::string& character : PrintableCharacters()) {
    texts.push_back({20 + 20 * (n % 30), 20 + 20 * (n / 30), character, Color::Blue});
    ++n;
  }
  PictureFont font;
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio()), DrawnByQPainter(texts, ratio()));
}

// Pairs that the font kerns or joins, whose glyphs do not stand where single characters would.
TEST_P(TextStamps, KernedTextsLookAsQPainterDrawsThem) {
  const std::vector<Text> texts = {
      {10, 10, "AVAWAYAT LTLYP.F,r.y.Te To Ty Vo Wa Yo"},
      {10, 40, "fi fl ffi office flow \xc0V \xc4Y L\xb4"},
      {10, 70, "Data is INVALID and CAN'T be Saved", Color::Red, Color::Yellow},
      {10, 100, "  Draws since November 14, 1992", Color::Blue},
      {10, 130, "<-Two Years Back {12.00%} Reg.Factor= -0.52", Color::DarkBlue},
  };
  PictureFont font;
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio()), DrawnByQPainter(texts, ratio()));
}

// Cells and glyphs that reach past the surface are cut off there, as QPainter cuts them.
TEST_P(TextStamps, TextsAtTheSurfaceEdgesAreCutOffAsQPainterCutsThem) {
  const std::vector<Text> texts = {
      {-5, -4, "Wyg", Color::Red},     {630, 100, "Mg", Color::Red},
      {300, 432, "gjpq", Color::Red},  {-40, 200, "Past 6 Weeks", Color::Red},
      {620, 430, "WW", Color::Red},    {700, 500, "off", Color::Red},
      {-200, -200, "off", Color::Red},
  };
  PictureFont font;
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio()), DrawnByQPainter(texts, ratio()));
}

TEST_P(TextStamps, TextsThroughAClipRegionLookAsQPainterClipsThem) {
  const QRegion clip = QRegion(QRect(QPoint(3, 3), QPoint(636, 393)))
                           .subtracted(QRect(50, 50, 7, 5))
                           .united(QRect(0, 400, 13, 40));
  std::vector<Text> texts;
  for (int k = 0; k < 40; ++k)
    texts.push_back({45 + (k % 8) * 3 - 12 * (k / 20), 45 + (k / 8) * 3, "Wg8", Color::Magenta});
  texts.push_back({-3, 390, "Tested Number:", Color::Yellow});
  texts.push_back({630, 0, "AB", Color::Yellow});
  PictureFont font;
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio(), clip), DrawnByQPainter(texts, ratio(), clip));
}

// A stamp keeps no colour: a text stamped in one pair of colours is right in any other, and a
// canvas on a window's font, which has stamped everything before, writes what a new one does.
TEST_P(TextStamps, AStampTakenBeforeWritesTheSamePixelsInAnyColours) {
  const std::vector<Text> first = {{10, 10, "Past 2 Years", Color::Blue, Color::Red},
                                   {10, 30, " 7", Color::Yellow, Color::Black}};
  const std::vector<Text> again = {{10, 10, "Past 2 Years", Color::Yellow, Color::LightGrey},
                                   {300, 200, " 7", Color::DarkRed, Color::Cyan},
                                   {10, 30, "Past 2 Years", Color::LightGrey, Color::LightGrey}};
  PictureFont windowFont;
  WrittenByCanvas(first, windowFont, ratio());
  PictureFont newFont;
  EXPECT_EQ(WrittenByCanvas(again, windowFont, ratio()), WrittenByCanvas(again, newFont, ratio()));
  EXPECT_EQ(WrittenByCanvas(again, windowFont, ratio()), DrawnByQPainter(again, ratio()));
}

// However many different texts a window writes, the font keeps a bounded number of stamps and
// still writes each text right, before and after it lets the old ones go.
TEST_P(TextStamps, ManyDifferentTextsStayRight) {
  std::vector<Text> texts;
  for (int k = 0; k < 6000; ++k)
    texts.push_back({(k % 90) * 7, (k / 90 % 30) * 14, FormatNumber(k, 4), Color::Purple});
  PictureFont font;
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio()), DrawnByQPainter(texts, ratio()));
  EXPECT_EQ(WrittenByCanvas(texts, font, ratio()), DrawnByQPainter(texts, ratio()));
}

INSTANTIATE_TEST_SUITE_P(AtRatio, TextStamps, testing::Values(1, 2));

}  // namespace
}  // namespace numerant
