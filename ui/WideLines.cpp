#include "ui/WideLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace numerant {

namespace {

struct Point {
  double x, y;
};

// 16.16 fixed point, in which the engine walks an edge from row to row.
using Fixed = std::int64_t;

// Truncated towards zero as the engine converts, saturated at the range of whole pixels an int
// holds.
Fixed ToFixed(double value) {
  constexpr Fixed kOne = 65536;
  const double scaled = value * static_cast<double>(kOne);
  if (scaled > static_cast<double>(std::numeric_limits<int>::max()) * kOne)
    return std::numeric_limits<int>::max() * kOne;
  if (scaled < static_cast<double>(std::numeric_limits<int>::min()) * kOne)
    return std::numeric_limits<int>::min() * kOne;
  return static_cast<Fixed>(scaled);
}

// value + slope * rows, wrapping as the engine's registers do where a slope is saturated.
Fixed Step(Fixed value, Fixed slope, int rows) {
  return static_cast<Fixed>(static_cast<std::uint64_t>(value) +
                            static_cast<std::uint64_t>(slope) * static_cast<std::uint64_t>(rows));
}

// The whole part of a 16.16 position, rounded down.
int Column(Fixed position) {
  return static_cast<int>(position >> 16);
}

// A slope that stays finite along a level edge: huge, of the run's sign.
double Slope(double run, double rise) {
  if (rise == 0) return run > 0 ? 1e20 : -1e20;
  return run / rise;
}

// Closer than one step of the 1/64-pixel grid.
bool SameOnGrid(double a, double b) {
  return static_cast<int>((b - a) * 64.0) == 0;
}

// The whole number at or below v: through a 64-bit integer where v is well inside its range,
// which is faster than std::floor without the processor's own rounding and exactly the same.
double Floor(double v) {
  if (!(std::abs(v) < 0x1p52)) return std::floor(v);
  const double whole = static_cast<double>(static_cast<std::int64_t>(v));
  // A choice of constants, which compiles without a branch to mispredict.
  return whole - (whole > v ? 1.0 : 0.0);
}

// Down to the 1/64-pixel grid, where the outline's corners lie.
Point Snapped(Point p) {
  return {Floor(p.x * 64) * (1 / 64.0), Floor(p.y * 64) * (1 / 64.0)};
}

// The first row whose centre lies at or below y (the engine truncates towards zero).
int FirstRow(double y) {
  return static_cast<int>(y + 0.5);
}
// The last row whose centre lies above y.
int LastRow(double y) {
  return y < 0.5 ? -1 : static_cast<int>(y - 0.5);
}

// Moves the ends (u1, v1) and (u2, v2) that lie beyond low or high along u onto it, along the
// line; false when the whole line lies beyond.
bool CutAcross(double& u1, double& v1, double& u2, double& v2, double low, double high) {
  if (u1 < low) {
    if (u2 <= low) return false;
    v1 += (v2 - v1) / (u2 - u1) * (low - u1);
    u1 = low;
  } else if (u1 > high) {
    if (u2 >= high) return false;
    v1 += (v2 - v1) / (u2 - u1) * (high - u1);
    u1 = high;
  }
  if (u2 < low) {
    v2 += (v2 - v1) / (u2 - u1) * (low - u2);
    u2 = low;
  } else if (u2 > high) {
    v2 += (v2 - v1) / (u2 - u1) * (high - u2);
    u2 = high;
  }
  return true;
}

// A line that is upright on the 1/64-pixel grid: a rectangle of whole pixels.
void UprightSpans(Point pa, Point pb, double relativeWidth, const DeviceRect& bounds,
                  std::vector<LineSpan>& spans) {
  if (pa.y > pb.y) std::swap(pa, pb);
  const double half = 0.5 * relativeWidth * (pb.y - pa.y);
  const double leftEdge =
      std::max<double>(bounds.left, std::min<double>(bounds.right + 1, pa.x - half));
  const double rightEdge =
      std::max<double>(bounds.left, std::min<double>(bounds.right + 1, pa.x + half));
  const double topEdge = std::max<double>(bounds.top, std::min<double>(bounds.bottom + 1, pa.y));
  const double bottomEdge = std::max<double>(bounds.top, std::min<double>(bounds.bottom + 1, pb.y));
  if (SameOnGrid(leftEdge, rightEdge) || SameOnGrid(topEdge, bottomEdge)) return;
  const int left = FirstRow(leftEdge);
  const int length = LastRow(rightEdge) - left + 1;
  if (length <= 0) return;
  for (int y = FirstRow(topEdge); y <= LastRow(bottomEdge); ++y) spans.push_back({left, y, length});
}

}  // namespace

