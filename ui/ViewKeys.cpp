/*
 * Keeps two constant tables, one from keys to commands and one from a view's help command to the
 * sentence about its keys, with the functions that read them. A key can stand in several rows, as
 * Left does for both a number step and a draw step, so the key alone does not settle the command.
 * The tables are not linked: a key changed in the first needs its wording changed in the second.
 */
#include "ui/ViewKeys.h"

#include <algorithm>
#include <array>
#include <string>

#include "pictures/CommandIds.h"

namespace numerant {
namespace {

// Arrows, Page Up and Down, Home and End move the selection of a date-selection view; the
// arrows and + and - step the tested number; Return and Space press the one button that acts.
constexpr CommandKey kCommandKeys[] = {
    {Qt::Key_Left, cmd::kNumberDown},
    {Qt::Key_Down, cmd::kNumberDown},
    {Qt::Key_Minus, cmd::kNumberDown},
    {Qt::Key_Right, cmd::kNumberUp},
    {Qt::Key_Up, cmd::kNumberUp},
    {Qt::Key_Plus, cmd::kNumberUp},
    {Qt::Key_Equal, cmd::kNumberUp},
    {Qt::Key_Left, cmd::kOneDrawBack},
    {Qt::Key_Up, cmd::kOneDrawBack},
    {Qt::Key_Right, cmd::kOneDrawAhead},
    {Qt::Key_Down, cmd::kOneDrawAhead},
    {Qt::Key_PageUp, cmd::kEightDrawsBack},
    {Qt::Key_PageDown, cmd::kEightDrawsAhead},
    {Qt::Key_Home, cmd::kFirstEnteredDraw},
    {Qt::Key_End, cmd::kLastEnteredDraw},
    {Qt::Key_Return, cmd::kOpenFollowOn},
    {Qt::Key_Enter, cmd::kOpenFollowOn},
    {Qt::Key_Return, cmd::kGenerateRandom},
    {Qt::Key_Enter, cmd::kGenerateRandom},
    {Qt::Key_Space, cmd::kGenerateRandom},
    // The digits choose a period: a period button where the view has them, else the period's
    // item of the Time Period pop-up.
    {Qt::Key_1, cmd::PeriodButton(1)},
    {Qt::Key_2, cmd::PeriodButton(2)},
    {Qt::Key_3, cmd::PeriodButton(3)},
    {Qt::Key_4, cmd::PeriodButton(4)},
    {Qt::Key_5, cmd::PeriodButton(5)},
    {Qt::Key_1, cmd::PeriodItem(1)},
    {Qt::Key_2, cmd::PeriodItem(2)},
    {Qt::Key_3, cmd::PeriodItem(3)},
    {Qt::Key_4, cmd::PeriodItem(4)},
    {Qt::Key_5, cmd::PeriodItem(5)},
    {Qt::Key_6, cmd::PeriodItem(6)},
};

// The texts are views of string literals, which last as long as the program. An empty `own` marks
// a view with only the shared keys.
struct KeysHelp {
  int helpCommand;
  std::string_view own;  // the view's own keys, before those every view shares
};

constexpr std::string_view kSharedKeys =
    "Escape or Ctrl+W closes the view; Ctrl+Q ends the program.";

// The size is written out and must match the rows: one row too many does not compile, while one
// too few leaves an entry with command 0 and no text.
constexpr std::array<KeysHelp, 13> kKeysHelp = {{
    {cmd::kFrequencyAnalyzerHelp, "1 to 5 choose the period."},
    {cmd::kRegressionAnalyzerHelp, "the arrows, + and - change the number tested."},
    {cmd::kConjunctionAnalyzerHelp,
     "the arrows, + and - change the number tested, Home and End choose the first and the last "
     "number; 1 to 5 choose the period."},
    {cmd::kOverdueChartHelp, ""},
    {cmd::kFrequencyChartSelectHelp,
     "the arrows move the selection by one draw, Page Up and Page Down by eight, Home and End to "
     "the first and the newest draw; Return opens the chart."},
    {cmd::kFrequencyChartHelp, ""},
    {cmd::kPatternsHelp,
     "the arrows, + and - change the number tested, Home and End choose the first and the last "
     "number."},
    {cmd::kDataEntrySelectHelp,
     "the arrows move the selection by one draw, Page Up and Page Down by eight, End to the "
     "newest draw; Return opens the entry."},
    {cmd::kDataEntryHelp,
     "type a number with two digits (07, 23), or one digit and Space; the arrows move the dotted "
     "frame over the grid and Space selects or deselects the number in it; Delete deselects it; "
     "Return saves a complete draw, and a view closed saves nothing."},
    {cmd::kTrendGraphSelectHelp,
     "the arrows move the selection by one draw, Page Up and Page Down by eight, Home and End to "
     "the first and the newest draw; Return opens the graph."},
    {cmd::kTrendGraphHelp, "the arrows, + and - change the number tested."},
    {cmd::kSkippingHabitHelp,
     "the arrows, + and - change the number tested; 1 to 6 choose the period."},
    {cmd::kRandomGeneratorHelp, "Return or Space draws new numbers."},
}};

}  // namespace

// The span points at static data, so it stays valid after the call, and it keeps the table's
// order, with period buttons ahead of period items.
std::span<const CommandKey> CommandKeys() {
  return kCommandKeys;
}

bool IsPlainKey(const QKeyEvent& event) {
  // The keypad flag is dropped so that digits, + and - from the keypad count like those of the
  // main keys.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) return true;
  // Plus needs Shift on many keyboards, so Shift is let through for that key alone; Shift+Left or
  // Ctrl+Left is not plain.
  return modifiers == Qt::ShiftModifier && event.key() == Qt::Key_Plus;
}

std::string KeysHelpOf(int helpCommand) {
  const auto row =
      std::find_if(kKeysHelp.begin(), kKeysHelp.end(),
                   [helpCommand](const KeysHelp& r) { return r.helpCommand == helpCommand; });
  // A command without a row gives an empty string, without even the shared keys.
  if (row == kKeysHelp.end()) return {};
  std::string text = "Keys: ";
  // Each `own` text ends its own sentence, so a space is enough to join them: "Keys: 1 to 5 choose
  // the period. Escape or Ctrl+W closes the view; ..." With an empty one the shared keys follow
  // "Keys: " directly.
  if (!row->own.empty()) text.append(row->own).append(" ");
  return text.append(kSharedKeys);
}

}  // namespace numerant
