/*
 * Checks the compiled-in dialogs against values written out by hand in the tests: lookup by name,
 * the step from menu command to dialog name, captions, geometry, and the kind, id, text and place
 * of controls. Most tests walk a local table of cases, fetch the dialog through a small helper
 * that survives a missing name, and compare it field by field, adding the name, command or index
 * to the failure message. Texts are compared as whole strings, so blanks, quotes and spelling
 * count. One test instead derives dates and period names from the game data and looks for them in
 * the dialog texts.
 */
#include "resources/DialogResources.h"

#include <gtest/gtest.h>

#include "history/DrawCalendar.h"
#include "history/Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace numerant {
namespace {

// ADD_FAILURE records the miss without leaving the function, which an ASSERT macro could not do
// here because it needs a void return. The caller then gets an empty dialog and runs on, so one
// wrong name gives readable failures instead of a null dereference.
const DialogResource& Dialog(std::string_view name) {
  const DialogResource* dialog = FindDialogResource(name);
  if (dialog == nullptr) ADD_FAILURE() << "no dialog " << name;
  // Static because the function returns a reference, which must stay valid after the call.
  static const DialogResource kNone{"", "", 0, 0, 0, 0, 0, DialogTextAlign::Left, {}};
  return dialog != nullptr ? *dialog : kNone;
}

// Copies the Text controls in dialog order and skips buttons, icons and frames. An index into the
// result therefore counts texts, not controls: in DIALOG_9 both agree because its only other
// control, the OK button, comes last.
std::vector<std::string> TextsOf(const DialogResource& dialog) {
  std::vector<std::string> texts;
  for (const DialogControl& control : dialog.controls) {
    if (control.kind == DialogControlKind::Text) texts.emplace_back(control.text);
  }
  return texts;
}

// One control as the dialog must hold it, written out in the test.
struct Expected {
  // The rows in the tests are brace-initialised by position, so the order of these fields fixes
  // the order of the columns; swapping two of the ints would still compile.
  DialogControlKind kind;
  int id;
  const char* text;
  int x, y, width, height;
};

// N is deduced from the array, so a table states its own length and adding a row raises the
// expected number of controls.
template <std::size_t N>
void ExpectControls(const DialogResource& dialog, const Expected (&expected)[N]) {
  // Must stay fatal and ahead of the loop, because the loop indexes dialog.controls up to N. It
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(dialog.controls.size(), N);
  for (std::size_t i = 0; i < N; ++i) {
    const DialogControl& control = dialog.controls[i];
    // The checks are non-fatal and print the index, so one run shows every field that differs and
    // in which control.
    EXPECT_EQ(control.kind, expected[i].kind) << i;
    EXPECT_EQ(control.id, expected[i].id) << i;
    EXPECT_EQ(control.text, expected[i].text) << i;
    EXPECT_EQ(control.x, expected[i].x) << i;
    EXPECT_EQ(control.y, expected[i].y) << i;
    EXPECT_EQ(control.width, expected[i].width) << i;
    EXPECT_EQ(control.height, expected[i].height) << i;
  }
}

// Eighteen lookups reach seventeen dialogs, since DIALOG_5A is asked for twice in different case.
// The stored name stays in capitals however it was asked: "about" finds a dialog named ABOUT.
TEST(DialogResources, SeventeenDialogsFoundByNameWhateverTheCase) {
  struct Case {
    const char* asked;
    const char* name;
  };
  const Case cases[] = {
      {"DIALOG_1", "DIALOG_1"},   {"DIALOG_2", "DIALOG_2"},   {"DIALOG_3", "DIALOG_3"},
      {"DIALOG_4", "DIALOG_4"},   {"DIALOG_5", "DIALOG_5"},   {"DIALOG_5a", "DIALOG_5A"},
      {"DIALOG_5b", "DIALOG_5B"}, {"DIALOG_6", "DIALOG_6"},   {"DIALOG_7", "DIALOG_7"},
      {"DIALOG_7a", "DIALOG_7A"}, {"DIALOG_7b", "DIALOG_7B"}, {"DIALOG_8", "DIALOG_8"},
      {"DIALOG_8a", "DIALOG_8A"}, {"DIALOG_8b", "DIALOG_8B"}, {"DIALOG_9", "DIALOG_9"},
      {"DIALOG_0", "DIALOG_0"},   {"about", "ABOUT"},         {"dialog_5A", "DIALOG_5A"},
  };
  for (const Case& c : cases) {
    const DialogResource* dialog = FindDialogResource(c.asked);
    ASSERT_NE(dialog, nullptr) << c.asked;
    EXPECT_EQ(dialog->name, c.name) << c.asked;
  }
  EXPECT_EQ(DialogResources().size(), 17u);
  // The whole name must match. A bare prefix such as "DIALOG_" finds nothing, and the blank at the
  // end of "ABOUT " is not trimmed away.
  for (const char* unknown : {"", "DIALOG_", "DIALOG_10", "DIALOG_5C", "DIALOG_6A", "ABOUT "}) {
    EXPECT_EQ(FindDialogResource(unknown), nullptr) << '"' << unknown << '"';
  }
}

// Follows the two steps from command to dialog: DialogNameOf gives a name, and FindDialogResource
// turns that name into the resource. For example 118 gives DIALOG_0, and 1131 gives DIALOG_5A.
TEST(DialogResources, EachMenuCommandOpensItsDialog) {
  struct Case {
    int command;
    const char* dialog;
  };
  const Case cases[] = {
      {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},
      {113, "DIALOG_5"},   {1131, "DIALOG_5A"}, {1132, "DIALOG_5B"}, {114, "DIALOG_6"},
      {115, "DIALOG_7"},   {1151, "DIALOG_7A"}, {1152, "DIALOG_7B"}, {116, "DIALOG_8"},
      {1161, "DIALOG_8A"}, {1162, "DIALOG_8B"}, {117, "DIALOG_9"},   {118, "DIALOG_0"},
      {12, "ABOUT"},
  };
  for (const Case& c : cases) {
    const std::string_view name = DialogNameOf(c.command);
    const DialogResource* dialog = FindDialogResource(name);
    ASSERT_NE(dialog, nullptr) << c.command << " -> " << name;
    EXPECT_EQ(dialog->name, c.dialog) << c.command;
  }
  // These lie beside or away from the known commands: 108 and 119 enclose 109 to 118, while 1130
  // and 1133 enclose 1131 and 1132. 101 and 601 are real menu commands, but they choose a period
  // and a number and open no dialog. The result for them is an empty name, which the lookup test
  // shows to find nothing.
  for (int other : {0, 1, 11, 13, 101, 108, 119, 601, 1000, 1130, 1133, 1153, 1163}) {
    EXPECT_TRUE(DialogNameOf(other).empty()) << other;
  }
}

// Both dialogs carry the same caption, so a caption cannot serve as a key; only the name, and here
// the number of texts, tells them apart.
TEST(DialogResources, TwoFrequencyChartHelpCommandsOpenDifferentDialogs) {
  const DialogResource& main = Dialog(DialogNameOf(113));
  const DialogResource& chart = Dialog(DialogNameOf(1132));
  EXPECT_EQ(main.name, "DIALOG_5");
  EXPECT_EQ(chart.name, "DIALOG_5B");
  EXPECT_EQ(main.caption, "Frequency Chart Help");
  EXPECT_EQ(chart.caption, "Frequency Chart Help");
  EXPECT_EQ(TextsOf(main).size(), 2u);
  EXPECT_EQ(TextsOf(chart).size(), 1u);
}

// Covers the sixteen help dialogs. ABOUT is left out because its font size and alignment differ
// from the values the loop requires of each row.
TEST(DialogResources, CaptionsPositionsSizesAndNumberOfTexts) {
  struct Case {
    const char* name;
    const char* caption;
    int x, y, width, height;
    // Counts Text controls only, so the OK button is not included: DIALOG_9 has 10 here but 11
    // controls.
    std::size_t texts;
  };
  const Case cases[] = {
      {"DIALOG_1", "Frequency Analyses Help", 70, 14, 182, 38, 1},
      {"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 149, 7},
      {"DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 61, 2},
      {"DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 81, 2},
      {"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 53, 2},
      {"DIALOG_5A", "Frequency Chart - Select Date Help", 65, 14, 191, 151, 6},
      {"DIALOG_5B", "Frequency Chart Help", 87, 14, 146, 48, 1},
      {"DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 87, 3},
      {"DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74, 2},
      {"DIALOG_7A", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112, 5},
      {"DIALOG_7B", "Enter New or Change Old Data Help", 18, 14, 280, 123, 5},
      {"DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63, 2},
      {"DIALOG_8A", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151, 6},
      {"DIALOG_8B", "Trend Graph Help", 86, 14, 145, 109, 3},
      {"DIALOG_9", "Skipping Habit Table Help", 61, 14, 199, 116, 10},
      {"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61, 2},
  };
  for (const Case& c : cases) {
    const DialogResource& dialog = Dialog(c.name);
    EXPECT_EQ(dialog.caption, c.caption) << c.name;
    EXPECT_EQ(dialog.x, c.x) << c.name;
    EXPECT_EQ(dialog.y, c.y) << c.name;
    EXPECT_EQ(dialog.width, c.width) << c.name;
    EXPECT_EQ(dialog.height, c.height) << c.name;
    EXPECT_EQ(TextsOf(dialog).size(), c.texts) << c.name;
    EXPECT_EQ(dialog.fontPointSize, 0) << c.name;
    EXPECT_EQ(dialog.textAlign, DialogTextAlign::Left) << c.name;
  }
}

TEST(DialogResources, EveryHelpDialogIsStaticTextsFollowedByOneOkButton) {
  struct Case {
    const char* name;
    int x, y;  // of the OK button, always 40 by 18
  };
  const Case cases[] = {
      {"DIALOG_1", 71, 21},   {"DIALOG_2", 117, 129}, {"DIALOG_3", 70, 44},    {"DIALOG_4", 73, 62},
      {"DIALOG_5", 73, 34},   {"DIALOG_5A", 75, 129}, {"DIALOG_5B", 53, 29},   {"DIALOG_6", 78, 67},
      {"DIALOG_7", 46, 54},   {"DIALOG_7A", 83, 92},  {"DIALOG_7B", 120, 103}, {"DIALOG_8", 54, 42},
      {"DIALOG_8A", 75, 130}, {"DIALOG_8B", 52, 90},  {"DIALOG_9", 79, 96},    {"DIALOG_0", 61, 38},
  };
  for (const Case& c : cases) {
    const DialogResource& dialog = Dialog(c.name);
    // Fatal because back() on an empty vector is undefined, and a name that is not found yields a
    // dialog without controls.
    ASSERT_FALSE(dialog.controls.empty()) << c.name;
    const DialogControl& ok = dialog.controls.back();
    EXPECT_EQ(ok.kind, DialogControlKind::Button) << c.name;
    EXPECT_EQ(ok.id, 1) << c.name;
    EXPECT_EQ(ok.text, "OK") << c.name;
    EXPECT_EQ(ok.x, c.x) << c.name;
    EXPECT_EQ(ok.y, c.y) << c.name;
    EXPECT_EQ(ok.width, 40) << c.name;
    EXPECT_EQ(ok.height, 18) << c.name;
    // Leaves out the last control, the button checked above. Writing i + 1 < size() avoids size()
    // - 1, which would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < dialog.controls.size(); ++i) {
      EXPECT_EQ(dialog.controls[i].kind, DialogControlKind::Text) << c.name << ' ' << i;
      // The DIALOG_9 test expects the literal -1 for the same texts, so both tests pass together
      // only while this constant is -1.
      EXPECT_EQ(dialog.controls[i].id, kStaticControlId) << c.name << ' ' << i;
    }
  }
}

// Holds ten texts and the button, eleven rows, which agrees with the count of 10 texts given for
// DIALOG_9 in the caption table.
TEST(DialogResources, SkippingHabitHelpControlByControl) {
  const auto text = DialogControlKind::Text;
  const Expected expected[] = {
      {text, -1,
       "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time.", 6,
       4, 185, 18},
      {text, -1, "Select Time-Period from 'Time-Period' Pop-Up Menu.", 6, 27, 175, 9},
      {text, -1, "Possible Selections:", 6, 40, 71, 9},
      {text, -1, "1. Past 2 Years", 81, 40, 57, 9},
      {text, -1, "2. Past Year", 142, 40, 56, 9},
      {text, -1, "3. Past 6 Months", 15, 52, 59, 9},
      {text, -1, "4. Past 3 Months", 81, 52, 60, 9},
      {text, -1, "5. Past 6 Weeks", 142, 52, 56, 9},
      {text, -1, "6. Since Saturday November 14, 1992.", 15, 64, 128, 9},
      {text, -1,
       "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
       "'Number to Test' Menu.",
       6, 77, 180, 18},
      {DialogControlKind::Button, 1, "OK", 79, 96, 40, 18},
  };
  const DialogResource& dialog = Dialog("DIALOG_9");
  ExpectControls(dialog, expected);
}

// Comparing the whole vector fixes the number of texts and their order as well as the wording.
// Adjacent literals are joined by the compiler, so the blank at the end of a piece belongs to the
// text.
TEST(DialogResources, RegressionHelpTextsInOrder) {
  const std::vector<std::string> texts = {
      "Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
      "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
      "Frequency in Brackets) of Drawing for Indicated Number.",
      "Each Color is attributed to a Particular Time-Period.",
      "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested "
      "Time-Period, Negative means Decreasing.",
      "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual "
      "Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown "
      "in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
      "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a "
      "Colored Line. Vertical Lines show Actual Drawings.",
      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number "
      "to Test' Menu.",
  };
  EXPECT_EQ(TextsOf(Dialog("DIALOG_2")), texts);
}

// The wording is kept exactly as stored, including "Draw Ahead,8 Draws" without a blank. Index 4
// needs at least five texts: the caption table gives six for DIALOG_5A and DIALOG_8A, and five for
// DIALOG_7B, where it is the last.
TEST(DialogResources, TextsKeepTheirOwnSpellingAndPunctuation) {
  EXPECT_EQ(TextsOf(Dialog("DIALOG_5A"))[4],
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
            "Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday November 14, 1992), or to "
            "Last Entered Draw.");
  // The same sentence in the other date help has its blank after the comma.
  EXPECT_NE(TextsOf(Dialog("DIALOG_8A"))[4].find("1 Draw Ahead, 8 Draws Ahead"), std::string::npos);
  EXPECT_EQ(TextsOf(Dialog("DIALOG_4"))[1],
            "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
            "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).");
  EXPECT_EQ(TextsOf(Dialog("DIALOG_7B"))[4],
            "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
            "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
            "Entering just Click 'Exit without Saving' Button.");
  EXPECT_EQ(TextsOf(Dialog("DIALOG_0")),
            (std::vector<std::string>{"Generate a Set of 6 Random Numbers.",
                                      "To generate New Set of Random Numbers click on 'Generate "
                                      "New Random Numbers' Button."}));
}

// The texts name the first draw and the periods as the six-of-50 game does, so that a dialog of
// another game can put that game's names in their place.
TEST(DialogResources, TextsAreWrittenInTheNamesOfTheSixOfFiftyGame) {
  const Game* written = GameById(kTextsGameId);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->name, "Texas 'Lotto 6/50'");
  // Built from the game's data rather than typed in, so this links the date in the help text to
  // the first draw the game reports.
  const std::string firstDraw = FormatDrawDate(FirstDrawDate(*written));
  EXPECT_EQ(firstDraw, "Saturday November 14, 1992");
  EXPECT_NE(TextsOf(Dialog("DIALOG_5")).front().find(firstDraw), std::string::npos);
  const std::vector<std::string> periods = TextsOf(Dialog("DIALOG_9"));
  // Three lines come before the list, so code 1 is periods[3], "1. Past 2 Years", and code 5 is
  // periods[7], "5. Past 6 Weeks". The sixth entry is left out; it names a date instead of a fixed
  // span.
  for (int code = 1; code <= 5; ++code)
    EXPECT_EQ(periods[static_cast<std::size_t>(2 + code)],
              std::to_string(code) + ". " + std::string(TimePeriodOf(*written, code).menuText));
  // The sentence is put together from the span of period 1 plus a full stop, so changing that span
  // in the game data without the dialog text fails here.
  EXPECT_EQ(TextsOf(Dialog("DIALOG_6")).front(),
            "Analyze 'Patterns' composed from " +
                std::string(TimePeriodOf(*written, 1).spanInHelp) + ".");
}

TEST(DialogResources, AboutDialogControlByControl) {
  const DialogResource& about = Dialog("ABOUT");
  // The blank at the end is part of the stored caption.
  EXPECT_EQ(about.caption, "About ");
  EXPECT_EQ(about.x, 89);
  EXPECT_EQ(about.y, 14);
  EXPECT_EQ(about.width, 141);
  EXPECT_EQ(about.height, 145);
  EXPECT_EQ(about.fontPointSize, 10);
  EXPECT_EQ(about.textAlign, DialogTextAlign::Centre);

  // The frame comes after the OK button, so this dialog does not follow the rule that the button
  // is last. It spans x 10 to 130 and y 8 to 114, enclosing both texts and the icon, with the
  // button below it at y 121.
  const Expected expected[] = {
      {DialogControlKind::Text, -1, "Numerant", 20, 15, 101, 9},
      {DialogControlKind::Text, -1, "for MS-Windows 3.0 and Up", 20, 64, 100, 10},
      {DialogControlKind::Icon, -1, "", 62, 40, 16, 16},
      {DialogControlKind::Button, 1, "OK", 50, 121, 40, 18},
      {DialogControlKind::Frame, -1, "", 10, 8, 120, 106},
  };
  ExpectControls(about, expected);
}

}  // namespace
}  // namespace numerant
