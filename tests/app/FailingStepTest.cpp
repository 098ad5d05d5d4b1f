// Each step of every whole-file write fails in turn, as a full disk or a failing device makes it
// fail: the window's save after data entry, --import of one game and of both, and --export. Each
// writer says which step failed, leaves the old file byte for byte as it was and nothing beside
// it; only a failed sync of the folder comes after the rename, and then the new file is in place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameChoice.h"
#include "app/HistoryFile.h"
#include "app/WholeFile.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "support/BothGames.h"
#include "support/FailingFileSystem.h"
#include "support/FolderSnapshot.h"
#include "ui/AppContext.h"

namespace numerant {
namespace {

const DrawRecord kNew650{{1, 2, 3, 4, 5, 6}};
const DrawRecord kNew654{{54, 7, 8, 9, 10, 11}};

// The game's built-in draws and one more, as the stored file holds them before a write.
std::vector<DrawRecord> OldHistory(const Game& game) {
  std::vector<DrawRecord> archive = DrawStore(game).DrawArchive();
  archive.push_back(DrawRecord{{11, 12, 13, 14, 15, 16}});
  return archive;
}

// The line of the lottery's published file for draw k of the game.
std::string PublishedLine(const Game& game, DrawIndex k, const DrawRecord& draw) {
  const DrawDate date = DateOfDraw(game, k);
  std::string line = "Lotto Texas," + std::to_string(date.month) + ',' + std::to_string(date.day) +
                     ',' + std::to_string(date.year);
  for (std::uint8_t n : draw.numbers) line += ',' + std::to_string(n);
  return line + '\n';
}

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(none)";
  return file.readAll().toStdString();
}

struct Step {
  const char* what;
  FileStep step;
  int error;
  std::string why;  // what the writer says failed
  bool afterRename;
};

const Step kSteps[] = {
    {"the open of the new file", FileStep::kOpenNew, ENOSPC,
     "no new file can be made beside it (No space left on device)", false},
    {"a write", FileStep::kWrite, ENOSPC, "writing it failed (No space left on device)", false},
    {"the sync", FileStep::kSync, EIO, "writing it to the disk failed (Input/output error)", false},
    {"the close", FileStep::kClose, EIO, "closing the new file failed (Input/output error)", false},
    {"the rename", FileStep::kRename, EIO, "putting it in place failed (Input/output error)",
     false},
    {"the sync of the folder", FileStep::kSyncFolder, EIO,
     "writing its folder to the disk failed (Input/output error): the new file is in place, but "
     "a power cut may still lose it",
     true},
};

// A data folder that holds both games' stored files, each one draw past its built-in history,
// and a folder above it for the files of the commands; new for each case.
class FailingStepTest : public testing::Test {
 protected:
  void Fresh() {
    top_.emplace();
    ASSERT_TRUE(QDir().mkpath(Data()));
    WriteBytes(StoredPath(Game650()), FormatDrawFile(Game650(), OldHistory(Game650())));
    WriteBytes(StoredPath(Game654()), FormatDrawFile(Game654(), OldHistory(Game654())));
  }
  QString Top(const QString& name) const { return top_->filePath(name); }
  QString Data() const { return Top(QStringLiteral("data")); }
  QString StoredPath(const Game& game) const {
    SystemFileSystem system;
    return HistoryFile(system, Data(), game).Path();
  }
  std::string NewText(const Game& game, const DrawRecord& draw) const {
    std::vector<DrawRecord> archive = OldHistory(game);
    archive.push_back(draw);
    return FormatDrawFile(game, archive);
  }
  // Both folders, without the lock, which an import takes and writes its number in.
  std::map<QString, QByteArray> Entries() const {
    std::map<QString, QByteArray> entries = FolderSnapshot(top_->path());
    for (const auto& [name, entry] : FolderSnapshot(Data()))
      if (name != QStringLiteral("numerant.lock")) entries["data/" + name] = entry;
    return entries;
  }
  // What the folders hold when the files of `replaced` took the given bytes.
  std::map<QString, QByteArray> EntriesWith(std::map<QString, QByteArray> entries,
                                            const std::map<QString, std::string>& replaced) const {
    for (const auto& [name, bytes] : replaced) {
      QByteArray& entry = entries[name];
      entry = "file " + QByteArray::fromStdString(bytes) + entry.mid(entry.lastIndexOf(" mode "));
    }
    return entries;
  }
  int Run(FileSystem& files, const QStringList& arguments) {
    out_.str({});
    err_.str({});
    const CommandLinePlaces places{files, Data()};
    const std::optional<int> status =
        RunCommandLine(QStringList{QStringLiteral("numerant")} + arguments, places, out_, err_);
    return status.value_or(-1);
  }

