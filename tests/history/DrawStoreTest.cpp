/*
 * Checks that a lottery history reads the same through an archive, a ring of 208 slots, the draw
 * counters and a table of the latest 208 draws. Draw indices start at 0, while slots, table rows
 * and places within a draw start at 1, so many expectations translate between the two. The tests
 * build a store from a game's built-in draws or from a made-up history, change or append draws,
 * and often hand the result to one shared agreement check. Copies taken before a step are the
 * reference for what must stay unchanged.
 */
#include "history/DrawStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "history/BuiltInDraws.h"

namespace numerant {
namespace {

DrawRecord Numbers(std::array<std::uint8_t, 6> n) {
  return DrawRecord{n};
}

// A history of `count` made-up draws, each different from its neighbours.
std::vector<DrawRecord> MadeUpHistory(int count) {
  std::vector<DrawRecord> draws;
  for (int k = 0; k < count; ++k) {
    DrawRecord draw;
    // The offsets 0, 7 and so on to 35 stay below 50, so the six numbers differ even when the
    // remainder wraps: k = 20 gives 21, 28, 35, 42, 49, 6. Draws that share a ring slot are 208
    // apart, which shifts the numbers by 208 % 50 = 8, so a slot left with its old draw would
    // show.
    for (int i = 0; i < 6; ++i)
      draw.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((k + 7 * i) % 50 + 1);
    draws.push_back(draw);
  }
  return draws;
}

// Archive, ring, DrawCount and TwoYearTable describe the same history.
void ExpectAgreement(const DrawStore& store) {
  const auto& archive = store.DrawArchive();
  const int count = store.DrawCount();
  // A failed ASSERT leaves just this helper and the calling test goes on. It stands first because
  // the loops below index the archive by count.
  ASSERT_EQ(count, static_cast<int>(archive.size()));
  // A full lap has position 208, not 0, hence the shift by one around the division: 416 draws give
  // position 208 and 1 wrap, 417 give position 1 and 2 wraps.
  EXPECT_EQ(store.RingPos(), (count - 1) % 208 + 1);
  EXPECT_EQ(store.RingWraps(), (count - 1) / 208);
  EXPECT_EQ(count, store.RingWraps() * 208 + store.RingPos());
  // Older draws have been overwritten in the ring, so the comparison starts at the latest 208, or
  // at draw 0 for a shorter history.
  for (int k = std::max(0, count - 208); k < count; ++k)
    EXPECT_EQ(store.RingSlot(k % 208 + 1), archive[static_cast<std::size_t>(k)]) << "draw " << k;
  for (int r = 1; r <= 208; ++r) {
    // Row 208 is the newest draw. With 10 draws, row 199 is draw 0, and rows 1 to 198 give a
    // negative k, which this loop leaves unchecked.
    const int k = count - 209 + r;
    if (k >= 0) {
      EXPECT_EQ(store.TwoYearRow(r), archive[static_cast<std::size_t>(k)]) << "row " << r;
    }
  }
  EXPECT_EQ(store.TwoYearRow(209), DrawRecord{});
}

TEST(BuiltInHistory, HoldsThePublishedRowsThatFixItsOrientation) {
  const DrawStore store(DefaultGame());
  ASSERT_EQ(store.DrawArchive().size(), 440u);
  EXPECT_EQ(store.Draw(0), Numbers({13, 32, 16, 22, 36, 29}));
  EXPECT_EQ(store.Draw(1), Numbers({45, 44, 47, 39, 31, 27}));
  EXPECT_EQ(store.Draw(232), Numbers({21, 47, 4, 36, 8, 20}));
  EXPECT_EQ(store.Draw(438), Numbers({14, 19, 22, 29, 37, 42}));
  EXPECT_EQ(store.Draw(439), Numbers({6, 27, 41, 46, 48, 50}));
  // The numbers keep the order of the record, which is not sorted: place 1 of draw 0 holds 13 and
  // place 6 holds 29.
  EXPECT_EQ(store.ArchiveNumber(0, 1), 13);
  EXPECT_EQ(store.ArchiveNumber(0, 6), 29);
}

TEST(BuiltInHistory, EveryDrawHasSixDifferentNumbersFromOneToFifty) {
  for (const DrawRecord& draw : BuiltInDraws()) {
    for (std::uint8_t n : draw.numbers) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 50);
      EXPECT_EQ(std::count(draw.numbers.begin(), draw.numbers.end(), n), 1);
    }
  }
}

