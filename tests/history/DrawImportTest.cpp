/*
 * Checks what importing a file of draws does to the stored histories of two lottery games: which
 * draws are taken, which line ends the import, and the message and status that come back. The
 * import tests build a file as text, in the lottery's published lines or the program's own
 * numbered layout, and pass it with the held histories and a day to ImportDrawsOfGames.
 * Single-game tests go through ImportDraws, which picks one game's result; the fixtures
 * ImportOfGames and LotteryFile supply both histories. Line numbers follow from the layout: draw k
 * stands on line k + 1 of one game's published lines, and on line k + 2 of the own layout, below
 * its heading.
 */
#include "history/DrawImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "EarlierSixOfFiftyFour.h"
#include "PublishedLines.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawStore.h"

namespace numerant {
namespace {

// The day the tests import on: after every draw of their files but the ones dated after it.
constexpr CalendarDay kToday{2027, 1, 4};

// The import of a file into one game's history, the other games' histories empty.
DrawImportResult ImportDraws(const Game& game, const std::vector<DrawRecord>& history,
                             std::string_view bytes, std::string_view fileName,
                             const CalendarDay& today = kToday) {
  // The importer takes one history per game, found by the game's place, so the vector is sized
  // from Games() and only the chosen slot is filled. The empty slots mean that lines of another
  // game would be judged against a history with no draws.
  std::vector<std::vector<DrawRecord>> histories(Games().size());
  histories[PlaceOfGame(game)] = history;
  GamesImportResult routed = ImportDrawsOfGames(game, histories, bytes, fileName, today);
  // The result is moved out of routed, a local that ends with this call, so a long archive is not
  // copied.
  for (GameImportResult& one : routed.games)
    if (one.game == &game) return std::move(one.result);
  // Reached when the import reports nothing for this game. The history comes back as it went in,
  // with status 1 and a message of this helper's own, so a test that expects the importer's
  // wording fails with readable text instead of reading a missing entry.
  return {history, 0, std::string(fileName) + ": nothing imported into " + std::string(game.name),
          1};
}

// The archive is built on the first call and kept for the whole run, so the reference stays valid
// and callers can index it or take iterators. The tests count on its 440 draws, numbers 0 to 439,
// the last on Wednesday January 29, 1997: the next draw is number 440, on Saturday February 1.
const std::vector<DrawRecord>& BuiltIn() {
  static const std::vector<DrawRecord> archive = DrawStore(DefaultGame()).DrawArchive();
  return archive;
}

// "Wednesday January 1, 2020", as the messages name a draw.
std::string DrawDateText(const Game& game, DrawIndex k) {
  // Weekday and date are both derived from one day number, so the two parts of the text cannot
  // disagree.
  const int day = DrawDay(game, k);
  return std::string(WeekdayName(WeekdayOf(day))) + ' ' + PlainDateText(CalendarDayOf(day));
}

// Line n of a text, counted from 1.
std::string LineOfText(const std::string& text, int n) {
  // Each round moves just past the next newline, so n = 1 leaves the start at 0 and n = 3 skips
  // two newlines. The text must have at least n lines: a failed search gives npos, and adding 1
  // wraps it to 0, which would start over at the first line. A last line without a newline still
  // works, since substr cuts the oversized length.
  std::size_t at = 0;
  for (int line = 1; line < n; ++line) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\n', at) - at);
}

// Gives a repeatable draw that is valid in both games. The six offsets 0, 8, 16, 24, 32 and 40
// differ modulo 50, so the numbers never repeat, and all lie in 1 to 50. For k = 440, 3080 % 50 is
// 30, which gives 31, 39, 47, 5, 13 and 21: the order is not ascending once the sum wraps.
DrawRecord MadeUp(int k) {
  DrawRecord draw;
  for (int i = 0; i < 6; ++i)
    draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + (k * 7 + i * 8) % 50);
  return draw;
}

TEST(DrawImport, TakesWindowsLineEndsAByteOrderMarkAndBlankLines) {
  // The three leading bytes are the UTF-8 byte order mark. A hex escape swallows every hex digit
  // that follows it; the L of Lotto is none, so the mark ends where it should. A text beginning
  // with a letter from A to F would need the literal split in two.
  const std::string text =
      "\xEF\xBB\xBFLotto Texas,2,1,1997,1,2,3,4,5,6\r\nLotto Texas,2,5,1997,7,8,9,10,11,12\r\n"
      "\r\n\r\n";
  const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), text, "new.csv");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.message,
            "new.csv: imported 2 draws from lines 1 to 2, up to Wednesday February 5, 1997; the "
            "history holds 442 draws");
  // The size is asserted, not merely expected, because the next line indexes the archive: 440 held
  // draws and 2 new ones make 442, with the last at index 441.
  ASSERT_EQ(result.archive.size(), 442u);
  EXPECT_EQ(result.archive[441], (DrawRecord{{7, 8, 9, 10, 11, 12}}));
}

