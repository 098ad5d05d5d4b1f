// Times the paint of each picture on a real surface, beside the floor of one DrawFilledBox over
// the whole area, and prints each picture's time as a multiple of the floor: a repaint, as most
// paints are, and the first paint of a new window.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/ViewPictures.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

constexpr Picture kFloor{"Floor", [](Canvas& canvas, PictureInput&) {
                           canvas.DrawFilledBox(0, 0, 640, 440, 3, Color::Red);
                         }};

// A repaint as a window runs it: a canvas made for the surface with the window's font, the
// picture, the canvas released.
void PaintPicture(benchmark::State& bench, const Picture& picture) {
  PictureInput input;
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(Qt::lightGray);
  PictureFont font;
  for (auto _ : bench) {
    {
      SurfaceCanvas canvas(surface, QRegion(), &font);
      picture.paint(canvas, input);
    }
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

// The first paint of a newly opened window, whose font has written no text yet.
void PaintFirst(benchmark::State& bench, const Picture& picture) {
  PictureInput input;
  QImage surface(640, 440, QImage::Format_RGB32);
  surface.fill(Qt::lightGray);
  for (auto _ : bench) {
    {
      PictureFont font;
      SurfaceCanvas canvas(surface, QRegion(), &font);
      picture.paint(canvas, input);
    }
    benchmark::DoNotOptimize(surface.constBits());
    benchmark::ClobberMemory();
  }
}

std::string FirstPaintName(const Picture& picture) {
  return std::string(picture.name) + "_FirstPaint";
}

// The console report, keeping each benchmark's mean time per iteration for the summary.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so that a report piped to a file stays plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      Mean& mean = means_[run.run_name.str()];
      mean.seconds += run.real_accumulated_time / static_cast<double>(run.iterations);
      ++mean.runs;
    }
  }

  void PrintRatios() const {
    const auto floor = means_.find(kFloor.name);
    if (floor == means_.end()) {
      std::printf("\nNo floor measured: run with the %s benchmark to get the ratios.\n",
                  kFloor.name);
      return;
    }
    const double floorSeconds = floor->second.Seconds();
    std::printf("\nPaint time as a multiple of one DrawFilledBox over the area (%.2f us):\n",
                floorSeconds * 1e6);
    std::printf("  %-24s %13s %9s %13s %9s\n", "", "repaint", "", "first paint", "");
    for (const Picture& picture : kPictures) {
      std::printf("  %-24s", picture.name);
      for (const std::string& name : {std::string(picture.name), FirstPaintName(picture)}) {
        const auto found = means_.find(name);
        if (found == means_.end())
          std::printf(" %13s %9s", "-", "");
        else
          std::printf(" %10.2f us %8.1fx", found->second.Seconds() * 1e6,
                      found->second.Seconds() / floorSeconds);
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
  std::map<std::string, Mean> means_;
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

  benchmark::RegisterBenchmark(kFloor.name, PaintPicture, kFloor);
  for (const Picture& picture : kPictures)
    benchmark::RegisterBenchmark(picture.name, PaintPicture, picture);
  for (const Picture& picture : kPictures)
    benchmark::RegisterBenchmark(FirstPaintName(picture).c_str(), PaintFirst, picture);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
