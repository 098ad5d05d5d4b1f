#pragma once

#include <array>
#include <vector>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// The most draws a history may hold: every count the pictures keep (a number's drawings, a skip
// length, DrawCount itself) is a signed 16-bit value, and this leaves them room below 32767.
inline constexpr int kMostDraws = 32000;

// The most draws a history of the game may hold: kMostDraws, or every draw up to the last one of
// a game that has ended.
int MostDrawsOf(const Game& game);

// The draw history in its four parts: DrawArchive (every draw), RecentRing (the latest 208
// draws in a ring of 208 slots), DrawCount, and TwoYearTable (the latest 208 draws oldest
// first, plus row 209 for the next draw to be entered). Every operation leaves the four in
// agreement: row r of TwoYearTable is draw DrawCount - 209 + r, and draw k, when it is one of
// the latest 208, lies in ring slot (k mod 208) + 1.
class DrawStore {
 public:
  static constexpr int kRingSlots = 208;
  static constexpr int kTwoYearRows = 209;
  static constexpr int kNewDrawRow = 209;

  // The game's built-in history (for the six-of-50 game 440 draws, RingPos 24, RingWraps 2).
  explicit DrawStore(const Game& game);
  // A history of at least one draw of the game, in draw order; the ring is filled from its
  // latest draws.
  DrawStore(const Game& game, std::vector<DrawRecord> archive);

  // The game whose draws these are.
  const Game& PlayedGame() const { return *game_; }
  // The most draws the history may hold: kMostDraws, or every draw up to the game's last one.
  int MostDraws() const;

  const std::vector<DrawRecord>& DrawArchive() const { return archive_; }
  int DrawCount() const { return drawCount_; }
  int RingPos() const { return ringPos_; }
  int RingWraps() const { return ringWraps_; }

  // Slot s from 1 to 208.
  const DrawRecord& RingSlot(int s) const { return ring_[static_cast<std::size_t>(s - 1)]; }
  // Draw k from 0 to DrawCount - 1, position i from 1 to 6.
  int ArchiveNumber(DrawIndex k, int i) const { return Draw(k).At(i); }
  const DrawRecord& Draw(DrawIndex k) const { return archive_[static_cast<std::size_t>(k)]; }
  // Row r from 1 to 209, position i from 1 to 6; row 209 holds zeros.
  int TwoYearNumber(int r, int i) const { return TwoYearRow(r).At(i); }
  const DrawRecord& TwoYearRow(int r) const { return table_[static_cast<std::size_t>(r - 1)]; }

  // Computes DrawCount from the ring counters and copies the ring into TwoYearTable, oldest
  // draw first; clears row 209.
  void BuildTwoYearTable();

  // Replaces the numbers of the draw in TwoYearTable row r (1 to 208) in archive, ring and
  // table. A row that stands for no stored draw (a history shorter than 208 draws) is left.
  void ChangeDraw(int r, const DrawRecord& numbers);
  // Stores the numbers as the new newest draw DrawCount and rebuilds TwoYearTable. False, with
  // nothing changed, when the history already holds MostDraws() draws.
  bool AppendDraw(const DrawRecord& numbers);

 private:
  const Game* game_;
  std::vector<DrawRecord> archive_;
  std::array<DrawRecord, kRingSlots> ring_{};
  int ringPos_ = 0;
  int ringWraps_ = 0;
  int drawCount_ = 0;
  std::array<DrawRecord, kTwoYearRows> table_{};
};

}  // namespace numerant