TEST(DrawImport, TakesAHeadingAndTrailingEmptyFieldsAsCopiesOfTheFileCarryThem) {
  const struct {
    const char* what;
    std::string text;
    int status;
    const char* message;
  } cases[] = {
      {"a heading, CRLF and a comma at each line's end",
       "Game Name,Month,Day,Year,Num1,Num2,Num3,Num4,Num5,Num6\r\n"
       "Lotto Texas,2,1,1997,1,2,3,4,5,6,\r\nLotto Texas,2,5,1997,7,8,9,10,11,12,\r\n",
       0,
       "new.csv: imported 2 draws from lines 2 to 3, up to Wednesday February 5, 1997; the "
       "history holds 442 draws"},
      {"a blank line before the heading",
       "\nGame,Month,Day,Year,A,B,C,D,E,F\nLotto Texas,2,1,1997,1,2,3,4,5,6\n", 0,
       "new.csv: imported 1 draw from line 3, up to Saturday February 1, 1997; the history holds "
       "441 draws"},
      {"a heading alone", "Game Name,Month,Day,Year,Num1,Num2,Num3,Num4,Num5,Num6\n", 1,
       "new.csv: nothing imported: the file holds a heading and no draw"},
      // A line with a number in it is no heading, and a heading has a draw's fields.
      {"a number among the names", "Game Name,Month,Day,Year,1,Num2,Num3,Num4,Num5,Num6\n", 1,
       "new.csv: nothing imported; stopped at line 1: the line is neither the heading of a "
       "draws.csv file nor a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {"too few names", "Game Name,Month,Day,Year\nLotto Texas,2,1,1997,1,2,3,4,5,6\n", 1,
       "new.csv: nothing imported; stopped at line 1: the line is neither the heading of a "
       "draws.csv file nor a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      // Only one empty field is a spreadsheet's; two are a damaged line.
      {"two trailing commas", "Lotto Texas,2,1,1997,1,2,3,4,5,6,,\n", 1,
       "new.csv: nothing imported; stopped at line 1: the line is not a draw of the form Lotto "
       "Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
  };
  for (const auto& c : cases) {
    const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), c.text, "new.csv");
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
    // A refused file must leave the 440 draws as they were, so the reported count is added only
    // for the rows that succeed.
    EXPECT_EQ(result.archive.size(), BuiltIn().size() + (c.status == 0 ? result.imported : 0))
        << c.what;
  }
}

TEST(DrawImport, DrawsTheHistoryHoldsAreComparedWhateverTheClockSays) {
  // The built-in history's last two draws, once more, on a clock set before the newest of them.
  const auto last = static_cast<DrawIndex>(BuiltIn().size()) - 1;
  // Both lines repeat draws the history holds, numbers 438 and 439, so the import has something to
  // compare and nothing to add.
  const std::string text = PublishedLine(DefaultGame(), last - 1, BuiltIn()[last - 1]) +
                           PublishedLine(DefaultGame(), last, BuiltIn()[last]);
  // Five days before draw 438, a Saturday, is Monday January 20, 1997. Both draws of the file then
  // lie in the future by that clock, far beyond the one day of grace that draws not yet held are
  // given.
  const CalendarDay early = CalendarDayOf(DrawDay(DefaultGame(), last - 1) - 5);
  const DrawImportResult onTime = ImportDraws(DefaultGame(), BuiltIn(), text, "again.csv");
  const DrawImportResult behind = ImportDraws(DefaultGame(), BuiltIn(), text, "again.csv", early);
  EXPECT_EQ(behind.status, onTime.status);
  EXPECT_EQ(behind.message, onTime.message);
  EXPECT_EQ(behind.message.find("after today"), std::string::npos) << behind.message;
  // A held draw that disagrees is still named, also behind the clock.
  DrawRecord other = BuiltIn()[last];
  // Finds the smallest number the draw lacks and puts it in first place. The changed draw still
  // has six different numbers from 1 to 50, so the import can object only to its disagreement with
  // the held draw, not to its form or range.
  for (int n = 1; n <= 50; ++n) {
    if (other.Holds(n)) continue;
    other.numbers[0] = static_cast<std::uint8_t>(n);
    break;
  }
  // Draw 439 falls nine days after this clock, yet the complaint must be about the stored history
  // and not about the date: the comparison with held draws does not depend on today.
  const DrawImportResult differs = ImportDraws(
      DefaultGame(), BuiltIn(), PublishedLine(DefaultGame(), last, other), "x.csv", early);
  EXPECT_NE(differs.message.find("in the stored history; nothing imported"), std::string::npos)
      << differs.message;
}

TEST(DrawImport, KeepsTheFilesOrderOfTheNumbers) {
  // The six numbers are out of ascending order, so an importer that sorted them would give 1, 3,
  // 9, 17, 40, 50 instead of the expected record.
  const DrawImportResult result =
      ImportDraws(DefaultGame(), BuiltIn(), "Lotto Texas,2,1,1997,40,3,17,9,50,1\n", "new.csv");
  ASSERT_EQ(result.archive.size(), 441u);
  EXPECT_EQ(result.archive.back(), (DrawRecord{{40, 3, 17, 9, 50, 1}}));
}

TEST(DrawImport, APublishedFileOfTheWholeHistoryHasNothingToAdd) {
  std::string text;
  for (DrawIndex k = 0; k < 440; ++k)
    text += PublishedLine(DefaultGame(), k, BuiltIn()[static_cast<std::size_t>(k)]);
  const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), text, "all.csv");
  // A file whose draws are all held already counts as a success: the status is 0 although nothing
  // was imported. Status 1 is for a file that was stopped or refused before it gave a draw.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.imported, 0);
  EXPECT_EQ(result.archive, BuiltIn());
  EXPECT_EQ(result.message,
            "all.csv: nothing to import: the stored history holds every draw of it, up to line 440 "
            "(Wednesday January 29, 1997)");
}

TEST(DrawImport, AFileImportedOnceMoreAddsNothingAndSaysWhy) {
  // The published file goes on into a later game: a second import stops where the first did.
  const std::string text = "Lotto Texas,2,1,1997,1,2,3,4,5,6\nLotto Texas,2,5,1997,1,2,3,4,5,54\n";
  const DrawImportResult first = ImportDraws(DefaultGame(), BuiltIn(), text, "p.csv");
  ASSERT_EQ(first.imported, 1);
  const DrawImportResult again = ImportDraws(DefaultGame(), first.archive, text, "p.csv");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.archive, first.archive);
  EXPECT_EQ(again.message,
            "p.csv: nothing imported: the stored history holds line 1 already; stopped at line 2: "
            "the number 54 is beyond 50: not a draw of this game");
}

