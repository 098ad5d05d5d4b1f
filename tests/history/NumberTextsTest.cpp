/*
 * Checks the functions that turn amounts, counts, odds and ticket numbers into text, and the one
 * that reads a whole number back from text. Both tests are tables: a row pairs an input, or a text
 * already made, with the exact result expected, and one loop compares them. The rows share no
 * state, so their order does not matter. The lottery odds come from the Chance654 helper instead
 * of being typed in as fractions.
 */
#include "history/NumberTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "support/HandOdds.h"

namespace numerant {
namespace {

TEST(NumberTexts, AWholeNumberIsDigitsAloneUpToItsBound) {
  constexpr std::uint64_t kAny = UINT64_MAX;
  struct Case {
    const char* text;
    // The largest value accepted, itself included: with 10, "10" reads as 10 and "11" is refused.
    std::uint64_t most;
    // nullopt stands for a refused text, which keeps it apart from the value 0 that "0" gives.
    std::optional<std::uint64_t> read;
  };
  // 18446744073709551615 is the largest 64-bit value and the next row is one more, so a reader
  // that let its sum wrap would give 0 there instead of a refusal.
  const Case cases[] = {
      {"0", 10, 0},
      {"007", 10, 7},
      {"10", 10, 10},
      {"11", 10, std::nullopt},
      {"18446744073709551615", kAny, UINT64_MAX},
      {"18446744073709551616", kAny, std::nullopt},
      {"", kAny, std::nullopt},
      {"+1", kAny, std::nullopt},
      {"-1", kAny, std::nullopt},
      {" 1", kAny, std::nullopt},
      {"1 ", kAny, std::nullopt},
      {"1e3", kAny, std::nullopt},
      {"1.0", kAny, std::nullopt},
      {"0x1", kAny, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumberOf(c.text, c.most), c.read) << c.text;
}

TEST(NumberTexts, EachTextOfItsCase) {
  const std::array<std::uint8_t, 6> ticket{3, 11, 25, 38, 44, 52};
  const std::array<std::uint8_t, 3> unsorted{40, 7, 12};
  struct Case {
    std::string text;
    const char* expected;
  };
  // The texts are made while the table is built. GroupedFixed(999.999, 2) shows that rounding
  // comes before grouping: the carry makes 1000.00, which then needs a comma. The lowest long long
  // is written as a subtraction because 9223372036854775808 alone does not fit the type.
  const Case cases[] = {
      {Thousands(0), "0"},
      {Thousands(999), "999"},
      {Thousands(1000), "1,000"},
      {Thousands(10266), "10,266"},
      {Thousands(1234567), "1,234,567"},
      {Thousands(-1234), "-1,234"},
      {Thousands(-999), "-999"},
      {Thousands(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808"},
      {CountedText(1, "draw"), "1 draw"},
      {CountedText(0, "draw"), "0 draws"},
      {CountedText(10000, "simulation"), "10,000 simulations"},
      {CountedText(1, "fair history", "fair histories"), "1 fair history"},
      {CountedText(2000, "fair history", "fair histories"), "2,000 fair histories"},

      {Fixed(52.8, 2), "52.80"},
      {Fixed(191.1111, 2), "191.11"},
      {Fixed(37.7986, 2), "37.80"},
      {Fixed(0.74649, 3), "0.746"},
      {Fixed(1234.5678, 1), "1234.6"},
      {Fixed(0, 0), "0"},
      {Fixed(-1.25, 1), "-1.2"},
      {Fixed(-0.001, 2), "0.00"},
      {Fixed(-0.4, 0), "0"},
      {Fixed(1e6, 2), "1000000.00"},
      {Fixed(1e300, 0).substr(0, 4), "1000"},

      {GroupedFixed(1526.4318, 2), "1,526.43"},
      {GroupedFixed(25827165, 2), "25,827,165.00"},
      {GroupedFixed(999.999, 2), "1,000.00"},
      {GroupedFixed(-1234567.891, 2), "-1,234,567.89"},
      {GroupedFixed(-0.001, 2), "0.00"},
      {GroupedFixed(123.4, 0), "123"},
      {GroupedFixed(0.0000666, 7), "0.0000666"},

      {Fraction(0.0000039), "0.0000039"},
      {Fraction(0.0666), "0.067"},
      {Fraction(1.5), "1.5"},
      {Fraction(9.96), "10.0"},
      {Fraction(12.3), "12"},
      {Fraction(0), "0"},
      {Fraction(-2), "0"},

      {OddsText(Chance654(6)), "1 in 25,827,165"},
      {OddsText(Chance654(5)), "1 in 89,677.66"},
      {OddsText(Chance654(4)), "1 in 1,526.43"},
      {OddsText(Chance654(3)), "1 in 74.66"},
      {OddsText(0.5), "1 in 2"},
      {OddsText(0), "never"},

      {NumbersText(ticket), "3 11 25 38 44 52"},
      {NumbersText(unsorted), "40 7 12"},
      {NumbersText({}), ""},

      {MatchText(4), "4 of 6"},
      {MatchText(0), "0 of 6"},
      {MatchText(-1), ""},

      {WonText(13, 0, 0, 0), "$13"},
      {WonText(0, 50, 0, 0), "about $50"},
      {WonText(0, 0, 1, 0), "jackpot"},
      {WonText(3, 0, 2, 0), "2 jackpots and $3"},
      {WonText(1100, 2050, 0, 0), "$1,100 and about $2,050"},
      {WonText(0, 0, 0, 2), "prize not known"},
      {WonText(0, 0, 0, 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace numerant
