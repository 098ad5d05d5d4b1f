// The main window's flag picture and the application icon, as the program reads them from its
// compiled-in images: their size, their colours and the layout that makes them recognisable.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "history/Game.h"
#include "pictures/MainPicture.h"
#include "ui/BuiltInImages.h"
#include "ui/SurfaceCanvas.h"

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kDarkRed = 0xff7f0000;
constexpr QRgb kDarkBlue = 0xff00007f;  // the flag's blue

// The flag: a one-pixel black outline around a blue band (x 1 to 98) at the left, and to its
// right a white band (y 1 to 87) over a red band (y 88 to 174), both x 99 to 294. The star is
// centred on the blue band at (50, 88), its points on a circle of radius 38, one point up.
constexpr int kBandLeft = 1;
constexpr int kBandRight = 98;
constexpr int kStripesLeft = 99;
constexpr int kStripesRight = 294;
constexpr int kUpperTop = 1;
constexpr int kUpperBottom = 87;
constexpr int kLowerTop = 88;
constexpr int kLowerBottom = 174;
constexpr double kStarX = 50.0;
constexpr double kStarY = 88.0;
constexpr double kStarRadius = 38.0;
constexpr double kStarInnerRadius = kStarRadius * 0.38196601125;  // sin 18 deg / sin 126 deg
// The words are centred in the stripes, inside x 107 to 286.
constexpr int kTextLeft = 107;
constexpr int kTextRight = 286;

QImage argb(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::set<QRgb> colours(const QImage& image) {
  std::set<QRgb> found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y));
  return found;
}

// The pixel under the point at distance d from the star's centre, in the direction that is
// angle degrees clockwise from straight up.
QRgb starPixel(const QImage& flag, double angleDegrees, double d) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  const int x = static_cast<int>(std::floor(kStarX + d * std::sin(a)));
  const int y = static_cast<int>(std::floor(kStarY - d * std::cos(a)));
  return flag.pixel(x, y);
}

struct Region {
  int left, top, right, bottom;  // inclusive
};

// The share of the region's pixels that have the colour.
double share(const QImage& image, const Region& r, QRgb colour) {
  int hits = 0;
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) hits += image.pixel(x, y) == colour ? 1 : 0;
  return double(hits) / ((r.right - r.left + 1) * (r.bottom - r.top + 1));
}

void expectOnly(const QImage& image, const Region& r, const std::set<QRgb>& allowed) {
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x)
      ASSERT_TRUE(allowed.count(image.pixel(x, y)))
          << "(" << x << "," << y << ") has " << std::hex << image.pixel(x, y);
}

class MainBitmapTest : public testing::Test {
 protected:
  void SetUp() override {
    flag = argb(numerant::FlagImage(numerant::Bitmap{"MainBitmap"}));
    ASSERT_FALSE(flag.isNull()) << "no flag";
  }
  QImage flag;
};

TEST_F(MainBitmapTest, Is296By176WithAtMost16OpaqueColours) {
  EXPECT_EQ(flag.size(), QSize(296, 176));
  const std::set<QRgb> used = colours(flag);
  EXPECT_LE(used.size(), 16u);
  for (QRgb c : used) EXPECT_EQ(qAlpha(c), 255) << std::hex << c;
  // The file keeps its small palette: Qt reads it as an indexed image.
  const QImage raw = numerant::FlagImage(numerant::Bitmap{"MainBitmap"});
  EXPECT_EQ(raw.format(), QImage::Format_Indexed8);
  EXPECT_LE(raw.colorCount(), 16);
}

TEST_F(MainBitmapTest, HasAOnePixelBlackOutline) {
  for (int x = 0; x < 296; ++x) {
    EXPECT_EQ(flag.pixel(x, 0), kBlack) << x;
    EXPECT_EQ(flag.pixel(x, 175), kBlack) << x;
  }
  for (int y = 0; y < 176; ++y) {
    EXPECT_EQ(flag.pixel(0, y), kBlack) << y;
    EXPECT_EQ(flag.pixel(295, y), kBlack) << y;
  }
  // Just inside the outline the flag's own colours begin.
  EXPECT_EQ(flag.pixel(1, 1), kDarkBlue);
  EXPECT_EQ(flag.pixel(294, 1), kWhite);
  EXPECT_EQ(flag.pixel(294, 174), kRed);
}

