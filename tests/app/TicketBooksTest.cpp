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
#include "history/DrawStore.h"
#include "support/BothGames.h"
#include "ui/AppContext.h"
#include "ui/TicketBookWindow.h"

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
  QByteArray Stored() const {
    QFile stored(BookPath());
    return stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray("<not read>");
  }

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

// Remove in the window acts at once and Undo puts the ticket back at its place: each writes the
// stored book, and a write that fails is told.
TEST_F(TicketBooksTest, RemoveAndUndoInTheWindowWriteTheStoredBook) {
  TicketBook& book = books_.Of(Game654());
  Ticket second = kTicket;
  second.firstDay = {2019, 12, 28};
  second.note = "second";
  Ticket third = kTicket;
  third.note = "third";
  for (const Ticket& ticket : {kTicket, second, third}) ASSERT_TRUE(book.Add(ticket).saved);
  const std::vector<Ticket> before = book.Tickets();
  const QByteArray stored = Stored();
  ASSERT_TRUE(stored.contains("\"second\""));

  AppContext app(DrawStore(Game654()), [] { return TimeOfDay{12, 0, 0, 0}; });
  TicketBookWindow window(app, book);
  std::vector<QString> told;
  window.tell = [&told](QWidget*, const QString& warning) { told.push_back(warning); };
  window.ChooseTicket(1);
  window.RemoveTicket();
  EXPECT_FALSE(Stored().contains("\"second\"")) << Stored().toStdString();
  EXPECT_TRUE(Stored().contains("\"third\""));
  window.UndoRemove();
  EXPECT_EQ(book.Tickets(), before);
  EXPECT_EQ(Stored(), stored) << "the same file as before the removal";
  EXPECT_TRUE(told.empty());

  // The data folder moved away and a file in its place: neither change reaches the disk.
  const QString away = Folder() + QStringLiteral(".away");
  ASSERT_TRUE(QDir().rename(Folder(), away));
  Block();
  window.ChooseTicket(1);
  window.RemoveTicket();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains(QStringLiteral("could not be saved"))) << told[0].toStdString();
  window.UndoRemove();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[1].startsWith(QStringLiteral("The ticket was put back for this run")))
      << told[1].toStdString();
  EXPECT_EQ(book.Tickets(), before);
  EXPECT_TRUE(book.Unsaved());
  Unblock();
  ASSERT_TRUE(QDir().rename(away, Folder()));
  std::string why;
  EXPECT_TRUE(books_.SaveUnsaved(&why)) << why;
  EXPECT_EQ(Stored(), stored);
}

}  // namespace
}  // namespace numerant
