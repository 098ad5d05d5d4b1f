// Times the paint of each picture on a real surface, beside the floor of one DrawFilledBox over
// the whole area, and prints each picture's time as a multiple of the floor, at one and at two
// device pixels per drawing-area pixel (each beside its own surface's floor): a repaint, as most
// paints are, and the first paint of a newly opened window. A new window paints with the
// program's one font, which the windows opened before have used: its first paint finds their
// texts stamped already at the ratios they were shown at, and only its own new texts are
// stamped. The cold first paint is that of the first window of the run, whose font is new.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "history/DrawStore.h"
#include "history/Fairness.h"
#include "history/Game.h"
#include "pictures/FairnessPictures.h"
#include "support/ViewPictures.h"
#include "ui/FairnessWindow.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

// A picture as the benchmark paints it, with what it reads made once, as its window makes it.
struct BenchPicture {
  std::string name;
  std::function<void(Canvas&)> paint;
};

const BenchPicture kFloor{
    "Floor", [](Canvas& canvas) { canvas.DrawFilledBox(0, 0, 640, 440, 3, Color::Red); }};

BenchPicture FromView(const Picture& picture) {
  auto input = std::make_shared<PictureInput>(picture.Input());
  return {picture.Name(), [picture, input](Canvas& canvas) { picture.paint(canvas, *input); }};
}

// The fairness window's two pictures as it opens: every draw of the game's built-in history.
std::vector<BenchPicture> FairnessPictures(const Game& game) {
  const DrawStore store(game);
  const std::span<const DrawRecord> draws = store.DrawArchive();
  const int count = static_cast<int>(draws.size());
  const std::string range =
      FairnessRangeText(game, FairnessPeriodDraws(kFairnessOpeningPeriod, count));
  auto counts = std::make_shared<CountsTest>(TestCounts(game.highest, draws));
  auto skips = std::make_shared<SkipsTest>(TestSkips(game.highest, draws));
  return {{PictureTestName("FairnessCounts", game),
           [counts, range](Canvas& canvas) {
             PaintNumberCounts(canvas, *counts, kFairnessCountsTitle, range);
           }},
          {PictureTestName("FairnessSkips", game), [skips, range](Canvas& canvas) {
             PaintSkips(canvas, *skips, kFairnessSkipsTitle, range);
           }}};
}

// Every view's picture of every game, then the fairness pictures of each.
std::vector<BenchPicture> AllPictures() {
  std::vector<BenchPicture> pictures;
  for (const Picture& picture : kPictures) pictures.push_back(FromView(picture));
  for (const Game& game : Games())
    for (auto& picture : FairnessPictures(game)) pictures.push_back(std::move(picture));
  return pictures;
}

// A window's light grey surface at the given device pixel ratio.
QImage Surface(int ratio) {
  QImage surface(640 * ratio, 440 * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::lightGray);
  return surface;
}

