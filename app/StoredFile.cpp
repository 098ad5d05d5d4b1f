/*
 * Keeps one data file through its run: loading it, setting a damaged copy aside, replacing it and
 * clearing leftovers of killed saves. Load reads the bytes, lets the owner's reader judge them and
 * turns the verdict into an outcome with a message. The link between loading and saving is
 * writeRefusal_: a load that leaves an existing file unused fills it, and Write checks it before
 * touching the disk. Load therefore has to come before the first save, or a file nobody has read
 * could be replaced.
 */
#include "app/StoredFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace numerant {

namespace {

// Paths go to the file system in the system's file name encoding, while messages take
// toStdString(), which is UTF-8.
std::string Encoded(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

}  // namespace

StoredFile::StoredFile(FileSystem& files, QString directory, QString fileName)
    : files_(&files), directory_(std::move(directory)), fileName_(std::move(fileName)) {}

QString StoredFile::Path() const {
  return QDir(directory_).filePath(fileName_);
}

WholeFile::Bytes StoredFile::Read() const {
  return WholeFile::Read(*files_, Path());
}

StoredFile::Loaded StoredFile::Load(OnDamage onDamage, const Words& words, const Reader& read) {
  using Outcome = Loaded::Outcome;
  using Verdict = Reading::Verdict;
  // A refusal left by an earlier load must not outlast it; the paths below that leave the file
  // unused set it again through notUsed.
  RefuseWrites({});
  const std::string path = Path().toStdString();
  const bool window = onDamage == OnDamage::kSetAside;
  // "The ticket book <path>", how every message begins.
  const auto named = [&](std::string_view what) {
    return Joined({"The ", words.name, " ", path, what});
  };
  const auto forThisRun = [&] {
    return Joined({" It is left as it is, and ", words.instead,
                   " for this run without saving over the file: ", words.changes,
                   " are kept for this run only."});
  };
  const auto left = [&] { return window ? forThisRun() : std::string(" It is left as it is."); };
  // Stores the text that a later Write returns as its reason, so it is worded for the moment of
  // saving, while message is for the moment of loading.
  const auto notUsed = [&](Outcome outcome, std::string message) {
    RefuseWrites(Joined({"the ", words.name, " ", path,
                         " could not be read at start-up, so it is not replaced; ", words.change,
                         " is kept for this run only"}));
    return Loaded{outcome, std::move(message), {}};
  };

  const WholeFile::Bytes file = Read();
  // Writes stay allowed here, so the first save can create the file.
  if (file.status == WholeFile::Bytes::Status::kAbsent) return {Outcome::kAbsent, {}, {}};
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return notUsed(Outcome::kReadOnly, Joined({named(" cannot be read: "), file.why, ".", left()}));

  Reading reading = read(file.bytes);
  if (reading.verdict == Verdict::kRead)
    return reading.notice.empty() ? Loaded{Outcome::kRead, {}, {}}
                                  : Loaded{Outcome::kNoticed, std::move(reading.notice), {}};
  // A file beyond the limits is not damaged, only more than this program can hold.
  if (reading.verdict == Verdict::kBeyondLimits)
    return notUsed(Outcome::kReadOnly, Joined({named(" holds more than this program can count ("),
                                               reading.problem, ").", left()}));
  // An empty file, as a crash of another program can leave it, is told as what it is.
  const std::string damaged = reading.problem.empty()
                                  ? named(" is empty")
                                  : Joined({named(" is damaged ("), reading.problem, ")"});
  // Writes are refused here too, since a save would destroy the damaged file before the window's
  // start could set it aside.
  if (!window)
    return notUsed(Outcome::kDamaged,
                   damaged +
                       ". It is left as it is, for the program's window to set aside when "
                       "it starts.");

  std::string why;
  const QString aside = SetAside(&why);
  if (aside.isEmpty())
    return notUsed(Outcome::kReadOnly,
                   Joined({damaged, " and could not be kept aside (", why, ").", forThisRun()}));
  // The rename has freed the path, so writes stay allowed and the next save starts a new file.
  return {Outcome::kSetAside,
          Joined({damaged, ". It was kept as ", aside.toStdString(), ", and ", words.instead, "."}),
          aside};
}

QString StoredFile::SetAside(std::string* why) const {
  // The name is the full path plus local time to the millisecond, as in
  // "<path>.damaged-20250102-030405-678", so the copy stays in the same folder.
  const QString aside =
      Path() + QStringLiteral(".damaged-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // A name already taken makes the rename fail, and errno is read at once, before another call can
  // change it.
  if (files_->Rename(Encoded(Path()), Encoded(aside), FileSystem::Replace::kNever) != 0) {
    if (why != nullptr) *why = std::strerror(errno);
    return {};
  }
  return aside;
}

WholeFile::Written StoredFile::Write(std::string_view bytes) const {
  const auto fail = [](std::string why) {
    return WholeFile::Written{false, false, std::move(why)};
  };
  // Checked before the folder is made, so a refused write changes nothing on disk; its text
  // already names the file and needs no path in front.
  if (!writeRefusal_.empty()) return fail(writeRefusal_);
  if (const int error = MakeFolders(*files_, Encoded(QDir::cleanPath(directory_))); error != 0)
    return fail("cannot create " + directory_.toStdString() + " (" + std::strerror(error) + ")");
  WholeFile::Written written = WholeFile::Write(*files_, Path(), bytes);
  if (!written.done) written.why = Path().toStdString() + ": " + written.why;
  return written;
}

bool StoredFile::Save(std::string_view bytes, std::string* why) const {
  WholeFile::Written written = Write(bytes);
  // On success why keeps whatever it held, so callers go by the return value.
  if (!written.done && why != nullptr) *why = std::move(written.why);
  return written.done;
}

void StoredFile::RemoveKilledSaves() const {
  std::vector<std::string> names;
  const std::string folder = Encoded(directory_);
  // A folder that cannot be listed, such as one not made yet, ends the cleanup silently.
  if (files_->List(folder, &names) != 0) return;
  for (const std::string& name : names) {
    if (!WholeFile::IsTemporaryNameOf(QFile::decodeName(name.c_str()), fileName_)) continue;
    // Only a file of this user's own, never a link or what another user left.
    const std::string path = folder + '/' + name;
    struct stat entry {};
    // LinkStat describes the entry itself, so a symbolic link fails S_ISREG even when it points to
    // a regular file.
    if (files_->LinkStat(path, &entry) == 0 && S_ISREG(entry.st_mode) &&
        entry.st_uid == ::geteuid())
      files_->Remove(path);
  }
}

}  // namespace numerant
