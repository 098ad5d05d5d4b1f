// The yardstick of the start-up measurement: a bare Qt window of the main window's size, with
// nothing in it, shown and kept until it is closed.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(640, 460);
  window.move(0, 0);
  window.show();
  return QApplication::exec();
}
