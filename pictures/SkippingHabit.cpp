#include "pictures/SkippingHabit.h"

#include <algorithm>
#include <string>

#include "history/TimePeriod.h"

namespace numerant {

namespace {

constexpr int kLongSkipCell = 99;
constexpr int kSinceFirstDraw = 6;

// Where each period's heading stands in its label and how far the label's blanks reach, so
// that it covers a longer one written before it at the same place.
struct LabelLayout {
  int blanksBefore;
  int width;
};
constexpr std::array<LabelLayout, 6> kLabelLayouts{{
    {2, 38},  // 1
    {5, 40},  // 2
    {2, 38},  // 3
    {2, 38},  // 4
    {2, 38},  // 5
    {2, 31},  // 6
}};

void Tally(SkipCounts& counts, int skip) {
  ++counts[static_cast<std::size_t>(std::min(skip, kLongSkipCell))];
}

}  // namespace

int SkipWindowLength(int period, int drawCount) {
  if (period == kSinceFirstDraw) return drawCount - 1;
  return PeriodLength(period);
}

SkipCounts TallySkips(const DrawStore& store, int number, int period) {
  SkipCounts counts{};
  const int drawCount = store.DrawCount();
  const int newest = drawCount - 1;
  const int windowStart = newest - SkipWindowLength(period, drawCount) + 1;
  int previousEnd = 0;
  for (DrawIndex k = 0; k <= newest; ++k) {
    // A draw counts once even if its record repeats the number, so no skip is ever negative.
    if (!store.Draw(k).Holds(number)) continue;
    const int skip = k - previousEnd;
    previousEnd = k + 1;
    if (k >= windowStart) Tally(counts, skip);
  }
  // The run since the last drawing counts in every period, however long it is.
  if (previousEnd <= newest) Tally(counts, drawCount - previousEnd);
  return counts;
}

std::string SkipPeriodLabel(const Game& game, int period) {
  const LabelLayout& layout = kLabelLayouts[static_cast<std::size_t>(period - 1)];
  std::string label(static_cast<std::size_t>(layout.blanksBefore), ' ');
  label += TimePeriodOf(game, period).heading;
  label.resize(std::max(label.size(), static_cast<std::size_t>(layout.width)), ' ');
  return label;
}

void PaintSkippingGrid(Canvas& canvas) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Color::Red);
  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::Black);
  for (int i = 0; i <= 9; ++i) {
    canvas.TextOut(40 * i + 156, 40, std::to_string(i), 1);
    if (i == 0) continue;  // row 0 has no heading and its top edge is a heavy rule
    canvas.TextOut(111, 30 * i + 70, std::to_string(10 * i), 2);
    canvas.DrawLine(102, 30 * i + 63, 536, 30 * i + 63, LineStyle::Solid, 2, Color::Blue);
    canvas.DrawLine(40 * i + 139, 36, 40 * i + 139, 360, LineStyle::Solid, 2, Color::Blue);
  }
  canvas.DrawLine(98, 32, 539, 32, LineStyle::Solid, 5, Color::Red);
  canvas.DrawLine(98, 62, 539, 62, LineStyle::Solid, 5, Color::Red);
  canvas.DrawLine(98, 363, 539, 363, LineStyle::Solid, 5, Color::Red);
  canvas.DrawLine(98, 35, 98, 363, LineStyle::Solid, 5, Color::Red);
  canvas.DrawLine(138, 35, 138, 363, LineStyle::Solid, 5, Color::Red);
  canvas.DrawLine(539, 35, 539, 363, LineStyle::Solid, 5, Color::Red);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(500, 7, "Tested Number:");
}

void ShowSkipping(Canvas& canvas, const DrawStore& store, int testedNumber, int period) {
  const SkipCounts counts = TallySkips(store, testedNumber, period);

  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(610, 7, FormatNumber(testedNumber, 2) + "  ", 4);

  canvas.SetTextColor(Color::Purple);
  for (int r = 0; r <= 9; ++r) {
    for (int j = 0; j <= 9; ++j) {
      canvas.DrawFilledBox(40 * j + 147, 30 * r + 73, 40 * j + 172, 30 * r + 83, 1,
                           Color::LightGrey);
      const int value = counts[static_cast<std::size_t>(10 * r + j)];
      if (value > 0) canvas.TextOut(40 * j + 147, 30 * r + 70, FormatNumber(value, 3), 3);
    }
  }

  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(200, 7, "          ");
  canvas.TextOut(240, 7, SkipPeriodLabel(store.PlayedGame(), period));
  if (period == kSinceFirstDraw) {
    canvas.SetTextColor(Color::Yellow);
    canvas.TextOut(200, 7, FormatNumber(store.DrawCount(), 3));
  }
}

}  // namespace numerant
