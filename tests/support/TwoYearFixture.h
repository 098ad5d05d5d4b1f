#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "history/DrawStore.h"
#include "pictures/NumberCounts.h"
#include "support/RecordingCanvas.h"
#include "support/SixOfFifty.h"

namespace numerant::testing_fixture {

inline DrawRecord Row(int a, int b, int c, int d, int e, int f) {
  return DrawRecord{{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                     static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
                     static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)}};
}

// Numbers 1 to 48 in eight groups of six, one group per row in turn: 49 and 50 never occur.
inline DrawRecord FillerRow(int r) {
  const int first = ((r - 1) % 8) * 6 + 1;
  return Row(first, first + 1, first + 2, first + 3, first + 4, first + 5);
}

// The built-in history with every TwoYearTable row 1 to 208 replaced by rowOf(r).
inline DrawStore StoreOfRows(const std::function<DrawRecord(int)>& rowOf) {
  DrawStore store(SixOfFifty());
  for (int r = 1; r <= 208; ++r) store.ChangeDraw(r, rowOf(r));
  return store;
}

// Every number counts `value`.
inline NumberCounts AllCounts(int value) {
  NumberCounts counts{};
  for (int n = 1; n <= 50; ++n)
    counts[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(value);
  return counts;
}

// Every number counts `lowest`, number 50 counts `lowest + spread`.
inline NumberCounts SpreadCounts(int lowest, int spread) {
  NumberCounts counts = AllCounts(lowest);
  counts[50] = static_cast<std::int16_t>(lowest + spread);
  return counts;
}

using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// The first drawing of the three bar charts and the regression picture: the red border box,
// which clears the old picture.
inline const Call kRedBorderBox{.op = Op::DrawFilledBox,
                                .x1 = 1,
                                .y1 = 1,
                                .x2 = 637,
                                .y2 = 439,
                                .width = 3,
                                .color = Color::Red};

// The bars: vertical width-3 lines that start on the axis row 355.
inline std::vector<Call> BarsOf(const RecordingCanvas& canvas) {
  std::vector<Call> bars;
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.width == 3 && call.x1 == call.x2 && call.y1 == 355) bars.push_back(call);
  return bars;
}

inline std::vector<Call> DottedLinesOf(const RecordingCanvas& canvas) {
  std::vector<Call> dotted;
  for (const Call& call : canvas.CallsOf(Op::DrawLine))
    if (call.style == LineStyle::Dotted) dotted.push_back(call);
  return dotted;
}

// A copy, so that it outlives the list it was found in.
inline std::optional<Call> BarAt(const std::vector<Call>& bars, int x) {
  const auto found =
      std::find_if(bars.begin(), bars.end(), [x](const Call& bar) { return bar.x1 == x; });
  if (found == bars.end()) return std::nullopt;
  return *found;
}

// A copy of the first text at (x, y), so that a missing text fails the check instead of crashing.
inline std::optional<Call> TextCallAt(const RecordingCanvas& canvas, int x, int y) {
  const Call* call = canvas.TextAt(x, y);
  if (call == nullptr) return std::nullopt;
  return *call;
}

}  // namespace numerant::testing_fixture