TEST_F(MainBitmapTest, LeftBandIsBlueAroundTheStar) {
  struct Point {
    int x, y;
  };
  // Its corners, its middle above and below the star, and beside the star's side points.
  const Point points[] = {{kBandLeft, kUpperTop},
                          {kBandRight, kUpperTop},
                          {kBandLeft, kLowerBottom},
                          {kBandRight, kLowerBottom},
                          {50, 20},
                          {50, 160},
                          {kBandLeft + 4, 88},
                          {kBandRight - 4, 88},
                          {kBandRight, kUpperBottom},
                          {kBandRight, kLowerTop}};
  for (const Point& p : points) EXPECT_EQ(flag.pixel(p.x, p.y), kDarkBlue) << p.x << "," << p.y;
  // The band is blue and white only, and far more blue than white.
  expectOnly(flag, {kBandLeft, kUpperTop, kBandRight, kLowerBottom}, {kDarkBlue, kWhite});
  EXPECT_GT(share(flag, {kBandLeft, kUpperTop, kBandRight, kLowerBottom}, kDarkBlue), 0.8);
}

TEST_F(MainBitmapTest, StarHasFivePointsAndFiveNotches) {
  EXPECT_EQ(flag.pixel(50, 88), kWhite) << "centre";
  EXPECT_EQ(flag.pixel(49, 87), kWhite) << "centre";
  for (int k = 0; k < 5; ++k) {
    const double point = 72.0 * k;  // 0 is the point straight up
    const double notch = point + 36.0;
    // Near each point the star is white, just beyond it the band is blue.
    EXPECT_EQ(starPixel(flag, point, 0.75 * kStarRadius), kWhite) << "point " << k;
    EXPECT_EQ(starPixel(flag, point, 1.1 * kStarRadius), kDarkBlue) << "beyond point " << k;
    // Between two points the star ends at the inner radius.
    EXPECT_EQ(starPixel(flag, notch, 0.7 * kStarInnerRadius), kWhite) << "notch " << k;
    EXPECT_EQ(starPixel(flag, notch, 0.8 * kStarRadius), kDarkBlue) << "notch " << k;
  }
}

TEST_F(MainBitmapTest, StarIsSymmetricAboutTheMiddleOfTheBand) {
  for (int y = kUpperTop; y <= kLowerBottom; ++y)
    for (int x = kBandLeft; x <= kBandRight; ++x)
      ASSERT_EQ(flag.pixel(x, y), flag.pixel(kBandLeft + kBandRight - x, y)) << x << "," << y;
}

// A stripe: its colour, the colour of its word, and the rows the word leaves free above and below.
struct Stripe {
  const char* name;
  int top, bottom;
  QRgb ground, letters;
};

void PrintTo(const Stripe& s, std::ostream* os) {
  *os << s.name << " stripe";
}

class StripeTest : public MainBitmapTest, public testing::WithParamInterface<Stripe> {};

