/*
 * Feeds DrawFileText short byte strings and compares what it hands out. Lines are read in order
 * through NextLine or NextFilledLine, which move one reader forward; the static helpers for
 * fields, counts and text keep no reader and are called on single strings.
 */
#include "history/DrawFileText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numerant {
namespace {

// Owns a copy of the line's text, so that it outlives the reader. The defaulted comparison lets
// EXPECT_EQ compare whole lists of lines.
struct SeenLine {
  int number;
  std::string text;
  bool blank;
  friend bool operator==(const SeenLine&, const SeenLine&) = default;
};

std::vector<SeenLine> LinesOf(std::string_view bytes) {
  std::vector<SeenLine> lines;
  DrawFileText text(bytes);
  while (text.NextLine())
    lines.push_back({text.LineNumber(), std::string(text.Line()), text.LineIsBlank()});
  return lines;
}

TEST(DrawFileText, ReadsLinesAsAnEditorCountsThem) {
  struct Case {
    std::string bytes;
    std::vector<SeenLine> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\xEF\xBB\xBF", {}},
      {"a", {{1, "a", false}}},
      {"a\n", {{1, "a", false}}},
      {"a\r\nb\r\n", {{1, "a", false}, {2, "b", false}}},
      {"\xEF\xBB\xBF\n \t\r\nb", {{1, "", true}, {2, " \t", true}, {3, "b", false}}},
      // Only one mark, only at the start, and only one '\r' before a line end is dropped.
      {"\xEF\xBB\xBF\xEF\xBB\xBFx\r\r\n\xEF\xBB\xBF",
       {{1, "\xEF\xBB\xBFx\r", false}, {2, "\xEF\xBB\xBF", false}}},
      {"a\rb\n", {{1, "a\rb", false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.bytes;
}

TEST(DrawFileText, SkipsToTheFirstFilledLine) {
  DrawFileText text("\n  \n\tx\n\ny\n \n");
  ASSERT_TRUE(text.NextFilledLine());
  EXPECT_EQ(text.LineNumber(), 3);
  EXPECT_EQ(text.Line(), "\tx");
  ASSERT_TRUE(text.NextFilledLine());
  EXPECT_EQ(text.LineNumber(), 5);
  EXPECT_FALSE(text.NextFilledLine());
}

TEST(DrawFileText, SplitsFieldsAsTheyStand) {
  // The old entry must be gone after the call: SplitFields replaces the content of the vector and
  // does not append to it.
  std::vector<std::string_view> fields{"left over"};
  DrawFileText::SplitFields("", fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{""}));
  // Four commas make five fields, the last one empty. Blanks around a field stay until Trimmed is
  // called on it.
  DrawFileText::SplitFields(" a ,b,,\tc\t,", fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{" a ", "b", "", "\tc\t", ""}));
  EXPECT_EQ(DrawFileText::Trimmed(" \t a b\t "), "a b");
  EXPECT_EQ(DrawFileText::Trimmed(" \t "), "");
}

TEST(DrawFileText, TakesACountOfDigitsAlone) {
  struct Case {
    const char* field;
    std::optional<int> count;
  };
  // 2147483647 is the largest 32-bit int; one more is refused, not wrapped. Leading zeros pass,
  // but a sign, a blank or a trailing letter does not.
  const Case cases[] = {
      {"0", 0},
      {"50", 50},
      {"007", 7},
      {"2147483647", 2147483647},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1x", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawFileText::Count(c.field), c.count) << c.field;
}

TEST(DrawFileText, TextIsUtf8WithoutControlCharactersButTheTab) {
  EXPECT_TRUE(DrawFileText::IsText("Lotto Texas,\tn\xC3\xBCmbers \xE2\x82\xAC \xF0\x9F\x8E\xB2"));
  // After the two control characters come broken UTF-8 sequences: a lead byte alone, an overlong
  // form, a cut-off sequence, a value beyond Unicode's range and a stray continuation byte.
  for (const char* line :
       {"a\x01", "\x7F", "\xC3", "\xC0\x80", "\xE2\x82", "\xF5\x80\x80\x80", "\x80"})
    EXPECT_FALSE(DrawFileText::IsText(line)) << line;
  // The length is given because a zero byte would end a plain C string after "a".
  EXPECT_FALSE(DrawFileText::IsText(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace numerant
