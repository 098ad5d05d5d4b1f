#include "app/TicketFile.h"

#include <utility>

namespace numerant {

namespace {

const char kEmptyForThisRun[] =
    " It is left as it is, and the book starts empty for this run without saving over the file: "
    "tickets added now are kept for this run only.";
const char kLeftForTheWindow[] =
    " It is left as it is, for the program's window to set aside when it starts.";
const char kLeft[] = " It is left as it is.";

}  // namespace

TicketFile::TicketFile(FileSystem& files, QString directory, const Game& game)
    : game_(&game),
      stored_(files, std::move(directory),
              QString::fromUtf8(game.ticketFile.data(),
                                static_cast<qsizetype>(game.ticketFile.size()))) {}

QString TicketFile::Path() const {
  return stored_.Path();
}

TicketFile::Loaded TicketFile::Load(HistoryFile::OnDamage onDamage) {
  using Outcome = Loaded::Outcome;
  stored_.RefuseWrites({});
  const std::string path = Path().toStdString();
  const bool window = onDamage == HistoryFile::OnDamage::kSetAside;
  const auto notUsed = [this, &path](Outcome outcome, std::string message) {
    stored_.RefuseWrites("the ticket book " + path +
                         " could not be read at start-up, so it is not replaced; the change is "
                         "kept for this run only");
    return Loaded{{}, outcome, std::move(message), {}};
  };

  const WholeFile::Bytes file = stored_.Read();
  if (file.status == WholeFile::Bytes::Status::kAbsent) return {{}, Outcome::kAbsent, {}, {}};
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return notUsed(Outcome::kReadOnly, "The ticket book " + path + " cannot be read: " + file.why +
                                           "." + (window ? kEmptyForThisRun : kLeft));

  ParsedTicketFile parsed = ParseTicketFile(*game_, file.bytes);
  if (parsed.problem.empty()) return {std::move(parsed.tickets), Outcome::kStored, {}, {}};
  // A book beyond the limits is not damaged, only more than this program can hold.
  if (parsed.beyondLimits)
    return notUsed(Outcome::kReadOnly,
                   "The ticket book " + path + " holds more than this program can count (" +
                       parsed.problem + " from line " + std::to_string(parsed.line) + ")." +
                       (window ? kEmptyForThisRun : kLeft));
  const std::string damaged = "The ticket book " + path +
                              (parsed.line == 0 ? std::string(" is empty")
                                                : " is damaged (" + parsed.problem + " on line " +
                                                      std::to_string(parsed.line) + ")");
  if (!window) return notUsed(Outcome::kDamaged, damaged + "." + kLeftForTheWindow);

  std::string why;
  const QString aside = stored_.SetAside(&why);
  if (aside.isEmpty())
    return notUsed(Outcome::kReadOnly,
                   damaged + " and could not be kept aside (" + why + ")." + kEmptyForThisRun);
  return {{},
          Outcome::kSetAside,
          damaged + ". It was kept as " + aside.toStdString() + ", and the book starts empty.",
          aside};
}

WholeFile::Written TicketFile::Write(std::span<const Ticket> tickets) const {
  return stored_.Write(FormatTicketFile(tickets));
}

bool TicketFile::Save(std::span<const Ticket> tickets, std::string* why) const {
  WholeFile::Written written = Write(tickets);
  if (!written.done && why != nullptr) *why = std::move(written.why);
  return written.done;
}

void TicketFile::RemoveKilledSaves() const {
  stored_.RemoveKilledSaves();
}

}  // namespace numerant
