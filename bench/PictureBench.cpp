// Times the paint of each picture on a real surface, beside the floor of one DrawFilledBox over
// the whole area, and prints each picture's time as a multiple of the floor: a repaint, as most
// paints are, the same repaint on a surface of two device pixels per drawing-area pixel (beside
// that surface's own floor), and the first paint of a new window.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/ViewPictures.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

// The six-of-50 game's input, which the floor does not read.
const Picture kFloor{
    "Floor",
    [](Canvas& canvas, PictureInput&) { canvas.DrawFilledBox(0, 0, 640, 440, 3, Color::Red); },
    &SixOfFifty()};

// A window's light grey surface at the given device pixel ratio.
QImage Surface(int ratio) {
  QImage surface(640 * ratio, 440 * ratio, QImage::Format_RGB32);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::lightGray);
  return surface;
}

// A repaint as a window runs it: a canvas made for the surface with the window's font, the
// picture, the canvas released.
void PaintPicture(benchmark::State& bench, const Picture& picture, int ratio) {
  PictureInput input = picture.Input();
  QImage surface = Surface(ratio);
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
  PictureInput input = picture.Input();
  QImage surface = Surface(1);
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
std::string Ratio2Name(const Picture& picture) {
  return std::string(picture.name) + "_Ratio2";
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
    const std::string floors[] = {kFloor.name, Ratio2Name(kFloor)};
    for (const std::string& floor : floors) {
      if (means_.contains(floor)) continue;
      std::printf("\nNo floor measured: run with the %s benchmark to get the ratios.\n",
                  floor.c_str());
      return;
    }
    std::printf(
        "\nPaint time as a multiple of one DrawFilledBox over the same surface (%.2f us,"
        " at ratio 2 %.2f us):\n",
        Seconds(floors[0]) * 1e6, Seconds(floors[1]) * 1e6);
    std::printf("  %-24s %13s %9s %13s %9s %13s %9s\n", "", "repaint", "", "ratio 2", "",
                "first paint", "");
    for (const Picture& picture : kPictures) {
      std::printf("  %-24s", picture.name);
      const std::pair<std::string, const std::string&> columns[] = {
          {picture.name, floors[0]},
          {Ratio2Name(picture), floors[1]},
          {FirstPaintName(picture), floors[0]}};
      for (const auto& [name, floor] : columns) {
        if (!means_.contains(name))
          std::printf(" %13s %9s", "-", "");
        else
          std::printf(" %10.2f us %8.1fx", Seconds(name) * 1e6, Seconds(name) / Seconds(floor));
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
  double Seconds(const std::string& name) const { return means_.at(name).Seconds(); }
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

  benchmark::RegisterBenchmark(kFloor.name, PaintPicture, kFloor, 1);
  for (const Picture& picture : kPictures)
    benchmark::RegisterBenchmark(picture.name, PaintPicture, picture, 1);
  benchmark::RegisterBenchmark(Ratio2Name(kFloor).c_str(), PaintPicture, kFloor, 2);
  for (const Picture& picture : kPictures)
    benchmark::RegisterBenchmark(Ratio2Name(picture).c_str(), PaintPicture, picture, 2);
  for (const Picture& picture : kPictures)
    benchmark::RegisterBenchmark(FirstPaintName(picture).c_str(), PaintFirst, picture);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
