/*
 * Pins down the random ticket as a function of the clock reading alone. The four time fields are
 * packed into a seed, a generator turns that seed into a run of candidates, and the set keeps six
 * different ones in drawing order.
 */
#include "pictures/RandomTicket.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace numerant {
namespace {

std::vector<int> Candidates(TimeOfDay time, int count) {
  RandomSeedGenerator generator(time, kSixOfFiftyAxis.highest);
  std::vector<int> candidates;
  for (int i = 0; i < count; ++i) candidates.push_back(generator.NextCandidate());
  return candidates;
}

TEST(RandomTicket, SeedsFromTheTimeOfDay) {
  EXPECT_EQ(RandomSeedGenerator({12, 34, 56, 78}, kSixOfFiftyAxis.highest).RandomSeed(),
            56u * 16777216u + 78u * 65536u + 12u * 256u + 34u);
  // From the top byte down the seed holds second, hundredth, hour and minute: 59, 99, 23, 59 are
  // 3B, 63, 17, 3B.
  EXPECT_EQ(RandomSeedGenerator({23, 59, 59, 99}, kSixOfFiftyAxis.highest).RandomSeed(),
            0x3B63173Bu);
}

TEST(RandomTicket, DrawsTheDocumentedCandidatesAtTwoClockReadings) {
  EXPECT_EQ(Candidates({12, 34, 56, 78}, 6), (std::vector<int>{40, 34, 28, 26, 33, 25}));
  EXPECT_EQ(Candidates({20, 15, 30, 0}, 7), (std::vector<int>{37, 16, 14, 33, 49, 14, 47}));
}

TEST(RandomTicket, DrawsADuplicateAgainAndKeepsTheDrawingOrder) {
  EXPECT_EQ(DrawRandomSet({12, 34, 56, 78}, kSixOfFiftyAxis.highest),
            (RandomSet{40, 34, 28, 26, 33, 25}));
  // The sixth candidate, 14, repeats the third, so it is dropped and the seventh, 47, completes
  // the ticket.
  EXPECT_EQ(DrawRandomSet({20, 15, 30, 0}, kSixOfFiftyAxis.highest),
            (RandomSet{37, 16, 14, 33, 49, 47}));
}

TEST(RandomTicket, SameReadingSameTicketAndEveryTicketValid) {
  EXPECT_EQ(DrawRandomSet({8, 1, 2, 3}, kSixOfFiftyAxis.highest),
            DrawRandomSet({8, 1, 2, 3}, kSixOfFiftyAxis.highest));
  for (int second = 0; second < 60; ++second) {
    for (int hundredth = 0; hundredth < 100; hundredth += 7) {
      const RandomSet set = DrawRandomSet({13, 45, second, hundredth}, kSixOfFiftyAxis.highest);
      // A repeated number would shrink this set below six; its order puts the lowest number first.
      const std::set<int> different(set.begin(), set.end());
      EXPECT_EQ(different.size(), 6u);
      EXPECT_GE(*different.begin(), 1);
      EXPECT_LE(*different.rbegin(), 50);
    }
  }
}

}  // namespace
}  // namespace numerant
