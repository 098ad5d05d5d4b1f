#include "history/DrawFile.h"

#include <gtest/gtest.h>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"

namespace numerant {
namespace {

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
  const std::string text = FormatDrawFile(DefaultGame(), DrawStore().DrawArchive());
  EXPECT_EQ(text.substr(0, 62), "draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,29\n1,1");
  EXPECT_NE(text.find("\n439,1997-01-29,6,27,41,46,48,50\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(DrawFile, ReadsBackWhatItWrote) {
  DrawStore store;
  store.AppendDraw(DrawRecord{{50, 1, 2, 3, 4, 5}});
  const ParsedDrawFile parsed =
      ParseDrawFile(DefaultGame(), FormatDrawFile(DefaultGame(), store.DrawArchive()), 440);
  EXPECT_EQ(parsed.Error(), "");
  EXPECT_EQ(parsed.archive, store.DrawArchive());
}

TEST(DrawFile, AcceptsWindowsLineEnds) {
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
      {"", "an empty file", 1, 0},
      {" \n\t\r\n", "only blank lines", 1, 0},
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
      {"\xEF\xBB\xBF", "a byte-order mark alone", 1, 0},
      {"\xEF\xBB" + head + first, "half a byte-order mark", 1, 0},
      {head + first + "\xEF\xBB\xBF" + "1,1992-11-18,45,44,47,39,31,27\n",
       "a byte-order mark inside", 3, 1},
      {head + "0,1992-11-14,13,32,16,22,36,29\r\r\n", "a stray carriage return", 2, 0},
      {head + "0" + std::string(1, '\0') + ",1992-11-14,13,32,16,22,36,29\n", "a zero byte", 2, 0},
      {head + "99999999999999999999,1992-11-14,13,32,16,22,36,29\n", "an index beyond int", 2, 0},
      {head + first + "1,1992-11-18,45,44,47,39,31", "a cut-off last line", 3, 1},
  };
  const std::vector<DrawRecord> builtIn = DrawStore().DrawArchive();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), c.text, 1);
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kDamaged);
    EXPECT_EQ(parsed.line, c.line);
    EXPECT_NE(parsed.why, "");
    EXPECT_EQ(parsed.Error(), "line " + std::to_string(c.line) + ": " + parsed.why);
    EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + c.prefix));
  }
}

// The longest valid start of a long text: every draw before the wrong line, and where it is.
TEST(DrawFile, GivesEveryDrawBeforeTheFirstWrongLine) {
  const std::vector<DrawRecord> builtIn = DrawStore().DrawArchive();
  std::string text = "\n \n" + FormatDrawFile(DefaultGame(), builtIn);
  // Draw 300 stands on line 304, under two blank lines and the heading; its date is cut.
  const std::size_t at = text.find("\n300,");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 15, "\n300,199");
  const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), text, 440);
  EXPECT_EQ(parsed.Error(), "line 304: expected the date " + IsoDateOfDraw(DefaultGame(), 300));
  EXPECT_EQ(parsed.firstDrawLine, 4);
  EXPECT_EQ(parsed.archive, std::vector<DrawRecord>(builtIn.begin(), builtIn.begin() + 300));
}

TEST(DrawFile, ReadsHarmlessVariationsAsTheSameHistory) {
  const std::vector<DrawRecord> builtIn = DrawStore().DrawArchive();
  const std::string written = FormatDrawFile(DefaultGame(), builtIn);
  std::string crlf;
  for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string blanks;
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
    const ParsedDrawFile parsed = ParseDrawFile(DefaultGame(), c.text, 440);
    EXPECT_EQ(parsed.Error(), "") << c.why;
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kNone) << c.why;
    EXPECT_EQ(parsed.archive, builtIn) << c.why;
  }
}

// A history of `count` draws, each different from its neighbours.
std::vector<DrawRecord> LongHistory(int count) {
  std::vector<DrawRecord> draws(static_cast<std::size_t>(count));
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
    EXPECT_LT(text.size() * 2, kMostDrawFileBytes);  // room for CRLF and blanks around fields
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
  const std::string text = FormatDrawFile(DefaultGame(), DrawStore().DrawArchive());
  const std::size_t cut = text.find("\n439,");
  const ParsedDrawFile shorter = ParseDrawFile(DefaultGame(), text.substr(0, cut + 1), 440);
  EXPECT_EQ(shorter.problem, ParsedDrawFile::Problem::kDamaged);
  EXPECT_EQ(shorter.Error(), "line 440: fewer than 440 draws");
  EXPECT_EQ(shorter.archive.size(), 439u);
  EXPECT_EQ(ParseDrawFile(DefaultGame(), text, 440).problem, ParsedDrawFile::Problem::kNone);
  EXPECT_EQ(ParseDrawFile(DefaultGame(), text, 440).archive.size(), 440u);
}

}  // namespace
}  // namespace numerant
