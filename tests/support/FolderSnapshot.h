#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <map>

namespace numerant {

// Every entry of a folder: its name, its kind, and its bytes and rights or the target of a link,
// so that a test sees whether anything was made, renamed, cut or replaced.
inline std::map<QString, QByteArray> FolderSnapshot(const QString& folder) {
  std::map<QString, QByteArray> entries;
  const QDir dir(folder);
  for (const QString& name :
       dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const QString path = dir.filePath(name);
    const QFileInfo info(path);
    QByteArray& entry = entries[name];
    if (info.isSymLink()) {
      entry = "link to " + QFile::encodeName(info.symLinkTarget());
    } else if (info.isFile()) {
      QFile file(path);
      entry = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable file";
      entry += " mode " + QByteArray::number(static_cast<int>(info.permissions()), 16);
    } else {
      entry = info.isDir() ? "folder" : "other";
    }
  }
  return entries;
}

}  // namespace numerant
