/*
 * Plots how a tested number fares from a chosen draw onwards as a red line that climbs on a hit
 * and sinks on a miss. PaintTrendGraph takes the count and end date of the heading from the
 * helpers, then joins the points that TrendLine returns. Heading and line both stop after
 * kMostTrendDraws draws, so the cap must stay the same in both. The start must lie below bound, or
 * there is no last draw to date.
 */
#include "pictures/TrendGraph.h"

#include <cstddef>

#include "history/DrawCalendar.h"
#include "pictures/ChartParts.h"
#include "pictures/NumberAxis.h"

namespace numerant {

namespace {

// Screen rows grow downwards, so a rising trend has a smaller y.
constexpr int kZeroRow = 220;

}  // namespace

int TrendDrawCount(DrawIndex start, int bound) {
  return bound - start;
}

DrawIndex TrendEndDraw(DrawIndex start, int bound) {
  // The bound is exclusive: start 100 and bound 900 make 800 draws, so the end is capped at draw
  // 699; with bound 400 it is draw 399.
  return TrendDrawCount(start, bound) > kMostTrendDraws ? start + kMostTrendDraws - 1 : bound - 1;
}

std::string TrendCountText(int drawCount) {
  if (drawCount > kMostTrendDraws) return std::to_string(kMostTrendDraws) + "  Draws";
  if (drawCount == 1) return "1 Draw";
  return std::to_string(drawCount) + "  Draws";
}

std::vector<TrendPoint> TrendLine(const DrawStore& store, DrawIndex start, int bound,
                                  int testedNumber) {
  // Up (N - 6) / 6 against down 1.0 balances a number drawn at the expected rate of 6 in N:
  // 7.33 for six of 50, 8.0 for six of 54.
  const double climb = NumberAxisOf(store.PlayedGame()).trendClimb;
  std::vector<TrendPoint> points{{7, kZeroRow}};
  double y = kZeroRow;
  int x = 7;
  for (DrawIndex k = start; k < start + kMostTrendDraws && k < bound; ++k) {
    ++x;
    // The running y keeps its fraction and only the stored point is cut to a whole pixel, so the
    // cuts do not add up: with a climb of 7.33, two hits give 212.67 and 205.34, stored as 212 and
    // 205.
    y += store.Draw(k).Holds(testedNumber) ? -climb : 1.0;
    points.push_back({x, static_cast<int>(y)});
  }
  return points;
}

void PaintTrendGraph(Canvas& canvas, const DrawStore& store, DrawIndex start, int bound,
                     int testedNumber, std::string_view startDateText) {
  canvas.SetBkColor(Color::LightGrey);
  DrawPictureBorder(canvas);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(500, 5, "Tested Number:");
  canvas.TextOut(94, 5, "From:");
  canvas.TextOut(111, 20, "To:");
  canvas.SetTextColor(Color::Purple);
  canvas.TextOut(10, 5, TrendCountText(TrendDrawCount(start, bound)));
  canvas.TextOut(140, 5, startDateText);
  canvas.TextOut(140, 20,
                 FormatDrawDate(DateOfDraw(store.PlayedGame(), TrendEndDraw(start, bound)), 2));
  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(610, 5, FormatNumber(testedNumber, 2), 2);

  canvas.DrawLine(10, kZeroRow, 610, kZeroRow, LineStyle::Solid, 1, Color::Blue);
  canvas.TextOut(624, 212, "0");
  for (int k = 1; k <= 9; ++k) {
    canvas.DrawLine(8, kZeroRow + 18 * k, 610, kZeroRow + 18 * k, LineStyle::Dotted, 1,
                    Color::Yellow);
    canvas.DrawLine(8, kZeroRow - 18 * k, 610, kZeroRow - 18 * k, LineStyle::Dotted, 1,
                    Color::Yellow);
    const std::string step = FormatNumber(k, 2);
    canvas.TextOut(613, 212 - 18 * k, "+" + step, 3);
    canvas.TextOut(616, 212 + 18 * k, "-" + step, 3);
  }

  const std::vector<TrendPoint> line = TrendLine(store, start, bound, testedNumber);
  // Each step needs the point before it, hence the start at 1.
  for (std::size_t i = 1; i < line.size(); ++i)
    canvas.DrawLine(line[i - 1].x, line[i - 1].y, line[i].x, line[i].y, LineStyle::Solid, 4,
                    Color::Red);
}

}  // namespace numerant
