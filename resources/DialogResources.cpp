/*
 * Holds the texts and layout of the help dialogs and the About box as constant tables, and finds a
 * dialog by menu command or by name. A command id goes through DialogNameOf to a name, and
 * FindDialogResource turns that name into a DialogResource whose span lists the controls. The
 * tables have static storage, so the views, spans and pointers handed out stay valid for the whole
 * run and no caller frees them. A new dialog needs its control array, a row in kDialogs and, if a
 * menu opens it, a row in kCommandDialogs.
 */
#include "resources/DialogResources.h"
#include "pictures/CommandIds.h"
#include "resources/ResourceName.h"

#include <algorithm>
#include <cstddef>

namespace numerant {
namespace {

constexpr DialogControl Text(std::string_view text, int x, int y, int width, int height) {
  // Texts share one id with the icon and the frame, so a single text cannot be picked out by id.
  // The text is only viewed, not copied: pass a literal or other storage that lives as long as the
  // tables.
  return {DialogControlKind::Text, kStaticControlId, text, x, y, width, height};
}

// The default push button that closes the dialog.
constexpr DialogControl OkButton(int x, int y, int width, int height) {
  // The x of the button is chosen for each dialog so that its 40 units stand about in the middle:
  // in kDialog1, 71 + 20 = 91 is half of the width of 182.
  return {DialogControlKind::Button, kDialogOkId, "OK", x, y, width, height};
}

// The help dialogs, in the default dialog font, their texts left-aligned.
template <std::size_t N>
constexpr DialogResource Help(std::string_view name, std::string_view caption, int x, int y,
                              int width, int height, const DialogControl (&controls)[N]) {
  // Taking the array by reference carries its length N into the span, so a control added to an
  // array is shown without any count to change. The span refers to the array itself, which
  // therefore needs static storage; the constexpr table kDialogs would not compile otherwise.
  return {name, caption, x, y, width, height, 0, DialogTextAlign::Left, controls};
}

// The four numbers of a control are x, y, width and height. The layout does not adapt itself: a
// longer text needs a taller rectangle, a lower button and a greater height in the dialog's row of
// kDialogs.
constexpr DialogControl kDialog1[] = {
    Text("Analyze how many Times Numbers were drawn during Indicated Period of Time.", 6, 3, 157,
         18),
    OkButton(71, 21, 40, 18),
};
// The brackets that the text speaks of are the braces that RegressionTexts and
// ExpectedFrequencyText put round their percentages. The last text relies on the "Number to Test"
// pop-up of MENU2.
constexpr DialogControl kDialog2[] = {
    Text("Analyze Frequency and Regression of Drawings during Indicated Period of Time.", 6, 3, 264,
         9),
    Text("Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
         "Frequency in Brackets) of Drawing for Indicated Number.",
         6, 16, 254, 18),
    Text("Each Color is attributed to a Particular Time-Period.", 6, 35, 167, 9),
    Text("Positive Regression Factor means Increasing the Number Drawing Frequency during Tested "
         "Time-Period, Negative means Decreasing.",
         6, 45, 259, 18),
    Text("Correlation Coefficient indicates how Closely the Line of Regression is Related to "
         "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
         "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
         6, 64, 265, 27),
    Text("Graphic Representation of Regression for Particular Time-Period is shown on Graph as a "
         "Colored Line. Vertical Lines show Actual Drawings.",
         6, 92, 244, 18),
    Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number "
         "to Test' Menu.",
         6, 113, 250, 18),
    OkButton(117, 129, 40, 18),
};
// The menu bar of this view, MENU3, has no "Number to Test" pop-up, so the text explains only the
// choice by mouse.
constexpr DialogControl kDialog3[] = {
    Text("Analyze how many Times Numbers were drawn with Particular Number during Indicated Period "
         "of Time.",
         6, 3, 177, 18),
    Text("Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line "
         "on Graph for that Number.",
         6, 24, 164, 24),
    OkButton(70, 44, 40, 18),
};
constexpr DialogControl kDialog4[] = {
    Text("Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if "
         "there is a Tendency for the Frequencies to become 'Equal'.",
         6, 3, 172, 26),
    Text("Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, "
         "and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
         6, 35, 180, 28),
    OkButton(73, 62, 40, 18),
};
// Three dialogs serve the frequency chart: this one from the main window's Help menu, kDialog5a
// from the date-selection view and kDialog5b from the chart itself. The date of the first draw is
// written out in all three, so it has to be changed in each.
constexpr DialogControl kDialog5[] = {
    Text("Analyze Number of Times Numbers were drawn from Saturday November 14, 1992 to Selected "
         "Date.",
         6, 3, 175, 18),
    Text("First select End-Date for the Chart, then View the Chart.", 6, 24, 180, 9),
    OkButton(73, 34, 40, 18),
};
// The two ways to select a date are indented to x 12 under their heading. The distances of 100,
// 200, 500 and 1000 draws repeat the items of kGoBack and kGoForward in the menus and must change
// together with them.
constexpr DialogControl kDialog5a[] = {
    Text("Analyze Number of Times Numbers were drawn from Saturday November 14, 1992 to Selected "
         "Date.",
         6, 3, 172, 18),
    Text("First select End-Date for the Chart.", 6, 23, 118, 9),
    Text("To select Date:", 6, 35, 53, 9),
    Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws "
         "Back or Forward, or/and",
         12, 47, 169, 27),
    Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
         "Ahead,8 Draws Ahead, to First Entered Draw (Saturday November 14, 1992), or to Last "
         "Entered Draw.",
         12, 73, 178, 36),
    Text("When Date is selected click on 'View Chart' Button to View the Chart.", 6, 115, 169, 18),
    OkButton(75, 129, 40, 18),
};
constexpr DialogControl kDialog5b[] = {
    Text("Analyze Number of Times Numbers were drawn from Saturday November 14, 1992 to Selected "
         "Date.",
         6, 3, 135, 27),
    OkButton(53, 29, 40, 18),
};
constexpr DialogControl kDialog6[] = {
    Text("Analyze 'Patterns' composed from Past Two Year Draws.", 6, 3, 187, 9),
    Text("Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in "
         "One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color.",
         6, 17, 189, 27),
    Text("To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest.",
         6, 49, 184, 18),
    OkButton(78, 67, 40, 18),
};
// The introduction offered by the main window; kDialog7a covers the choice of the date and
// kDialog7b the entry of the numbers.
constexpr DialogControl kDialog7[] = {
    Text("Entering Numbers of New Draw or Changing Number(s) of Old Data.", 6, 3, 116, 18),
    Text("First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save "
         "the Input.",
         6, 25, 123, 27),
    OkButton(46, 54, 40, 18),
};
// The limit of 208 draws is the length of the two-year table, whose rows for past draws run from 1
// to 208. MENU7 has no "Go Back" or "Go Forward" pop-up, so unlike kDialog5a this text describes
// the buttons alone.
constexpr DialogControl kDialog7a[] = {
    Text("Enter New or Change Old Number(s) (up to 208 Draws Back).", 6, 3, 198, 9),
    Text("First select Date for Changes.", 6, 16, 102, 9),
    Text("To select Date:", 17, 29, 58, 9),
    Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
         "Ahead, 8 Draws Ahead, or to Last Entered Draw.",
         17, 42, 177, 27),
    Text("When Date is selected click on 'Enter/Change Data' Button to do the Input.", 6, 74, 192,
         18),
    OkButton(83, 92, 40, 18),
};
// The texts follow the order of the work: new numbers, corrections, then saving or leaving. They
// name the buttons and the message of the data entry window, so a caption changed there has to be
// changed here too.
constexpr DialogControl kDialog7b[] = {
    Text("Enter New or Change Old Numbers for Selected Date.", 6, 3, 181, 9),
    Text("New Numbers: to enter Number click Left Mouse Button over Number. Selected Number will "
         "be inside Red Rectangle.",
         6, 17, 271, 18),
    Text("Old Numbers: to change Regular Number First deselect Unwanted Number by clicking Left "
         "Mouse Button over the Number. Red Rectangle should disappear. Select New Number by "
         "Clicking Left Mouse Button over Desired Number.",
         6, 38, 262, 27),
    Text("Selected Number will be Inside a Red Rectangle.", 6, 62, 260, 9),
    Text("When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, "
         "save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering "
         "just Click 'Exit without Saving' Button.",
         6, 74, 265, 27),
    OkButton(120, 103, 40, 18),
};
constexpr DialogControl kDialog8[] = {
    Text("Analyze Frequency Trend Graph of Number Drawing from Selected Date.", 6, 3, 143, 18),
    Text("First select Start-Date for Graph, then View the Graph.", 6, 24, 140, 18),
    OkButton(54, 42, 40, 18),
};
// The counterpart of kDialog5a, asking for the start of the graph where that one asks for the end
// of the chart. Both describe the same menus and the same kinds of step, so keep them in line with
// each other.
constexpr DialogControl kDialog8a[] = {
    Text("Analyze Frequency Trend of Numbers Drawing from Selected Date.", 6, 3, 170, 18),
    Text("First select Start-Date for the Graph.", 6, 27, 122, 9),
    Text("To select Date:", 6, 39, 57, 9),
    Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws "
         "Back or Forward, or/and",
         10, 49, 165, 27),
    Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw "
         "Ahead, 8 Draws Ahead, to First Entered Draw (Saturday November 14, 1992), or to the Last "
         "Entered Draw.",
         10, 74, 176, 36),
    Text("When Date is Selected click on 'View Graph' Button to View the Graph.", 6, 112, 167, 18),
    OkButton(75, 130, 40, 18),
};
// The rise and fall described here come from TrendLine. In the six-of-50 game a draw with the
// number lifts the line by 7.33 pixels and any other draw lowers it by 1, so 6 hits in 50 draws
// lift it by about 44 and the 44 misses bring it back to level.
constexpr DialogControl kDialog8b[] = {
    Text("Graph shows Frequency Trend of Number Drawing between two Indicated Dates.", 6, 3, 141,
         17),
    Text("When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
         "Increasing, when it goes Down, Frequency was Decreasing.",
         6, 25, 140, 36),
    Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number "
         "to Test' Menu.",
         6, 64, 121, 27),
    OkButton(52, 90, 40, 18),
};
// The list of periods is set in columns from separate texts: on row 40 the heading ends at 77, and
// the first two periods start at 81 and 142, the second ending at 198 in a dialog 199 wide. The
// names are literals here, while the "Time Period" menu takes them from kTimePeriods, so a renamed
// period must be changed in both places.
constexpr DialogControl kDialog9[] = {
    Text("Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time.",
         6, 4, 185, 18),
    Text("Select Time-Period from 'Time-Period' Pop-Up Menu.", 6, 27, 175, 9),
    Text("Possible Selections:", 6, 40, 71, 9),
    Text("1. Past 2 Years", 81, 40, 57, 9),
    Text("2. Past Year", 142, 40, 56, 9),
    Text("3. Past 6 Months", 15, 52, 59, 9),
    Text("4. Past 3 Months", 81, 52, 60, 9),
    Text("5. Past 6 Weeks", 142, 52, 56, 9),
    Text("6. Since Saturday November 14, 1992.", 15, 64, 128, 9),
    Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number "
         "to Test' Menu.",
         6, 77, 180, 18),
    OkButton(79, 96, 40, 18),
};
constexpr DialogControl kDialog0[] = {
    Text("Generate a Set of 6 Random Numbers.", 6, 3, 129, 9),
    Text("To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button.", 6,
         16, 155, 18),
    OkButton(61, 38, 40, 18),
};

