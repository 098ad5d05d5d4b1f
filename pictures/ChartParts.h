#pragma once

#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"

namespace numerant {

// The parts that every chart over the numbers of a game draws in the same place.

// DrawFilledBox over nearly the whole drawing area.
void DrawPictureBorder(Canvas& canvas);
// The number axis along row 357.
void DrawHorizontalAxis(Canvas& canvas);
// The count axis along column 40.
void DrawVerticalAxis(Canvas& canvas);
// FormatNumber(n, 2) under n's column of the axis, tens above units, in the current text colour.
void DrawNumberLabel(Canvas& canvas, int n, const NumberAxis& axis);
// The labels of every number of the axis, 1 to its highest, in the current text colour.
void DrawNumberLabels(Canvas& canvas, const NumberAxis& axis);

}  // namespace numerant