  std::optional<QTemporaryDir> top_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// The entry view's save goes through the game choice that the window's context saves with; the
// window warns with the text that StoreEnteredDraw gives.
TEST_F(FailingStepTest, TheWindowsSaveAfterDataEntry) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    Fresh();
    const auto before = Entries();
    FailingFileSystem files(s.step, s.error, "", 0);
    QSettings settings(Top(QStringLiteral("numerant.conf")), QSettings::IniFormat);
    GameChoice games(files, Data(), settings);
    HistoryFile::Loaded loaded = games.Load(Game650());
    ASSERT_EQ(loaded.outcome, HistoryFile::Loaded::Outcome::kStored) << loaded.message;
    AppContext app(
        std::move(loaded.store),
        [] {
          return TimeOfDay{12, 0, 0, 0};
        },
        &games);
    std::string warning;
    EXPECT_FALSE(app.StoreEnteredDraw(DrawStore::kNewDrawRow, kNew650, &warning));
    EXPECT_EQ(files.Failures(), 1);
    EXPECT_EQ(warning, "The draw is stored for this session but could not be saved to disk:\n" +
                           StoredPath(Game650()).toStdString() + ": " + s.why);
    // The run keeps the draw.
    EXPECT_EQ(app.Store().Draw(app.Store().DrawCount() - 1), kNew650);
    const auto after = Entries();
    if (s.afterRename) {
      EXPECT_EQ(after, EntriesWith(before, {{"data/draws.csv", NewText(Game650(), kNew650)}}));
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

TEST_F(FailingStepTest, AnImportOfOneGame) {
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    Fresh();
    const QString file = Top(QStringLiteral("new.csv"));
    const std::string name = file.toStdString();
    const std::string stored = StoredPath(Game650()).toStdString();
    WriteBytes(file, PublishedLine(Game650(), static_cast<DrawIndex>(OldHistory(Game650()).size()),
                                   kNew650));
    const auto before = Entries();
    FailingFileSystem files(s.step, s.error, "", 0);
    EXPECT_EQ(Run(files, {QStringLiteral("--import"), file}), kImportNothing);
    EXPECT_EQ(files.Failures(), 1);
    EXPECT_EQ(out_.str(), "");
    if (s.afterRename) {
      // What was imported is in place, and the user is told that its name may not last.
      EXPECT_EQ(err_.str().rfind("numerant: " + name + ": imported 1 draw from line 1, ", 0), 0u)
          << err_.str();
      const std::string ending = "; but " + stored + ": " + s.why + "\n";
      EXPECT_EQ(err_.str().substr(err_.str().size() - std::min(ending.size(), err_.str().size())),
                ending)
          << err_.str();
      EXPECT_EQ(Entries(), EntriesWith(before, {{"data/draws.csv", NewText(Game650(), kNew650)}}));
    } else {
      EXPECT_EQ(err_.str(), "numerant: " + name + ": nothing imported: cannot write " + stored +
                                ": " + s.why + "\n");
      EXPECT_EQ(Entries(), before);
    }
  }
}

// A published file with a draw of each game: each game's file is written on its own, and a
// failed write is told for its game, with status 3 while the other game's file was written.
TEST_F(FailingStepTest, AnImportOfBothGames) {
  struct Failing {
    const char* what;
    std::string pathPart;  // of the files whose step fails
    bool fails650;
    bool fails654;
  };
  const Failing failings[] = {
      {"the six-of-50 game's file", "/draws.csv", true, false},
      {"the six-of-54 game's file", "/draws-6-54.csv", false, true},
      {"both files", "", true, true},
  };
  for (const Failing& f : failings) {
    for (const Step& s : kSteps) {
      SCOPED_TRACE(std::string(f.what) + ", " + s.what);
      Fresh();
      const QString file = Top(QStringLiteral("all.csv"));
      const std::string name = file.toStdString();
      WriteBytes(
          file,
          PublishedLine(Game650(), static_cast<DrawIndex>(OldHistory(Game650()).size()), kNew650) +
              PublishedLine(Game654(), static_cast<DrawIndex>(OldHistory(Game654()).size()),
                            kNew654));
      const auto before = Entries();
      FailingFileSystem files(s.step, s.error, f.pathPart, 0);
      const int status = Run(files, {QStringLiteral("--import"), file});
      EXPECT_EQ(status, f.fails650 && f.fails654 ? kImportNothing : kImportPartly);
      EXPECT_EQ(files.Failures(), (f.fails650 ? 1 : 0) + (f.fails654 ? 1 : 0));
      EXPECT_EQ(out_.str(), "");
      std::map<QString, std::string> replaced;
      for (const Game* game : {&Game650(), &Game654()}) {
        const bool fails = game == &Game650() ? f.fails650 : f.fails654;
        const std::string stored = StoredPath(*game).toStdString();
        const std::string told = name + ": " + std::string(game->name) + ": ";
        const std::string failed = told + "nothing imported: cannot write " + stored + ": " + s.why;
        if (fails && !s.afterRename) {
          EXPECT_NE(err_.str().find("numerant: " + failed), std::string::npos) << err_.str();
        } else {
          const DrawRecord& draw = game == &Game650() ? kNew650 : kNew654;
          EXPECT_NE(err_.str().find("numerant: " + told + "imported 1 draw from line "),
                    std::string::npos)
              << err_.str();
          replaced["data/" + QFileInfo(StoredPath(*game)).fileName()] = NewText(*game, draw);
          if (fails) {
            EXPECT_NE(err_.str().find("; but " + stored + ": " + s.why), std::string::npos)
                << err_.str();
          }
        }
      }
      EXPECT_EQ(Entries(), EntriesWith(before, replaced));
    }
  }
}

TEST_F(FailingStepTest, AnExport) {
  const std::string exported = FormatDrawFile(Game650(), OldHistory(Game650()));
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.what);
    Fresh();
    const QString file = Top(QStringLiteral("backup.csv"));
    const std::string name = file.toStdString();
    WriteBytes(file, "an older export\n");
    const auto before = Entries();
    FailingFileSystem files(s.step, s.error, "backup.csv", 0);
    EXPECT_EQ(Run(files, {QStringLiteral("--export"), file}), 1);
    EXPECT_EQ(files.Failures(), 1);
    EXPECT_EQ(out_.str(), "");
    if (s.afterRename) {
      EXPECT_EQ(err_.str(), "numerant: " + name + ": exported 441 draws, but " + s.why + "\n");
      EXPECT_EQ(Entries(), EntriesWith(before, {{"backup.csv", exported}}));
    } else {
      EXPECT_EQ(err_.str(), "numerant: " + name + ": nothing exported: " + s.why + "\n");
      EXPECT_EQ(Entries(), before);
    }
  }
}