// About, in a 10-point font with centred texts; the icon shows the application icon.
constexpr DialogControl kAbout[] = {
    Text("Numerant", 20, 15, 101, 9),
    Text("for MS-Windows 3.0 and Up", 20, 64, 100, 10),
    {DialogControlKind::Icon, kStaticControlId, "", 62, 40, 16, 16},
    OkButton(50, 121, 40, 18),
    {DialogControlKind::Frame, kStaticControlId, "", 10, 8, 120, 106},
};

// Names must differ even without regard to case, because FindDialogResource stops at the first
// match. ABOUT is written out field by field because Help() fixes the default font and left
// alignment, while ABOUT has a 10-point font and centred texts.
constexpr DialogResource kDialogs[] = {
    Help("DIALOG_1", "Frequency Analyses Help", 70, 14, 182, 38, kDialog1),
    Help("DIALOG_2", "Regression Analyses Help", 22, 14, 274, 149, kDialog2),
    Help("DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 61, kDialog3),
    Help("DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 81, kDialog4),
    Help("DIALOG_5", "Frequency Chart Help", 67, 14, 187, 53, kDialog5),
    Help("DIALOG_5A", "Frequency Chart - Select Date Help", 65, 14, 191, 151, kDialog5a),
    Help("DIALOG_5B", "Frequency Chart Help", 87, 14, 146, 48, kDialog5b),
    Help("DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 87, kDialog6),
    Help("DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74, kDialog7),
    Help("DIALOG_7A", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
         kDialog7a),
    Help("DIALOG_7B", "Enter New or Change Old Data Help", 18, 14, 280, 123, kDialog7b),
    Help("DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63, kDialog8),
    Help("DIALOG_8A", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151, kDialog8a),
    Help("DIALOG_8B", "Trend Graph Help", 86, 14, 145, 109, kDialog8b),
    Help("DIALOG_9", "Skipping Habit Table Help", 61, 14, 199, 116, kDialog9),
    Help("DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61, kDialog0),
    {"ABOUT", "About ", 89, 14, 141, 145, 10, DialogTextAlign::Centre, kAbout},
};

// Ties a command to its dialog by name, so the two tables need not share an order. Each name must
// also stand in kDialogs, or the search by that name ends in nullptr.
struct CommandDialog {
  int commandId;
  // The case may differ from the row in kDialogs: "DIALOG_5a" here stands for "DIALOG_5A" there.
  std::string_view dialog;
};

// The dialogs as the menu commands ask for them.
constexpr CommandDialog kCommandDialogs[] = {
    {cmd::kFrequencyAnalyzerHelp, "DIALOG_1"},
    {cmd::kRegressionAnalyzerHelp, "DIALOG_2"},
    {cmd::kConjunctionAnalyzerHelp, "DIALOG_3"},
    {cmd::kOverdueChartHelp, "DIALOG_4"},
    {cmd::kFrequencyChartMainHelp, "DIALOG_5"},
    {cmd::kFrequencyChartSelectHelp, "DIALOG_5a"},
    {cmd::kFrequencyChartHelp, "DIALOG_5b"},
    {cmd::kPatternsHelp, "DIALOG_6"},
    {cmd::kDataEntryMainHelp, "DIALOG_7"},
    {cmd::kDataEntrySelectHelp, "DIALOG_7a"},
    {cmd::kDataEntryHelp, "DIALOG_7b"},
    {cmd::kTrendGraphMainHelp, "DIALOG_8"},
    {cmd::kTrendGraphSelectHelp, "DIALOG_8a"},
    {cmd::kTrendGraphHelp, "DIALOG_8b"},
    {cmd::kSkippingHabitHelp, "DIALOG_9"},
    {cmd::kRandomGeneratorHelp, "DIALOG_0"},
    {cmd::kAbout, "ABOUT"},
};

}  // namespace

// The span covers the table itself, with ABOUT as its last row.
std::span<const DialogResource> DialogResources() {
  return kDialogs;
}

// The pointer leads into kDialogs, so two searches for the same dialog give the same address.
const DialogResource* FindDialogResource(std::string_view name) {
  for (const DialogResource& dialog : kDialogs) {
    // A plain == would miss names such as "DIALOG_5a", which DialogNameOf returns for
    // kFrequencyChartSelectHelp.
    if (SameResourceName(dialog.name, name)) return &dialog;
  }
  // An unknown name is an ordinary result, so test the pointer before reading the dialog through
  // it.
  return nullptr;
}

// Works for any command id, so it can also serve to ask whether a command opens a dialog at all:
// kTrendGraphHelp gives "DIALOG_8b", while a "Go Back" id such as 301 gives an empty name.
std::string_view DialogNameOf(int commandId) {
  for (const CommandDialog& entry : kCommandDialogs) {
    if (entry.commandId == commandId) return entry.dialog;
  }
  // This view has length 0 and a null data pointer: test it with empty() and do not use data() as
  // a C string.
  return {};
}

}  // namespace numerant
