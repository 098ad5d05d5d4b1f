/*
 * Repeats a save until it succeeds or the user gives up. The question comes only after a failed
 * try, so a successful first save ends without one.
 */
#include "app/QuitCheck.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <cstdio>

#include "ui/AppContext.h"

namespace numerant {

void SaveBeforeQuitting(AppContext& app, const RetryQuestion& ask) {
  SaveBeforeQuitting([&app](std::string* unsaved) { return app.SaveUnsaved(unsaved); }, ask);
}

void SaveBeforeQuitting(const SaveUnsaved& save, const RetryQuestion& ask) {
  std::string unsaved;
  // Each try gets the same string, so the save function has to replace the text, not add to it.
  while (!save(&unsaved)) {
    std::fprintf(stderr, "numerant: %s\n", unsaved.c_str());
    if (!ask(unsaved)) return;
  }
}

bool AskToRetrySaving(const std::string& unsaved) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Numerant"),
                  QStringLiteral("Some draws or tickets entered in this session could not be "
                                 "saved, and are lost when Numerant ends."));
  box.setInformativeText(QString::fromStdString(unsaved));
  QPushButton* retry = box.addButton(QMessageBox::Retry);
  box.addButton(QStringLiteral("Quit Anyway"), QMessageBox::DestructiveRole);
  // Enter then retries instead of giving up the unsaved entries.
  box.setDefaultButton(retry);
  box.exec();
  return box.clickedButton() == retry;
}

}  // namespace numerant
