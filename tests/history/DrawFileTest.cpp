#include "history/DrawFile.h"

#include <gtest/gtest.h>

#include "EarlierSixOfFiftyFour.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"

namespace numerant {
namespace {

// Even indexes fall on Saturdays and odd ones on Wednesdays, so two draws make a week. Draw 12 is
// six weeks after November 14, on December 26, and draw 13 four days later, on December 30. Draws
// 439 and 440 step over the end of a month.
TEST(DateOfDraw, FollowsSaturdaysAndWednesdaysFromTheFirstDraw) {
  struct Case {
    DrawIndex index;
    const char* weekday;
    int day, month, year;
  };
  const Case cases[] = {
      {0, "Saturday", 14, 11, 1992},  {1, "Wednesday", 18, 11, 1992},
      {438, "Saturday", 25, 1, 1997}, {439, "Wednesday", 29, 1, 1997},
      {440, "Saturday", 1, 2, 1997},  {13, "Wednesday", 30, 12, 1992},
  };
  for (const Case& c : cases) {
    const DrawDate date = DateOfDraw(DefaultGame(), c.index);
    EXPECT_EQ(date.weekday, c.weekday) << c.index;
    EXPECT_EQ(date.day, c.day) << c.index;
    EXPECT_EQ(date.month, c.month) << c.index;
    EXPECT_EQ(date.year, c.year) << c.index;
  }
}

TEST(DrawFile, WritesTheLayoutOfThePublishedResults) {
  const std::string text = FormatDrawFile(DefaultGame(), DrawStore(DefaultGame()).DrawArchive());
  // The heading with its line end takes 28 characters and draw 0 takes 31, so 62 characters reach
  // three into the line of draw 1. The numbers stand in the order drawn, not sorted: 13, 32, 16.
  EXPECT_EQ(text.substr(0, 62), "draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,29\n1,1");
  // The line ends on both sides pin a whole line: the index cannot be the tail of a longer one,
  // and 50 must be the last field.
  EXPECT_NE(text.find("\n439,1997-01-29,6,27,41,46,48,50\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(DrawFile, ReadsBackWhatItWrote) {
  DrawStore store(DefaultGame());
  // The added draw has index 440, one past the built-in ones. It starts with 50, the game's
  // highest number, so sorting the numbers on the way out or in would make the comparison fail.
  store.AppendDraw(DrawRecord{{50, 1, 2, 3, 4, 5}});
  const ParsedDrawFile parsed =
      ParseDrawFile(DefaultGame(), FormatDrawFile(DefaultGame(), store.DrawArchive()), 440);
  EXPECT_EQ(parsed.Error(), "");
  EXPECT_EQ(parsed.archive, store.DrawArchive());
}

TEST(DrawFile, AcceptsWindowsLineEnds) {
  // A minimum of 1 lets a file of a single draw pass.
  const ParsedDrawFile parsed = ParseDrawFile(
      DefaultGame(), "draw,date,n1,n2,n3,n4,n5,n6\r\n0,1992-11-14,13,32,16,22,36,29\r\n", 1);
  EXPECT_EQ(parsed.Error(), "");
  ASSERT_EQ(parsed.archive.size(), 1u);
}

// Every damaged text is refused at its first wrong line, and gives the draws before that line.
TEST(DrawFile, RefusesEveryDamagedHistoryAtItsFirstWrongLine) {
  const std::string head = "draw,date,n1,n2,n3,n4,n5,n6\n";
  const std::string first = "0,1992-11-14,13,32,16,22,36,29\n";
  struct Case {
    std::string text;
    const char* why;
    int line;            // the first wrong line
    std::size_t prefix;  // the draws before it
  };
  const Case cases[] = {
      {"", "an empty file", 0, 0},
      {" \n\t\r\n", "only blank lines", 0, 0},
      {"draw,n1\n" + first, "a wrong heading", 1, 0},
      {"\n\ndraw,n1\n" + first, "a wrong heading after blank lines", 3, 0},
      {head + "1,1992-11-18,45,44,47,39,31,27\n", "a history that does not start at 0", 2, 0},
      {head + first + "2,1992-11-21,11,21,24,28,31,46\n", "a gap in the indexes", 3, 1},
      {head + "0,1992-11-15,13,32,16,22,36,29\n", "a date off by one day", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36\n", "five numbers", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,29,1\n", "seven numbers", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,51\n", "a number above 50", 2, 0},
      {head + "0,1992-11-14,0,32,16,22,36,29\n", "a number 0", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,13\n", "a number twice", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,2x\n", "a number that is not a number", 2, 0},
      {head + "\n" + first, "a blank line before the draws", 2, 0},
      {head + first + " \n\n1,1992-11-18,45,44,47,39,31,27\n", "blank lines between draws", 3, 1},
      {head + "0,1992-11-14,13,32,16,22,36, 29 1\n", "a blank inside a number", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,+29\n", "a signed number", 2, 0},
      {head + "-0,1992-11-14,13,32,16,22,36,29\n", "a signed index", 2, 0},
      {head + "0,1992-11-14,13,32,16,22,36,,29\n", "an empty field", 2, 0},
      {"\xEF\xBB\xBF", "a byte-order mark alone", 0, 0},
      {"\xEF\xBB" + head + first, "half a byte-order mark", 1, 0},
      {head + first + "\xEF\xBB\xBF" + "1,1992-11-18,45,44,47,39,31,27\n",
       "a byte-order mark inside", 3, 1},
      {head + "0,1992-11-14,13,32,16,22,36,29\r\r\n", "a stray carriage return", 2, 0},
      {head + "0" + std::string(1, '\0') + ",1992-11-14,13,32,16,22,36,29\n", "a zero byte", 2, 0},
      {head + "99999999999999999999,1992-11-14,13,32,16,22,36,29\n", "an index beyond int", 2, 0},
      {head + first + "1,1992-11-18,45,44,47,39,31", "a cut-off last line", 3, 1},
  };
  const std::vector<DrawRecord> builtIn = DrawStore(DefaultGame()).DrawArchive();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), c.text, 1);
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kDamaged);
    EXPECT_EQ(parsed.line, c.line);
    EXPECT_NE(parsed.why, "");
    // An empty file has no line to name.
    EXPECT_EQ(parsed.Error(),
              c.line == 0 ? parsed.why : "line " + std::to_string(c.line) + ": " + parsed.why);
    EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + c.prefix));
  }
}

