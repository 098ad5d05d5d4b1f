#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/HistoryFile.h"
#include "app/SingleInstance.h"
#include "app/WholeFile.h"
#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "history/Game.h"

#ifndef NUMERANT_VERSION
#error "the build gives the program's version as NUMERANT_VERSION"
#endif

namespace numerant {

namespace {

constexpr int kFailureStatus = 1;  // the command did nothing: its message says why
constexpr int kUsageStatus = 2;    // a mistake in the arguments, as the shell's own tools say it

// The program's own options, as the parser that knows them hands them back.
struct ProgramOptions {
  QCommandLineOption help;
  QCommandLineOption version;
  QCommandLineOption importFrom;
  QCommandLineOption exportTo;
  QCommandLineOption game;
};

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

ProgramOptions AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Statistics of the draws of Texas 'Lotto 6/50' and Texas 'Lotto 6/54'. Without options it "
      "opens its window.\n"
      "\n"
      "Exit status:\n"
      "  0  the command did its work: an import took every line of the file (imported,\n"
      "     held already, or skipped as a line of the bonus-ball game), an export wrote\n"
      "     the file; the window was opened and closed, or another copy runs already\n"
      "  3  an import wrote some draws, but a line ended a game's import, a game's part\n"
      "     of the file was refused, or a game's file could not be written while\n"
      "     another's was\n"
      "  1  nothing was written because of an error, nothing was exported, the game of\n"
      "     --game is unknown, or the window could not start\n"
      "  2  a mistake in the command line"));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  ProgramOptions options{
      parser.addHelpOption(), parser.addVersionOption(),
      QCommandLineOption(QStringLiteral("import"),
                         QStringLiteral("Adds to the stored history the draws of FILE that come "
                                        "after its newest draw, then ends. FILE holds the layout "
                                        "of draws.csv, for the game of --game, or the lottery's "
                                        "published layout, whose lines go to the game of their "
                                        "date."),
                         QStringLiteral("FILE")),
      QCommandLineOption(
          QStringLiteral("export"),
          QStringLiteral("Writes the stored history to FILE in draws.csv's layout, then ends. "
                         "FILE - writes it to standard output."),
          QStringLiteral("FILE")),
      QCommandLineOption(
          QStringLiteral("game"),
          QStringLiteral("Plays the game ID for this run, without changing the game the next start "
                         "opens; --import and --export then act on that game's stored history "
                         "(without --game, on that of Texas 'Lotto 6/50'). ID is one of ") +
              GameList() + QLatin1Char('.'),
          QStringLiteral("ID"))};
  parser.addOption(options.importFrom);
  parser.addOption(options.exportTo);
  parser.addOption(options.game);
  // The options that the window's QApplication takes from the same arguments, known here so
  // that anything else is a mistake before a window, and a display, is asked for.
  auto addWindowOption = [&parser](QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  };
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                           "session", "display", "geometry", "style", "stylesheet"})
    addWindowOption(
        QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
  for (const char* name : {"reverse", "widgetcount"})
    addWindowOption(QCommandLineOption(QString::fromLatin1(name)));
  return options;
}

bool AsksForCommand(const QCommandLineParser& parser, const ProgramOptions& options) {
  return parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(options.version) || parser.isSet(options.importFrom) ||
         parser.isSet(options.exportTo);
}

// The game of the last --game, nullptr when there is none; unknown is set for an id that names
// no game.
const Game* ChosenGame(const QCommandLineParser& parser, const ProgramOptions& options,
                       bool* unknown) {
  *unknown = false;
  if (!parser.isSet(options.game)) return nullptr;
  const QByteArray id = parser.value(options.game).toUtf8();
  const Game* game =
      GameById(std::string_view(id.constData(), static_cast<std::size_t>(id.size())));
  *unknown = game == nullptr;
  return game;
}

// True when the arguments ask for the window: no command of ours and no mistake. game: the game
// of --game, nullptr without one.
bool OpensWindow(const QStringList& arguments, const Game** game = nullptr) {
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  if (!parser.parse(arguments) || AsksForCommand(parser, options) ||
      !parser.positionalArguments().isEmpty())
    return false;
  bool unknown = false;
  const Game* chosen = ChosenGame(parser, options, &unknown);
  if (unknown) return false;
  if (game != nullptr) *game = chosen;
  return true;
}

int Mistake(std::ostream& err, const QString& why) {
  err << "numerant: " << why.toStdString() << "\nTry 'numerant --help' for more information.\n";
  return kUsageStatus;
}

// Tells why a command did nothing; the status of a command that did not do its work.
int NothingDone(std::ostream& err, const std::string& name, const char* what,
                const std::string& why) {
  err << "numerant: " << name << ": nothing " << what << ": " << why << '\n';
  return kFailureStatus;
}