TEST(DrawImport, NamesTheLineAndTheReasonOfEveryLineItCannotTake) {
  // The reason starts with its line number and need only be a part of the message. A row may
  // therefore give just the beginning of a long reason, or the line number alone.
  struct Case {
    std::string text;
    std::string why;
  };
  const std::string good = "Lotto Texas,2,1,1997,1,2,3,4,5,6\n";
  const Case cases[] = {
      {"Lotto Texas,2,5,1997,1,2,3,4,5,6\n",
       "line 1: Wednesday February 5, 1997 does not follow the stored history, whose next draw is "
       "Saturday February 1, 1997"},
      {"Lotto Texas,2,2,1997,1,2,3,4,5,6\n",
       "line 1: Sunday February 2, 1997 is not a draw day of this game (Saturday or Wednesday "
       "from Saturday November 14, 1992)"},
      {"Lotto Texas,11,11,1992,1,2,3,4,5,6\n",
       "line 1: Wednesday November 11, 1992 is not a draw day of this game (Saturday or "
       "Wednesday from Saturday November 14, 1992)"},
      {good + "Lotto Texas,2,30,1997,1,2,3,4,5,6\n",
       "line 2: 2/30/1997 is not a date of a draw of this game"},
      {good + "Lotto Texas,1,29,1997,6,27,41,46,48,50\n",
       "line 2: Wednesday January 29, 1997 is not the next draw day, Wednesday February 5, 1997"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5,x\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5, 6\n",
       "line 2: field 10 (\" 6\") has a blank beside its number, which the form Lotto "
       "Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6 does not take"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5,6 \n",
       "line 2: field 10 (\"6 \") has a blank beside its number, which the form"},
      {good + "Lotto Texas,2, 5,1997,1,2,3,4,5,6\n",
       "line 2: field 3 (\" 5\") has a blank beside its number, which the form"},
      {good + "Lotto Texas,2,5,99999999,1,2,3,4,5,6\n",
       "line 2: 2/5/99999999 is not a date of a draw of this game"},
      {good + "Lotto Texas,2,5,1997,0,2,3,4,5,6\n", "line 2: the number 0 is not one of 1 to 50"},
      {good + "Lotto Texas,2,5,1997,1,2,3,4,5,6\tx\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas,2,5,1997,1,2,3\x01,4,5,6\n", "line 2: the line is not text"},
      {good + "Pick 3,2,5,1997,1,2,3,4,5,6\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      // Only a game's own published name routes a line, written exactly so.
      {good + "lotto texas,2,5,1997,1,2,3,4,5,6\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {good + "Lotto Texas ,2,5,1997,1,2,3,4,5,6\n",
       "line 2: the line is not a draw of the form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
      {"draw,date\n0,1992-11-14\n", "line 1: "},
      {"13,32,16,22,36,29\n",
       "line 1: the line is neither the heading of a draws.csv file nor a draw of the form Lotto "
       "Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6"},
  };
  for (const Case& c : cases) {
    const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), c.text, "f.csv");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the good line. The answer settles both expectations: 441 draws and a
    // partial import if it does, 440 draws and nothing imported if it does not.
    const std::size_t goodLines = c.text.rfind(good, 0) == 0 ? 1 : 0;
    EXPECT_EQ(result.archive.size(), 440 + goodLines) << c.text;
    EXPECT_NE(result.message.find("stopped at " + c.why), std::string::npos) << c.text << "\n"
                                                                             << result.message;
    // A draw imported before the line that ended the import is written: the import was partly done.
    EXPECT_EQ(result.status, goodLines == 1 ? kImportPartly : kImportNothing) << c.text;
  }
}

// Both games' lines begin with the one name the lottery's file gives them.
TEST(DrawImport, ThePublishedFormIsThatOfTheGamesPublishedName) {
  EXPECT_EQ(PublishedNames(), std::vector<std::string_view>{"Lotto Texas"});
  EXPECT_EQ(PublishedForm("Lotto Texas"), "Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6");
  // Since there is one published name, the list of all forms is the same text as that name's
  // single form. A further name among the games would change this expectation and the one on
  // PublishedNames above.
  EXPECT_EQ(PublishedForms(), PublishedForm(DefaultGame().publishedName));
}

TEST(DrawImport, NamesTheLineOfADamagedDrawDeepInItsOwnLayout) {
  std::vector<DrawRecord> longer = BuiltIn();
  // Twenty made-up draws, numbers 440 to 459, follow the held ones, so there are new draws both
  // before and after the line that is damaged below.
  for (int k = 440; k < 460; ++k) longer.push_back(MadeUp(k));
  std::string text = FormatDrawFile(DefaultGame(), longer);
  // Draw 450 stands on line 452; its fourth number becomes 51.
  const std::size_t at = text.find("\n450,");
  // The newline before 450 ties the search to the start of a line. The search for the end begins
  // one character later, to pass that same newline, and the end is left out of the replacement, so
  // the line keeps its own newline and later line numbers do not shift.
  const std::size_t end = text.find('\n', at + 1);
  const std::string damaged = "\n450," + IsoDateOfDraw(DefaultGame(), 450) + ",1,2,3,51,5,6";
  text.replace(at, end - at, damaged);
  const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), text, "mine.csv");
  EXPECT_EQ(result.status, kImportPartly);
  EXPECT_EQ(result.imported, 10);
  // The first 66 characters reach to the end of the weekday, which pins the count and the line
  // numbers without repeating the full date.
  EXPECT_EQ(result.message.substr(0, 66),
            "mine.csv: imported 10 draws from lines 442 to 451, up to Wednesday");
  EXPECT_NE(result.message.find("; stopped at line 452: "), std::string::npos) << result.message;
  EXPECT_EQ(std::vector<DrawRecord>(result.archive.begin() + 440, result.archive.end()),
            std::vector<DrawRecord>(longer.begin() + 440, longer.begin() + 450));
}

