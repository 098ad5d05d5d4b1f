/*
 * Drives StoredFile through load, save and a second load on one small text file in a fresh
 * temporary folder. The tabled cases hand Load a reader that returns a prepared Reading, so the
 * outcome, message, renaming and write permission follow from that verdict and the OnDamage
 * choice, not from the bytes. Folder snapshots taken before the load show whether the disk
 * changed. A second test covers a missing file and one that cannot be read, where the reader must
 * not be called.
 */
#include "app/StoredFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "support/FolderSnapshot.h"

namespace numerant {
namespace {

using Outcome = StoredFile::Loaded::Outcome;
using Verdict = StoredFile::Reading::Verdict;

// A format of the tests' own, so that the load is seen apart from the histories' and books'.
constexpr StoredFile::Words kPadWords{"note pad", "the pad starts blank", "lines typed now",
                                      "the line"};

// The size check catches a short write. A failed ASSERT returns from this helper only, so the
// caller has to look for the failure itself before it goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the format makes of the bytes decides the outcome, the message, whether the file is
// renamed aside and whether the run may write over it.
TEST(StoredFileLoad, GoesByWhatTheFormatMadeOfTheBytes) {
  struct Case {
    const char* name;
    StoredFile::Reading reading;
    StoredFile::OnDamage onDamage;
    Outcome outcome;
    std::string told;  // after "The note pad <path>"; empty: no message
    bool setAside;
  };
  // The second and third entries of kPadWords turn up in this text. The window case of a file
  // beyond the limits ends with it, while the command case stops once the file is said to be left
  // as it is.
  const std::string forThisRun =
      ". It is left as it is, and the pad starts blank for this run without saving over the "
      "file: lines typed now are kept for this run only.";
  // The same verdict can end in different ways: kDamaged stays kDamaged under kLeave but becomes
  // kSetAside under the other choice, whereas kBeyondLimits gives kReadOnly under both and only
  // its message changes. The last case is told as empty because its Reading carries no reason, not
  // because the file has no bytes.
  const Case cases[] = {
      {"read",
       {Verdict::kRead, {}, {}},
       StoredFile::OnDamage::kSetAside,
       Outcome::kRead,
       "",
       false},
      {"read with a notice",
       {Verdict::kRead, {}, "The pad was read without its last line."},
       StoredFile::OnDamage::kLeave,
       Outcome::kNoticed,
       "",
       false},
      {"beyond the limits, window",
       {Verdict::kBeyondLimits, "too many lines from line 9", {}},
       StoredFile::OnDamage::kSetAside,
       Outcome::kReadOnly,
       " holds more than this program can count (too many lines from line 9)" + forThisRun,
       false},
      {"beyond the limits, command",
       {Verdict::kBeyondLimits, "too many lines from line 9", {}},
       StoredFile::OnDamage::kLeave,
       Outcome::kReadOnly,
       " holds more than this program can count (too many lines from line 9). It is left as it "
       "is.",
       false},
      {"damaged, command",
       {Verdict::kDamaged, "line 2: no note", {}},
       StoredFile::OnDamage::kLeave,
       Outcome::kDamaged,
       " is damaged (line 2: no note). It is left as it is, for the program's window to set "
       "aside when it starts.",
       false},
      {"empty, window",
       {Verdict::kDamaged, {}, {}},
       StoredFile::OnDamage::kSetAside,
       Outcome::kSetAside,
       " is empty. It was kept as ",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SystemFileSystem files;
    StoredFile stored(files, folder.path(), QStringLiteral("pad.txt"));
    const std::string path = stored.Path().toStdString();
    WriteFile(stored.Path(), "the pad's bytes\n");
    // Stops the test when WriteFile failed, since its ASSERT could not.
    if (testing::Test::HasFatalFailure()) return;
    const auto before = FolderSnapshot(folder.path());

    std::string seen;
    const StoredFile::Loaded loaded =
        stored.Load(c.onDamage, kPadWords, [&](const std::string& bytes) {
          seen = bytes;
          return c.reading;
        });
    EXPECT_EQ(seen, "the pad's bytes\n") << "the format reads the whole file";
    EXPECT_EQ(loaded.outcome, c.outcome);
    if (c.outcome == Outcome::kNoticed) {
      EXPECT_EQ(loaded.message, c.reading.notice);
    } else if (c.told.empty()) {
      EXPECT_EQ(loaded.message, "");
    } else {
      // rfind with position 0 asks whether the message starts with this text; the end of a
      // set-aside message holds the new file name and is compared in full further down.
      EXPECT_EQ(loaded.message.rfind("The note pad " + path + c.told, 0), 0u) << loaded.message;
    }

    if (c.setAside) {
      // The part after the hyphen is not known beforehand, so a pattern finds the file, and
      // exactly one must match.
      const QStringList aside =
          QDir(folder.path()).entryList({QStringLiteral("pad.txt.damaged-*")}, QDir::Files);
      ASSERT_EQ(aside.size(), 1);
      EXPECT_EQ(loaded.keptAside, QDir(folder.path()).filePath(aside.front()));
      EXPECT_EQ(loaded.message, "The note pad " + path + " is empty. It was kept as " +
                                    loaded.keptAside.toStdString() + ", and the pad starts blank.");
      EXPECT_FALSE(QFile::exists(stored.Path()));
    } else {
      EXPECT_TRUE(loaded.keptAside.isEmpty());
      EXPECT_EQ(FolderSnapshot(folder.path()), before) << "the file is left as it was";
    }

    // A file the run did not use is never written over; one it used or set aside is.
    const bool used = c.outcome == Outcome::kRead || c.outcome == Outcome::kNoticed;
    // With kDamaged under kLeave both parts are true and writes are refused; with kSetAside the
    // old file has moved away, so the name is free to write.
    EXPECT_EQ(stored.WritesRefused(), !used && !c.setAside);
    std::string why;
    const bool saved = stored.Save("new bytes\n", &why);
    EXPECT_EQ(saved, !stored.WritesRefused()) << why;
    if (!saved) {
      EXPECT_EQ(why, "the note pad " + path +
                         " could not be read at start-up, so it is not replaced; the line is kept "
                         "for this run only");
      EXPECT_EQ(FolderSnapshot(folder.path()), before);
      // The next load starts afresh: a file now read lets the writes go again.
      const StoredFile::Loaded again = stored.Load(
          c.onDamage, kPadWords, [](const std::string&) { return StoredFile::Reading{}; });
      // A default Reading counts as read, which lifts the refusal of the earlier load on the same
      // object.
      EXPECT_EQ(again.outcome, Outcome::kRead);
      EXPECT_FALSE(stored.WritesRefused());
    }
  }
}

// Without a file, or with one that cannot be read, the format is never asked.
TEST(StoredFileLoad, TheFormatReadsOnlyAFileThatIsRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  SystemFileSystem files;
  StoredFile stored(files, folder.path(), QStringLiteral("pad.txt"));
  // Shared by both loads below and checked only at the end, so a call in either one fails the
  // test.
  bool asked = false;
  const auto read = [&asked](const std::string&) {
    asked = true;
    return StoredFile::Reading{};
  };

  const StoredFile::Loaded absent = stored.Load(StoredFile::OnDamage::kSetAside, kPadWords, read);
  EXPECT_EQ(absent.outcome, Outcome::kAbsent);
  EXPECT_EQ(absent.message, "");
  EXPECT_FALSE(stored.WritesRefused());

  // A folder by the file's name is no file to read, nor to set aside.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pad.txt")));
  // The kSetAside choice applies to damaged content; a path that cannot be read ends as kReadOnly
  // and blocks saving instead.
  const StoredFile::Loaded refused = stored.Load(StoredFile::OnDamage::kSetAside, kPadWords, read);
  EXPECT_EQ(refused.outcome, Outcome::kReadOnly);
  const std::string start = "The note pad " + stored.Path().toStdString() + " cannot be read: ";
  EXPECT_EQ(refused.message.rfind(start, 0), 0u) << refused.message;
  EXPECT_NE(refused.message.find(". It is left as it is, and the pad starts blank for this run"),
            std::string::npos)
      << refused.message;
  EXPECT_TRUE(stored.WritesRefused());
  EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace numerant