// The longest valid start of a long text: every draw before the wrong line, and where it is.
TEST(DrawFile, GivesEveryDrawBeforeTheFirstWrongLine) {
  const std::vector<DrawRecord> builtIn = DrawStore(DefaultGame()).DrawArchive();
  std::string text = "\n \n" + FormatDrawFile(DefaultGame(), builtIn);
  // Draw 300 stands on line 304, under two blank lines and the heading; its date is cut.
  const std::size_t at = text.find("\n300,");
  // The test must stop here if the draw is not found, since replace() throws when its position is
  // past the end of the text.
  ASSERT_NE(at, std::string::npos);
  // The 15 characters replaced are the line end, "300," and the ten of the date. The comma after
  // the date stays, so the line still has eight fields and fails on its date, not on its field
  // count.
  text.replace(at, 15, "\n300,199");
  const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), text, 440);
  // Only 300 draws are kept though 440 are asked for, yet the error names the damaged line and not
  // the short history.
  EXPECT_EQ(parsed.Error(), "line 304: expected the date " + IsoDateOfDraw(DefaultGame(), 300));
  EXPECT_EQ(parsed.firstDrawLine, 4);
  EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + 300));
}

TEST(DrawFile, ReadsHarmlessVariationsAsTheSameHistory) {
  const std::vector<DrawRecord> builtIn = DrawStore(DefaultGame()).DrawArchive();
  const std::string written = FormatDrawFile(DefaultGame(), builtIn);
  std::string crlf;
  for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string blanks;
  // Each comma gets a blank and a tab before it and a blank after it, so the blanks fall on both
  // sides of the fields' separators.
  for (char c : written) blanks += c == ',' ? std::string(" \t, ") : std::string(1, c);
  struct Case {
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {written, "the written layout"},
      {"\xEF\xBB\xBF" + written, "a byte-order mark"},
      {crlf, "CRLF line ends"},
      {written + "\n\n  \r\n\t", "blank lines at the end"},
      {written.substr(0, written.size() - 1), "no line end after the last draw"},
      {blanks, "blanks around every field"},
      {"\n \r\n\t\n" + written, "blank lines before the heading"},
      {"\xEF\xBB\xBF\r\n" + crlf + "\r\n", "all of them at once"},
  };
  for (const Case& c : cases) {
    // The minimum equals the number of built-in draws, so losing even the last draw, as when its
    // line end is missing, would be an error.
    const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), c.text, 440);
    EXPECT_EQ(parsed.Error(), "") << c.why;
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kNone) << c.why;
    EXPECT_EQ(parsed.archive, builtIn) << c.why;
  }
}

