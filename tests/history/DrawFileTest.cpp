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
    const DrawDate date = DateOfDraw(c.index);
    EXPECT_EQ(date.weekday, c.weekday) << c.index;
    EXPECT_EQ(date.day, c.day) << c.index;
    EXPECT_EQ(date.month, c.month) << c.index;
    EXPECT_EQ(date.year, c.year) << c.index;
  }
}

TEST(DrawFile, WritesTheLayoutOfThePublishedResults) {
  const std::string text = FormatDrawFile(DrawStore().DrawArchive());
  EXPECT_EQ(text.substr(0, 62), "draw,date,n1,n2,n3,n4,n5,n6\n0,1992-11-14,13,32,16,22,36,29\n1,1");
  EXPECT_NE(text.find("\n439,1997-01-29,6,27,41,46,48,50\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(DrawFile, ReadsBackWhatItWrote) {
  DrawStore store;
  store.AppendDraw(DrawRecord{{50, 1, 2, 3, 4, 5}});
  const ParsedDrawFile parsed = ParseDrawFile(FormatDrawFile(store.DrawArchive()), 440);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.archive, store.DrawArchive());
}

TEST(DrawFile, AcceptsWindowsLineEnds) {
  const ParsedDrawFile parsed =
      ParseDrawFile("draw,date,n1,n2,n3,n4,n5,n6\r\n0,1992-11-14,13,32,16,22,36,29\r\n", 1);
  EXPECT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.archive.size(), 1u);
}

TEST(DrawFile, RefusesEveryDamagedHistory) {
  const std::string head = "draw,date,n1,n2,n3,n4,n5,n6\n";
  const std::string first = "0,1992-11-14,13,32,16,22,36,29\n";
  struct Case {
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {"", "an empty file"},
      {"draw,n1\n" + first, "a wrong heading"},
      {head + "1,1992-11-18,45,44,47,39,31,27\n", "a history that does not start at 0"},
      {head + first + "2,1992-11-21,11,21,24,28,31,46\n", "a gap in the indexes"},
      {head + "0,1992-11-15,13,32,16,22,36,29\n", "a date off by one day"},
      {head + "0,1992-11-14,13,32,16,22,36\n", "five numbers"},
      {head + "0,1992-11-14,13,32,16,22,36,29,1\n", "seven numbers"},
      {head + "0,1992-11-14,13,32,16,22,36,51\n", "a number above 50"},
      {head + "0,1992-11-14,0,32,16,22,36,29\n", "a number 0"},
      {head + "0,1992-11-14,13,32,16,22,36,13\n", "a number twice"},
      {head + "0,1992-11-14,13,32,16,22,36,2x\n", "a number that is not a number"},
      {head + "\n" + first, "a blank line before the draws"},
      {head + first + " \n1,1992-11-18,45,44,47,39,31,27\n", "a blank line between draws"},
      {head + "0,1992-11-14,13,32,16,22,36, 29 1\n", "a blank inside a number"},
      {head + "0,1992-11-14,13,32,16,22,36,+29\n", "a signed number"},
      {head + "0,1992-11-14,13,32,16,22,36,,29\n", "an empty field"},
      {"\xEF\xBB\xBF", "a byte-order mark alone"},
      {"\xEF\xBB" + head + first, "half a byte-order mark"},
      {head + "0,1992-11-14,13,32,16,22,36,29\r\r\n", "a stray carriage return"},
      {head + "0" + std::string(1, '\0') + ",1992-11-14,13,32,16,22,36,29\n", "a zero byte"},
      {head + "99999999999999999999,1992-11-14,13,32,16,22,36,29\n", "an index beyond int"},
      {head + "0,1992-11-14,13,32,16,22,36,29\n1,1992-11-18,45,44,47,39,31", "a cut-off last line"},
  };
  for (const Case& c : cases) {
    const ParsedDrawFile parsed = ParseDrawFile(c.text, 1);
    EXPECT_NE(parsed.error, "") << c.why;
    EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kDamaged) << c.why;
    EXPECT_TRUE(parsed.archive.empty()) << c.why;
  }
}

TEST(DrawFile, ReadsHarmlessVariationsAsTheSameHistory) {
  const std::vector<DrawRecord> builtIn = DrawStore().DrawArchive();
  const std::string written = FormatDrawFile(builtIn);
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
      {"\xEF\xBB\xBF" + crlf + "\r\n", "all of them at once"},
  };
  for (const Case& c : cases) {
    const ParsedDrawFile parsed = ParseDrawFile(c.text, 440);
    EXPECT_EQ(parsed.error, "") << c.why;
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
  const std::vector<DrawRecord> most = LongHistory(kMostDraws);
  const std::string text = FormatDrawFile(most);
  EXPECT_LT(text.size() * 2, kMostDrawFileBytes);  // room for CRLF and blanks around fields
  const ParsedDrawFile full = ParseDrawFile(text, 440);
  EXPECT_EQ(full.error, "");
  EXPECT_EQ(full.archive, most);

  const ParsedDrawFile over = ParseDrawFile(FormatDrawFile(LongHistory(kMostDraws + 1)), 440);
  EXPECT_EQ(over.problem, ParsedDrawFile::Problem::kBeyondLimits);
  EXPECT_EQ(over.error, "line 32002: more than 32000 draws");
  EXPECT_TRUE(over.archive.empty());
}

TEST(DrawFile, RefusesATextLargerThanTheBoundBeforeReadingIt) {
  std::string text = FormatDrawFile(DrawStore().DrawArchive());
  text.resize(kMostDrawFileBytes, '\n');  // blank lines at the end are harmless ...
  EXPECT_EQ(ParseDrawFile(text, 440).error, "");
  text += '\n';  // ... up to the bound
  const ParsedDrawFile parsed = ParseDrawFile(text, 440);
  EXPECT_EQ(parsed.problem, ParsedDrawFile::Problem::kBeyondLimits);
  EXPECT_NE(parsed.error, "");
  EXPECT_TRUE(parsed.archive.empty());
}

TEST(DrawFile, RefusesAHistoryShorterThanTheMinimum) {
  const std::string text = FormatDrawFile(DrawStore().DrawArchive());
  const std::size_t cut = text.find("\n439,");
  EXPECT_EQ(ParseDrawFile(text.substr(0, cut + 1), 440).archive.size(), 0u);
  EXPECT_EQ(ParseDrawFile(text, 440).archive.size(), 440u);
}

}  // namespace
}  // namespace numerant
