#pragma once

// The command ids of buttons, menu items and internal commands.
namespace numerant::cmd {

// Main window buttons; 1000 also saves the entered draw in the data-entry view.
inline constexpr int kFrequencyAnalyses = 1000;
inline constexpr int kRegressionAnalyses = 1001;
inline constexpr int kConjunctionAnalyses = 1002;
inline constexpr int kOverdueChart = 1003;
inline constexpr int kFrequencyChart = 1004;
inline constexpr int kPatterns = 1005;
inline constexpr int kEnterData = 1006;
inline constexpr int kArchives = 1007;
inline constexpr int kSkippingHabit = 1008;
inline constexpr int kRandomGenerator = 1009;
inline constexpr int kExitProgram = 1010;
inline constexpr int kSaveNewData = 1000;

// View buttons.
inline constexpr int kExitView = 1013;
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kExitSubView = 1017;
inline constexpr int kGenerateRandom = 1019;
inline constexpr int kOpenFollowOn = 1020;
inline constexpr int kOneDrawBack = 1021;
inline constexpr int kOneDrawAhead = 1022;
inline constexpr int kEightDrawsBack = 1023;
inline constexpr int kEightDrawsAhead = 1024;
inline constexpr int kFirstEnteredDraw = 1025;
inline constexpr int kLastEnteredDraw = 1026;
inline constexpr int kPeriodFirst = 717;  // 717 to 721: periods 1 to 5
inline constexpr int kPeriodLast = 721;

// Menu items.
inline constexpr int kAbout = 12;
inline constexpr int kTimePeriodFirst = 101;  // 101 to 106: periods 1 to 6
inline constexpr int kTimePeriodLast = 106;
inline constexpr int kMainHelpFirst = 109;  // 109 to 118: the main window's help items
inline constexpr int kMainHelpLast = 118;
// The help items, each named once: the table of views, the menus and the dialogs take them here.
// 109 to 112, 114, 117 and 118 serve a view and the main window alike; 113, 115 and 116 only the
// main window.
inline constexpr int kFrequencyAnalyzerHelp = 109;
inline constexpr int kRegressionAnalyzerHelp = 110;
inline constexpr int kConjunctionAnalyzerHelp = 111;
inline constexpr int kOverdueChartHelp = 112;
inline constexpr int kFrequencyChartMainHelp = 113;
inline constexpr int kPatternsHelp = 114;
inline constexpr int kDataEntryMainHelp = 115;
inline constexpr int kTrendGraphMainHelp = 116;
inline constexpr int kSkippingHabitHelp = 117;
inline constexpr int kRandomGeneratorHelp = 118;
inline constexpr int kFrequencyChartSelectHelp = 1131;
inline constexpr int kFrequencyChartHelp = 1132;
inline constexpr int kDataEntrySelectHelp = 1151;
inline constexpr int kDataEntryHelp = 1152;
inline constexpr int kTrendGraphSelectHelp = 1161;
inline constexpr int kTrendGraphHelp = 1162;
inline constexpr int kGoBackFirst = 301;  // 301 to 304: back 100, 200, 500, 1000 draws
inline constexpr int kGoBackLast = 304;
inline constexpr int kGoForwardFirst = 401;  // 401 to 404: ahead 100, 200, 500, 1000 draws
inline constexpr int kGoForwardLast = 404;
inline constexpr int kNumberToTestFirst = 601;  // 601 to 600 + N: numbers 1 to N, N at most 56
inline constexpr int kNumberToTestLast = 656;
inline constexpr int kGameFirst = 801;  // 801 on: the games in the order the program lists them
inline constexpr int kGameLast = 832;
// The "Draws" pop-up of the main window: fetch, import and export the stored draws.
inline constexpr int kUpdateDraws = 901;
inline constexpr int kImportDraws = 902;
inline constexpr int kExportDraws = 903;
inline constexpr int kDrawsFirst = kUpdateDraws;
inline constexpr int kDrawsLast = kExportDraws;
// The "Tools" pop-up of the main window: the ticket book, the check of six numbers and the tests
// of whether the draw is fair.
inline constexpr int kMyTickets = 951;
inline constexpr int kCheckNumbers = 952;
inline constexpr int kDrawFairness = 953;
inline constexpr int kToolsFirst = kMyTickets;
inline constexpr int kToolsLast = kDrawFairness;
// The help of the tools' windows and of the "Draws" pop-up, on the main window's Help pop-up after
// the views' help; the ticket dialog's help is opened by its Help button and F1 only.
inline constexpr int kMyTicketsHelp = 961;
inline constexpr int kCheckNumbersHelp = 962;
inline constexpr int kDrawFairnessHelp = 963;
inline constexpr int kDrawsHelp = 964;
inline constexpr int kTicketHelp = 965;
inline constexpr int kToolsHelpFirst = kMyTicketsHelp;
inline constexpr int kToolsHelpLast = kTicketHelp;
// "Version and Licence...", the last item of the main window's Help pop-up.
inline constexpr int kVersionAndLicence = 970;

// The derived ids: item 600 + n tests number n; button 716 + p and item 100 + p choose period p.
constexpr int NumberItem(int number) {
  return kNumberToTestFirst - 1 + number;
}
constexpr int NumberOfItem(int id) {
  return id - (kNumberToTestFirst - 1);
}
constexpr int PeriodButton(int period) {
  return kPeriodFirst - 1 + period;
}
constexpr int PeriodOfButton(int id) {
  return id - (kPeriodFirst - 1);
}
constexpr int PeriodItem(int period) {
  return kTimePeriodFirst - 1 + period;
}
constexpr int PeriodOfItem(int id) {
  return id - (kTimePeriodFirst - 1);
}
// Item 801 + i chooses game i of the program's list, from 0.
constexpr int GameItem(int place) {
  return kGameFirst + place;
}
constexpr int PlaceOfGameItem(int id) {
  return id - kGameFirst;
}

}  // namespace numerant::cmd

namespace numerant {

// Internal commands, sent synchronously to the main window and handed to the open view.
inline constexpr int cmShowDate = 11115;
inline constexpr int cmShowPatterns = 11116;
inline constexpr int cmShowSkipping = 11117;
inline constexpr int cmEntryClick = 11118;

}  // namespace numerant