// A history of `count` draws, each different from its neighbours.
std::vector<DrawRecord> LongHistory(int count) {
  std::vector<DrawRecord> draws(static_cast<std::size_t>(count));
  // The offsets 0, 7, 14, 21, 28 and 35 differ by less than 50, so the six numbers of a draw are
  // distinct and lie from 1 to 50, valid in both games. Draw 0 is 1, 8, 15, 22, 29, 36, and draw
  // 49 wraps round to 50, 7, 14, 21, 28, 35. The draws repeat after 50.
  for (int k = 0; k < count; ++k)
    for (int i = 0; i < 6; ++i)
      draws[static_cast<std::size_t>(k)].numbers[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>((k + 7 * i) % 50 + 1);
  return draws;
}

TEST(DrawFile, TakesTheMostDrawsAndRefusesOneMore) {
  // A game that goes on holds up to kMostDraws; one that has ended every draw up to its last.
  struct Case {
    const Game& game;
    int most;
    std::string error;
  };
  const Case cases[] = {
      {*GameById("lotto-texas-6-54"), kMostDraws, "line 32002: more than 32000 draws"},
      {DefaultGame(), 801, "line 803: more than 801 draws"},
  };
  for (const Case& c : cases) {
    const std::vector<DrawRecord> most = LongHistory(c.most);
    const std::string text = FormatDrawFile(c.game, most);
    EXPECT_LT(text.size() * 2, kMostWholeFileBytes);  // room for CRLF and blanks around fields
    const ParsedDrawFile full = ParseDrawFile(c.game, text, 440);
    EXPECT_EQ(full.Error(), "") << c.game.id;
    EXPECT_EQ(full.archive, most) << c.game.id;

    const ParsedDrawFile over =
        ParseDrawFile(c.game, FormatDrawFile(c.game, LongHistory(c.most + 1)), 440);
    EXPECT_EQ(over.problem, ParsedDrawFile::Problem::kBeyondLimits) << c.game.id;
    EXPECT_EQ(over.Error(), c.error);
    EXPECT_EQ(over.archive, most) << c.game.id;
  }
}

TEST(DrawFile, RefusesAHistoryShorterThanTheMinimum) {
  const std::string text = FormatDrawFile(DefaultGame(), DrawStore(DefaultGame()).DrawArchive());
  const std::size_t cut = text.find("\n439,");
  // Keeping one character past `cut` keeps the line end of draw 438. The text is then the heading
  // and 439 draws, 440 lines in all, and the error names the last of them.
  const ParsedDrawFile shorter = ParseDrawFile(DefaultGame(), text.substr(0, cut + 1), 440);
  EXPECT_EQ(shorter.problem, ParsedDrawFile::Problem::kDamaged);
  EXPECT_EQ(shorter.Error(), "line 440: fewer than 440 draws");
  EXPECT_EQ(shorter.archive.size(), 439u);
  EXPECT_EQ(ParseDrawFile(DefaultGame(), text, 440).problem, ParsedDrawFile::Problem::kNone);
  EXPECT_EQ(ParseDrawFile(DefaultGame(), text, 440).archive.size(), 440u);
}

// A stored history of the six-of-54 game as the earlier version wrote it, with the two bonus-ball
// draws of April 19 and April 22, 2006 as its draws 292 and 293.
class EarlierSixOfFiftyFour : public testing::Test {
 protected:
  // Must stay declared before `builtIn`, whose initialiser uses it: members are initialised in the
  // order of their declaration.
  const Game& game = *GameById("lotto-texas-6-54");
  const std::vector<DrawRecord> builtIn{game.builtIn().begin(), game.builtIn().end()};
  // The built-in history and a draw the user entered for Wednesday January 1, 2020.
  std::vector<DrawRecord> Entered() const {
    std::vector<DrawRecord> archive = builtIn;
    // The newest built-in draw is 1719, of December 28, 2019, so this one becomes draw 1720.
    archive.push_back(DrawRecord{{3, 9, 17, 28, 33, 54}});
    return archive;
  }
  static constexpr const char* kApril19 = kEarlierApril19;
  static constexpr const char* kApril22 = kEarlierApril22;
  // `lines` are the raw lines to stand where the two bonus-ball draws stood, so a test can pass
  // altered, repeated or cut ones.
  static std::string Earlier(const std::vector<DrawRecord>& archive,
                             const std::vector<std::string>& lines = {kApril19, kApril22}) {
    return EarlierSixOfFiftyFourFile(archive, lines);
  }
};

TEST_F(EarlierSixOfFiftyFour, IsReadWithoutTheTwoBonusBallDrawsAndRenumbered) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<DrawRecord> archive;
  };
  // The third case shows that a bonus-ball draw is recognised by its set of numbers, whatever
  // their order, and that blanks around its date do not matter.
  const Case cases[] = {
      {"a draw entered in 2020 after the built-in ones", Earlier(Entered()), Entered()},
      {"the built-in draws alone", Earlier(builtIn), builtIn},
      {"the bonus-ball draws' numbers in another order",
       Earlier(Entered(), {"292,2006-04-19,7,8,14,17,35,39", "293, 2006-04-22 ,13,6,21,26,28,31"}),
       Entered()},
  };
  const std::string note =
      "the two draws of April 19 and April 22, 2006 were draws of the bonus-ball game, not of "
      "Texas 'Lotto 6/54', and are left out; the later draws are renumbered";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The minimum is met by the draws kept: the built-in case has exactly that many once the two
    // are left out.
    const ParsedDrawFile parsed = ParseDrawFile(game, c.text, static_cast<int>(builtIn.size()));
    ASSERT_EQ(parsed.Error(), "");
    EXPECT_EQ(parsed.archive, c.archive);
    EXPECT_EQ(parsed.withdrawn, 2);
    EXPECT_EQ(parsed.withdrawnLines, (std::vector<int>{294, 295}));
    EXPECT_EQ(parsed.withdrawnNote, note);
    // Draw 291 stands on line 293 under the heading, draw 292 after the two left out.
    EXPECT_EQ(parsed.LineOfDraw(291), 293);
    EXPECT_EQ(parsed.LineOfDraw(292), 296);
    // Written again, the history is the corrected file, which is read as it is.
    const std::string written = FormatDrawFile(game, parsed.archive);
    EXPECT_NE(written.find("\n291,2003-05-03,43,11,36,2,38,21\n292,2006-04-26,32,6,23,14,8,52\n"),
              std::string::npos);
    EXPECT_EQ(written.find("2006-04-19"), std::string::npos);
    const ParsedDrawFile again = ParseDrawFile(game, written, static_cast<int>(builtIn.size()));
    EXPECT_EQ(again.Error(), "");
    EXPECT_EQ(again.archive, c.archive);
    EXPECT_EQ(again.withdrawn, 0);
    EXPECT_EQ(again.withdrawnNote, "");
    EXPECT_EQ(again.LineOfDraw(292), 294);
  }
  const std::vector<DrawRecord> entered = Entered();
  // The draw the user entered is numbered 1722 in the earlier file and must survive as draw 1720.
  EXPECT_EQ(ParseDrawFile(game, Earlier(entered), 0).archive.back(), entered.back());
}