TEST(DrawImport, StopsAtTheMostDrawsAHistoryMayHold) {
  std::vector<DrawRecord> overfull = BuiltIn();
  while (overfull.size() < static_cast<std::size_t>(kMostDraws) + 2)
    overfull.push_back(MadeUp(static_cast<int>(overfull.size())));
  const std::vector<DrawRecord> nearlyFull(overfull.begin(), overfull.end() - 3);
  // A game that goes on: the six-of-50 one ended long before. Its draw 32000 falls in the 2300s.
  const Game& game = *GameById("lotto-texas-6-54");
  // The day given is the end of the year 9999, because with an ordinary one these far-off draws
  // would be refused as lying after today before the limit was reached.
  const DrawImportResult result = ImportDraws(game, nearlyFull, FormatDrawFile(game, overfull),
                                              "big.csv", CalendarDay{9999, 12, 31});
  EXPECT_EQ(result.status, kImportPartly);
  EXPECT_EQ(result.imported, 1);
  EXPECT_EQ(result.archive,
            std::vector<DrawRecord>(overfull.begin(), overfull.begin() + kMostDraws));
  // Draw 32000, the first one too many, stands on line 32002; the reader of the own layout
  // refuses it there.
  EXPECT_NE(result.message.find("; stopped at line 32002: more than 32000 draws"),
            std::string::npos)
      << result.message;
}

// Blank lines are read alike wherever they stand, before the first line too.
TEST(DrawImport, ReadsBlankLinesBeforeTheFirstLineLikeAnyOther) {
  const std::string published = "Lotto Texas,2,1,1997,1,2,3,4,5,6\n";
  const DrawImportResult fromPublished =
      ImportDraws(DefaultGame(), BuiltIn(), "\n \r\n\t\n" + published, "p.csv");
  EXPECT_EQ(fromPublished.status, 0);
  EXPECT_EQ(fromPublished.message,
            "p.csv: imported 1 draw from line 4, up to Saturday February 1, 1997; the history "
            "holds 441 draws");

  std::vector<DrawRecord> longer = BuiltIn();
  longer.push_back(MadeUp(440));
  const DrawImportResult fromOwn = ImportDraws(
      DefaultGame(), BuiltIn(), "\r\n\n" + FormatDrawFile(DefaultGame(), longer), "o.csv");
  EXPECT_EQ(fromOwn.status, 0);
  EXPECT_EQ(fromOwn.archive, longer);
  EXPECT_EQ(fromOwn.message,
            "o.csv: imported 1 draw from line 444, up to Saturday February 1, 1997; the history "
            "holds 441 draws");

  const DrawImportResult neither = ImportDraws(DefaultGame(), BuiltIn(), "\n\n13,32,16\n", "n.csv");
  EXPECT_EQ(neither.status, 1);
  EXPECT_EQ(neither.message.substr(0, 48), "n.csv: nothing imported; stopped at line 3: the ");
  EXPECT_EQ(ImportDraws(DefaultGame(), BuiltIn(), " \n\t\r\n", "b.csv").message,
            "b.csv: nothing imported: the file is empty");
}

// The own layout ends an import where its reader stops: the draws before that line are taken.
TEST(DrawImport, StopsAtABlankLineBetweenDrawsOfItsOwnLayout) {
  std::vector<DrawRecord> longer = BuiltIn();
  for (int k = 440; k < 443; ++k) longer.push_back(MadeUp(k));
  std::string text = FormatDrawFile(DefaultGame(), longer);
  // A blank line on line 443, between draws 440 and 441.
  text.insert(text.find("\n441,") + 1, "\n");
  const DrawImportResult result = ImportDraws(DefaultGame(), BuiltIn(), text, "mine.csv");
  EXPECT_EQ(result.status, kImportPartly);
  // Draws 441 and 442 are well formed but stand after the blank line, so only draw 440 is taken.
  EXPECT_EQ(result.imported, 1);
  EXPECT_EQ(result.message,
            "mine.csv: imported 1 draw from line 442, up to Saturday February 1, 1997; the "
            "history holds 441 draws; stopped at line 443: a blank line stands between draws");
}

// One published file from the six-of-50 game into the six-of-54 one: each line goes to the
// game of its date, the bonus-ball years between are skipped, and each game takes its new draws.
class ImportOfGames : public testing::Test {
 protected:
  // Members are set up in the order they are declared. The history below reads from later, so it
  // must stay after these two references.
  const Game& early = DefaultGame();
  const Game& later = *GameById("lotto-texas-6-54");
  // The six-of-54 game's history up to Wednesday April 30, 2003 (draw 290).
  const std::vector<DrawRecord> laterHistory{later.builtIn().begin(),
                                             later.builtIn().begin() + 291};
  // The importer tells the histories apart by position alone: the six-of-50 game's comes first and
  // the six-of-54 game's second, matching the places ImportDraws gets from PlaceOfGame. Swapping
  // them would check each game's lines against the other's draws.
  std::vector<std::vector<DrawRecord>> Histories() const { return {BuiltIn(), laterHistory}; }
  // The published line of draw k of the game, with its numbers from the game's built-in draws.
  std::string Line(const Game& game, DrawIndex k) const {
    // The draw must be one of the game's built-in ones, since its numbers are read by index with
    // no check. Later draws are made by calling PublishedLine with made-up numbers.
    return PublishedLine(game, k, game.builtIn()[static_cast<std::size_t>(k)]);
  }
  // The reference points into the result passed in, so that result must be a variable that
  // outlives its use, not a temporary. A game without an entry throws, which fails the test at
  // once instead of giving a reference to nothing.
  static const GameImportResult& Of(const GamesImportResult& result, const Game& game) {
    for (const GameImportResult& one : result.games)
      if (one.game == &game) return one;
    throw std::runtime_error("no result for " + std::string(game.id));
  }
};

