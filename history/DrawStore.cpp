/*
 * Keeps a draw history as a full archive, a ring of the latest draws and a table derived from that
 * ring; an append updates archive and ring before rebuilding the table, a change writes all three
 * directly.
 */
#include "history/DrawStore.h"

#include <algorithm>
#include <utility>

namespace numerant {

DrawStore::DrawStore(const Game& game)
    : DrawStore(game, std::vector<DrawRecord>(game.builtIn().begin(), game.builtIn().end())) {}

DrawStore::DrawStore(const Game& game, std::vector<DrawRecord> archive)
    : game_(&game), archive_(std::move(archive)) {
  const int count = static_cast<int>(archive_.size());
  // Subtracting 1 first keeps the position within 1 to 208: 416 draws give position 208 and 1
  // wrap, not 0 and 2.
  ringPos_ = (count - 1) % kRingSlots + 1;
  ringWraps_ = (count - 1) / kRingSlots;
  for (int k = count > kRingSlots ? count - kRingSlots : 0; k < count; ++k)
    ring_[static_cast<std::size_t>(k % kRingSlots)] = archive_[static_cast<std::size_t>(k)];
  BuildTwoYearTable();
}

void DrawStore::BuildTwoYearTable() {
  drawCount_ = ringWraps_ * kRingSlots + ringPos_;
  int s = ringPos_;
  // The slot after the newest draw holds the oldest of the 208, so rows come out oldest first.
  for (int r = 1; r <= kRingSlots; ++r) {
    // In a history shorter than 208 draws the unfilled slots come first, as leading rows of zeros.
    ++s;
    if (s > kRingSlots) s = 1;
    table_[static_cast<std::size_t>(r - 1)] = RingSlot(s);
  }
  table_[kNewDrawRow - 1] = DrawRecord{};
}

void DrawStore::ChangeDraw(int r, const DrawRecord& numbers) {
  // With 100 draws, row 109 gives draw 0 and row 108 gives -1, which is refused.
  const DrawIndex k = drawCount_ - kTwoYearRows + r;
  if (r < 1 || r > kRingSlots || k < 0) return;
  archive_[static_cast<std::size_t>(k)] = numbers;
  ring_[static_cast<std::size_t>(k % kRingSlots)] = numbers;
  table_[static_cast<std::size_t>(r - 1)] = numbers;
}

int MostDrawsOf(const Game& game) {
  return std::min(kMostDraws, DrawsUpToLast(game).value_or(kMostDraws));
}

int DrawStore::MostDraws() const {
  return MostDrawsOf(*game_);
}

bool DrawStore::AppendDraw(const DrawRecord& numbers) {
  if (drawCount_ >= MostDraws()) return false;
  archive_.push_back(numbers);
  ++ringPos_;
  // Past slot 208 the new draw takes slot 1, overwriting the oldest one there.
  if (ringPos_ > kRingSlots) {
    ringPos_ = 1;
    ++ringWraps_;
  }
  ring_[static_cast<std::size_t>(ringPos_ - 1)] = numbers;
  BuildTwoYearTable();
  return true;
}

}  // namespace numerant