// A file cut after the first bonus-ball draw, as an import may read one: that draw alone is left
// out, and no later draw was renumbered.
TEST_F(EarlierSixOfFiftyFour, ACutFileLeavesOutTheOneDrawItHolds) {
  const std::string whole = Earlier(builtIn);
  // The cut falls just after the line end of draw 292, so the April 19 line is whole and is the
  // last one.
  const std::string cut = whole.substr(0, whole.find("\n293,2006-04-22") + 1);
  const ParsedDrawFile parsed = ParseDrawFile(game, cut, 0);
  EXPECT_EQ(parsed.Error(), "");
  // The draws kept are 0 to 291. The minimum of 0 above is needed because this is far short of the
  // built-in history.
  EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + 292));
  EXPECT_EQ(parsed.withdrawn, 1);
  EXPECT_EQ(parsed.withdrawnNote,
            "the draw of April 19, 2006 was a draw of the bonus-ball game, not of Texas 'Lotto "
            "6/54', and is left out");
}

// Only exactly those two draws, where they stood: anything else on a day of the pause, or in
// their place, is damage, as in any other file.
TEST_F(EarlierSixOfFiftyFour, RefusesEveryOtherDrawOfThePause) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;  // the first wrong line
    const char* why;
  };
  // A line left out still uses up an index of the file: after draws 0 to 291 and one such line the
  // next index must be 293, after two it must be 294. That is why the reversed pair fails on its
  // second line and the repeated pair on its third. A line on a day of the pause that is not one
  // of the two draws is held to the date of the next real draw, April 26, 2006.
  const Case cases[] = {
      {"another draw on a day of the pause",
       {"292,2006-04-15,1,2,3,4,5,6", "293,2006-04-19,39,14,8,35,7,17",
        "294,2006-04-22,6,21,31,28,26,13"},
       294,
       "expected the date 2006-04-26"},
      {"the first bonus-ball day with other numbers",
       {"292,2006-04-19,39,14,8,35,7,18", kApril22},
       294,
       "expected the date 2006-04-26"},
      {"the second bonus-ball day with other numbers",
       {kApril19, "293,2006-04-22,6,21,31,28,26,44"},
       295,
       "expected the date 2006-04-26"},
      {"the numbers of one on a day of the pause it was not drawn on",
       {"292,2006-04-15,39,14,8,35,7,17", kApril22},
       294,
       "expected the date 2006-04-26"},
      {"the two draws in the other order",
       {"292,2006-04-22,6,21,31,28,26,13", kApril19},
       295,
       "expected draw 293"},
      {"the two draws twice", {kApril19, kApril22, kApril19, kApril22}, 296, "expected draw 294"},
      {"the second one cut short",
       {kApril19, "293,2006-04-22,6,21,31"},
       295,
       "a draw needs 8 fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ParsedDrawFile parsed = ParseDrawFile(game, Earlier(Entered(), c.lines), 0);
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kDamaged);
    EXPECT_EQ(parsed.Error(), "line " + std::to_string(c.line) + ": " + c.why);
    // The same 292 draws are kept in each case, because a bonus-ball line accepted before the
    // wrong one adds nothing to the archive.
    EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + 292));
  }

  // The earlier version's two lines put into a file of this version, whose later draws keep
  // their numbers: the first later draw is not the one the earlier version would have numbered.
  std::string newer = FormatDrawFile(game, Entered());
  newer.insert(newer.find("\n292,") + 1, std::string(kApril19) + '\n' + kApril22 + '\n');
  EXPECT_EQ(ParseDrawFile(game, newer, 0).Error(), "line 296: expected draw 294");
  // One of them where a later draw stands.
  std::string moved = FormatDrawFile(game, Entered());
  moved.insert(moved.find("\n300,") + 1, "300,2006-04-19,39,14,8,35,7,17\n");
  EXPECT_EQ(ParseDrawFile(game, moved, 0).Error(),
            "line 302: expected the date " + IsoDateOfDraw(game, 300));
  // The six-of-50 game withdraws nothing: a draw on one of those days is damage there too.
  EXPECT_EQ(
      ParseDrawFile(DefaultGame(), "draw,date,n1,n2,n3,n4,n5,n6\n0,2006-04-19,39,14,8,35,7,17\n", 0)
          .Error(),
      "line 2: expected the date 1992-11-14");
}

}  // namespace
}  // namespace numerant
