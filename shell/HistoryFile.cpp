/*
 * Moves the draw history between memory and draws.csv. Loading ends in a usable store whichever
 * way it goes: the parsed file, or the built-in draws when the file is absent, unreadable or
 * rejected by the parser. Saving formats the entire archive and replaces the file in one step.
 */
#include "shell/HistoryFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <utility>

#include "history/BuiltInDraws.h"
#include "history/DrawFile.h"

namespace numerant {

HistoryFile::HistoryFile(QString directory) : directory_(std::move(directory)) {}

QString HistoryFile::Path() const {
  return QDir(directory_).filePath(QStringLiteral("draws.csv"));
}

HistoryFile::Loaded HistoryFile::Load() const {
  QFile file(Path());
  // A missing file is the normal state before the first save, so it gives no warning.
  if (!file.exists()) return {DrawStore(), {}};
  std::string why;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    file.close();
    ParsedDrawFile parsed =
        ParseDrawFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      kBuiltInDrawCount);
    if (parsed.error.empty()) return {DrawStore(std::move(parsed.archive)), {}};
    // A parse error and a failed open both go on to the renaming below.
    why = parsed.error;
  } else {
    why = file.errorString().toStdString();
  }
  const QString aside =
      Path() + QStringLiteral(".damaged-") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  // QFile::rename does not overwrite an existing file; on failure the damaged file keeps its name
  // and the warning says so.
  const bool moved = QFile::rename(Path(), aside);
  std::string warning = "numerant: " + Path().toStdString() + " is damaged (" + why + "); ";
  warning += moved ? "kept as " + aside.toStdString() + ", " : "left in place, ";
  warning += "using the built-in history";
  return {DrawStore(), warning};
}

bool HistoryFile::Save(const DrawStore& store, std::string* error) const {
  auto fail = [error](const QString& why) {
    if (error != nullptr) *error = why.toStdString();
    return false;
  };
  if (!QDir().mkpath(directory_)) return fail(QStringLiteral("cannot create ") + directory_);
  // QSaveFile writes to a temporary file, and only commit() puts it in place of draws.csv; each
  // earlier return drops it.
  QSaveFile file(Path());
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  const std::string text = FormatDrawFile(store.DrawArchive());
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
    return fail(file.errorString());
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace numerant
