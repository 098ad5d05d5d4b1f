#pragma once

#include <optional>
#include <string>

#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// The chance that one play matches `matched` of the six numbers drawn:
// C(6,k)·C(N−6,6−k)/C(N,6) for the game's highest number N.
double MatchChance(const Game& game, int matched);

// What one play won on one draw.
struct Prize {
  int matched = 0;
  bool extra = false;       // the play had Extra! on this draw
  int fixedDollars = 0;     // the fixed prizes, the tier's and Extra!'s together
  int estimateDollars = 0;  // a pari-mutuel prize's estimate
  bool jackpot = false;
  bool notKnown = false;  // a tier of the game whose amount the program does not know
  bool Wins() const { return fixedDollars > 0 || estimateDollars > 0 || jackpot || notKnown; }
};

// The first draw on which the game offers Extra!; nullopt for a game without it.
std::optional<DrawIndex> FirstExtraDraw(const Game& game);
// The prize of a play that matched that many numbers, with or without Extra! on its draw.
Prize PrizeOf(const Game& game, int matched, bool extraPlayed);
// Dollars one play of the draw costs: the play, and Extra! when wanted and offered on that draw.
int PlayCost(const Game& game, DrawIndex draw, bool extraWanted);
// Dollars for `plays` plays of a game with these prizes, `extraPlays` of them with Extra!, kept
// within an int: every price a ticket, a book or a check of numbers shows is reckoned here. No
// prizes (nullptr) cost nothing, and Extra! costs nothing in a game that offers none.
int PlaysCost(const PrizeTable* prizes, long long plays, long long extraPlays);
inline int PlaysCost(const Game& game, long long plays, long long extraPlays) {
  return PlaysCost(game.prizes, plays, extraPlays);
}
// "$10,000".
std::string DollarsText(long long dollars);
// The prize as the ticket book shows it: "$3", "$13", "about $50", "$100 and about $50",
// "jackpot", "prize not known"; empty for a play that won nothing.
std::string PrizeText(const Prize& prize);

}  // namespace numerant
