// The pictures of whether the draws are fair, painted from each game's built-in draws on a fresh
// light grey surface, must match their reference images in tests/references pixel for pixel, at
// one and at two device pixels per drawing-area pixel. With NUMERANT_WRITE_PICTURES=1 in the
// environment the test writes the reference images instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <ostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/Fairness.h"
#include "history/Game.h"
#include "history/NumberTexts.h"
#include "pictures/FairnessPictures.h"
#include "support/PictureComparison.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using picture_comparison::FileName;
using picture_comparison::FreshSurface;
using picture_comparison::ReferencePath;
using picture_comparison::SamePixels;
using picture_comparison::WritingReferences;

enum class Chart { Counts, Skips };

struct FairnessPicture {
  const char* name;  // with the game's id, the reference image's file name
  Chart chart;
  const Game* game;
};

// Both charts of every game.
std::vector<FairnessPicture> FairnessPictures() {
  std::vector<FairnessPicture> pictures;
  for (const Game& game : Games()) {
    pictures.push_back({"FairnessCounts", Chart::Counts, &game});
    pictures.push_back({"FairnessSkips", Chart::Skips, &game});
  }
  return pictures;
}

// "Saturday November 14, 1992 to Wednesday January 29, 1997: 440 draws"
std::string RangeText(const Game& game, int draws) {
  return PlainDrawDateText(game, 0) + " to " + PlainDrawDateText(game, draws - 1) + ": " +
         Thousands(draws) + " draws";
}

QImage Painted(const FairnessPicture& picture, int ratio) {
  const Game& game = *picture.game;
  const DrawStore store(game);
  const std::span<const DrawRecord> draws = store.DrawArchive();
  const std::string range = RangeText(game, static_cast<int>(draws.size()));
  QImage surface = FreshSurface(ratio);
  {
    SurfaceCanvas canvas(surface);
    if (picture.chart == Chart::Counts)
      PaintNumberCounts(canvas, TestCounts(game.highest, draws), "Each Number's Count", range);
    else
      PaintSkips(canvas, TestSkips(game.highest, draws), "Skips Against the Geometric Law", range);
  }
  return surface;
}

// Names the picture in the test's output instead of dumping its bytes.
void PrintTo(const FairnessPicture& picture, std::ostream* out) {
  *out << PictureTestName(picture.name, *picture.game);
}

class FairnessPictureReference : public testing::TestWithParam<std::tuple<FairnessPicture, int>> {
 protected:
  const FairnessPicture& picture() const { return std::get<0>(GetParam()); }
  int ratio() const { return std::get<1>(GetParam()); }
};

TEST_P(FairnessPictureReference, PaintsTheReferencePixels) {
  const QImage painted = Painted(picture(), ratio());
  const QString path = ReferencePath(picture().name, *picture().game, ratio());
  if (WritingReferences()) {
    ASSERT_TRUE(painted.save(path)) << "could not write " << path.toStdString();
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  const QImage reference(path);
  ASSERT_FALSE(reference.isNull())
      << "no reference image " << path.toStdString() << "; NUMERANT_WRITE_PICTURES=1 writes it";
  EXPECT_TRUE(SamePixels(reference, painted,
                         "numerant-painted-" + FileName(picture().name, *picture().game, ratio())));
}

INSTANTIATE_TEST_SUITE_P(
    Every, FairnessPictureReference,
    testing::Combine(testing::ValuesIn(FairnessPictures()), testing::Values(1, 2)),
    [](const testing::TestParamInfo<FairnessPictureReference::ParamType>& info) {
      const FairnessPicture& picture = std::get<0>(info.param);
      return PictureTestName(picture.name, *picture.game) +
             (std::get<1>(info.param) == 1 ? "" : "At2x");
    });

}  // namespace
}  // namespace numerant
