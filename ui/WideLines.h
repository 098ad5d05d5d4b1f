#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace numerant {

// A rectangle of device pixels, both edges included.
struct DeviceRect {
  int left, top, right, bottom;
  bool Empty() const { return right < left || bottom < top; }
};

// Device pixels from (x, y) to (x + length - 1, y).
struct LineSpan {
  int x, y, length;
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// Appends the device pixels that Qt's raster engine covers for a solid, aliased line with flat
// caps from (x1, y1) to (x2, y2) in device pixels, a pen of width device pixels (two or more: a
// pen of one device pixel goes through another stroker), inside bounds, the painter's clip
// bounding rectangle on the device. The pixels are the engine's own to the last one: the line is
// cut to bounds widened by the pen as the engine cuts it, its outline's corners fall on the
// 1/64-pixel grid, and a pixel is covered where its centre lies inside, edges walked in
// 16.16 fixed point from the first row's centre. Pure arithmetic, so that the canvas writes the
// pixels itself and a test can hold it against QPainter.
void WideLineSpans(int x1, int y1, int x2, int y2, int width, const DeviceRect& bounds,
                   std::vector<LineSpan>& spans);

// The same for many lines within one bounds, such as the segments of a graph's line: the
// pen's share of each line's length depends on its run and rise alone, which consecutive
// segments mostly share, so it is kept for the last few and not worked out again.
class WideLineRaster {
 public:
  explicit WideLineRaster(const DeviceRect& bounds) : bounds_(bounds) {}
  void Spans(int x1, int y1, int x2, int y2, int width, std::vector<LineSpan>& spans);

 private:
  double RelativeWidth(double dx, double dy, int width);

  struct Shape {
    double dx = 0, dy = 0;
    int width = 0;  // none, for a slot not filled yet
    double relativeWidth = 0;
  };
  static constexpr std::size_t kShapes = 8;
  DeviceRect bounds_;
  std::array<Shape, kShapes> shapes_{};
};

}  // namespace numerant