// True for a stored history that a command may work with: the file's, the built-in one when
// there is no file, or an earlier version's read without what was not the game's.
bool Usable(HistoryFile::Loaded::Outcome outcome) {
  using Outcome = HistoryFile::Loaded::Outcome;
  return outcome == Outcome::kStored || outcome == Outcome::kAbsent ||
         outcome == Outcome::kCorrected;
}

// The stored history as it is, never setting a damaged one aside: that is left to the window's
// start, which tells the user. Nothing when it is not the user's history, which is then told.
std::optional<DrawStore> StoredHistory(HistoryFile& history, const std::string& name,
                                       const char* what, std::ostream& err) {
  HistoryFile::Loaded loaded = history.Load(HistoryFile::OnDamage::kLeave);
  if (!loaded.message.empty()) err << "numerant: " << loaded.message << '\n';
  if (Usable(loaded.outcome)) return std::move(loaded.store);
  NothingDone(err, name, what, "the stored history is not one to work with");
  return std::nullopt;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What `path` is of the program's own files in the data folder (a game's stored history or the
// lock), through any link or other name of it, or of one not made yet; empty when none.
std::string OwnFileAt(const CommandLinePlaces& places, const QString& path) {
  FileSystem& files = places.files;
  struct Own {
    QString path;
    std::string what;
  };
  std::vector<Own> own;
  for (const Game& game : Games())
    own.push_back({HistoryFile(files, places.dataDirectory, game).Path(),
                   "the stored history of " + std::string(game.name)});
  own.push_back({SingleInstance(places.dataDirectory, SingleInstance::Holder::kWindow).LockPath(),
                 "the lock of the running program"});
  const auto encoded = [](const QString& name) { return QFile::encodeName(name).toStdString(); };
  struct stat target {};
  const bool exists = files.Stat(encoded(path), &target) == 0;
  struct stat folder {};
  const bool folderExists = !exists && files.Stat(encoded(QFileInfo(path).path()), &folder) == 0;
  for (const Own& file : own) {
    struct stat info {};
    if (exists) {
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

// Prints the lines of a message, each after "numerant: ".
void Tell(std::ostream& told, const std::string& message) {
  for (std::size_t from = 0; from <= message.size();) {
    const std::size_t end = std::min(message.find('\n', from), message.size());
    told << "numerant: " << message.substr(from, end - from) << '\n';
    from = end + 1;
  }
}

int Import(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const std::string name = path.toStdString();
  constexpr const char* kWhat = "imported";
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, name, kWhat, HistoryFile::kNoUserDataFolder);
  // The running program holds the history in memory and would write over what is imported.
  SingleInstance instance(places.dataDirectory, SingleInstance::Holder::kImport);
  switch (instance.TryAcquire()) {
    case SingleInstance::Outcome::kRunning:
      return NothingDone(
          err, name, kWhat,
          instance.RunningHolder() == SingleInstance::Holder::kImport
              ? "another import (numerant --import) is running; import again when it has ended"
              : "Numerant is running and holds the stored history; end it and import again");
    case SingleInstance::Outcome::kRefused:
      return NothingDone(err, name, kWhat, instance.Why());
    case SingleInstance::Outcome::kAcquired:
      break;
  }
  std::vector<HistoryFile> files;
  for (const Game& each : Games()) files.emplace_back(places.files, places.dataDirectory, each);
  for (const HistoryFile& each : files) each.RemoveKilledSaves();
  const WholeFile::Bytes file = WholeFile::Read(places.files, path);
  if (file.status == WholeFile::Bytes::Status::kAbsent)
    return NothingDone(err, name, kWhat, "no such file");
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return NothingDone(err, name, kWhat, file.why);
  // Every game's history, for a published file spans the games; a stored file that is not one to
  // work with only stops the import when the file holds draws of its game.
  std::vector<std::vector<DrawRecord>> histories;
  std::vector<HistoryFile::Loaded> loaded;
  for (HistoryFile& each : files) {
    loaded.push_back(each.Load(HistoryFile::OnDamage::kLeave));
    histories.push_back(loaded.back().store.DrawArchive());
  }
  GamesImportResult result = ImportDrawsOfGames(game, histories, file.bytes, name);
  for (const GameImportResult& one : result.games) {
    const HistoryFile::Loaded& stored = loaded[PlaceOfGame(*one.game)];
    if (!stored.message.empty()) err << "numerant: " << stored.message << '\n';
    if (!Usable(stored.outcome))
      return NothingDone(err, name, kWhat, "the stored history is not one to work with");
  }
  // Each game's file is written whole or not at all; an earlier version's file is written
  // corrected even when nothing new comes into it. A game whose write failed has its line told
  // anew: what the file held of it is not in its history.
  std::vector<std::string> failed(result.games.size());
  bool anyFailed = false;
  for (std::size_t g = 0; g < result.games.size(); ++g) {
    GameImportResult& one = result.games[g];
    const std::size_t place = PlaceOfGame(*one.game);
    const bool corrected = loaded[place].outcome == HistoryFile::Loaded::Outcome::kCorrected;
    if (one.result.imported == 0 && !corrected) continue;
    const WholeFile::Written written =
        files[place].Write(DrawStore(*one.game, std::move(one.result.archive)));
    if (written.done) continue;
    one.writeFailed = anyFailed = true;
    const std::string label =
        result.games.size() > 1 ? name + ": " + std::string(one.game->name) : name;
    failed[g] = written.inPlace ? one.result.message + "; but " + written.why
                                : label + ": nothing imported: cannot write " + written.why;
  }
  const int status = ImportStatus(result.games);
  std::ostream& told = status == kImportDone ? out : err;
  if (!anyFailed) {
    Tell(told, result.message);
    return status;
  }
  // One line a game, as the import said it, and the note on skipped lines at the end of the last.
  std::string joined;
  std::string message;
  for (std::size_t g = 0; g < result.games.size(); ++g) {
    const std::string& line = result.games[g].result.message;
    joined += (g == 0 ? "" : "\n") + line;
    message += (g == 0 ? "" : "\n") + (failed[g].empty() ? line : failed[g]);
  }
  if (result.message.compare(0, joined.size(), joined) == 0)
    message += result.message.substr(joined.size());
  Tell(told, message);
  return status;
}

int Export(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const bool toStandardOutput = path == QStringLiteral("-");
  const std::string name = toStandardOutput ? "standard output" : path.toStdString();
  constexpr const char* kWhat = "exported";
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, name, kWhat, HistoryFile::kNoUserDataFolder);
  if (!toStandardOutput)
    if (const std::string own = OwnFileAt(places, path); !own.empty())
      return NothingDone(err, name, kWhat, "it is " + own);
  HistoryFile history(places.files, places.dataDirectory, game);
  const std::optional<DrawStore> stored = StoredHistory(history, name, kWhat, err);
  if (!stored) return kFailureStatus;
  const std::string text = FormatDrawFile(stored->PlayedGame(), stored->DrawArchive());
  const std::string done =
      "numerant: " + name + ": exported " + std::to_string(stored->DrawCount()) + " draws\n";
  if (toStandardOutput) {
    // The draws go out alone, so that a pipe takes them as a file; what was done is told aside.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) return NothingDone(err, name, kWhat, "standard output cannot be written");
    err << done;
    return 0;
  }
  const WholeFile::Written written = WholeFile::Write(places.files, path, text);
  if (written.inPlace && !written.done) {
    err << "numerant: " << name << ": exported " << stored->DrawCount() << " draws, but "
        << written.why << '\n';
    return kFailureStatus;
  }
  if (!written.done) return NothingDone(err, name, kWhat, written.why);
  out << done;
  return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const QStringList& arguments, const CommandLinePlaces& places,
                                  std::ostream& out, std::ostream& err, const Game** windowGame) {
  if (OpensWindow(arguments, windowGame)) return std::nullopt;
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  if (!parser.parse(arguments)) return Mistake(err, parser.errorText());
  if (const QStringList loose = parser.positionalArguments(); !loose.isEmpty())
    return Mistake(err, QStringLiteral("unexpected argument '%1'").arg(loose.front()));
  // Only Qt knows the help of its own options: it prints the whole text and ends the program.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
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
  const QStringList imports = parser.values(options.importFrom);
  const QStringList exports = parser.values(options.exportTo);
  if (imports.size() + exports.size() != 1)
    return Mistake(err, QStringLiteral("give one --import FILE or one --export FILE at a time"));
  const Game& played = game != nullptr ? *game : DefaultGame();
  if (!imports.isEmpty()) return Import(imports.front(), played, places, out, err);
  return Export(exports.front(), played, places, out, err);
}

std::optional<int> RunCommandLine(int& argc, char** argv, FileSystem& files,
                                  const Game** windowGame) {
  QCoreApplication::setApplicationVersion(QStringLiteral(NUMERANT_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Decided before any application object exists, since a window's would need a display.
  if (OpensWindow(arguments, windowGame)) return std::nullopt;
  const QCoreApplication application(argc, argv);
  const CommandLinePlaces places{files, HistoryFile::UserDataFolder()};
  return RunCommandLine(QCoreApplication::arguments(), places, std::cout, std::cerr, windowGame);
}

}  // namespace numerant
