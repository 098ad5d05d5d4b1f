#include "support/WindowFixture.h"

#include <QAction>
#include <QTest>

#include "shell/MenuBar.h"
#include "shell/ViewTable.h"

namespace numerant {

WindowFixture::WindowFixture() : app_(DrawStore(), [] { return kClockReading; }) {
  main_ = std::make_unique<MainWindow>(app_);
  main_->show();
  Settle();
}

WindowFixture::~WindowFixture() {
  main_.reset();
  Settle();
}

void WindowFixture::Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void WindowFixture::Press(AnalysisWindow& window, int id) {
  QPushButton* button = window.Button(id);
  ASSERT_NE(button, nullptr) << "no button " << id;
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
}

void WindowFixture::Choose(AnalysisWindow& window, int id) {
  QAction* item = window.Menu().Item(id);
  ASSERT_NE(item, nullptr) << "no menu item " << id;
  item->trigger();
  Settle();
}

AnalysisWindow& WindowFixture::OpenView(View view) {
  Press(Main(), ViewRowOf(view).openedBy);
  return Top();
}

}  // namespace numerant
