/*
 * Paints a grid with a column for each of 208 draws and a band for each number, the tested
 * number's marks in yellow. A click height passes AcceptPatternsClick first, then PatternsNumberAt
 * turns it into the number that ShowPatterns highlights.
 */
#include "pictures/PatternsPicture.h"

namespace numerant {

namespace {

constexpr int kDrawsShown = 208;

int DrawColumnX(int row) {
  // Row 1 stands at x 8 and row 208 at x 629, inside the frame that ends at 636.
  return 3 * row + 5;
}

}  // namespace

std::optional<int> AcceptPatternsClick(int y, const NumberAxis& axis) {
  if (y < NumberAxis::FirstBandY() || y > axis.LastBandY()) return std::nullopt;
  return y;
}

int PatternsNumberAt(int clickY, const NumberAxis& axis) {
  // Needs an accepted height: the division truncates towards zero, so with 6-pixel bands y 33,
  // just above the first band, would also give 1.
  return axis.NumberOfBandAt(clickY);
}

void PaintPatternsFixedParts(Canvas& canvas, const Game& game) {
  const TimePeriod& shown = TimePeriodOf(game, 1);  // the 208 draws of the picture
  canvas.DrawFrame(1, 1, 636, 438, 3, Color::Violet);
  for (int k = 1; k <= kDrawsShown; ++k)
    canvas.DrawLine(DrawColumnX(k), 337, DrawColumnX(k), 343, LineStyle::Solid, 1, Color::DarkRed);
  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::DarkBlue);
  canvas.TextOut(7, 360, shown.axisStart);
  canvas.TextOut(569, 360, "Present->");
  canvas.SetTextColor(Color::Blue);
  canvas.TextOut(270, 360, shown.spanCaption);
  canvas.SetTextColor(Color::DarkRed);
  canvas.TextOut(480, 5, "Indicated Number:");
}

void ShowPatterns(Canvas& canvas, const DrawStore& store, int testedNumber) {
  const NumberAxis axis = NumberAxisOf(store.PlayedGame());
  canvas.SetBkColor(Color::LightGrey);
  canvas.SetTextColor(Color::Yellow);
  canvas.TextOut(604, 5, FormatNumber(testedNumber, 2) + " ", 3);

  for (int k = 1; k <= kDrawsShown; ++k) {
    for (int i = 1; i <= 6; ++i) {
      const int b = store.TwoYearNumber(k, i);
      if (b == 0) continue;  // a row of a history shorter than two years holds no draw
      // Every mark is drawn again in one colour or the other, so the previously tested number
      // turns back to purple without erasing.
      canvas.DrawFilledBox(DrawColumnX(k), axis.BandTop(b), DrawColumnX(k) + 1, axis.BandBottom(b),
                           1, b == testedNumber ? Color::Yellow : Color::Purple);
    }
  }
}

}  // namespace numerant