TEST(BuiltInHistory, RingHoldsTheLatest208DrawsWithCounters24And2) {
  const DrawStore store(DefaultGame());
  EXPECT_EQ(store.RingPos(), 24);
  EXPECT_EQ(store.RingWraps(), 2);
  EXPECT_EQ(store.DrawCount(), 440);
  // 440 draws are two full laps and 24 more. Slots 1 to 24 hold the newest draws, and slots 25 to
  // 208 still hold the lap before, so the oldest draw kept lies just after the ring position.
  EXPECT_EQ(store.RingSlot(25), store.Draw(232));
  EXPECT_EQ(store.RingSlot(208), store.Draw(415));
  EXPECT_EQ(store.RingSlot(1), store.Draw(416));
  EXPECT_EQ(store.RingSlot(24), store.Draw(439));
}

TEST(BuiltInHistory, TwoYearTableRunsFromDraw232ToTheNewestAndEndsWithAnEmptyRow) {
  const DrawStore store(DefaultGame());
  EXPECT_EQ(store.TwoYearRow(1), Numbers({21, 47, 4, 36, 8, 20}));
  EXPECT_EQ(store.TwoYearRow(208), Numbers({6, 27, 41, 46, 48, 50}));
  for (int r = 1; r <= 208; ++r) EXPECT_EQ(store.TwoYearRow(r), store.Draw(232 + r - 1)) << r;
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(store.TwoYearNumber(209, i), 0);
}

TEST(BuiltInHistory, CountsUpToTheNewestDrawRunFrom40To65) {
  // Indexed by the number itself, so place 0 stays 0. The searches below start at place 1, or that
  // unused place would be the minimum.
  std::array<int, 51> counts{};
  const DrawStore store(DefaultGame());
  for (const DrawRecord& draw : store.DrawArchive())
    for (std::uint8_t n : draw.numbers) ++counts[n];
  EXPECT_EQ(*std::max_element(counts.begin() + 1, counts.end()), 65);
  EXPECT_EQ(*std::min_element(counts.begin() + 1, counts.end()), 40);
}

// The position is on the last slot, so the slot after it, where the oldest draw lies, is slot 1
// and the table follows the ring in plain slot order.
TEST(BuildTwoYearTable, WithRingPos208StartsAtSlotOneAndEndsAtSlot208) {
  DrawStore store(DefaultGame(), MadeUpHistory(416));
  ASSERT_EQ(store.RingPos(), 208);
  ASSERT_EQ(store.RingWraps(), 1);
  store.BuildTwoYearTable();
  EXPECT_EQ(store.DrawCount(), 416);
  EXPECT_EQ(store.TwoYearRow(1), store.RingSlot(1));
  EXPECT_EQ(store.TwoYearRow(208), store.RingSlot(208));
  EXPECT_EQ(store.TwoYearRow(1), store.Draw(208));
  ExpectAgreement(store);
}

TEST(BuildTwoYearTable, RebuildingChangesNothing) {
  DrawStore store(DefaultGame());
  const DrawStore before = store;
  store.BuildTwoYearTable();
  for (int r = 1; r <= 209; ++r) EXPECT_EQ(store.TwoYearRow(r), before.TwoYearRow(r));
  EXPECT_EQ(store.DrawCount(), 440);
}

// The parameter is a table row from 1 to 208, not a draw index.
class ChangeDrawRows : public testing::TestWithParam<int> {};

