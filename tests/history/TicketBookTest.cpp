/*
 * Checks how a ticket book changes its list in memory and hands the whole list to a saver after an
 * accepted change. FakeDisk plays the saver: it counts the calls and keeps the last list it took,
 * or fails on request. A Change gives two separate answers, whether the book holds the change and
 * whether it was written. A refused change touches neither the list nor the saver, while a failed
 * save leaves the change in the book and marks the book unsaved.
 */
#include "history/TicketBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/BothGames.h"

namespace numerant {
namespace {

// A saver that keeps what it was given, or fails with a reason while `failing` is set.
struct FakeDisk {
  bool failing = false;
  // Counts attempts, failed ones included, since it goes up before `failing` is looked at.
  int writes = 0;
  std::vector<Ticket> kept;
  // The function returned points at this FakeDisk, so the disk must outlive the book and stay
  // where it is. The tests declare it before the book, which destroys it after the book.
  TicketBook::Saver Saver() {
    return [this](std::span<const Ticket> tickets, std::string* why) {
      ++writes;
      if (failing) {
        *why = "the disk is full";
        return false;
      }
      kept.assign(tickets.begin(), tickets.end());
      return true;
    };
  }
};

// `first` sets only the first number: 11 would repeat the second one and 55 is beyond the game,
// which the refusals below rely on. April 17, 2013 is a draw day, so the other values make a valid
// ticket.
Ticket Valid(std::uint8_t first = 3, std::string note = {}) {
  return Ticket{{first, 11, 25, 38, 44, 52}, {2013, 4, 17}, 10, true, std::move(note)};
}

TEST(TicketBook, KeepsAndWritesEveryChange) {
  FakeDisk disk;
  TicketBook book(Game654(), {Valid(1)}, disk.Saver());
  EXPECT_EQ(&book.PlayedGame(), &Game654());
  EXPECT_EQ(disk.writes, 0) << "opening the book writes nothing";

  TicketBook::Change change = book.Add(Valid(2, "second"));
  EXPECT_TRUE(change.kept);
  EXPECT_TRUE(change.saved);
  EXPECT_EQ(change.why, "");
  EXPECT_EQ(disk.kept, (std::vector<Ticket>{Valid(1), Valid(2, "second")}));

  change = book.Replace(0, Valid(4));
  EXPECT_TRUE(change.kept && change.saved);
  EXPECT_EQ(disk.kept, (std::vector<Ticket>{Valid(4), Valid(2, "second")}));

  change = book.Remove(1);
  EXPECT_TRUE(change.kept && change.saved);
  EXPECT_EQ(book.Tickets(), std::vector<Ticket>{Valid(4)});
  EXPECT_EQ(disk.kept, std::vector<Ticket>{Valid(4)});
  EXPECT_EQ(disk.writes, 3);
  EXPECT_FALSE(book.Unsaved());
}

TEST(TicketBook, RefusesWhatItCannotHoldAndChangesNothing) {
  FakeDisk disk;
  TicketBook book(Game654(), {Valid(1), Valid(2)}, disk.Saver());
  Ticket beyond = Valid(55);
  Ticket noDrawDay = Valid();
  noDrawDay.firstDay = {2026, 12, 22};
  struct Case {
    std::string what;
    TicketBook::Change change;
    std::string why;
  };
  // The calls run in row order while the table is built. As they are all refused, the book holds
  // two tickets throughout: place 2 is beyond it for Replace and Remove, but for Insert the first
  // place beyond is 3.
  const Case cases[] = {
      {"add a number beyond 54", book.Add(beyond), "55 is beyond 54"},
      {"add on no draw day", book.Add(noDrawDay),
       "Tuesday December 22, 2026 is no draw day of Texas 'Lotto 6/54'"},
      {"replace with a repeated number", book.Replace(0, Valid(11)), "11 is given twice"},
      {"replace beyond the book", book.Replace(2, Valid(3)), "the book holds no such ticket"},
      {"remove beyond the book", book.Remove(2), "the book holds no such ticket"},
      {"insert beyond the end", book.Insert(3, Valid(3)), "the book holds no such place"},
      {"insert a number beyond 54", book.Insert(0, beyond), "55 is beyond 54"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.change.kept) << c.what;
    EXPECT_FALSE(c.change.saved) << c.what;
    EXPECT_EQ(c.change.why, c.why) << c.what;
  }
  EXPECT_EQ(book.Tickets(), (std::vector<Ticket>{Valid(1), Valid(2)}));
  EXPECT_EQ(disk.writes, 0);
  EXPECT_FALSE(book.Unsaved());
}

TEST(TicketBook, InsertPutsARemovedTicketBackWhereItWas) {
  FakeDisk disk;
  const std::vector<Ticket> three{Valid(1), Valid(2), Valid(4)};
  TicketBook book(Game654(), three, disk.Saver());
  // In the last round Insert gets place 2 of a list of two, its very end, and must accept it.
  // Three rounds of two saves make the six writes.
  for (std::size_t place = 0; place < three.size(); ++place) {
    ASSERT_TRUE(book.Remove(place).saved);
    const TicketBook::Change back = book.Insert(place, three[place]);
    EXPECT_TRUE(back.kept && back.saved) << place << ": " << back.why;
    EXPECT_EQ(book.Tickets(), three) << place;
    EXPECT_EQ(disk.kept, three) << place;
  }
  EXPECT_EQ(disk.writes, 6);
}

TEST(TicketBook, HoldsAtMostTheMostTickets) {
  FakeDisk disk;
  // One ticket short of the limit, so the first Add fills the book and the second is refused.
  TicketBook book(Game654(), std::vector<Ticket>(kMostTickets - 1, Valid()), disk.Saver());
  EXPECT_TRUE(book.Add(Valid(4)).kept);
  const TicketBook::Change over = book.Add(Valid(5));
  EXPECT_FALSE(over.kept);
  EXPECT_EQ(over.why, "the book holds 10000 tickets, the most it can");
  EXPECT_EQ(book.Tickets().size(), kMostTickets);
  EXPECT_EQ(book.Tickets().back(), Valid(4));
  EXPECT_FALSE(book.Insert(0, Valid(5)).kept) << "no more by putting one back either";
  // A full book may still change a ticket or lose one.
  EXPECT_TRUE(book.Replace(0, Valid(6)).kept);
  EXPECT_TRUE(book.Remove(kMostTickets - 1).kept);
  EXPECT_EQ(disk.kept.size(), kMostTickets - 1);
}

TEST(TicketBook, AFailedSaveKeepsTheChangeForTheNextOne) {
  FakeDisk disk;
  TicketBook book(Game654(), {Valid(1)}, disk.Saver());
  disk.failing = true;
  TicketBook::Change change = book.Add(Valid(2));
  EXPECT_TRUE(change.kept);
  EXPECT_FALSE(change.saved);
  EXPECT_EQ(change.why, "the disk is full");
  EXPECT_TRUE(book.Unsaved());
  EXPECT_EQ(book.Tickets(), (std::vector<Ticket>{Valid(1), Valid(2)}));

  change = book.Remove(0);
  EXPECT_TRUE(change.kept);
  EXPECT_FALSE(change.saved);
  EXPECT_TRUE(book.Unsaved());
  EXPECT_TRUE(disk.kept.empty()) << "nothing reached the disk yet";

  // The next change that can be written writes them all.
  disk.failing = false;
  change = book.Add(Valid(3));
  EXPECT_TRUE(change.kept && change.saved);
  EXPECT_FALSE(book.Unsaved());
  // Ticket 2 was added and ticket 1 removed while the disk failed; this one write carries both
  // changes and the new ticket 3.
  EXPECT_EQ(disk.kept, (std::vector<Ticket>{Valid(2), Valid(3)}));
}

TEST(TicketBook, SaveWritesTheBookOnceMore) {
  FakeDisk disk;
  TicketBook book(Game654(), {}, disk.Saver());
  disk.failing = true;
  ASSERT_FALSE(book.Add(Valid(1)).saved);
  std::string why;
  EXPECT_FALSE(book.Save(&why));
  EXPECT_EQ(why, "the disk is full");
  EXPECT_TRUE(book.Unsaved());

  disk.failing = false;
  why.clear();
  EXPECT_TRUE(book.Save(&why));
  EXPECT_EQ(why, "");
  EXPECT_FALSE(book.Unsaved());
  EXPECT_EQ(disk.kept, std::vector<Ticket>{Valid(1)});
  // The failed Add, the failed Save and the good Save.
  EXPECT_EQ(disk.writes, 3);
}

}  // namespace
}  // namespace numerant
