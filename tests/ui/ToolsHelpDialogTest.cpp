#include "ui/ToolsHelpDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "history/DrawStore.h"
#include "history/TicketBook.h"
#include "pictures/CommandIds.h"
#include "resources/ToolsHelp.h"
#include "support/BothGames.h"
#include "support/WindowFixture.h"
#include "ui/AppContext.h"
#include "ui/CheckNumbersWindow.h"
#include "ui/FairnessWindow.h"
#include "ui/MenuBar.h"
#include "ui/TicketBookWindow.h"
#include "ui/TicketDialog.h"
#include "ui/WindowFit.h"

namespace numerant {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownText(const QDialog& dialog) {
  QString shown;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) shown += label->text() + u'\n';
  if (const auto* text = dialog.findChild<QTextBrowser*>(QStringLiteral("helpText")))
    shown += text->toPlainText();
  return shown;
}

QString AccessibleName(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The dialog that run() opened modally, as found while it runs, then closed.
struct Opened {
  QString name;
  int helpId = 0;
  QWidget* parent = nullptr;
  QString text;
};
Opened DialogOpenedBy(const std::function<void()>& run) {
  Opened opened;
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = {dialog->objectName(), dialog->property("helpId").toInt(), dialog->parentWidget(),
                ShownText(*dialog)};
      dialog->accept();
    }
  });
  closer.start(0);
  run();
  return opened;
}

// Each help: its title, every paragraph of its text, OK the default, and the whole text shown
// without scrolling and without room to spare on a screen of 1280 x 720 or more.
TEST(ToolsHelpDialog, EachHelpShowsItsTitleAndWholeTextAboveOk) {
  for (const ToolsHelpText& help : ToolsHelpTexts()) {
    SCOPED_TRACE(help.title);
    const std::unique_ptr<QDialog> dialog = BuildToolsHelpDialog(help.id, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), ToQString(help.title));
    EXPECT_EQ(dialog->property("helpId").toInt(), help.id);
    auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    for (const QString& paragraph : ToQString(help.text).split(QStringLiteral("\n\n")))
      EXPECT_TRUE(text->toPlainText().contains(paragraph)) << paragraph.toStdString();
    const auto buttons = dialog->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(buttons.front()->isDefault());
    EXPECT_EQ(AccessibleName(buttons.front()), QStringLiteral("OK"));

    dialog->show();
    QApplication::processEvents();
    const QRect area = AvailableArea(*dialog);
    EXPECT_LE(dialog->width(), std::min(1280, area.width()));
    EXPECT_LE(dialog->height(), std::min(720, area.height()));
    if (dialog->height() < area.height() - kFrameAllowance.top() - kFrameAllowance.bottom()) {
      // Room enough: the whole text, and no more than a line or two to spare.
      EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
      EXPECT_LE(text->viewport()->height(),
                text->document()->size().height() + 3 * text->fontMetrics().lineSpacing());
    } else {
      // A small screen: what does not fit scrolls.
      EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    }
    // Enter closes it, as OK.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
  }
  EXPECT_EQ(BuildToolsHelpDialog(cmd::kMyTickets, nullptr), nullptr);
  EXPECT_EQ(BuildToolsHelpDialog(cmd::kFrequencyAnalyzerHelp, nullptr), nullptr);
}