void WideLineSpans(int x1, int y1, int x2, int y2, int width, const DeviceRect& bounds,
                   std::vector<LineSpan>& spans) {
  WideLineRaster(bounds).Spans(x1, y1, x2, y2, width, spans);
}

double WideLineRaster::RelativeWidth(double dx, double dy, int width) {
  Shape& shape = shapes_[static_cast<std::size_t>(
      (static_cast<long long>(dx) * 7 + static_cast<long long>(dy) * 3 + width) & (kShapes - 1))];
  if (shape.dx != dx || shape.dy != dy || shape.width != width)
    shape = {dx, dy, width, width / std::hypot(dx, dy)};
  return shape.relativeWidth;
}

void WideLineRaster::Spans(int x1, int y1, int x2, int y2, int width,
                           std::vector<LineSpan>& spans) {
  const DeviceRect& bounds = bounds_;
  if ((x1 == x2 && y1 == y2) || width <= 0 || bounds.Empty()) return;
  const Point a{static_cast<double>(x1), static_cast<double>(y1)};
  const Point b{static_cast<double>(x2), static_cast<double>(y2)};
  // The pen's width as a share of the line's length, which is how the painter hands it on.
  double relativeWidth = RelativeWidth(b.x - a.x, b.y - a.y, width);

  // Cut to the bounds widened by how far the pen reaches across the line along each axis (the
  // far edges summed back from a width, as a floating-point rectangle keeps them): first the
  // ends beyond a side, then those beyond the top or bottom, each moved along the line.
  const double reachX = std::abs(b.y - a.y) * relativeWidth * 0.5;
  const double reachY = std::abs(b.x - a.x) * relativeWidth * 0.5;
  const double leftSide = bounds.left - reachX;
  const double topSide = bounds.top - reachY;
  const double rightSide = leftSide + ((bounds.right + 1 + reachX) - leftSide);
  const double bottomSide = topSide + ((bounds.bottom + 1 + reachY) - topSide);
  Point pa = a;
  Point pb = b;
  if (!CutAcross(pa.x, pa.y, pb.x, pb.y, leftSide, rightSide)) return;
  if (!CutAcross(pa.y, pa.x, pb.y, pb.x, topSide, bottomSide)) return;
  if (pa.x != a.x || pa.y != a.y || pb.x != b.x || pb.y != b.y) {
    // The same pen on the shorter line: its share of the length grows.
    const double whole = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    const double cut = (pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y);
    if (cut == 0) return;
    relativeWidth *= std::sqrt(whole / cut);
  }

  if (SameOnGrid(pa.y, pb.y)) {
    // Level on the grid: the same rectangle as an upright line across its middle.
    const double x = (pa.x + pb.x) * 0.5;
    const double halfLength = std::abs(pb.x - pa.x) * 0.5;
    const double halfWidth = relativeWidth * halfLength;
    const double y = pa.y;
    pa = {x, y - halfWidth};
    pb = {x, y + halfWidth};
    relativeWidth = 1 / relativeWidth;
  }
  if (SameOnGrid(pa.x, pb.x)) {
    UprightSpans(pa, pb, relativeWidth, bounds, spans);
    return;
  }

  // The outline: four corners, named by which lies highest, leftmost, rightmost and lowest.
  if (pa.y > pb.y) std::swap(pa, pb);
  const double scale = 0.5 * relativeWidth;
  const Point along{(pb.x - pa.x) * scale, (pb.y - pa.y) * scale};
  const Point across{along.y, -along.x};
  const auto plus = [](Point p, Point q) { return Point{p.x + q.x, p.y + q.y}; };
  const auto minus = [](Point p, Point q) { return Point{p.x - q.x, p.y - q.y}; };
  const bool rightwards = pa.x < pb.x;
  const Point top = Snapped(rightwards ? plus(pa, across) : minus(pa, across));
  const Point left = Snapped(rightwards ? minus(pa, across) : minus(pb, across));
  const Point right = Snapped(rightwards ? plus(pb, across) : plus(pa, across));
  const Point bottom = Snapped(rightwards ? minus(pb, across) : plus(pb, across));

  const double topLeftSlope = Slope(left.x - top.x, left.y - top.y);
  const double topRightSlope = Slope(right.x - top.x, right.y - top.y);
  const double bottomLeftSlope = Slope(bottom.x - left.x, bottom.y - left.y);
  const double bottomRightSlope = Slope(bottom.x - right.x, bottom.y - right.y);
  const int topRow = FirstRow(top.y);
  const int leftRow = LastRow(left.y);
  const int rightRow = LastRow(right.y);
  const int bottomRow = LastRow(bottom.y);

  // Each edge's x at the centre of its first row, offset by half a pixel so that its column
  // comes by rounding down: a pixel is in where its centre lies right of the left edge and at
  // or left of the right edge.
  Fixed topLeftX = ToFixed(top.x + 0.5 + (topRow + 0.5 - top.y) * topLeftSlope);
  Fixed bottomLeftX = ToFixed(left.x + 0.5 + (leftRow + 1.5 - left.y) * bottomLeftSlope);
  Fixed topRightX = ToFixed(top.x - 0.5 + (topRow + 0.5 - top.y) * topRightSlope);
  Fixed bottomRightX = ToFixed(right.x - 0.5 + (rightRow + 1.5 - right.y) * bottomRightSlope);

  // Rows down to last between two edges; rows above the bounds only move the edges on.
  int y = topRow;
  const auto rows = [&](int last, Fixed& leftX, Fixed& rightX, Fixed leftSlope, Fixed rightSlope) {
    const int firstShown = std::min(last + 1, bounds.top);
    if (y < firstShown) {
      leftX = Step(leftX, leftSlope, firstShown - y);
      rightX = Step(rightX, rightSlope, firstShown - y);
      y = firstShown;
    }
    last = std::min(last, bounds.bottom);
    for (; y <= last; ++y) {
      const int from = std::max(Column(leftX), bounds.left);
      const int to = std::min(Column(rightX), bounds.right);
      if (to >= from) spans.push_back({from, y, to - from + 1});
      leftX = Step(leftX, leftSlope, 1);
      rightX = Step(rightX, rightSlope, 1);
    }
  };
  const Fixed topLeftStep = ToFixed(topLeftSlope);
  const Fixed topRightStep = ToFixed(topRightSlope);
  const Fixed bottomLeftStep = ToFixed(bottomLeftSlope);
  const Fixed bottomRightStep = ToFixed(bottomRightSlope);
  rows(std::min(leftRow, rightRow), topLeftX, topRightX, topLeftStep, topRightStep);
  rows(rightRow, bottomLeftX, topRightX, bottomLeftStep, topRightStep);
  rows(leftRow, topLeftX, bottomRightX, topLeftStep, bottomRightStep);
  rows(bottomRow, bottomLeftX, bottomRightX, bottomLeftStep, bottomRightStep);
}

}  // namespace numerant