TEST_F(ImportOfGames, RoutesEachLineByItsDateAndSkipsTheBonusBallYears) {
  const std::string text =
      Line(early, 438) + Line(early, 439) + PublishedLine(early, 440, MadeUp(440)) +  // lines 1-3
      PublishedLine(early, 441, MadeUp(441)) +                                        // line 4
      Line(later, 289) + Line(later, 290) + Line(later, 291) +                        // lines 5-7
      "Lotto Texas,5,7,2003,1,2,3,4,5,6\nLotto Texas,4,15,2006,7,8,9,10,11,12\n" +    // 8-9
      Line(later, 292) + Line(later, 293);                                            // lines 10-11
  const GamesImportResult result = ImportDrawsOfGames(early, Histories(), text, "all.csv", kToday);
  EXPECT_EQ(result.status, kImportDone);
  EXPECT_EQ(result.skipped, 2);
  ASSERT_EQ(result.games.size(), 2u);

  const DrawImportResult& first = Of(result, early).result;
  EXPECT_EQ(first.imported, 2);
  EXPECT_EQ(first.archive.size(), 442u);
  EXPECT_EQ(first.archive[441], MadeUp(441));
  const DrawImportResult& second = Of(result, later).result;
  EXPECT_EQ(second.imported, 3);
  ASSERT_EQ(second.archive.size(), 294u);
  EXPECT_EQ(second.archive[292], later.builtIn()[292]);  // Wednesday April 26, 2006
  // The six-of-54 game's lines are 5 to 7 and 10 to 11: the skipped ones split them.
  EXPECT_EQ(result.message,
            "all.csv: Texas 'Lotto 6/50': imported 2 draws from lines 3 to 4, up to Wednesday "
            "February 5, 1997; the history holds 442 draws\n"
            "all.csv: Texas 'Lotto 6/54': imported 3 draws from lines 7 and 10 to 11, up to "
            "Saturday April 29, 2006; the history holds 294 draws; skipped 2 lines of the "
            "bonus-ball game (Wednesday May 7, 2003 to Saturday April 15, 2006)");
}

TEST_F(ImportOfGames, EachGameKeepsItsOwnRules) {
  struct Case {
    std::string name;
    std::string text;
    int earlyImported, laterImported, status;
    std::string told;  // a part of the message
  };
  // Draw 290 is the last one the later game's history holds, so a line for it is compared with the
  // stored draw and not added.
  DrawRecord wrong = later.builtIn()[290];
  wrong.numbers[0] = static_cast<std::uint8_t>(wrong.numbers[0] % 54 + 1);
  if (wrong.Holds(wrong.numbers[0] % 54 + 1)) wrong.numbers[0] = 54;
  // The counts are those of the earlier and the later game, in that order. In the rows where one
  // game is stopped or refused, the other game's count shows that its own lines were still taken.
  const Case cases[] = {
      {"a held draw of the later game that disagrees refuses that game alone",
       PublishedLine(early, 440, MadeUp(440)) + PublishedLine(later, 290, wrong) + Line(later, 291),
       1, 0, kImportPartly,
       "all.csv: Texas 'Lotto 6/54' line 2: the draw of Wednesday April 30, 2003 is "},
      {"a number beyond 50 ends the earlier game, not the later",
       PublishedLine(early, 440, MadeUp(440)) + "Lotto Texas,2,5,1997,1,2,3,4,5,51\n" +
           Line(later, 291),
       1, 1, kImportPartly,
       "stopped at line 2: the number 51 is beyond 50: not a draw of this game"},
      {"54 is a number of the later game",
       PublishedLine(later, 291, DrawRecord{{54, 53, 52, 51, 50, 1}}), 0, 1, kImportDone,
       "imported 1 draw from line 1, up to Saturday May 3, 2003"},
      {"a line of no form ends the game of the line before it",
       Line(later, 291) + "Lotto Texas,1,1,2004\n" + Line(later, 292), 0, 1, kImportPartly,
       "stopped at line 2: the line is not a draw of the form"},
      {"a Tuesday ends the game that was drawing then",
       Line(later, 291) + Line(later, 292) + "Lotto Texas,5,2,2006,1,2,3,4,5,6\n", 0, 2,
       kImportPartly,
       "stopped at line 3: Tuesday May 2, 2006 is not a draw day of this game (Wednesday or "
       "Saturday from Wednesday April 26, 2006)"},
      {"a day of the three-draw weeks", Line(later, 291) + PublishedLine(later, 1892, MadeUp(1892)),
       0, 1, kImportPartly,
       "stopped at line 2: Monday August 23, 2021 is not the next draw day, Wednesday April 26, "
       "2006"},
      {"the first line of each game refused",
       "Lotto Texas,2,8,1997,1,2,3,4,5,6\n" + PublishedLine(later, 290, wrong), 0, 0,
       kImportNothing,
       "all.csv: Texas 'Lotto 6/50': nothing imported; stopped at line 1: Saturday February 8, "
       "1997 does not follow the stored history"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GamesImportResult result =
        ImportDrawsOfGames(early, Histories(), c.text, "all.csv", kToday);
    // A game that no line was routed to may have no entry in the result, so both counts start at
    // 0.
    int earlyImported = 0;
    int laterImported = 0;
    for (const GameImportResult& one : result.games) {
      (one.game == &early ? earlyImported : laterImported) = one.result.imported;
      // A game that imported nothing must hand back exactly the history it was given, also when it
      // was refused halfway through its lines.
      if (one.result.imported == 0) {
        const std::vector<DrawRecord> held = one.game == &early ? BuiltIn() : laterHistory;
        EXPECT_EQ(one.result.archive, held) << one.game->id;
      }
    }
    EXPECT_EQ(earlyImported, c.earlyImported);
    EXPECT_EQ(laterImported, c.laterImported);
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.message.find(c.told), std::string::npos) << result.message;
  }
}

