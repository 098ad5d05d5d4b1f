/*
 * Draws the frame, axes and number labels that the number charts share; only the columns and the
 * count of the labels depend on the axis passed in.
 */
#include "pictures/ChartParts.h"

#include <string>
#include <string_view>

namespace numerant {

void DrawPictureBorder(Canvas& canvas) {
  canvas.DrawFilledBox(1, 1, 637, 439, 3, Color::Red);
}

void DrawHorizontalAxis(Canvas& canvas) {
  canvas.DrawLine(38, 357, 630, 357, LineStyle::Solid, 3, Color::DarkGreen);
}

void DrawVerticalAxis(Canvas& canvas) {
  canvas.DrawLine(40, 5, 40, 356, LineStyle::Solid, 3, Color::DarkGreen);
}

void DrawNumberLabel(Canvas& canvas, int n, const NumberAxis& axis) {
  const std::string label = FormatNumber(n, 2);
  // The view only borrows the characters of label, so label must outlive both TextOut calls; 17
  // gives "1" at row 363 and "7" at row 376.
  const std::string_view characters = label;
  canvas.TextOut(axis.LabelX(n), 363, characters.substr(0, 1), 1);
  canvas.TextOut(axis.LabelX(n), 376, characters.substr(1, 1), 1);
}

void DrawNumberLabels(Canvas& canvas, const NumberAxis& axis) {
  for (int n = 1; n <= axis.highest; ++n) DrawNumberLabel(canvas, n, axis);
}

}  // namespace numerant
