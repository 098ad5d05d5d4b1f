#pragma once

#include <optional>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/NumberAxis.h"
#include "pictures/NumberCounts.h"

namespace numerant {

// ConjunctionClickX when no click is pending.
inline constexpr int kNoConjunctionClick = 1000;

// A left click selects a column only inside the chart: from the first number's column to the
// last one's (60 <= x <= 609 for six of 50, 59 <= x <= 598 for six of 54) and 31 <= y <= 392.
bool IsConjunctionClickAccepted(int x, int y, const NumberAxis& axis);
// The ConjunctionClickX after a left click at (x, y): x when accepted, else no pending click.
int ConjunctionClickAfter(int x, int y, const NumberAxis& axis);
// The number whose column holds a pending ConjunctionClickX, or none when no click is pending.
std::optional<int> SelectedNumberOfClick(int conjunctionClickX, const NumberAxis& axis);

struct ConjunctionCounts {
  // Entry n: draws holding both n and the tested number; the tested number's own entry is 0.
  NumberCounts counts{};
  int TestedNumberDraws = 0;
};

// Counts over the TwoYearTable rows of the period (code 1 to 6), each row at most once.
ConjunctionCounts CountConjunctions(const DrawStore& store, int period, int testedNumber);

// The whole Conjunction Analyzer picture for the period (1 to 5) and the tested number.
void PaintConjunctionAnalyzer(Canvas& canvas, const DrawStore& store, int period, int testedNumber);

}  // namespace numerant
