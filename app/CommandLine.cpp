#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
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

constexpr int kUsageStatus = 2;  // a mistake in the arguments, as the shell's own tools say it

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
  parser.setApplicationDescription(
      QStringLiteral("Statistics of the draws of Texas 'Lotto 6/50' and Texas 'Lotto 6/54'. "
                     "Without options it opens its window."));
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
  return 1;
}

// The stored history as it is, never setting a damaged one aside: that is left to the window's
// start, which tells the user. Nothing when it is not the user's history, which is then told.
std::optional<DrawStore> StoredHistory(HistoryFile& history, const std::string& name,
                                       const char* what, std::ostream& err) {
  HistoryFile::Loaded loaded = history.Load(HistoryFile::OnDamage::kLeave);
  if (loaded.message.empty()) return std::move(loaded.store);
  err << "numerant: " << loaded.message << '\n';
  NothingDone(err, name, what, "the stored history is not one to work with");
  return std::nullopt;
}

int Import(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const std::string name = path.toStdString();
  constexpr const char* kWhat = "imported";
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, name, kWhat, HistoryFile::kNoUserDataFolder);
  // The running program holds the history in memory and would write over what is imported.
  SingleInstance instance(places.dataDirectory);
  switch (instance.TryAcquire()) {
    case SingleInstance::Outcome::kRunning:
      return NothingDone(err, name, kWhat,
                         "Numerant is running and holds the stored history; end it and import "
                         "again");
    case SingleInstance::Outcome::kRefused:
      return NothingDone(err, name, kWhat, instance.Why());
    case SingleInstance::Outcome::kAcquired:
      break;
  }
  std::vector<HistoryFile> files;
  for (const Game& each : Games()) files.emplace_back(places.dataDirectory, each);
  for (const HistoryFile& each : files) each.RemoveKilledSaves();
  const WholeFile::Bytes file = WholeFile::Read(path);
  if (file.status == WholeFile::Bytes::Status::kAbsent)
    return NothingDone(err, name, kWhat, "no such file");
  if (file.status == WholeFile::Bytes::Status::kRefused)
    return NothingDone(err, name, kWhat, file.why);
  // Every game's history, for a published file spans the games; a stored file that is not one to
  // work with only stops the import when the file holds draws of its game.
  std::vector<std::vector<DrawRecord>> histories;
  std::vector<std::string> unusable;
  for (HistoryFile& each : files) {
    HistoryFile::Loaded loaded = each.Load(HistoryFile::OnDamage::kLeave);
    histories.push_back(loaded.store.DrawArchive());
    unusable.push_back(std::move(loaded.message));
  }
  GamesImportResult result = ImportDrawsOfGames(game, histories, file.bytes, name);
  for (const GameImportResult& one : result.games) {
    const std::string& why = unusable[PlaceOfGame(*one.game)];
    if (why.empty()) continue;
    err << "numerant: " << why << '\n';
    return NothingDone(err, name, kWhat, "the stored history is not one to work with");
  }
  // Each game's file is written whole or not at all.
  for (GameImportResult& one : result.games) {
    if (one.result.imported == 0) continue;
    std::string error;
    if (!files[PlaceOfGame(*one.game)].Save(DrawStore(*one.game, std::move(one.result.archive)),
                                            &error))
      return NothingDone(err, name, kWhat, "cannot write " + error);
  }
  std::ostream& told = result.status == 0 ? out : err;
  for (std::size_t from = 0; from <= result.message.size();) {
    const std::size_t end = std::min(result.message.find('\n', from), result.message.size());
    told << "numerant: " << result.message.substr(from, end - from) << '\n';
    from = end + 1;
  }
  return result.status;
}

int Export(const QString& path, const Game& game, const CommandLinePlaces& places,
           std::ostream& out, std::ostream& err) {
  const bool toStandardOutput = path == QStringLiteral("-");
  const std::string name = toStandardOutput ? "standard output" : path.toStdString();
  constexpr const char* kWhat = "exported";
  if (places.dataDirectory.isEmpty())
    return NothingDone(err, name, kWhat, HistoryFile::kNoUserDataFolder);
  HistoryFile history(places.dataDirectory, game);
  const std::optional<DrawStore> stored = StoredHistory(history, name, kWhat, err);
  if (!stored) return 1;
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
  std::string why;
  if (!WholeFile::Write(path, text, &why)) return NothingDone(err, name, kWhat, why);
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
    return 1;
  }
  const QStringList imports = parser.values(options.importFrom);
  const QStringList exports = parser.values(options.exportTo);
  if (imports.size() + exports.size() != 1)
    return Mistake(err, QStringLiteral("give one --import FILE or one --export FILE at a time"));
  const Game& played = game != nullptr ? *game : DefaultGame();
  if (!imports.isEmpty()) return Import(imports.front(), played, places, out, err);
  return Export(exports.front(), played, places, out, err);
}

std::optional<int> RunCommandLine(int& argc, char** argv, const Game** windowGame) {
  QCoreApplication::setApplicationVersion(QStringLiteral(NUMERANT_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Decided before any application object exists, since a window's would need a display.
  if (OpensWindow(arguments, windowGame)) return std::nullopt;
  const QCoreApplication application(argc, argv);
  const CommandLinePlaces places{HistoryFile::UserDataFolder()};
  return RunCommandLine(QCoreApplication::arguments(), places, std::cout, std::cerr, windowGame);
}

}  // namespace numerant