TEST_P(ChangeDrawRows, WritesArchiveRingAndTableAlike) {
  const int r = GetParam();
  DrawStore store(DefaultGame());
  const DrawRecord numbers = Numbers({1, 2, 3, 4, 5, 6});
  store.ChangeDraw(r, numbers);
  EXPECT_EQ(store.Draw(440 - 209 + r), numbers);
  EXPECT_EQ(store.TwoYearRow(r), numbers);
  EXPECT_EQ(store.DrawCount(), 440);
  ExpectAgreement(store);
  // The table is derived: building it again from the ring keeps the change.
  store.BuildTwoYearTable();
  EXPECT_EQ(store.TwoYearRow(r), numbers);
  ExpectAgreement(store);
}

// Row 1 (draw 232, slot 25), the last row before the ring's wrap (draw 415, slot 208), the first
// after it (draw 416, slot 1) and the newest draw.
INSTANTIATE_TEST_SUITE_P(Rows, ChangeDrawRows, testing::Values(1, 184, 185, 208));

TEST(ChangeDraw, LeavesEveryOtherDrawAsItWas) {
  DrawStore store(DefaultGame());
  const DrawStore before = store;
  store.ChangeDraw(100, Numbers({50, 49, 48, 47, 46, 45}));
  // Row 100 is draw 440 - 209 + 100 = 331, the one left out here.
  for (int k = 0; k < 440; ++k)
    if (k != 331) {
      EXPECT_EQ(store.Draw(k), before.Draw(k)) << k;
    }
}

TEST(AppendDraw, MakesTheNewDrawRow208AndDropsTheOldestRow) {
  DrawStore store(DefaultGame());
  const DrawRecord numbers = Numbers({3, 9, 27, 33, 41, 50});
  store.AppendDraw(numbers);
  EXPECT_EQ(store.DrawCount(), 441);
  EXPECT_EQ(store.DrawArchive().size(), 441u);
  // The new draw takes slot 25 and overwrites draw 232 there. That draw stays in the archive but
  // leaves the table, so row 1 becomes draw 233.
  EXPECT_EQ(store.RingPos(), 25);
  EXPECT_EQ(store.RingWraps(), 2);
  EXPECT_EQ(store.Draw(440), numbers);
  EXPECT_EQ(store.TwoYearRow(208), numbers);
  EXPECT_EQ(store.TwoYearRow(207), Numbers({6, 27, 41, 46, 48, 50}));
  EXPECT_EQ(store.TwoYearRow(1), store.Draw(233));
  ExpectAgreement(store);
}

TEST(AppendDraw, PassesFromSlot208ToSlotOneAndCountsTheWrap) {
  DrawStore store(DefaultGame(), MadeUpHistory(416));
  const DrawRecord numbers = Numbers({7, 8, 9, 10, 11, 12});
  store.AppendDraw(numbers);
  EXPECT_EQ(store.RingPos(), 1);
  EXPECT_EQ(store.RingWraps(), 2);
  EXPECT_EQ(store.DrawCount(), 417);
  EXPECT_EQ(store.RingSlot(1), numbers);
  EXPECT_EQ(store.TwoYearRow(208), numbers);
  ExpectAgreement(store);
}

// A game that goes on takes draws far beyond its built-in ones.
TEST(AppendDraw, GrowsTheHistoryFarBeyondTheBuiltInDraws) {
  DrawStore store(*GameById("lotto-texas-6-54"));
  for (int k = 0; k < 500; ++k) {
    // The first number runs from 1 to 45, so it cannot repeat one of the other five.
    ASSERT_TRUE(
        store.AppendDraw(Numbers({static_cast<std::uint8_t>(k % 45 + 1), 46, 47, 48, 49, 54})));
    // Writing the newest row back with its own value mixes changes into the appends without
    // altering the expected history.
    store.ChangeDraw(208, store.TwoYearRow(208));
  }
  // 1,720 built-in draws and 500 appended ones. The last has k = 499, and 499 % 45 + 1 = 5.
  EXPECT_EQ(store.DrawCount(), 2220);
  EXPECT_EQ(store.Draw(2219).At(1), 499 % 45 + 1);
  ExpectAgreement(store);
}