// A repaint as a window runs it: a canvas made for the surface with the program's font, which
// has written the picture's texts before, the picture, the canvas released.
void PaintPicture(benchmark::State& bench, const BenchPicture& picture, int ratio,
                  PictureFont* font) {
  QImage surface = Surface(ratio);
  {
    SurfaceCanvas canvas(surface, QRegion(), font);
    picture.paint(canvas);
  }
  for (auto _ : bench) {
    {
      SurfaceCanvas canvas(surface, QRegion(), font);
      picture.paint(canvas);
    }
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

// The first paint of a newly opened window on a surface of its own with the program's font,
// which the windows opened before have used (every picture painted once at both ratios, before
// any benchmark runs): the texts only this window writes are stamped anew, as the picture's
// changing texts are; the others were stamped before. The surface's making is the window's and
// is left out, as in the repaint.
void PaintFirst(benchmark::State& bench, const BenchPicture& picture, int ratio,
                PictureFont* programFont) {
  QImage surface = Surface(ratio);
  for (auto _ : bench) {
    {
      SurfaceCanvas canvas(surface, QRegion(), programFont);
      picture.paint(canvas);
    }
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

// The first paint of the run's first window, whose font has written no text yet.
void PaintCold(benchmark::State& bench, const BenchPicture& picture, int ratio) {
  QImage surface = Surface(ratio);
  for (auto _ : bench) {
    {
      PictureFont font;
      SurfaceCanvas canvas(surface, QRegion(), &font);
      picture.paint(canvas);
    }
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

// The benchmarks' names: the picture's, and a suffix for each column of the summary.
const char* const kColumnSuffixes[] = {
    "", "_Ratio2", "_FirstPaint", "_FirstPaintRatio2", "_ColdFirstPaint", "_ColdFirstPaintRatio2"};
const char* const kColumnTitles[] = {"repaint",    "ratio 2",    "first paint",
                                     "first at 2", "cold first", "cold at 2"};
constexpr int kColumns = 6;
// Each column's ratio: the floor it is measured against.
int ColumnRatio(int column) {
  return column % 2 == 0 ? 1 : 2;
}
std::string ColumnName(const std::string& picture, int column) {
  return picture + kColumnSuffixes[column];
}

// The console report, keeping each benchmark's mean time per iteration for the summary.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a report piped to a file stays plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  // With repetitions the summary takes each benchmark's median, which a noisy machine moves
  // least; otherwise the mean of its runs.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const std::string name = run.run_name.str();
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        usesMedians_ = true;
        medians_[name] = seconds;
        continue;
      }
      Mean& mean = means_[name];
      mean.seconds += seconds;
      ++mean.runs;
    }
  }

  void PrintRatios(const std::vector<BenchPicture>& pictures) const {
    const std::string floors[] = {kFloor.name, ColumnName(kFloor.name, 1)};
    for (const std::string& floor : floors) {
      if (Has(floor)) continue;
      std::printf("\nNo floor measured: run with the %s benchmark to get the ratios.\n",
                  floor.c_str());
      return;
    }
    std::printf(
        "\nPaint time as a multiple of one DrawFilledBox over the same surface (%.2f us,"
        " at ratio 2 %.2f us)%s:\n",
        Seconds(floors[0]) * 1e6, Seconds(floors[1]) * 1e6,
        usesMedians_ ? ", medians of the repetitions" : "");
    std::printf("  %-24s", "");
    for (const char* title : kColumnTitles) std::printf(" %13s %6s", title, "");
    std::printf("\n");
    for (const BenchPicture& picture : pictures) {
      std::printf("  %-24s", picture.name.c_str());
      for (int column = 0; column < kColumns; ++column) {
        const std::string name = ColumnName(picture.name, column);
        if (!Has(name))
          std::printf(" %13s %6s", "-", "");
        else
          std::printf(" %10.2f us %5.1fx", Seconds(name) * 1e6,
                      Seconds(name) / Seconds(floors[ColumnRatio(column) - 1]));
      }
      std::printf("\n");
    }
  }

 private:
  struct Mean {
    double seconds = 0;
    int runs = 0;
    double Seconds() const { return seconds / runs; }
  };
  bool Has(const std::string& name) const {
    return medians_.contains(name) || means_.contains(name);
  }
  double Seconds(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    return means_.at(name).Seconds();
  }
  std::map<std::string, Mean> means_;
  std::map<std::string, double> medians_;
  bool usesMedians_ = false;
};

}  // namespace
}  // namespace numerant

int main(int argc, char** argv) {
  using namespace numerant;
  // Offscreen by default, so the benchmark needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The program's one font, used by the windows opened before: every picture painted once at
  // both ratios.
  PictureFont programFont;
  const std::vector<BenchPicture> pictures = AllPictures();
  for (int ratio : {1, 2}) {
    for (const BenchPicture& picture : pictures) {
      QImage surface = Surface(ratio);
      SurfaceCanvas canvas(surface, QRegion(), &programFont);
      picture.paint(canvas);
    }
  }

  // Column by column, the floors first, each benchmark's name the picture's and the column's.
  for (int column = 0; column < kColumns; ++column) {
    const int ratio = ColumnRatio(column);
    if (column < 2)
      benchmark::RegisterBenchmark(ColumnName(kFloor.name, column).c_str(), PaintPicture, kFloor,
                                   ratio, &programFont);
    for (const BenchPicture& picture : pictures) {
      const std::string name = ColumnName(picture.name, column);
      if (column < 2)
        benchmark::RegisterBenchmark(name.c_str(), PaintPicture, picture, ratio, &programFont);
      else if (column < 4)
        benchmark::RegisterBenchmark(name.c_str(), PaintFirst, picture, ratio, &programFont);
      else
        benchmark::RegisterBenchmark(name.c_str(), PaintCold, picture, ratio);
    }
  }

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pictures);
  benchmark::Shutdown();
  return 0;
}
