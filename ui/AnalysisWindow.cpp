#include "ui/AnalysisWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "pictures/CommandIds.h"
#include "ui/BuiltInImages.h"
#include "ui/DrawingArea.h"
#include "ui/MenuBar.h"
#include "ui/PictureActions.h"
#include "ui/ViewKeys.h"

namespace numerant {

namespace {

// The main window has a system menu and a minimize box; a view has only its caption.
Qt::WindowFlags WindowFlagsFor(bool mainWindow) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (mainWindow)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace

AnalysisWindow::AnalysisWindow(AppContext& app, AnalysisWindow* owner, const QString& title,
                               ViewPicture picture)
    : QMainWindow(owner, WindowFlagsFor(owner == nullptr)),
      app_(app),
      owner_(owner),
      picture_(picture) {
  setWindowTitle(title);
  // One icon for the run: Qt caches pixmaps per icon and keeps the keys of those it evicts.
  setWindowIcon(owner != nullptr ? owner->windowIcon() : ApplicationIcon());
  setAttribute(Qt::WA_DeleteOnClose, false);
  area_ = new DrawingArea(
      app.Font(), [this](Canvas& canvas) { Paint(canvas); },
      [this](int x, int y) { LeftButtonDown(x, y); }, this);
  setCentralWidget(area_);
  area_->SetKeys([this](const QKeyEvent& event) { return Key(event); });
  area_->SetKeyboardCursor([this] { return KeyboardCursor(); });
  AddPictureActions(
      *area_, *area_, Qt::WindowShortcut, [this] { return windowTitle(); }, app_);
  move(0, 0);
  app_.WindowOpened(this);
}

AnalysisWindow::~AnalysisWindow() {
  app_.WindowClosed(this);
}

void AnalysisWindow::Command(int id) {
  if (OwnCommand(id)) return;
  app_.RunSharedCommand(*this, id);
}

void AnalysisWindow::SendCommand(int id) {
  if (AnalysisWindow* main = app_.MainWindow()) main->Command(id);
}

bool AnalysisWindow::OwnCommand(int) {
  return false;
}
void AnalysisWindow::LeftButtonDown(int, int) {}
bool AnalysisWindow::OwnKey(const QKeyEvent&) {
  return false;
}
QRect AnalysisWindow::KeyboardCursor() const {
  return {};
}

std::optional<int> AnalysisWindow::TestedNumberAfterKey(const QKeyEvent& event) const {
  if (!IsPlainKey(event)) return std::nullopt;
  const int highest = Store().PlayedGame().highest;
  const int number = State().TestedNumber;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Minus:
      return NumberBelow(number, highest);
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return NumberAbove(number, highest);
    case Qt::Key_Home:
      return 1;
    case Qt::Key_End:
      return highest;
    default:
      return std::nullopt;
  }
}

bool AnalysisWindow::Key(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // A push button of this window that has the focus but is not a dialog's default button lets
  // Return go by; it is pressed here, as in a dialog.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button != nullptr && button->window() == this && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  if (OwnKey(event)) return true;
  if (IsPlainKey(event)) {
    for (const CommandKey& row : CommandKeys()) {
      if (row.key != key) continue;
      if (const QPushButton* button = Button(row.command);
          button != nullptr && button->isVisible() && button->isEnabled()) {
        Command(row.command);
        return true;
      }
      if (IsMenuItemEnabled(row.command)) {
        Command(row.command);
        return true;
      }
    }
  }
  if ((key == Qt::Key_Escape && modifiers == Qt::NoModifier) ||
      (key == Qt::Key_W && modifiers == Qt::ControlModifier)) {
    if (IsMainWindow()) return false;
    Command(CloseCommand());
    return true;
  }
  if (key == Qt::Key_Q && modifiers == Qt::ControlModifier) {
    // As "Exit Program", with the views still open: they close with the main window.
    if (AnalysisWindow* main = app_.MainWindow()) main->EndProgram();
    return true;
  }
  if (key == Qt::Key_F1 && modifiers == Qt::NoModifier) {
    ShowOwnHelp();
    return true;
  }
  return false;
}

void AnalysisWindow::ShowOwnHelp() {
  if (!menu_) return;
  QMenu* help = menu_->HelpMenu();
  if (help == nullptr || help->actions().isEmpty()) return;
  if (IsMainWindow()) {
    // Every help of the main window: its pop-up opens, the first item ready for the arrows.
    QMenuBar* bar = menu_->Bar();
    help->popup(bar->mapToGlobal(bar->actionGeometry(help->menuAction()).bottomLeft()));
    help->setActiveAction(help->actions().front());
    return;
  }
  // A view's pop-up holds its one help item.
  QAction* own = help->actions().front();
  if (own->isEnabled()) own->trigger();
}
void AnalysisWindow::PrepareInput() {}
void AnalysisWindow::NavigateCalendar(int) {}
void AnalysisWindow::ReturnFromFollowOnView() {}

ViewInput AnalysisWindow::Input() const {
  return {.store = Store(), .state = State()};
}

void AnalysisWindow::Paint(Canvas& canvas) {
  PrepareInput();
  picture_(canvas, Input());
}

void AnalysisWindow::SetPictureTable(ViewTableOf table) {
  table_ = table;
  area_->SetTable([this] {
    if (table_ == nullptr) return PictureTable{};
    PrepareInput();
    return table_(Input());
  });
}

void AnalysisWindow::InvalidateViewArea() {
  area_->Invalidate(QRect(QPoint(3, 3), QPoint(636, 393)));
}
void AnalysisWindow::InvalidateAll() {
  area_->InvalidateAll();
}
void AnalysisWindow::DrawNow(const std::function<void(Canvas&)>& draw) {
  area_->DrawNow(draw);
}

void AnalysisWindow::EnableMenuItem(int id, bool enabled) {
  if (menu_) menu_->EnableMenuItem(id, enabled);
}

void AnalysisWindow::CheckMenuItem(int id, bool checked) {
  if (menu_) menu_->CheckMenuItem(id, checked);
}

bool AnalysisWindow::IsMenuItemEnabled(int id) const {
  return menu_ && menu_->IsEnabled(id);
}

QPushButton* AnalysisWindow::Button(int id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

void AnalysisWindow::AddButtons(std::initializer_list<ButtonSpec> buttons) {
  AddButtons(std::span<const ButtonSpec>(buttons.begin(), buttons.size()));
}

void AnalysisWindow::AddButtons(std::span<const ButtonSpec> buttons) {
  for (const ButtonSpec& wanted : buttons) {
    auto* button = new QPushButton(
        QString::fromLatin1(wanted.caption.data(), static_cast<qsizetype>(wanted.caption.size())),
        area_);
    button->setGeometry(wanted.x, wanted.y, wanted.width, wanted.height);
    button->setAutoDefault(false);
    button->setDefault(false);
    const int id = wanted.id;
    connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
    buttons_[id] = button;
  }
}

void AnalysisWindow::LoadMenu(std::string_view resourceName) {
  menu_ = std::make_unique<MenuBar>(
      *this, resourceName, [this](int id) { Command(id); }, Store().PlayedGame());
  // The bar is the only background the drawing area leaves; on the window the palette would give
  // every view's buttons new keys in Qt's pixmap cache, which keeps the keys of evicted pixmaps.
  QPalette background = menuBar()->palette();
  background.setColor(QPalette::Window, QColor(192, 192, 192));
  menuBar()->setPalette(background);
  // The window is the drawing area under a bar as wide as it; the size is set, not asked of the
  // layout, which keeps a bar height measured while the window was narrower and the pop-up at
  // the right end wrapped to a second row.
  setFixedSize(DrawingArea::kWidth,
               DrawingArea::kHeight + menuBar()->heightForWidth(DrawingArea::kWidth));
}

void AnalysisWindow::ShowAsActiveView() {
  show();
  raise();
  // Also without a window manager, which would otherwise leave the keyboard where it was.
  activateWindow();
  area_->setFocus(Qt::ActiveWindowFocusReason);
}

void AnalysisWindow::CloseView() {
  closing_ = true;
  app_.WindowClosed(this);
  hide();
  deleteLater();
  if (owner_ != nullptr) {
    owner_->InvalidateAll();
    owner_->ShowAsActiveView();
  }
}

int AnalysisWindow::CloseCommand() const {
  if (IsMainWindow()) return cmd::kExitProgram;
  return owner_->IsMainWindow() ? cmd::kExitView : cmd::kExitSubView;
}

void AnalysisWindow::EndProgram() {
  closing_ = true;
  close();
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // Closing through the window manager acts as the window's own Exit button, which may refuse.
  Command(CloseCommand());
  if (closing_)
    event->accept();
  else
    event->ignore();
}

}  // namespace numerant
