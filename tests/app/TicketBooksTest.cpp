// The run's ticket books: each read once, at the start or when first opened, with what its load
// found told once; a change that could not be saved is kept and saved once more before the
// program ends.
#include "app/TicketBooks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/FileSystem.h"
#include "app/QuitCheck.h"
#include "support/BothGames.h"

namespace numerant {
namespace {

const Ticket kTicket{{3, 9, 17, 1, 2, 4}, {2019, 12, 25}, 4, false, "club"};

class TicketBooksTest : public testing::Test {
 protected:
  QString Folder() const { return home_.filePath(QStringLiteral("data")); }
  QString BookPath() const { return QDir(Folder()).filePath(QStringLiteral("tickets-6-54.csv")); }
  // While a file stands in the data folder's place, every save fails.
  void Block() {
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  void Unblock() { ASSERT_TRUE(QFile::remove(Folder())); }

  SystemFileSystem files_;
  QTemporaryDir home_;
  std::vector<std::string> told_;
  TicketBooks books_{files_, Folder(), [this](const std::string& told) { told_.push_back(told); }};
};

TEST_F(TicketBooksTest, ADamagedBookIsToldOnceAndTheBookStartsEmpty) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QFile damaged(BookPath());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("first,draws,extra,n1,n2,n3,n4,n5,n6,note\nnot a ticket\n");
  damaged.close();

  TicketBook& book = books_.Of(Game654());
  EXPECT_TRUE(book.Tickets().empty());
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find("is damaged"), std::string::npos) << told_[0];
  EXPECT_FALSE(QFile::exists(BookPath())) << "set aside under another name";
  EXPECT_EQ(&books_.Of(Game654()), &book) << "one book a game for the run";
  EXPECT_EQ(told_.size(), 1u);
  EXPECT_NE(&books_.Of(Game650()), &book);
}

// At start-up every game's book is read with the history: a damaged one is set aside and named
// then, once, and opening it later tells nothing more.
TEST_F(TicketBooksTest, LoadingEveryBookAtTheStartNamesWhatItFoundOnce) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QFile damaged(BookPath());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("first,draws,extra,n1,n2,n3,n4,n5,n6,note\nnot a ticket\n");
  damaged.close();
  QFile kept(QDir(Folder()).filePath(QStringLiteral("tickets.csv")));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("first,draws,extra,n1,n2,n3,n4,n5,n6,note\n1999-01-02,1,no,3,9,17,1,2,4,\"\"\n");
  kept.close();

  const std::string found = books_.LoadAll();
  EXPECT_EQ(found.find('\n'), std::string::npos) << "one book damaged, one line";
  EXPECT_EQ(found.rfind("The ticket book " + BookPath().toStdString() + " is damaged", 0), 0u)
      << found;
  EXPECT_NE(found.find("It was kept as "), std::string::npos) << found;
  EXPECT_FALSE(QFile::exists(BookPath())) << "set aside at the start";
  EXPECT_TRUE(told_.empty()) << "the caller tells what LoadAll found";
  EXPECT_TRUE(books_.Of(Game654()).Tickets().empty());
  EXPECT_EQ(books_.Of(Game650()).Tickets().size(), 1u);
  EXPECT_TRUE(told_.empty()) << "a book read at the start is not told of again";
  EXPECT_EQ(books_.LoadAll(), "");
}

TEST_F(TicketBooksTest, AChangeThatCouldNotBeSavedIsSavedBeforeTheEnd) {
  Block();
  const TicketBook::Change added = books_.Of(Game654()).Add(kTicket);
  EXPECT_TRUE(added.kept);
  EXPECT_FALSE(added.saved);
  std::string why;
  EXPECT_FALSE(books_.SaveUnsaved(&why));
  EXPECT_EQ(why.rfind("The tickets of Texas 'Lotto 6/54': ", 0), 0u) << why;

  std::vector<std::string> asked;
  SaveBeforeQuitting([this](std::string* unsaved) { return books_.SaveUnsaved(unsaved); },
                     [&](const std::string& unsaved) {
                       asked.push_back(unsaved);
                       Unblock();  // the user makes room, then retries
                       // Gives up after three asks: a save that never works fails the test instead
                       // of hanging it.
                       return asked.size() < 3;
                     });
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(books_.SaveUnsaved(&why)) << why;
  QFile stored(BookPath());
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_TRUE(stored.readAll().contains("2019-12-25,4,no,3,9,17,1,2,4,\"club\""));
}

}  // namespace
}  // namespace numerant