TEST_F(ImportOfGames, TheOwnLayoutGoesToTheChosenGame) {
  std::vector<DrawRecord> longer = laterHistory;
  longer.push_back(later.builtIn()[291]);
  const GamesImportResult result =
      ImportDrawsOfGames(later, Histories(), FormatDrawFile(later, longer), "mine.csv", kToday);
  // The own layout carries one game's draws, so a single result comes back, for the game passed as
  // chosen. The published lines, by contrast, are routed by their dates.
  ASSERT_EQ(result.games.size(), 1u);
  EXPECT_EQ(result.games[0].game, &later);
  EXPECT_EQ(result.games[0].result.archive, longer);
  EXPECT_EQ(result.status, 0);
}

// A draw dated after the machine's day (with a day's grace) cannot be known yet: whichever layout
// holds it, the import stops at its line and keeps the draws before it.
TEST_F(ImportOfGames, ADrawDatedAfterTodayEndsTheImportAtItsLine) {
  const std::vector<DrawRecord> whole(later.builtIn().begin(), later.builtIn().end());
  const auto count = static_cast<DrawIndex>(whole.size());  // up to Saturday December 28, 2019
  std::vector<DrawRecord> longer = whole;
  std::string published;
  // With 1,720 built-in draws, the four new ones are numbers 1720 to 1723. They go into both
  // layouts, so the same dates can be checked in each.
  for (DrawIndex k = count; k < count + 4; ++k) {  // January 1, 4, 8 and 11, 2020
    longer.push_back(MadeUp(k));
    published += PublishedLine(later, k, MadeUp(k));
  }
  const std::string own = FormatDrawFile(later, longer);
  struct Case {
    std::string text;
    CalendarDay today;
    int imported;
    std::string stop;
  };
  const std::string after = "is after today, ";
  // One day of grace shows in the first two rows: on January 7 the draw of January 8 is still
  // taken, on January 6 it is two days ahead and stops the import. In the own layout the draw of
  // January 11 is number count + 3, which stands on line count + 5. An empty stop means that all
  // four draws are taken.
  const Case cases[] = {
      {published,
       {2020, 1, 7},
       3,
       "stopped at line 4: Saturday January 11, 2020 " + after + "Tuesday January 7, 2020"},
      {published,
       {2020, 1, 6},
       2,
       "stopped at line 3: Wednesday January 8, 2020 " + after + "Monday January 6, 2020"},
      {published,
       {2019, 12, 30},
       0,
       "stopped at line 1: Wednesday January 1, 2020 " + after + "Monday December 30, 2019"},
      {published, {2020, 1, 10}, 4, ""},
      {own,
       {2020, 1, 7},
       3,
       "stopped at line " + std::to_string(count + 5) + ": Saturday January 11, 2020 " + after +
           "Tuesday January 7, 2020"},
  };
  for (const Case& c : cases) {
    const GamesImportResult result =
        ImportDrawsOfGames(later, {BuiltIn(), whole}, c.text, "future.csv", c.today);
    const DrawImportResult& of = Of(result, later).result;
    EXPECT_EQ(of.imported, c.imported) << c.stop;
    // The archive must be the held draws and exactly the new ones before the stop, which is the
    // matching front part of longer.
    EXPECT_EQ(of.archive,
              std::vector<DrawRecord>(longer.begin(), longer.begin() + count + c.imported));
    if (c.stop.empty()) {
      EXPECT_EQ(of.status, kImportDone);
      // With nothing stopped there is no reason in the message to look for, so the remaining
      // checks do not apply.
      continue;
    }
    EXPECT_EQ(of.status, c.imported > 0 ? kImportPartly : kImportNothing) << c.stop;
    EXPECT_NE(of.message.find(c.stop + ": a draw not yet held"), std::string::npos) << of.message;
  }
}