// A game that has ended holds no draw after its last one: the six-of-50 game's is its 801st.
TEST(AppendDraw, AnEndedGameRefusesADrawAfterItsLast) {
  DrawStore store(DefaultGame(), MadeUpHistory(800));
  EXPECT_EQ(store.MostDraws(), 801);
  EXPECT_TRUE(store.AppendDraw(Numbers({1, 2, 3, 4, 5, 6})));
  // Copied after the last accepted draw, so the comparison shows that the refused one left no
  // trace.
  const DrawStore ended = store;
  EXPECT_FALSE(store.AppendDraw(Numbers({7, 8, 9, 10, 11, 12})));
  EXPECT_EQ(store.DrawArchive(), ended.DrawArchive());
  EXPECT_EQ(store.TwoYearRow(208), Numbers({1, 2, 3, 4, 5, 6}));
  ExpectAgreement(store);
}

TEST(AppendDraw, RefusesADrawBeyondTheMostDrawsAndChangesNothing) {
  // One short of the limit, so that the first append just fits and the second does not.
  DrawStore store(*GameById("lotto-texas-6-54"), MadeUpHistory(kMostDraws - 1));
  EXPECT_EQ(store.MostDraws(), kMostDraws);
  EXPECT_TRUE(store.AppendDraw(Numbers({1, 2, 3, 4, 5, 6})));
  EXPECT_EQ(store.DrawCount(), kMostDraws);
  const DrawStore full = store;
  EXPECT_FALSE(store.AppendDraw(Numbers({7, 8, 9, 10, 11, 12})));
  EXPECT_EQ(store.DrawArchive(), full.DrawArchive());
  EXPECT_EQ(store.RingPos(), full.RingPos());
  EXPECT_EQ(store.RingWraps(), full.RingWraps());
  EXPECT_EQ(store.TwoYearRow(208), Numbers({1, 2, 3, 4, 5, 6}));
  ExpectAgreement(store);
  // A full history still takes changes to its latest draws.
  store.ChangeDraw(208, Numbers({7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(store.Draw(kMostDraws - 1), Numbers({7, 8, 9, 10, 11, 12}));
}

TEST(ChangeAndAppend, KeepTheFourPartsInAgreementInAnyOrder) {
  DrawStore store(DefaultGame());
  store.ChangeDraw(208, Numbers({1, 2, 3, 4, 5, 6}));
  store.AppendDraw(Numbers({11, 12, 13, 14, 15, 16}));
  // After the append the changed draw is row 207.
  EXPECT_EQ(store.TwoYearRow(207), Numbers({1, 2, 3, 4, 5, 6}));
  // With 441 draws stored, row 1 is draw 441 - 209 + 1 = 233; before the append it was draw 232.
  store.ChangeDraw(1, Numbers({21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(store.Draw(233), Numbers({21, 22, 23, 24, 25, 26}));
  ExpectAgreement(store);
}

TEST(ChangeDraw, IgnoresARowWithoutAStoredDraw) {
  DrawStore store(DefaultGame(), MadeUpHistory(10));
  const DrawStore before = store;
  store.ChangeDraw(1, Numbers({1, 2, 3, 4, 5, 6}));  // draw 10 - 209 + 1 does not exist
  EXPECT_EQ(store.DrawArchive(), before.DrawArchive());
  store.ChangeDraw(208, Numbers({1, 2, 3, 4, 5, 6}));  // the newest draw, 9
  EXPECT_EQ(store.Draw(9), Numbers({1, 2, 3, 4, 5, 6}));
  ExpectAgreement(store);
}

}  // namespace
}  // namespace numerant
