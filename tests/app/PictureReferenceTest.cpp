// Every picture of the table of views, painted on a fresh light grey surface, must match its
// reference image in tests/references pixel for pixel, at one and at two device pixels per
// drawing-area pixel. With NUMERANT_WRITE_PICTURES=1 in the environment the test writes the
// reference images instead of comparing (see tests/references/README.md).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegion>
#include <QString>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "app/ViewTable.h"
#include "pictures/CommandIds.h"
#include "support/PictureComparison.h"
#include "support/ViewPictures.h"
#include "support/WindowFixture.h"
#include "ui/DrawingArea.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

using picture_comparison::FileName;
using picture_comparison::FreshSurface;
using picture_comparison::ReferencePath;
using picture_comparison::SamePixels;
using picture_comparison::WritingReferences;

QImage Painted(const Picture& picture, int ratio, const QRegion& clip = QRegion()) {
  PictureInput input = picture.Input();
  QImage surface = FreshSurface(ratio);
  {
    SurfaceCanvas canvas(surface, clip);
    picture.paint(canvas, input);
  }
  return surface;
}

QString FileName(const Picture& picture, int ratio) {
  return FileName(picture.view, picture.PlayedGame(), ratio);
}

QString ReferencePath(const Picture& picture, int ratio) {
  return ReferencePath(picture.view, picture.PlayedGame(), ratio);
}

// What a paint clipped to the region leaves: the reference inside, the fresh surface outside.
QImage ClippedReference(const QImage& reference, const QRegion& region, int ratio) {
  QImage expected = FreshSurface(ratio);
  const QImage source = reference.convertToFormat(QImage::Format_RGB32);
  for (const QRect& rect : region) {
    for (int y = rect.top() * ratio; y < (rect.bottom() + 1) * ratio; ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      auto* to = reinterpret_cast<QRgb*>(expected.scanLine(y));
      for (int x = rect.left() * ratio; x < (rect.right() + 1) * ratio; ++x) to[x] = from[x];
    }
  }
  return expected;
}

class PictureReference : public testing::TestWithParam<std::tuple<Picture, int>> {
 protected:
  const Picture& picture() const { return std::get<0>(GetParam()); }
  int ratio() const { return std::get<1>(GetParam()); }

  std::optional<QImage> Reference() const {
    const QImage reference(ReferencePath(picture(), ratio()));
    if (reference.isNull()) return std::nullopt;
    return reference;
  }
};

TEST_P(PictureReference, PaintsTheReferencePixels) {
  const QImage painted = Painted(picture(), ratio());
  if (WritingReferences()) {
    const QString path = ReferencePath(picture(), ratio());
    ASSERT_TRUE(painted.save(path)) << "could not write " << path.toStdString();
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  const std::optional<QImage> reference = Reference();
  ASSERT_TRUE(reference) << "no reference image " << ReferencePath(picture(), ratio()).toStdString()
                         << "; NUMERANT_WRITE_PICTURES=1 writes it";
  EXPECT_TRUE(SamePixels(*reference, painted, "numerant-painted-" + FileName(picture(), ratio())));
}

// A paint is clipped to the invalid region: the view area with a hole and a piece of the button
// row, so that the region is several rectangles.
TEST_P(PictureReference, PaintsOnlyInsideTheInvalidRegion) {
  if (WritingReferences()) GTEST_SKIP() << "references are being written";
  const std::optional<QImage> reference = Reference();
  ASSERT_TRUE(reference) << "no reference image "
                         << ReferencePath(picture(), ratio()).toStdString();
  const QRegion region = QRegion(QRect(QPoint(3, 3), QPoint(636, 393)))
                             .subtracted(QRect(200, 150, 121, 87))
                             .united(QRect(20, 401, 97, 30));
  const QImage painted = Painted(picture(), ratio(), region);
  EXPECT_TRUE(SamePixels(ClippedReference(*reference, region, ratio()), painted,
                         "numerant-clipped-" + FileName(picture(), ratio())));
}

INSTANTIATE_TEST_SUITE_P(Every, PictureReference,
                         testing::Combine(testing::ValuesIn(kPictures), testing::Values(1, 2)),
                         [](const testing::TestParamInfo<PictureReference::ParamType>& info) {
                           return std::get<0>(info.param).Name() +
                                  (std::get<1>(info.param) == 1 ? "" : "At2x");
                         });

// The windows themselves, opened as a user opens them: each shows its reference pixels, so the
// references check what the windows paint, from the input they prepare, and not a copy of it. The
// windows play the game a first start opens.
class WindowPicture : public WindowFixture {
 protected:
  // Opens the view on the selection its reference shows: the ticket of a fresh shared state,
  // the follow-on views from their calendars as these open, the data entry on the two-year
  // table's first row.
  AnalysisWindow& Open(const ViewRow& row) {
    if (row.code == View::Main) return Main();
    if (row.code == View::RandomGenerator) State().randomSet = RandomSet{};
    if (row.returnsTo == View::Main) return OpenView(row.code);
    AnalysisWindow& calendar = OpenView(row.returnsTo);
    if (row.code == View::DataEntry)
      while (State().EntryRow > 1) Press(calendar, cmd::kEightDrawsBack);
    Press(calendar, cmd::kOpenFollowOn);
    return Top();
  }
  // Back to the main window, through every Exit on the way.
  void CloseAll() {
    while (&Top() != &Main())
      Press(Top(), Top().Owner()->IsMainWindow() ? cmd::kExitView : cmd::kExitSubView);
  }
};

TEST_F(WindowPicture, EveryWindowShowsItsReferencePixels) {
  if (WritingReferences()) GTEST_SKIP() << "references are being written";
  for (const ViewRow& row : ViewTable()) {
    SCOPED_TRACE(row.name);
    AnalysisWindow& window = Open(row);
    ASSERT_EQ(State().ViewState, row.code);
    EXPECT_EQ(window.objectName(), QString::fromLatin1(row.name));
    window.Area().PaintPending();
    const QImage& surface = window.Area().Surface();
    const int ratio = qRound(surface.devicePixelRatio());
    const Game& game = app_.Store().PlayedGame();
    ASSERT_EQ(&game, &DefaultGame());
    const QImage reference(ReferencePath(row.name, game, ratio));
    ASSERT_FALSE(reference.isNull()) << ReferencePath(row.name, game, ratio).toStdString();
    EXPECT_TRUE(
        SamePixels(reference, surface, "numerant-window-" + FileName(row.name, game, ratio)));
    CloseAll();
  }
}

}  // namespace

// Names the picture in the test's output instead of dumping its bytes.
void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.Name();
}

}  // namespace numerant