// The steps of a write in their order: the new file is written, synced and closed before it
// takes the name, and then the folder that holds the name is synced.
TEST_F(FailingStepTest, AWriteSyncsTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
  Fresh();
  FailingFileSystem files;
  const QString path = StoredPath(Game650());
  const WholeFile::Written written = WholeFile::Write(files, path, "draw,date\n");
  ASSERT_TRUE(written.done) << written.why;
  std::vector<FileStep> steps;
  std::string temporary;
  for (const FailingFileSystem::Call& call : files.Calls()) {
    if (call.step == FileStep::kOpenNew) temporary = call.path;
    if (steps.empty() || steps.back() != call.step) steps.push_back(call.step);
  }
  EXPECT_EQ(steps,
            (std::vector<FileStep>{FileStep::kOpenNew, FileStep::kWrite, FileStep::kSync,
                                   FileStep::kClose, FileStep::kRename, FileStep::kSyncFolder}));
  EXPECT_TRUE(WholeFile::IsTemporaryNameOf(
      QFileInfo(QFile::decodeName(temporary.c_str())).fileName(), QStringLiteral("draws.csv")))
      << temporary;
  EXPECT_EQ(files.Calls()[files.Calls().size() - 2].path, QFile::encodeName(path).toStdString());
  EXPECT_EQ(QDir::cleanPath(QFile::decodeName(files.Calls().back().path.c_str())), Data());
  EXPECT_EQ(ReadBytes(path), "draw,date\n");
}

}  // namespace
}  // namespace numerant
