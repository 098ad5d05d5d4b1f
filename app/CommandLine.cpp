/*
 * Sorts a start of the program into two outcomes: no status, which leaves the start to the window,
 * or one command run to its end with an exit status. The outer RunCommandLine decides this before
 * any application object exists, then passes Qt's arguments and the places to work in to the inner
 * one, which parses again, reports mistakes and dispatches. Every parse uses a fresh parser filled
 * by AddOptions, so all of them know the same options. Import and Update take the single-instance
 * lock before they read or fetch, and both end in ImportIntoStoredFiles. Anything that writes to a
 * path chosen by the user first asks OwnFileAt whether that path is one of the program's own
 * files.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cerrno>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/CommandParts.h"
#include "app/FairnessCommand.h"
#include "app/GameChoice.h"
#include "app/HistoryFile.h"
#include "app/ImportRun.h"
#include "app/LotteryUpdate.h"
#include "app/PictureCatalog.h"
#include "app/PictureCommand.h"
#include "app/SingleInstance.h"
#include "app/TicketCommands.h"
#include "app/TicketFile.h"
#include "app/WholeFile.h"
#include "history/DrawCalendar.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "history/Game.h"
#include "history/NumberTexts.h"

#ifndef NUMERANT_VERSION
#error "the build gives the program's version as NUMERANT_VERSION"
#endif

namespace numerant {

namespace {

constexpr int kFailureStatus = 1;  // the command did nothing: its message says why
constexpr int kUsageStatus = 2;    // a mistake in the arguments, as the shell's own tools say it

// The program's own options, as the parser that knows them hands them back.
struct ProgramOptions {
  // AddOptions fills these members by position, and they all have the same type. A member moved
  // here without its entry there would still compile, but would stand for another option.
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption importFrom;
  QCommandLineOption exportTo;
  QCommandLineOption update;
  QCommandLineOption game;
  QCommandLineOption check;
  QCommandLineOption from;
  QCommandLineOption to;
  QCommandLineOption extra;
  QCommandLineOption json;
  QCommandLineOption addTicket;
  QCommandLineOption first;
  QCommandLineOption draws;
  QCommandLineOption note;
  QCommandLineOption tickets;
  QCommandLineOption fairness;
  QCommandLineOption simulations;
  QCommandLineOption seed;
  QCommandLineOption picture;
  QCommandLineOption out;
  QCommandLineOption scale;
};

// The length comes from the view, because a string_view need not end in a zero byte; the bytes are
// read as UTF-8.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "lotto-texas-6-50 (Texas 'Lotto 6/50', 1992-2000), ...": what --game takes.
QString GameList() {
  QStringList games;
  for (const Game& game : Games())
    games << Text(game.id) + QStringLiteral(" (") + Text(game.name) + QStringLiteral(", ") +
                 Text(game.years) + QLatin1Char(')');
  return games.join(QStringLiteral(", "));
}

// "A, B and C".
QString Listed(const QStringList& texts) {
  // No texts give an empty string and one text comes back as it is; this return also keeps back()
  // away from an empty list. With A, B and C, mid takes the first two, which join to "A, B", and "
  // and C" follows.
  if (texts.size() <= 1) return texts.join(QString());
  return texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         texts.back();
}

// "Texas 'Lotto 6/50' and Texas 'Lotto 6/54'": the games the program serves.
QString GameNames() {
  QStringList names;
  for (const Game& game : Games()) names << Text(game.name);
  return Listed(names);
}

// The games that offer Extra!, each from its first day: "Texas 'Lotto 6/54' from April 17, 2013";
// with `offered` false, those that never do: "Texas 'Lotto 6/50'".
QString GamesByExtra(bool offered) {
  QStringList games;
  for (const Game& game : Games()) {
    // A game without a prize table counts as one that does not offer Extra!. The null test has to
    // stand first, and the date below is read just when this came out true.
    const bool offers = game.prizes != nullptr && game.prizes->extra.has_value();
    if (offers != offered) continue;
    games << (offers ? Text(game.name) + QStringLiteral(" from ") +
                           Text(PlainDateText(game.prizes->extra->from))
                     : Text(game.name));
  }
  // When no game fits, the text is empty; the help of --extra tests for that before it adds its ",
  // or ".
  return Listed(games);
}

// The options of the ticket and fairness commands, in the order --help lists them.
std::array<const QCommandLineOption*, 13> TicketOptions(const ProgramOptions& options) {
  // The pointers lead into the caller's options, which must outlive the array. This one list
  // serves the registration, the search for a command and the search for repeats, so an option
  // entered here gets all three. The size must grow with the entries: one raised without an entry
  // would leave a null pointer at the end, which the callers dereference.
  return {&options.check, &options.from,      &options.to,       &options.extra,
          &options.json,  &options.addTicket, &options.first,    &options.draws,
          &options.note,  &options.tickets,   &options.fairness, &options.simulations,
          &options.seed};
}

// The options of the picture command, in the order --help lists them.
std::array<const QCommandLineOption*, 3> PictureOptions(const ProgramOptions& options) {
  // Through this list --scale or --out given alone counts as asking for a command. It then ends as
  // a mistake in MisplacedOption and does not open a window that ignores it.
  return {&options.picture, &options.out, &options.scale};
}

// Registers the options and returns the same objects, with which the callers query the parser
// afterwards. It has to run on a parser before parse, since parse refuses an option it was not
// told of.
ProgramOptions AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Statistics of the draws of ") + GameNames() +
      QStringLiteral(
          ". Without options it opens its window.\n"
          "\n"
          "Exit status:\n"
          "  0  the command did its work: an import or update took every line of the file\n"
          "     (imported, held already, or skipped as a line of the bonus-ball game), an\n"
          "     export wrote the file, a check, the ticket book or the fairness report was\n"
          "     printed, a ticket was added, a picture was written; the window was opened\n"
          "     and closed, or another copy of the window runs already\n"
          "  3  an import or update wrote some draws, but a line ended a game's import, a\n"
          "     game's part of the file was refused, or a game's file could not be written\n"
          "     while another's was\n"
          "  1  nothing was written because of an error (for --update also: the address is\n"
          "     refused, the file could not be fetched, or it is not the lottery's published\n"
          "     layout), nothing was exported, the stored history or ticket book cannot be\n"
          "     used for a check, --tickets or --fairness, no ticket was added (the\n"
          "     window runs, or the book is damaged or cannot be written), no picture was\n"
          "     written, the game of --game is unknown, or the window could not start\n"
          "     (also while --import, --update or --add-ticket runs)\n"
          "  2  a mistake in the command line (an option given twice among them), also\n"
          "     numbers or dates that cannot be the game's: a number beyond its highest,\n"
          "     not six different numbers, a first draw that is no draw day, a date that\n"
          "     does not exist, --from after --to, a range of --fairness that holds no\n"
          "     draw, --simulations or --seed out of range, a --picture that names no\n"
          "     picture, an --out file that is no .png, .svg or .pdf, a --scale that is not\n"
          "     1 to 4, --extra where no draw of the ticket or range offers Extra!"));
  // Makes -platform mean the same as --platform, a common way to write Qt's own options. In the
  // parser's default mode the word would be read as the short options p, l, a and so on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Entries in braces are evaluated from left to right, so help is registered before version.
  // These two calls add their option to the parser at once; the other entries are just built here
  // and are added further down.
  ProgramOptions options{
      parser.addHelpOption(), parser.addVersionOption(),
      QCommandLineOption(QStringLiteral("import"),
                         QStringLiteral("Adds to the stored history the draws of FILE that come "
                                        "after its newest draw, then ends. FILE holds the layout "
                                        "of draws.csv, for the game of --game, or the lottery's "
                                        "published layout, whose lines go to the game of their "
                                        "date; a line dated after today ends the import."),
                         QStringLiteral("FILE")),
      QCommandLineOption(
          QStringLiteral("export"),
          QStringLiteral("Writes the stored history to FILE in draws.csv's layout, then ends. "
                         "FILE - writes it to standard output."),
          QStringLiteral("FILE")),
      // A flag with the address as an optional positional argument: the parser's options take
      // a value always or never, and `numerant --update` alone must fetch the default address.
      QCommandLineOption(
          QStringLiteral("update"),
          QStringLiteral("Fetches the lottery's published file of every Lotto Texas draw from URL "
                         "(without one, from the settings' update/url, else ") +
              QString::fromLatin1(kDefaultUpdateUrl) +
              QStringLiteral(") and imports it as --import does, then ends. Only https is "
                             "fetched, and plain http only from 127.0.0.1 or ::1.")),
      QCommandLineOption(
          QStringLiteral("game"),
          QStringLiteral("Plays the game ID for this run, without changing the game the next start "
                         "opens; --import, --export and the ticket commands then act on that "
                         "game's stored history and ticket book (without --game, on those of ") +
              Text(DefaultGame().name) + QStringLiteral("). ID is one of ") + GameList() +
              QLatin1Char('.'),
          QStringLiteral("ID")),
      QCommandLineOption(
          QStringLiteral("check"),
          QStringLiteral("Checks six NUMBERS (\"3,11,25,38,44,52\") as if played on every draw of "
                         "the stored history, or of --from and --to: the draws that matched each "
                         "count of them beside the count the odds expect, the best match and "
                         "every prize, then ends."),
          QStringLiteral("NUMBERS")),
      QCommandLineOption(
          QStringLiteral("from"),
          QStringLiteral("With --check or --fairness: from the draws of DATE (YYYY-MM-DD) on."),
          QStringLiteral("DATE")),
      QCommandLineOption(
          QStringLiteral("to"),
          QStringLiteral("With --check or --fairness: up to the draws of DATE (YYYY-MM-DD)."),
          QStringLiteral("DATE")),
      QCommandLineOption(
          QStringLiteral("extra"),
          QStringLiteral("With --check or --add-ticket: Extra! on every draw that offers it (") +
              GamesByExtra(true) +
              QStringLiteral("); earlier draws count without it. Where no draw offers it (") +
              (GamesByExtra(false).isEmpty() ? QString()
                                             : GamesByExtra(false) + QStringLiteral(", or ")) +
              QStringLiteral("draws all before that day) it is a mistake.")),
      QCommandLineOption(QStringLiteral("json"),
                         QStringLiteral("With --check, --tickets or --fairness: one JSON object "
                                        "on standard output.")),
      QCommandLineOption(
          QStringLiteral("add-ticket"),
          QStringLiteral("Adds a ticket of six NUMBERS to the ticket book, for the draws from "
                         "--first on, then ends; not while the window runs."),
          QStringLiteral("NUMBERS")),
      QCommandLineOption(
          QStringLiteral("first"),
          QStringLiteral("With --add-ticket: the first draw the ticket plays, a draw day "
                         "(YYYY-MM-DD)."),
          QStringLiteral("DATE")),
      QCommandLineOption(QStringLiteral("draws"),
                         QStringLiteral("With --add-ticket: the consecutive draws it plays, 1 "
                                        "(without it) to 104."),
                         QStringLiteral("COUNT")),
      QCommandLineOption(QStringLiteral("note"),
                         QStringLiteral("With --add-ticket: a note of up to 80 characters."),
                         QStringLiteral("TEXT")),
      QCommandLineOption(
          QStringLiteral("tickets"),
          QStringLiteral("Prints the ticket book, each ticket checked against the draws it "
                         "played, and its totals beside what the odds would give over the plays "
                         "drawn so far, then ends.")),
      QCommandLineOption(
          QStringLiteral("fairness"),
          QStringLiteral("Tests whether the stored history, or its draws of --from and --to, "
                         "behave as fair draws: each number's count against its band, the "
                         "counts' chi-squared test corrected for six numbers drawn without "
                         "replacement, the number farthest outside its band, the skips against "
                         "their expected counts over as many draws and the pairs against the "
                         "numbers' own counts, with p-values by simulation of fair histories and "
                         "one family-wise p over the tests; then ends.")),
      QCommandLineOption(QStringLiteral("simulations"),
                         QStringLiteral("With --fairness: the fair histories simulated, 0 (none) "
                                        "to 1000000; 10000 without it."),
                         QStringLiteral("COUNT")),
      QCommandLineOption(QStringLiteral("seed"),
                         QStringLiteral("With --fairness: the seed of the simulations, so that "
                                        "the same seed gives the same p-values; 1 without it."),
                         QStringLiteral("S")),
      QCommandLineOption(
          QStringLiteral("picture"),
          QStringLiteral("Draws the picture of VIEW as its window opens (its first period, tested "
                         "number 1, the newest draw) on the stored history, without a window and "
                         "without its push buttons, into the file of --out, then ends. VIEW is "
                         "one of ") +
              QString::fromStdString(PictureNameList()) + QLatin1Char('.'),
          QStringLiteral("VIEW")),
      QCommandLineOption(QStringLiteral("out"),
                         QStringLiteral("With --picture: the file to write, a PNG image, an SVG "
                                        "drawing or a PDF document by its extension (.png, .svg, "
                                        ".pdf)."),
                         QStringLiteral("FILE")),
      QCommandLineOption(QStringLiteral("scale"),
                         QStringLiteral("With --picture and a PNG: device pixels per picture "
                                        "pixel, 1 (without it) to 4; the picture is drawn at "
                                        "that resolution."),
                         QStringLiteral("K"))};
  // The order of these calls is the order in --help. An option built above but left out here would
  // be unknown to the parser, and its use would be an error.
  parser.addOption(options.importFrom);
  parser.addOption(options.exportTo);
  parser.addOption(options.update);
  parser.addOption(options.game);
  for (const QCommandLineOption* option : TicketOptions(options)) parser.addOption(*option);
  for (const QCommandLineOption* option : PictureOptions(options)) parser.addOption(*option);
  // This shapes the help text and nothing else: the parser accepts any number of positional
  // arguments, so RunCommandLine counts them itself.
  parser.addPositionalArgument(QStringLiteral("URL"),
                               QStringLiteral("With --update: the address to fetch from."),
                               QStringLiteral("[URL]"));
  // The options that the window's QApplication takes from the same arguments, known here so
  // that anything else is a mistake before a window, and a display, is asked for.
  auto addWindowOption = [&parser](QCommandLineOption option) {
    // Hidden from --help but accepted by parse. The option arrives by value, so the flag is set on
    // this copy before it is added.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  // These are declared with a value so that in "-style fusion" the second word belongs to the
  // option. Declared as flags, they would leave "fusion" as a positional argument, and OpensWindow
  // would refuse to open the window.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                           "session", "display", "geometry", "style", "stylesheet"})
    addWindowOption(
        QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
  // These two are flags; with a value declared they would swallow the argument that follows them.
  for (const char* name : {"reverse", "widgetcount"})
    addWindowOption(QCommandLineOption(QString::fromLatin1(name)));
  return options;
}

// --game is left out because it also goes with the window: alone it opens the window on that game.
// help-all is asked for by name, since addHelpOption registers it too but returns just the help
// option.
bool AsksForCommand(const QCommandLineParser& parser, const ProgramOptions& options) {
  return parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(options.version) || parser.isSet(options.importFrom) ||
         parser.isSet(options.exportTo) || parser.isSet(options.update) ||
         // The options of the ticket commands too, so that one given alone is a mistake.
         std::ranges::any_of(
             TicketOptions(options),
             [&parser](const QCommandLineOption* option) { return parser.isSet(*option); }) ||
         std::ranges::any_of(PictureOptions(options), [&parser](const QCommandLineOption* option) {
           return parser.isSet(*option);
         });
}

// An option of the program's own given more than once, which would silently keep one of its
// values; empty when there is none. Two commands are told apart by the count of commands.
QString RepeatedOption(const QCommandLineParser& parser, const ProgramOptions& options) {
  // --game belongs here although it is no command, as a second id would otherwise win or lose
  // unseen. help-all and Qt's window options are not in the list, so repeats of those pass.
  std::vector<const QCommandLineOption*> own{&options.help,       &options.version,
                                             &options.importFrom, &options.exportTo,
                                             &options.update,     &options.game};
  for (const QCommandLineOption* option : TicketOptions(options)) own.push_back(option);
  for (const QCommandLineOption* option : PictureOptions(options)) own.push_back(option);
  // Holds one entry for each occurrence on the command line, in the spelling used there. For "-h
  // --help" both entries are among the names of the help option, so the count below is 2 and the
  // pair is reported as a repeat.
  const QStringList found = parser.optionNames();
  for (const QCommandLineOption* option : own) {
    const QStringList names = option->names();
    const auto given = std::ranges::count_if(
        found, [&names](const QString& name) { return names.contains(name); });
    // Qt's help and version options carry their short name before the long one, so back() gives
    // the name that fits the two dashes; the first name would make "--h".
    if (given > 1)
      return QStringLiteral("--%1 is given %2 times; give it once").arg(names.back()).arg(given);
  }
  return {};
}

// The game of --game, nullptr when there is none; unknown is set for an id that names
// no game.
const Game* ChosenGame(const QCommandLineParser& parser, const ProgramOptions& options,
                       bool* unknown) {
  *unknown = false;
  // The same nullptr has two meanings: with unknown false no game was asked for, with unknown true
  // the id names none. Callers must look at unknown first, or a mistyped id would be played as the
  // default game.
  if (!parser.isSet(options.game)) return nullptr;
  // Kept in a variable because the view passed to GameById points into its bytes.
  const QByteArray id = parser.value(options.game).toUtf8();
  const Game* game =
      GameById(std::string_view(id.constData(), static_cast<std::size_t>(id.size())));
  *unknown = game == nullptr;
  return game;
}

// True when the arguments ask for the window: no command of ours and no mistake. game: the game
// of --game, nullptr without one.
bool OpensWindow(const QStringList& arguments, const Game** game = nullptr) {
  // Works on a parser of its own and reports nothing. A mistake just gives false, and the inner
  // RunCommandLine then parses the same arguments again to find the message for it.
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  if (!parser.parse(arguments) || AsksForCommand(parser, options) ||
      !parser.positionalArguments().isEmpty() || !RepeatedOption(parser, options).isEmpty())
    return false;
  bool unknown = false;
  const Game* chosen = ChosenGame(parser, options, &unknown);
  // An unknown id counts as not opening the window, so that RunCommandLine can answer with the
  // list of games. The caller's game is written on the way to true alone, as nullptr without
  // --game; on false it keeps its old value.
  if (unknown) return false;
  if (game != nullptr) *game = chosen;
  return true;
}

// True when the arguments ask for a picture.
bool DrawsPicture(const QStringList& arguments) {
  // Looks at nothing but --picture, since the answer just selects the kind of application object.
  // Other mistakes beside it, such as a missing --out, are reported later by RunCommandLine.
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  return parser.parse(arguments) && parser.isSet(options.picture);
}

// An option of a ticket command without its command; empty when there is none.
QString MisplacedOption(const QCommandLineParser& parser, const ProgramOptions& options) {
  // Checks which options go together, not how many commands there are: --check beside --fairness
  // passes here and fails at the count in RunCommandLine.
  const bool check = parser.isSet(options.check);
  const bool add = parser.isSet(options.addTicket);
  const bool tickets = parser.isSet(options.tickets);
  const bool fairness = parser.isSet(options.fairness);
  const bool picture = parser.isSet(options.picture);
  struct Rule {
    const QCommandLineOption* option;
    bool allowed;
    const char* with;
  };
  // One row for each option that depends on a command: whether a command that takes it is present,
  // and the words for the message. A new dependent option needs a row here, or it would be
  // accepted beside any command and ignored.
  const Rule rules[] = {
      {&options.from, check || fairness, "--check or --fairness"},
      {&options.to, check || fairness, "--check or --fairness"},
      {&options.extra, check || add, "--check or --add-ticket"},
      {&options.json, check || tickets || fairness, "--check, --tickets or --fairness"},
      {&options.simulations, fairness, "--fairness"},
      {&options.seed, fairness, "--fairness"},
      {&options.first, add, "--add-ticket"},
      {&options.draws, add, "--add-ticket"},
      {&options.note, add, "--add-ticket"},
      {&options.out, picture, "--picture"},
      {&options.scale, picture, "--picture"},
  };
  // The first broken row in table order gives the message. With --seed and --check, for example,
  // fairness is false, so the answer is "--seed goes with --fairness". These options have a single
  // name each, so front() is the one the user typed.
  for (const Rule& rule : rules)
    if (parser.isSet(*rule.option) && !rule.allowed)
      return QStringLiteral("--%1 goes with %2")
          .arg(rule.option->names().front(), QLatin1String(rule.with));
  // The opposite direction: a command that lacks an option it needs. RunCommandLine later replaces
  // a missing --first by an empty string, so its absence has to be caught here to get this
  // message.
  if (add && !parser.isSet(options.first))
    return QStringLiteral("--add-ticket needs --first DATE, the day of the ticket's first draw");
  // Without this test the path passed to ParsePictureRequest would be empty, because the parser
  // returns an empty value for an option that is not set.
  if (picture && !parser.isSet(options.out))
    return QStringLiteral("--picture needs --out FILE, the file to draw it into");
  return {};
}

// Returns the status, so that callers can tell the mistake and leave in one statement.
int Mistake(std::ostream& err, const QString& why) {
  err << "numerant: " << why.toStdString() << "\nTry 'numerant --help' for more information.\n";
  return kUsageStatus;
}

// An inode number is unique just within its file system, so the device has to match too. Both
// arguments must come from successful Stat calls: two records still filled with zeros would
// compare equal.
bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// What `path` is of the program's own files in the data folder (a game's stored history or the
// lock), through any link or other name of it, or of one not made yet; empty when none.
std::string OwnFileAt(const CommandLinePlaces& places, const QString& path) {
  // Compares files by identity and not by the text of their paths, so another spelling or a second
  // link is recognised. A path that does not exist yet has no identity, so for it the folder's
  // identity and the bare file name are compared instead.
  FileSystem& files = places.files;
  struct Own {
    QString path;
    std::string what;
  };
  // Holds the files of every game, not just of the one played: an export of one game could
  // otherwise overwrite the history or the tickets of another. The paths come from the classes
  // that use them, so a change of a file name there is followed here.
  std::vector<Own> own;
  for (const Game& game : Games())
    own.push_back({HistoryFile(files, places.dataDirectory, game).Path(),
                   "the stored history of " + std::string(game.name)});
  for (const Game& game : Games())
    own.push_back({TicketFile(files, places.dataDirectory, game).Path(),
                   "the ticket book of " + std::string(game.name)});
  // This instance is asked for its path and nothing more; TryAcquire, which takes the lock, is not
  // called on it.
  own.push_back({SingleInstance(places.dataDirectory, SingleInstance::Holder::kWindow).LockPath(),
                 "the lock of the running program"});
  // File names go to the system as bytes, so they are converted to the encoding that Qt uses for
  // names on this platform.
  const auto encoded = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
  struct stat target {};
  // Stat returns 0 when the entry was found, and just then is the record filled in.
  const bool exists = files.Stat(encoded(path), &target) == 0;
  struct stat folder {};
  // Looked up just when the target itself is missing. For a bare name such as "draws.csv"
  // QFileInfo::path() gives ".", so a new file in the current folder is covered too.
  const bool folderExists = !exists && files.Stat(encoded(QFileInfo(path).path()), &folder) == 0;
  for (const Own& file : own) {
    struct stat info {};
    if (exists) {
      // An own file that is not there cannot be the existing target, so a failed Stat means no
      // match. The names are not compared in this case, since identity has already settled it.
      if (files.Stat(encoded(file.path), &info) == 0 && SameEntry(info, target))
        return file.what + ", " + file.path.toStdString();
      continue;
    }
    // A new name in the data folder, through any link to the folder.
    if (folderExists && QFileInfo(path).fileName() == QFileInfo(file.path).fileName() &&
        files.Stat(encoded(places.dataDirectory), &info) == 0 && SameEntry(info, folder))
      return file.what + ", " + file.path.toStdString();
  }
  return {};
}

namespace {

// Prints the lines of a message, each after "numerant: ".
void Tell(std::ostream& told, const std::string& message) {
  // The bound includes the size itself, so an empty message still prints one line. For "a\nbc", of
  // size 4, the first round ends at 1 and prints "a", the next runs from 2 to 4 and prints "bc",
  // and then from is 5 and the loop stops.
  for (std::size_t from = 0; from <= message.size();) {
    // On the last line find returns npos; the minimum turns that into the end of the message, and
    // keeps end + 1 from wrapping round to 0.
    const std::size_t end = std::min(message.find('\n', from), message.size());
    told << "numerant: " << message.substr(from, end - from) << '\n';
    from = end + 1;
  }
}

// Takes the lock of the windowless imports; the message of a refusal, empty when it is held.
std::string TakeImportLock(SingleInstance& instance) {
  // The lock belongs to the caller's instance, which must stay alive as long as the stored files
  // are in use.
  switch (instance.TryAcquire()) {
    case SingleInstance::Outcome::kRunning:
      // The two messages ask for different things: a window has to be ended by the user, while
      // another windowless run ends by itself and just needs waiting for.
      return instance.RunningHolder() == SingleInstance::Holder::kWindow
                 ? "Numerant is running and holds the stored history; end it and import again"
                 : SingleInstance::Running(instance.RunningHolder(), true) +
                       "; import again when it has ended";
    case SingleInstance::Outcome::kRefused:
      return instance.Why();
    case SingleInstance::Outcome::kAcquired:
      break;
  }
  // Reached when the lock was acquired. The switch has no default, so a compiler can point out an
  // Outcome that was added without a case.
  return {};
}

// Takes the lock of the windowless imports, in the user's data folder, and opens every game's
// stored file, removing what killed saves left beside them; the message of a refusal, empty when
// the import may go on.
std::string PrepareImport(const CommandLinePlaces& places, SingleInstance& instance,
                          std::vector<HistoryFile>& files) {
  // The lock lies in the data folder, so a missing folder is reported before the lock is tried.
  if (places.dataDirectory.isEmpty()) return HistoryFile::kNoUserDataFolder;
  if (std::string refused = TakeImportLock(instance); !refused.empty()) return refused;
  // Every game gets its file, because lines in the published layout go to the game of their date
  // and not just to the one chosen. After a refusal above, the list stays empty.
  for (const Game& each : Games()) files.emplace_back(places.files, places.dataDirectory, each);
  // Must follow the lock: before it, a leftover file might still belong to a save that another run
  // is making.
  for (const HistoryFile& each : files) each.RemoveKilledSaves();
  return {};
}

// Imports the bytes into the stored files, with the lock held, and tells what came of it.
int ImportIntoStoredFiles(const std::string& bytes, const std::string& name, const Game& game,
                          std::vector<HistoryFile>& files, ImportLayouts layouts, std::ostream& out,
                          std::ostream& err) {
  // The stored draws are read and written back through the same files under one lock, so no other
  // run that takes the lock can change them in between.
  const ImportRunResult result =
      RunImport(bytes, name, game, StoredBases(files), WriterOf(files), LocalToday(), layouts);
  for (const std::string& note : result.notes) err << "numerant: " << note << '\n';
  // Full success alone goes to standard output. An import that wrote some draws but not all has
  // another status, so its message goes to the error stream and a script sees both the text and
  // the exit status.
  Tell(result.status == kImportDone ? out : err, result.message);
  return result.status;
}

// The path serves twice: as given to open the file, and as text at the head of the messages. Each
// refusal ends in NothingDone, whose result becomes the exit status.
int Import(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const std::string name = path.toStdString();
  constexpr const char* kWhat = "imported";
  // The running program holds the history in memory and would write over what is imported.
  SingleInstance instance(places.dataDirectory, SingleInstance::Holder::kImport);
  // Filled by PrepareImport and used just after it succeeded, when it holds one entry for each
  // game.
  std::vector<HistoryFile> files;
  if (const std::string refused = PrepareImport(places, instance, files); !refused.empty())
    return NothingDone(err, name, kWhat, refused);
  // The file is read whole before any draw is stored, so one that is absent or unreadable leaves
  // the histories as they were.
  const WholeFile::Bytes file = WholeFile::Read(places.files, path);
  if (file.status == WholeFile::Bytes::Status::kAbsent)
    return NothingDone(err, name, kWhat, "no such file");
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return NothingDone(err, name, kWhat, file.why);
  return ImportIntoStoredFiles(file.bytes, name, game, files, ImportLayouts::kAny, out, err);
}

// Fetches the published file and imports it as --import does; only the lottery's layout is taken.
int Update(const QString& address, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  // A QSettings object can be neither copied nor moved, so the optional builds it in place.
  // Without a settings path it stays empty, and the null pointer below tells the helpers that
  // there are no settings.
  std::optional<QSettings> settings;
  if (!places.settingsPath.isEmpty()) settings.emplace(places.settingsPath, QSettings::IniFormat);
  const QSettings* kept = settings ? &*settings : nullptr;
  // An address on the command line goes before the one in the settings. An empty argument counts
  // as none, which is also what RunCommandLine passes for --update alone.
  const QString written = address.isEmpty() ? UpdateAddressOf(kept) : address;
  const auto [url, name, refused] = ParseUpdateAddress(written);
  // A refused address ends the run before the lock is taken or anything is sent. It gives the
  // failure status and not the one for mistakes, also when it was typed on the command line.
  if (!refused.empty()) {
    err << "numerant: " << CannotFetch(name, refused) << '\n';
    return kFailureStatus;
  }
  constexpr const char* kWhat = "imported";
  // Taken before the fetch, so that a running window is told before anything is fetched.
  SingleInstance instance(places.dataDirectory, SingleInstance::Holder::kUpdate);
  std::vector<HistoryFile> files;
  if (const std::string refused = PrepareImport(places, instance, files); !refused.empty())
    return NothingDone(err, name, kWhat, refused);
  // Stays an empty function when the error stream is no terminal, so that a log does not fill with
  // progress reports.
  std::function<void(qint64, qint64)> progress;
  if (places.progressOnTerminal)
    progress = [&err](qint64 received, qint64 total) {
      // The carriage return goes back to the start of the line, so each report covers the one
      // before it.
      err << "\rnumerant: received " << received;
      // A negative total means the length is not known; the report then reads "received 5000
      // bytes" and not "received 5000 of 20000 bytes".
      if (total >= 0) err << " of " << total;
      // No line break ends the report, so it is flushed by hand to appear at once.
      err << " bytes" << std::flush;
    };
  std::vector<std::string> warnings;
  const UpdateLimits limits = UpdateLimitsOf(kept, &warnings);
  // Told before the fetch, so that no warning lands in the middle of the progress line.
  for (const std::string& warning : warnings) err << "numerant: " << warning << '\n';
  // A fetch function given in places stands in for the network and gets the same address, limits
  // and progress; without one the real fetch runs.
  const Fetched fetched = places.fetch ? places.fetch(url, limits, progress)
                                       : FetchPublishedFile(url, limits, progress);
  // Ends the progress line, after a failed fetch too, so that the next message starts on a line of
  // its own.
  if (places.progressOnTerminal) err << '\n';
  if (!fetched.ok) {
    err << "numerant: " << fetched.why << '\n';
    return kFailureStatus;
  }
  // Copied by length and not up to a zero byte, so the import sees exactly what arrived.
  const std::string bytes(fetched.bytes.constData(),
                          static_cast<std::size_t>(fetched.bytes.size()));
  // A fetched file must have the lottery's layout, whereas Import also accepts that of draws.csv.
  return ImportIntoStoredFiles(bytes, name, game, files, ImportLayouts::kPublishedOnly, out, err);
}

// Takes no lock, since it just reads the stored history. The path "-" stands for standard output,
// so a file of that name has to be written as "./-".
int Export(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const bool toStandardOutput = path == QStringLiteral("-");
  const std::string name = toStandardOutput ? "standard output" : path.toStdString();
  constexpr const char* kWhat = "exported";
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, name, kWhat, HistoryFile::kNoUserDataFolder);
  // ExportToFile makes the same test for its other callers. Making it here as well refuses such a
  // path before the history is loaded.
  if (!toStandardOutput)
    if (const std::string own = OwnFileAt(places, path); !own.empty())
      return NothingDone(err, name, kWhat, "it is " + own);
  // StoredDraws is given the error stream and the words for its messages, so an empty result needs
  // no further message here, just the status.
  const std::optional<DrawStore> stored = StoredDraws(game, places, name, kWhat, err);
  if (!stored) return kFailureStatus;
  if (!toStandardOutput) {
    const ExportResult exported = ExportToFile(*stored, path, places);
    Tell(exported.status == 0 ? out : err, exported.message);
    return exported.status;
  }
  // The draws go out alone, so that a pipe takes them as a file; what was done is told aside.
  const std::string text = FormatDrawFile(stored->PlayedGame(), stored->DrawArchive());
  // Written by length, without the formatting that the << operator could apply.
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Output is buffered, so a full disk or a closed pipe may show just when the buffer is flushed.
  // The test covers the write above as well, because a failed stream stays failed.
  if (!out.flush()) return NothingDone(err, name, kWhat, "standard output cannot be written");
  err << "numerant: " << name << ": exported " << CountedText(stored->DrawCount(), "draw") << '\n';
  return 0;
}

}  // namespace

// Gives back a status with a message and prints nothing, so the caller decides where the text
// goes.
ExportResult ExportToFile(const DrawStore& store, const QString& path,
                          const CommandLinePlaces& places) {
  const std::string name = path.toStdString();
  const auto nothing = [&name](const std::string& why) {
    return ExportResult{kFailureStatus, name + ": nothing exported: " + why};
  };
  if (const std::string own = OwnFileAt(places, path); !own.empty()) return nothing("it is " + own);
  const std::string text = FormatDrawFile(store.PlayedGame(), store.DrawArchive());
  const std::string done = name + ": exported " + CountedText(store.DrawCount(), "draw");
  const WholeFile::Written written = WholeFile::Write(places.files, path, text);
  // This test must come before the next one. A write that went straight into the target and then
  // failed may have changed it, so the message reads like "x.csv: exported 12 draws, but ..." and
  // does not claim that nothing was exported. The status is a failure all the same.
  if (written.inPlace && !written.done) return {kFailureStatus, done + ", but " + written.why};
  if (!written.done) return nothing(written.why);
  return {0, done};
}

// An empty result means success; otherwise it is the reason. The caller may pass nullptr for
// inPlace if it does not need to know whether the target was touched.
std::string WriteChosenFile(const CommandLinePlaces& places, const QString& path,
                            std::string_view bytes, bool* inPlace) {
  // Set before the first return, so the caller also finds a defined value when the path is
  // refused.
  if (inPlace != nullptr) *inPlace = false;
  if (const std::string own = OwnFileAt(places, path); !own.empty()) return "it is " + own;
  const WholeFile::Written written = WholeFile::Write(places.files, path, bytes);
  // True just for a write that went into the target itself and failed; after a success it is
  // false, even if the write was in place.
  if (inPlace != nullptr) *inPlace = written.inPlace && !written.done;
  return written.done ? std::string() : written.why;
}

// Returns nullopt when the window is to open and an exit status in every other case. The checks
// run from the form of the arguments to their meaning, and each command is started after all of
// them have passed.
std::optional<int> RunCommandLine(const QStringList& arguments, const CommandLinePlaces& places,
                                  std::ostream& out, std::ostream& err, const Game** windowGame) {
  if (OpensWindow(arguments, windowGame)) return std::nullopt;
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  if (!parser.parse(arguments)) return Mistake(err, parser.errorText());
  const QStringList loose = parser.positionalArguments();
  // Only --update takes an argument of its own, the address.
  const qsizetype allowed = parser.isSet(options.update) ? 1 : 0;
  // The index names the first argument too many: with --update and two addresses that is loose[1],
  // without --update it is loose[0].
  if (loose.size() > allowed)
    return Mistake(err, QStringLiteral("unexpected argument '%1'").arg(loose[allowed]));
  if (const QString repeated = RepeatedOption(parser, options); !repeated.isEmpty())
    return Mistake(err, repeated);
  // Only Qt knows the help of its own options: it prints the whole text and ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
  // Answered before the game and the commands are looked at, so --help beside an unknown --game
  // still prints the help.
  if (parser.isSet(options.help)) {
    out << parser.helpText().toStdString();
    return 0;
  }
  if (parser.isSet(options.version)) {
    out << QCoreApplication::applicationName().toStdString() << ' '
        << QCoreApplication::applicationVersion().toStdString() << '\n';
    return 0;
  }
  bool unknown = false;
  const Game* game = ChosenGame(parser, options, &unknown);
  if (unknown) {
    err << "numerant: there is no game '" << parser.value(options.game).toStdString()
        << "'; the games are " << GameList().toStdString() << '\n';
    return kFailureStatus;
  }
  // Repeats were refused above, so each command adds at most 1 to the sum below. --import beside
  // --export gives 2 and is a mistake.
  const QStringList imports = parser.values(options.importFrom);
  const QStringList exports = parser.values(options.exportTo);
  const qsizetype updates = parser.isSet(options.update) ? 1 : 0;
  const QStringList checks = parser.values(options.check);
  const QStringList added = parser.values(options.addTicket);
  const qsizetype books = parser.isSet(options.tickets) ? 1 : 0;
  const qsizetype fairness = parser.isSet(options.fairness) ? 1 : 0;
  const qsizetype pictures = parser.isSet(options.picture) ? 1 : 0;
  // Comes before the count, so that --seed alone is told which command it goes with and does not
  // get the general list of commands.
  if (const QString misplaced = MisplacedOption(parser, options); !misplaced.isEmpty())
    return Mistake(err, misplaced);
  if (imports.size() + exports.size() + updates + checks.size() + added.size() + books + fairness +
          pictures !=
      1)
    return Mistake(err, QStringLiteral("give one command at a time: one --import FILE, one "
                                       "--update [URL], one --export FILE, one --check NUMBERS, "
                                       "one --add-ticket NUMBERS, --tickets, --fairness or "
                                       "--picture VIEW"));
  // The default game steps in, not the one the window was last set to, so a command without --game
  // acts the same whatever was chosen in the window.
  const Game& played = game != nullptr ? *game : DefaultGame();
  if (!imports.isEmpty()) return Import(imports.front(), played, places, out, err);
  // value(0) gives an empty string when there is no argument, which Update takes as a request for
  // the address from the settings.
  if (updates == 1) return Update(loose.value(0), played, places, out, err);
  if (!exports.isEmpty()) return Export(exports.front(), played, places, out, err);
  if (books == 1) return RunTickets(played, parser.isSet(options.json), places, out, err);
  if (pictures == 1) {
    const QString path = parser.value(options.out);
    std::string why;
    // --scale goes in as an optional, so that an absent option can be told from one with an empty
    // value. A request that cannot be parsed is a mistake in the arguments, found before any
    // stored history is read here.
    const std::optional<PictureRequest> request = ParsePictureRequest(
        parser.value(options.picture).toStdString(), path,
        parser.isSet(options.scale) ? std::optional(parser.value(options.scale).toStdString())
                                    : std::nullopt,
        &why);
    if (!request) return Mistake(err, Text(why));
    return RunPicture(played, *request, places, out, err);
  }
  // Keeps "not given" apart from "given but empty", which the parser's own value() does not: it
  // returns an empty string for both.
  const auto value = [&parser](const QCommandLineOption& option) -> std::optional<std::string> {
    if (!parser.isSet(option)) return std::nullopt;
    return parser.value(option).toStdString();
  };
  // The view points into the string of its argument and lasts no longer than that string. This is
  // why the branches below keep from, to and the others in named variables instead of passing
  // temporaries.
  const auto view = [](const std::optional<std::string>& text) -> std::optional<std::string_view> {
    if (!text) return std::nullopt;
    return std::string_view(*text);
  };
  std::string why;
  // The request is built and checked in full before the command runs. The parse functions fill why
  // when they return nothing, and that text becomes the message of the mistake.
  if (fairness == 1) {
    const std::optional<std::string> from = value(options.from);
    const std::optional<std::string> to = value(options.to);
    const std::optional<std::string> simulations = value(options.simulations);
    const std::optional<std::string> seed = value(options.seed);
    const std::optional<FairnessRequest> request = ParseFairnessRequest(
        view(from), view(to), view(simulations), view(seed), parser.isSet(options.json), &why);
    if (!request) return Mistake(err, Text(why));
    return RunFairness(played, *request, places, out, err);
  }
  if (!checks.isEmpty()) {
    const std::optional<std::string> from = value(options.from);
    const std::optional<std::string> to = value(options.to);
    const std::optional<CheckRequest> request =
        ParseCheckRequest(played, checks.front().toStdString(), view(from), view(to),
                          parser.isSet(options.extra), parser.isSet(options.json), &why);
    if (!request) return Mistake(err, Text(why));
    return RunCheck(played, *request, places, out, err);
  }
  // --add-ticket is the one command left: the count was exactly 1 and every other command has
  // returned, so added holds one entry. The number of draws is passed on as an optional, which
  // leaves its default to ParseAddTicket, while a missing note becomes an empty one.
  const std::optional<std::string> draws = value(options.draws);
  const std::optional<Ticket> ticket = ParseAddTicket(
      played, added.front().toStdString(), value(options.first).value_or(std::string()),
      view(draws), parser.isSet(options.extra), value(options.note).value_or(std::string()), &why);
  if (!ticket) return Mistake(err, Text(why));
  return RunAddTicket(played, *ticket, places, out, err);
}

std::optional<int> RunCommandLine(int& argc, char** argv, FileSystem& files,
                                  const Game** windowGame) {
  // A static setting that needs no application object; --version prints it later.
  QCoreApplication::setApplicationVersion(QStringLiteral(NUMERANT_VERSION));
  QStringList arguments;
  // Converted by hand because QCoreApplication::arguments() gives nothing before an application
  // object exists.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Decided before any application object exists, since a window's would need a display.
  if (OpensWindow(arguments, windowGame)) return std::nullopt;
  // A picture needs the fonts of a GUI application, drawn off screen so that no display is
  // asked for; every other command only the core.
  std::unique_ptr<QCoreApplication> application;
  // The pointer has the base type, so one variable owns either kind of application and keeps it
  // alive until the command has returned.
  if (DrawsPicture(arguments)) {
    // Has to be set before the next line, as the QGuiApplication constructor reads it when it
    // chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps references to argc and argv and may remove the options it recognises from them, so
    // argc is passed on by reference and both must outlive the application.
    application = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }
  // No fetch function is named here, so Update goes to the network. The terminal test looks at the
  // error stream, because that is where the progress is written.
  const CommandLinePlaces places{files, HistoryFile::UserDataFolder(), GameChoice::SettingsPath(),
                                 isatty(STDERR_FILENO) == 1};
  // Qt's own list of the arguments is used now, without the options that the application object
  // has taken for itself.
  return RunCommandLine(QCoreApplication::arguments(), places, std::cout, std::cerr, windowGame);
}

}  // namespace numerant