// The lottery's lines of April 15 to 29, 2006: the bonus-ball game's last three, whose numbers
// all lie in 1 to 44 (those of April 19 and 22 are the real ones), then six of 54 again.
TEST_F(ImportOfGames, TheBonusBallGamesLastLinesAreSkippedAndNamedByTheirDates) {
  const std::string april =
      "Lotto Texas,4,15,2006,3,18,25,30,41,12\n"
      "Lotto Texas,4,19,2006,39,14,8,35,7,17\n"
      "Lotto Texas,4,22,2006,6,21,31,28,26,13\n" +
      Line(later, 292) + Line(later, 293);  // Wednesday April 26 and Saturday April 29
  // The two histories end on either side of the pause: 292 draws reach number 291 on May 3, 2003,
  // and 294 draws reach number 293 on April 29, 2006.
  const std::vector<DrawRecord> upToMay3{later.builtIn().begin(), later.builtIn().begin() + 292};
  const std::vector<DrawRecord> upToApril29{later.builtIn().begin(), later.builtIn().begin() + 294};
  struct Case {
    const char* what;
    std::string text;
    std::vector<DrawRecord> history;
    int imported, skipped, status;
    std::string message;
  };
  const Case cases[] = {
      {"after the last draw before the pause", april, upToMay3, 2, 3, kImportDone,
       "april.csv: imported 2 draws from lines 4 to 5, up to Saturday April 29, 2006; the history "
       "holds 294 draws; skipped 3 lines of the bonus-ball game (Saturday April 15, 2006 to "
       "Saturday April 22, 2006)"},
      {"a history that holds them already", april, upToApril29, 0, 3, kImportDone,
       "april.csv: nothing to import: the stored history holds every draw of it, up to line 5 "
       "(Saturday April 29, 2006); skipped 3 lines of the bonus-ball game (Saturday April 15, "
       "2006 to Saturday April 22, 2006)"},
      {"the two lines the earlier version took for six-of-54 draws, alone",
       april.substr(april.find("Lotto Texas,4,19"),
                    april.find("Lotto Texas,4,26") - april.find("Lotto Texas,4,19")),
       upToMay3, 0, 2, kImportNothing,
       "april.csv: nothing imported: the file holds no draw of a game this program keeps; "
       "skipped 2 lines of the bonus-ball game (Wednesday April 19, 2006 to Saturday April 22, "
       "2006)"},
      {"one line of the bonus-ball game before six of 54",
       april.substr(april.find("Lotto Texas,4,22")), upToMay3, 2, 1, kImportDone,
       "april.csv: imported 2 draws from lines 2 to 3, up to Saturday April 29, 2006; the history "
       "holds 294 draws; skipped 1 line of the bonus-ball game (Saturday April 22, 2006)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::vector<DrawRecord>> histories{BuiltIn(), c.history};
    const GamesImportResult result =
        ImportDrawsOfGames(later, histories, c.text, "april.csv", kToday);
    EXPECT_EQ(result.skipped, c.skipped);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
    // The chosen game has an entry even when every line of the file was skipped; otherwise this
    // lookup would throw for the row with the two bonus-ball lines alone.
    const DrawImportResult& imported = Of(result, later).result;
    EXPECT_EQ(imported.imported, c.imported);
    EXPECT_EQ(imported.archive.size(), c.history.size() + static_cast<std::size_t>(c.imported));
    // Whichever row imports anything ends with draw 293, the last line of the file.
    if (c.imported > 0) {
      EXPECT_EQ(imported.archive.back(), later.builtIn()[293]);
    }
  }
}

// The lottery's whole file up to December 28, 2019, as it publishes it: the six-of-50 game on
// lines 1 to 801, six of 54 on lines 802 to 1093, the bonus-ball game's 310 lines 1094 to 1403,
// six of 54 again on lines 1404 to 2831.
class LotteryFile : public ImportOfGames {
 protected:
  // The six-of-50 game's every draw: after the built-in ones, made up.
  std::vector<DrawRecord> AllOfEarly() const {
    std::vector<DrawRecord> all = BuiltIn();
    for (DrawIndex k = 440; k < 801; ++k) all.push_back(MadeUp(k));
    return all;
  }
  std::vector<DrawRecord> AllOfLater() const {
    return {later.builtIn().begin(), later.builtIn().end()};
  }
  // The later game's draws are passed in so that a test can change one of them and leave the rest
  // of the file, and every line number, as it is.
  std::string Text(const std::vector<DrawRecord>& ofLater) const {
    return WholePublishedFile(early, AllOfEarly(), later, ofLater);
  }
};

TEST_F(LotteryFile, EachGameSaysWhatItDidAndTheStatusSaysWhatWasWritten) {
  std::vector<DrawRecord> disagreeing = AllOfLater();
  // Draw 1000 stands on line 1404 + 708.
  disagreeing[1000] = DrawRecord{{1, 2, 3, 4, 5, 6}};
  const std::string whole = Text(AllOfLater());
  const std::string skipped =
      "; skipped 310 lines of the bonus-ball game (Wednesday May 7, 2003 to Saturday April "
      "22, 2006)";
  // 801 draws less the 440 held make 361. This text ends with a newline because the later game's
  // message follows it on a line of its own.
  const std::string early361 =
      "all.csv: Texas 'Lotto 6/50': imported 361 draws from lines 441 to 801, up to Saturday July "
      "15, 2000; the history holds 801 draws\n";
  const std::string earlyHeld =
      "all.csv: Texas 'Lotto 6/50': nothing to import: the stored history holds every draw of it, "
      "up to line 801 (Saturday July 15, 2000)\n";
  // A held draw that disagrees has its own wording: it gives both sets of numbers and refuses the
  // game's whole part of the file, where a line that cannot be read says stopped at and keeps the
  // draws before it.
  const std::string refused = "all.csv: Texas 'Lotto 6/54' line 2112: the draw of " +
                              DrawDateText(later, 1000) + " is 1 2 3 4 5 6 in the file but " +
                              [&] {
                                // The stored numbers are put together from the built-in draw, with
                                // a space before each but the first, so the expected text follows
                                // the table instead of repeating it.
                                std::string numbers;
                                for (int n : later.builtIn()[1000].numbers)
                                  numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
                                return numbers;
                              }() +
                              " in the stored history; nothing imported";
  struct Case {
    const char* what;
    std::string text;
    std::vector<DrawRecord> earlyHistory, laterHistory;
    int earlyImported, laterImported, status;
    std::string message;
  };
  const Case cases[] = {
      {"both games' built-in draws", whole, BuiltIn(), AllOfLater(), 361, 0, kImportDone,
       early361 +
           "all.csv: Texas 'Lotto 6/54': nothing to import: the stored history holds every draw "
           "of it, up to line 2831 (Saturday December 28, 2019)" +
           skipped},
      {"six of 54 from before the pause on", whole, AllOfEarly(),
       std::vector<DrawRecord>(later.builtIn().begin(), later.builtIn().begin() + 290), 0, 1430,
       kImportDone,
       earlyHeld +
           "all.csv: Texas 'Lotto 6/54': imported 1,430 draws from lines 1092 to 1093 and 1404 "
           "to 2831, up to Saturday December 28, 2019; the history holds 1,720 draws" +
           skipped},
      {"a line after the last that ends the later game", whole + "Lotto Texas,1,1,2020,1,2,3\n",
       BuiltIn(), AllOfLater(), 361, 0, kImportPartly,
       early361 +
           "all.csv: Texas 'Lotto 6/54': nothing imported: the stored history holds lines 802 to "
           "1093 and 1404 to 2831 already; stopped at line 2832: the line is not a draw of the "
           "form Lotto Texas,M,D,YYYY,n1,n2,n3,n4,n5,n6" +
           skipped},
      {"a later draw that disagrees, the earlier game's imported", Text(disagreeing), BuiltIn(),
       AllOfLater(), 361, 0, kImportPartly, early361 + refused + skipped},
      {"a later draw that disagrees, the earlier game's held", Text(disagreeing), AllOfEarly(),
       AllOfLater(), 0, 0, kImportNothing, earlyHeld + refused + skipped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GamesImportResult result =
        ImportDrawsOfGames(early, {c.earlyHistory, c.laterHistory}, c.text, "all.csv", kToday);
    EXPECT_EQ(result.skipped, 310);
    EXPECT_EQ(result.status, c.status);
    // The status in the result must equal the one worked out from its games, because a caller
    // computes it again with ImportStatus after a write has failed.
    EXPECT_EQ(result.status, ImportStatus(result.games));
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(Of(result, early).result.imported, c.earlyImported);
    EXPECT_EQ(Of(result, later).result.imported, c.laterImported);
  }
  // The 310 skipped lines are those between draw 291's and draw 292's.
  EXPECT_EQ(LineOfText(whole, 1093), "Lotto Texas,5,3,2003,43,11,36,2,38,21");
  EXPECT_EQ(LineOfText(whole, 1094).substr(0, 21), "Lotto Texas,5,7,2003,");
  EXPECT_EQ(LineOfText(whole, 1403).substr(0, 22), "Lotto Texas,4,22,2006,");
  EXPECT_EQ(LineOfText(whole, 1404), "Lotto Texas,4,26,2006,32,6,23,14,8,52");
  EXPECT_EQ(LineOfText(whole, 2831), "Lotto Texas,12,28,2019,19,53,8,18,37,49");
}

// The whole status from the games', as the caller recomputes it after a game's write failed.
TEST(DrawImport, TheWholeStatusSaysWhetherAnythingWasWritten) {
  // A game's count is what its import took. When its write failed, none of that reached the stored
  // history, and the whole status must treat it so.
  struct One {
    int imported, status;
    bool writeFailed;
  };
  struct Case {
    const char* what;
    std::vector<One> games;
    int status;
  };
  // The rows add up to one rule. If no game was stopped, refused or failed to write, the whole is
  // done, even where a game had nothing new. Otherwise it is partly done if some game's draws were
  // written, and nothing if none were: a failed write of 5 draws beside a written 3 gives partly,
  // beside a written 0 gives nothing.
  const Case cases[] = {
      {"every game imported", {{3, kImportDone, false}, {5, kImportDone, false}}, kImportDone},
      {"one imported, one held every draw",
       {{3, kImportDone, false}, {0, kImportDone, false}},
       kImportDone},
      {"a game stopped after some draws", {{3, kImportPartly, false}}, kImportPartly},
      {"a game stopped before any draw", {{0, kImportNothing, false}}, kImportNothing},
      {"one imported, one refused",
       {{3, kImportDone, false}, {0, kImportNothing, false}},
       kImportPartly},
      {"one held every draw, one refused",
       {{0, kImportDone, false}, {0, kImportNothing, false}},
       kImportNothing},
      {"the second game's write failed",
       {{3, kImportDone, false}, {5, kImportDone, true}},
       kImportPartly},
      {"the only game that imported failed to write",
       {{0, kImportDone, false}, {5, kImportDone, true}},
       kImportNothing},
      {"every write failed", {{3, kImportDone, true}, {5, kImportPartly, true}}, kImportNothing},
  };
  for (const Case& c : cases) {
    std::vector<GameImportResult> games;
    for (const One& one : c.games) {
      GameImportResult game;
      // All rows use the same game, since the expected status varies only with the counts, the
      // statuses and the write flags.
      game.game = &DefaultGame();
      game.result.imported = one.imported;
      game.result.status = one.status;
      game.writeFailed = one.writeFailed;
      games.push_back(game);
    }
    EXPECT_EQ(ImportStatus(games), c.status) << c.what;
  }
}

// A file the earlier version wrote, imported in the program's own layout, goes through the
// stored history's reader: its two bonus-ball draws are left out and said so, the rest renumbered.
TEST_F(ImportOfGames, TheOwnLayoutOfTheEarlierVersionLeavesOutItsBonusBallDraws) {
  const std::vector<DrawRecord> all{later.builtIn().begin(), later.builtIn().end()};
  // The built-in draws end with number 1719, so the one added here is number 1720, the only draw
  // that the first row can import.
  std::vector<DrawRecord> entered = all;
  entered.push_back(DrawRecord{{3, 9, 17, 28, 33, 54}});  // Wednesday January 1, 2020
  // The 300 draws reach past the pause, which falls between numbers 291 and 292, so draws before
  // and after the two extra lines are covered.
  const std::vector<DrawRecord> first300(all.begin(), all.begin() + 300);
  const std::string note =
      "the two draws of April 19 and April 22, 2006 were draws of the bonus-ball game, not of "
      "Texas 'Lotto 6/54', and are left out; the later draws are renumbered";
  struct Case {
    const char* what;
    std::string text;
    std::vector<DrawRecord> history, archive;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"a draw entered in 2020", EarlierSixOfFiftyFourFile(entered), all, entered, kImportDone,
       "mine.csv: imported 1 draw from line 1724, up to Wednesday January 1, 2020; the history "
       "holds 1,721 draws; " +
           note},
      {"draws on both sides of the two", EarlierSixOfFiftyFourFile(first300),
       std::vector<DrawRecord>(all.begin(), all.begin() + 290), first300, kImportDone,
       "mine.csv: imported 10 draws from lines 292 to 293 and 296 to 303, up to " +
           DrawDateText(later, 299) + "; the history holds 300 draws; " + note},
      {"another draw in the pause",
       EarlierSixOfFiftyFourFile(entered,
                                 {"292,2006-04-15,1,2,3,4,5,6", kEarlierApril19, kEarlierApril22}),
       all, all, kImportNothing,
       "mine.csv: nothing imported: the stored history holds lines 2 to 293 already; stopped at "
       "line 294: expected the date 2006-04-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GamesImportResult result =
        ImportDrawsOfGames(later, {BuiltIn(), c.history}, c.text, "mine.csv", kToday);
    ASSERT_EQ(result.games.size(), 1u);
    // The archive is compared whole, so a bonus-ball draw left in, or a later draw put one place
    // off, would show here even if the message were right.
    EXPECT_EQ(result.games[0].result.archive, c.archive);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.message, c.message);
  }
}

}  // namespace
}  // namespace numerant