TEST(ToolsHelpDialog, VersionDialogNamesTheVersionTheLicenceAndTheLibraries) {
  const std::unique_ptr<QDialog> dialog = BuildVersionDialog(QStringLiteral("9.8.7"), nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Version and Licence"));
  const auto* version = dialog->findChild<QLabel*>(QStringLiteral("programVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), QStringLiteral("Version 9.8.7"));
  const QString shown = ShownText(*dialog);
  for (const char* told :
       {"Numerant", "Copyright 2026 The Numerant developers", "MIT", "Permission is hereby granted",
        "THE SOFTWARE IS PROVIDED \"AS IS\"", "Qt", "GNU Lesser General Public License version 3",
        "https://download.qt.io/", "Boost.Math", "Boost Software License 1.0"})
    EXPECT_TRUE(shown.contains(QString::fromUtf8(told))) << told;
  dialog->show();
  QApplication::processEvents();
  EXPECT_LE(dialog->height(), std::min(720, AvailableArea(*dialog).height()));
}

// The licence shown is, word for word, the one the package's copyright file gives.
TEST(ToolsHelpDialog, TheLicenceIsTheCopyrightFilesWordForWord) {
  QFile file(QStringLiteral(NUMERANT_COPYRIGHT_FILE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  EXPECT_TRUE(lines.contains(QStringLiteral("Copyright: 2026 The Numerant developers")));
  EXPECT_EQ(ProgramLicence().copyright, "Copyright 2026 The Numerant developers");
  // The last "License: MIT" stanza holds the text, a line a row, " ." between paragraphs.
  const qsizetype start = lines.lastIndexOf(QStringLiteral("License: MIT"));
  ASSERT_GT(start, 0);
  QStringList words;
  for (qsizetype i = start + 1; i < lines.size(); ++i)
    if (lines[i].trimmed() != QStringLiteral("."))
      words << lines[i].split(u' ', Qt::SkipEmptyParts);
  ASSERT_GT(words.size(), 100);
  const QStringList shown =
      ToQString(ProgramLicence().licence)
          .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  EXPECT_EQ(shown, words);
}

// The Help button and F1 of each tools window and of the ticket dialog open that window's help,
// over it, through the run's help.
class ToolsWindowsHelp : public testing::Test {
 protected:
  struct Shown {
    QWidget* parent;
    int helpId;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  ToolsWindowsHelp() {
    app_.SetHelpShower([this](QWidget* parent, int id) { shown_.push_back({parent, id}); });
  }

  // Presses F1 in the window, then its Help button; both must show the help of that id.
  void ExpectHelpOf(QWidget& window, int id) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    auto* help = window.findChild<QPushButton*>(QStringLiteral("helpButton"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("&Help"));
    EXPECT_EQ(AccessibleName(help), QStringLiteral("Help"));
    help->click();
    EXPECT_EQ(shown_, (std::vector<Shown>{{&window, id}, {&window, id}}));
    shown_.clear();
  }

  AppContext app_{DrawStore(Game654()), [] { return TimeOfDay{}; }};
  TicketBook book_{Game654(), {}, [](std::span<const Ticket>, std::string*) { return true; }};
  std::vector<Shown> shown_;
};

TEST_F(ToolsWindowsHelp, MyTickets) {
  TicketBookWindow window(app_, book_);
  ExpectHelpOf(window, cmd::kMyTicketsHelp);
}

TEST_F(ToolsWindowsHelp, CheckNumbers) {
  CheckNumbersWindow window(app_, Game654());
  ExpectHelpOf(window, cmd::kCheckNumbersHelp);
}

TEST_F(ToolsWindowsHelp, IsTheDrawFair) {
  FairnessWindow window(app_, Game654());
  ExpectHelpOf(window, cmd::kDrawFairnessHelp);
}

TEST_F(ToolsWindowsHelp, TicketDialog) {
  TicketDialog dialog(Game654(), QDate(2020, 1, 1), nullptr);
  dialog.showHelp = [this](QWidget* parent, int id) { shown_.push_back({parent, id}); };
  ExpectHelpOf(dialog, cmd::kTicketHelp);
  // The help is no default button: Enter still asks for OK.
  EXPECT_FALSE(dialog.HelpButton()->isDefault());
  EXPECT_FALSE(dialog.HelpButton()->autoDefault());
}

// The book's window hands its own help to the ticket dialog it opens.
TEST_F(ToolsWindowsHelp, TheBooksTicketDialogShowsTheRunsHelp) {
  TicketBookWindow window(app_, book_);
  window.show();
  QTimer presser;
  QWidget* opened = nullptr;  // gone once the dialog is closed: compared, never used
  // Looks until the dialog runs, so that a timer that fires before it shows presses nothing.
  QObject::connect(&presser, &QTimer::timeout, [&opened, &presser] {
    auto* dialog = qobject_cast<TicketDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    presser.stop();
    opened = dialog;
    dialog->HelpButton()->click();
    dialog->reject();
  });
  presser.start(10);
  window.AddTicket();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(shown_, (std::vector<Shown>{{opened, cmd::kTicketHelp}}));
  EXPECT_TRUE(book_.Tickets().empty());
}

// The mnemonic character of a text, lower case, or 0.
QChar MnemonicOf(const QString& text) {
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != u'&') continue;
    if (text[at + 1] == u'&') {
      ++at;
      continue;
    }
    return text[at + 1].toLower();
  }
  return QChar();
}

// Every push button of the new windows has a mnemonic, and no two mnemonics of a window (its
// buttons', boxes', labels' and pages') are alike; a reader hears each name without its '&'.
// The number grid's toggles are numbers, reached by typing the numbers instead.
TEST_F(ToolsWindowsHelp, EveryButtonHasAMnemonicAndNoTwoAreAlike) {
  TicketBookWindow book(app_, book_);
  CheckNumbersWindow check(app_, Game654());
  FairnessWindow fairness(app_, Game654());
  TicketDialog ticket(Game654(), QDate(2020, 1, 1), nullptr);
  const std::unique_ptr<QDialog> help = BuildToolsHelpDialog(cmd::kDrawsHelp, nullptr);
  const std::unique_ptr<QDialog> version = BuildVersionDialog(QStringLiteral("1.0"), nullptr);
  for (QWidget* window : std::initializer_list<QWidget*>{&book, &check, &fairness, &ticket,
                                                         help.get(), version.get()}) {
    SCOPED_TRACE(window->objectName().toStdString());
    std::map<QChar, QString> taken;
    const auto take = [&](const QString& text) {
      const QChar mnemonic = MnemonicOf(text);
      if (mnemonic.isNull()) return;
      const auto [at, fresh] = taken.emplace(mnemonic, text);
      EXPECT_TRUE(fresh) << text.toStdString() << " and " << at->second.toStdString();
    };
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      EXPECT_FALSE(MnemonicOf(button->text()).isNull()) << button->text().toStdString();
      EXPECT_FALSE(AccessibleName(button).contains(u'&')) << button->text().toStdString();
      take(button->text());
    }
    for (QAbstractButton* box : window->findChildren<QCheckBox*>()) take(box->text());
    for (QAbstractButton* radio : window->findChildren<QRadioButton*>()) take(radio->text());
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->textFormat() != Qt::RichText) take(label->text());
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
      for (int page = 0; page < tabs->count(); ++page) take(tabs->tabText(page));
  }
}

// The main window's Help items of the tools and the draws open their help over it, and the
// version its own dialog with the version of the build; none while a view is open.
using ToolsHelpItems = WindowFixture;

TEST_F(ToolsHelpItems, TheMainWindowsOwnHelpItemsOpenTheirDialogs) {
  for (int id :
       {cmd::kMyTicketsHelp, cmd::kCheckNumbersHelp, cmd::kDrawFairnessHelp, cmd::kDrawsHelp}) {
    QAction* item = Main().Menu().Item(id);
    ASSERT_NE(item, nullptr) << id;
    const Opened opened = DialogOpenedBy([item] { item->trigger(); });
    EXPECT_EQ(opened.name, QStringLiteral("ToolsHelpDialog")) << id;
    EXPECT_EQ(opened.helpId, id);
    EXPECT_EQ(opened.parent, &Main());
  }
  QAction* versionItem = Main().Menu().Item(cmd::kVersionAndLicence);
  ASSERT_NE(versionItem, nullptr);
  const Opened version = DialogOpenedBy([versionItem] { versionItem->trigger(); });
  EXPECT_EQ(version.name, QStringLiteral("VersionDialog"));
  EXPECT_TRUE(version.text.contains(QStringLiteral("Version " NUMERANT_EXPECTED_VERSION)))
      << version.text.toStdString();
  EXPECT_EQ(version.parent, &Main());

  OpenView(View::OverdueChart);
  for (int id : {cmd::kMyTicketsHelp, cmd::kDrawsHelp, cmd::kVersionAndLicence}) {
    EXPECT_FALSE(Main().Menu().Item(id)->isEnabled()) << id;
    EXPECT_TRUE(DialogOpenedBy([&] { Main().Command(id); }).name.isEmpty()) << id;
  }
}

}  // namespace
}  // namespace numerant
