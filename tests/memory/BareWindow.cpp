// The yardsticks of the start-up measurement, made of stock Qt parts and none of the program's
// code, each shown and kept until it is closed:
//   bare_window             an empty main window of the program's size;
//   bare_window --furnished the same window furnished as the program's main window is: a menu
//                           bar of the same pop-ups and items, the eleven buttons with their
//                           captions and places, a picture of 640 x 440 pixels with a box
//                           where the flag stands, painted from an image of its own, and a
//                           status line of one text under it.
// The empty window shows what Qt costs at all; the furnished one what Qt costs for the program's
// window, so that what the program needs beyond it is its own.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <cstring>

namespace {

class Picture final : public QWidget {
 public:
  explicit Picture(QWidget* parent) : QWidget(parent), image_(640, 440, QImage::Format_RGB32) {
    setFixedSize(640, 440);
    image_.fill(QColor(192, 192, 192));
    QPainter painter(&image_);
    painter.fillRect(172, 40, 296, 176, QColor(0, 0, 127));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
  }

 private:
  QImage image_;
};

void Furnish(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  bar->setNativeMenuBar(false);
  bar->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About Numerant"));
  QMenu* game = bar->addMenu(QStringLiteral("Game"));
  for (const char* name : {"Texas 'Lotto 6/50'  (1992-2000)", "Texas 'Lotto 6/54'  (since 2000)"})
    game->addAction(QString::fromLatin1(name))->setCheckable(true);
  QMenu* draws = bar->addMenu(QStringLiteral("&Draws"));
  for (const char* item :
       {"&Update from the Texas Lottery...", "&Import from File...", "&Export to File..."})
    draws->addAction(QString::fromLatin1(item));
  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  for (const char* item : {"&My Tickets...", "&Check Numbers...", "&Is the Draw Fair?..."})
    tools->addAction(QString::fromLatin1(item));
  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  for (const char* item :
       {"Frequency Analyzer Help", "Regression Analyzer Help", "Conjunction Analyzer Help",
        "'OVERDUE' Chart Help", "Frequency Chart Help", "'Patterns' Help",
        "Skipping Habit Table Help", "Archives and Trend Graph Help",
        "Enter New or Change Old Data Help", "Random Generator Help"})
    help->addAction(QString::fromLatin1(item));
  help->addSeparator();
  for (const char* item :
       {"&My Tickets Help", "&Check Numbers Help", "&Is the Draw Fair? Help", "&Draws Help"})
    help->addAction(QString::fromLatin1(item));
  help->addSeparator();
  help->addAction(QStringLiteral("&Version and Licence..."));

  auto* picture = new Picture(&window);
  window.setCentralWidget(picture);
  struct Button {
    const char* caption;
    int x, y, width, height;
  };
  for (const Button& b :
       {Button{"Frequency Analyses", 10, 260, 229, 35},
        Button{"Regression Analyses", 30, 295, 229, 35},
        Button{"Conjunction Analyses", 50, 330, 229, 35},
        Button{"'OVERDUE' Chart", 70, 365, 229, 35}, Button{"Frequency Chart", 90, 400, 229, 35},
        Button{"Patterns", 399, 260, 229, 35}, Button{"Skipping Habit Table", 379, 295, 229, 35},
        Button{"Archives and Trend Analyses", 359, 330, 229, 35},
        Button{"Enter New or Change Old Data", 339, 365, 229, 35},
        Button{"Random Generator", 319, 400, 229, 35}, Button{"Exit Program", 259, 260, 120, 70}}) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), picture);
    button->setGeometry(b.x, b.y, b.width, b.height);
  }
  QStatusBar* status = window.statusBar();
  status->setSizeGripEnabled(false);
  auto* line = new QLabel(QStringLiteral("Texas 'Lotto 6/54': 1,720 draws to Saturday December 28, "
                                         "2019. Draws \u2192 Update brings the draws since then."),
                          status);
  QFont smaller = line->font();
  smaller.setPointSizeF(smaller.pointSizeF() * 0.9);
  line->setFont(smaller);
  status->addWidget(line, 1);
  window.setFixedSize(640, 440 + bar->heightForWidth(640) + status->sizeHint().height());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  if (argc > 1 && std::strcmp(argv[1], "--furnished") == 0)
    Furnish(window);
  else
    window.resize(640, 460);
  window.move(0, 0);
  window.show();
  return QApplication::exec();
}
