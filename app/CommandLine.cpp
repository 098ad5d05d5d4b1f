#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <iostream>
#include <string>
#include <utility>

#include "history/DrawFile.h"
#include "history/DrawImport.h"
#include "app/HistoryFile.h"
#include "app/SingleInstance.h"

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
};

ProgramOptions AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Statistics of the Texas 'Lotto 6/50' draws. Without options it opens its "
                     "window."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  ProgramOptions options{
      parser.addHelpOption(), parser.addVersionOption(),
      QCommandLineOption(QStringLiteral("import"),
                         QStringLiteral("Adds to the stored history the draws of FILE that come "
                                        "after its newest draw, then ends. FILE holds the layout "
                                        "of draws.csv or the lottery's published layout."),
                         QStringLiteral("FILE")),
      QCommandLineOption(
          QStringLiteral("export"),
          QStringLiteral("Writes the stored history to FILE in draws.csv's layout, then ends."),
          QStringLiteral("FILE"))};
  parser.addOption(options.importFrom);
  parser.addOption(options.exportTo);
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

// True when the arguments ask for the window: no command of ours and no mistake.
bool OpensWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  const ProgramOptions options = AddOptions(parser);
  return parser.parse(arguments) && !AsksForCommand(parser, options) &&
         parser.positionalArguments().isEmpty();
}

int Mistake(std::ostream& err, const QString& why) {
  err << "numerant: " << why.toStdString() << "\nTry 'numerant --help' for more information.\n";
  return kUsageStatus;
}

// The file's bytes, when it is a regular file no larger than an import reads; else the reason.
std::optional<std::string> ReadImportFile(const QString& path, std::string& why) {
  const QFileInfo info(path);
  if (!info.exists()) {
    why = "no such file";
    return std::nullopt;
  }
  if (!info.isFile()) {
    why = "not a regular file";
    return std::nullopt;
  }
  const auto most = static_cast<qint64>(kMostImportBytes);
  if (info.size() > most) {
    why = "the file is larger than " + std::to_string(kMostImportBytes >> 20) + " MiB";
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString().toStdString();
    return std::nullopt;
  }
  // Bounded again, for a file that grows while it is read.
  const QByteArray bytes = file.read(most + 1);
  if (bytes.size() > most) {
    why = "the file is larger than " + std::to_string(kMostImportBytes >> 20) + " MiB";
    return std::nullopt;
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int Import(const QString& path, const CommandLinePlaces& places, std::ostream& out,
           std::ostream& err) {
  const std::string name = path.toStdString();
  // The running program holds the history in memory and would write over what is imported.
  SingleInstance instance(places.lockDirectory);
  if (!instance.TryAcquire()) {
    err << "numerant: " << name
        << ": nothing imported: Numerant is running and holds the stored history; "
           "end it and import again\n";
    return 1;
  }
  std::string why;
  const std::optional<std::string> bytes = ReadImportFile(path, why);
  if (!bytes) {
    err << "numerant: " << name << ": nothing imported: " << why << '\n';
    return 1;
  }
  HistoryFile history(places.dataDirectory);
  HistoryFile::Loaded loaded = history.Load();
  // Set aside as damaged, or left in place unread: either way not the history to add to.
  if (!loaded.message.empty()) {
    // What the user meant to add to is gone aside; adding to the built-in history instead is
    // left to a second, deliberate import.
    err << "numerant: " << loaded.message << "\nnumerant: " << name
        << ": nothing imported; importing again adds to the built-in history\n";
    return 1;
  }
  DrawImportResult result = ImportDraws(loaded.store.DrawArchive(), *bytes, name);
  if (result.imported > 0) {
    std::string error;
    if (!history.Save(DrawStore(std::move(result.archive)), &error)) {
      err << "numerant: " << name << ": nothing imported: cannot write "
          << history.Path().toStdString() << " (" << error << ")\n";
      return 1;
    }
  }
  (result.status == 0 ? out : err) << "numerant: " << result.message << '\n';
  return result.status;
}

int Export(const QString& path, const CommandLinePlaces& places, std::ostream& out,
           std::ostream& err) {
  const std::string name = path.toStdString();
  HistoryFile history(places.dataDirectory);
  const HistoryFile::Loaded loaded = history.Load();
  if (!loaded.message.empty()) {
    err << "numerant: " << loaded.message << "\nnumerant: " << name
        << ": nothing exported, since the stored history is not the one the file would hold\n";
    return 1;
  }
  // Written whole or not at all, like the stored history itself.
  QSaveFile file(path);
  const std::string text = FormatDrawFile(loaded.store.DrawArchive());
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    err << "numerant: " << name << ": nothing exported: " << file.errorString().toStdString()
        << '\n';
    return 1;
  }
  out << "numerant: " << name << ": exported " << loaded.store.DrawCount() << " draws\n";
  return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const QStringList& arguments, const CommandLinePlaces& places,
                                  std::ostream& out, std::ostream& err) {
  if (OpensWindow(arguments)) return std::nullopt;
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
  const QStringList imports = parser.values(options.importFrom);
  const QStringList exports = parser.values(options.exportTo);
  if (imports.size() + exports.size() != 1)
    return Mistake(err, QStringLiteral("give one --import FILE or one --export FILE at a time"));
  if (!imports.isEmpty()) return Import(imports.front(), places, out, err);
  return Export(exports.front(), places, out, err);
}

std::optional<int> RunCommandLine(int& argc, char** argv) {
  QCoreApplication::setApplicationVersion(QStringLiteral(NUMERANT_VERSION));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Decided before any application object exists, since a window's would need a display.
  if (OpensWindow(arguments)) return std::nullopt;
  const QCoreApplication application(argc, argv);
  const CommandLinePlaces places{QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                 QString()};
  return RunCommandLine(QCoreApplication::arguments(), places, std::cout, std::cerr);
}

}  // namespace numerant