TEST_P(StripeTest, IsMostlyItsColourWithItsWordAcrossIt) {
  const Stripe s = GetParam();
  const Region whole{kStripesLeft, s.top, kStripesRight, s.bottom};
  // Ground, letters and the letters' dark red shadow, nothing else.
  expectOnly(flag, whole, {s.ground, s.letters, kDarkRed});
  EXPECT_GT(share(flag, whole, s.ground), 0.6);
  // A margin of ground all round the word.
  const Region margins[] = {{kStripesLeft, s.top, kStripesRight, s.top + 5},
                            {kStripesLeft, s.bottom - 5, kStripesRight, s.bottom},
                            {kStripesLeft, s.top, kTextLeft - 1, s.bottom},
                            {kTextRight + 1, s.top, kStripesRight, s.bottom}};
  for (const Region& m : margins)
    EXPECT_EQ(share(flag, m, s.ground), 1.0) << m.left << "," << m.top;
  // The word is large: a good part of the text area is letters, and they run across the whole of
  // it, from its first fifth to its last.
  const Region text{kTextLeft, s.top + 6, kTextRight, s.bottom - 6};
  const double letters = share(flag, text, s.letters);
  EXPECT_GT(letters, 0.12);
  EXPECT_LT(letters, 0.6);
  const int fifth = (kTextRight - kTextLeft + 1) / 5;
  for (int i = 0; i < 5; ++i) {
    const Region slice{kTextLeft + i * fifth, text.top, kTextLeft + (i + 1) * fifth - 1,
                       text.bottom};
    EXPECT_GT(share(flag, slice, s.letters), 0.05) << "fifth " << i;
  }
  // The letters are at least a third of the stripe tall: some rows a third of the stripe apart
  // both hold letter pixels.
  const int third = (s.bottom - s.top + 1) / 3;
  const Region rowsAbove{kTextLeft, s.top + third, kTextRight, s.top + third};
  const Region rowsBelow{kTextLeft, s.bottom - third, kTextRight, s.bottom - third};
  EXPECT_GT(share(flag, rowsAbove, s.letters), 0.0);
  EXPECT_GT(share(flag, rowsBelow, s.letters), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Bands, StripeTest,
                         testing::Values(Stripe{"Texas", kUpperTop, kUpperBottom, kWhite, kRed},
                                         Stripe{"Lotto", kLowerTop, kLowerBottom, kRed, kWhite}),
                         [](const testing::TestParamInfo<Stripe>& info) {
                           return std::string(info.param.name);
                         });

// The icon: the flag as a ball, a disc of diameter about 31 centred in the 32 x 32 square with a
// black rim and transparent corners. The blue part covers x up to 13, the white part lies above
// y 16 and the red part below; the star is centred on (7.5, 15.5).
// Every game's row names a flag that is built in, each game a flag of its own, and the canvas
// draws each name's own pixels.
TEST(GameFlags, EveryGameNamesABuiltInFlagOfItsOwn) {
  std::vector<QImage> seen;
  for (const numerant::Game& game : numerant::Games()) {
    SCOPED_TRACE(std::string(game.id));
    const QImage flag = numerant::FlagImage(numerant::FlagOfGame(game));
    ASSERT_FALSE(flag.isNull()) << "no built-in flag " << game.flag;
    EXPECT_EQ(flag.size(), QSize(296, 176));
    EXPECT_EQ(argb(numerant::BitmapImage(numerant::FlagOfGame(game))), argb(flag));
    for (const QImage& other : seen) EXPECT_NE(argb(flag), argb(other));
    seen.push_back(flag);
  }
  EXPECT_GE(seen.size(), 2u);
}

TEST(GameFlags, ANameOfNoFlagHasNoImage) {
  for (const char* name : {"", "NoSuchFlag", "mainbitmap", "MainBitmap "}) {
    EXPECT_TRUE(numerant::FlagImage(numerant::Bitmap{name}).isNull()) << '"' << name << '"';
    EXPECT_TRUE(numerant::BitmapImage(numerant::Bitmap{name}).isNull()) << '"' << name << '"';
  }
}

class AppIconTest : public testing::Test {
 protected:
  void SetUp() override {
    icon = argb(numerant::ApplicationIconImage());
    ASSERT_FALSE(icon.isNull()) << "no icon";
  }
  QImage icon;
};

TEST_F(AppIconTest, Is32By32WithAtMost16Colours) {
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_LE(colours(icon).size(), 16u);
  const QIcon appIcon = numerant::ApplicationIcon();
  EXPECT_EQ(appIcon.actualSize(QSize(32, 32)), QSize(32, 32));
}

TEST_F(AppIconTest, IsARoundBallWithTransparentCorners) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double r = std::hypot(x + 0.5 - 16.0, y + 0.5 - 16.0);
      if (r > 16.0) {
        EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
      } else if (r < 14.0) {
        EXPECT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << "," << y;
      }
      // The outline is the same in all four quarters.
      EXPECT_EQ(qAlpha(icon.pixel(x, y)), qAlpha(icon.pixel(31 - x, y))) << x << "," << y;
      EXPECT_EQ(qAlpha(icon.pixel(x, y)), qAlpha(icon.pixel(x, 31 - y))) << x << "," << y;
    }
  }
  // The first and last opaque pixel of every row is the black rim.
  for (int y = 0; y < 32; ++y) {
    int first = 0;
    while (first < 32 && qAlpha(icon.pixel(first, y)) == 0) ++first;
    ASSERT_LT(first, 32) << "row " << y;
    EXPECT_EQ(icon.pixel(first, y), kBlack) << "row " << y;
    EXPECT_EQ(icon.pixel(31 - first, y), kBlack) << "row " << y;
  }
}

TEST_F(AppIconTest, ShowsTheFlagWithItsStar) {
  struct Case {
    int x, y;
    QRgb colour;
    const char* what;
  };
  const Case cases[] = {
      {7, 15, kWhite, "star centre"},         {7, 10, kWhite, "star's upper point"},
      {7, 4, kDarkBlue, "above star"},        {7, 26, kDarkBlue, "below star"},
      {7, 18, kDarkBlue, "lower notch"},      {3, 14, kWhite, "star's left point"},
      {11, 14, kWhite, "star's right point"}, {20, 6, kWhite, "white stripe"},
      {24, 12, kWhite, "white stripe"},       {20, 20, kRed, "red stripe"},
      {16, 26, kRed, "red stripe"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(icon.pixel(c.x, c.y), c.colour) << c.what << " (" << c.x << "," << c.y << ")";
}

}  // namespace
