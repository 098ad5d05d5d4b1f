#include "app/WindowActivation.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/AnalysisWindow.h"
#include "ui/AppContext.h"

namespace numerant {

namespace {

// A peer that sends nothing is dropped after this long, so that it holds no socket for the run.
constexpr int kPeerMilliseconds = 2000;

// The socket's folder, made with only the user's rights; true when it is a folder of the user's
// that nobody else can enter. A link, another user's folder or a wider mode is never used.
bool PrivateFolder(const QString& folder, bool make) {
  const QByteArray path = QFile::encodeName(folder);
  if (make && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// The socket address of the path; none when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

}  // namespace

// In the data folder, not XDG_RUNTIME_DIR: the socket then belongs to the very lock it stands
// beside, also where the runtime folder is unset or shared by copies with other data folders.
QString WindowActivation::SocketPath(const QString& dataDirectory) {
  return QDir(QDir::cleanPath(dataDirectory)).filePath(QStringLiteral("numerant.sockets/window"));
}

WindowActivation::WindowActivation(QString socketPath, std::function<void()> raise, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), raise_(std::move(raise)) {}

WindowActivation::~WindowActivation() {
  if (listening_ < 0) return;
  ::close(listening_);
  ::unlink(QFile::encodeName(socketPath_).constData());
}

// The system's own socket calls and a notifier of the event loop, not QLocalServer: Qt Network
// would add a third of a megabyte to every start for one line a run.
bool WindowActivation::Listen() {
  if (listening_ >= 0) return true;
  if (!PrivateFolder(QFileInfo(socketPath_).path(), true)) return false;
  const QByteArray path = QFile::encodeName(socketPath_);
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return false;
  // The lock is held, so whatever stands at the path was left by a copy that was killed.
  ::unlink(path.constData());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The folder already keeps others out; the socket itself takes only the user's rights too.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 4) != 0) {
    ::close(fd);
    ::unlink(path.constData());
    return false;
  }
  listening_ = fd;
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
    for (;;) {
      const int peer = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (peer < 0) {
        // Out of descriptors, or any other failure than an empty queue: the socket would stay
        // readable and wake the loop for ever, so the window stops listening for this run.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
          notifier->setEnabled(false);
        return;
      }
      Take(peer);
    }
  });
  return true;
}

void WindowActivation::Take(int peer) {
  // Only a start of the same user is heard, whatever reaches the socket.
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
      credentials.uid != ::geteuid()) {
    ::close(peer);
    return;
  }
  auto* connection = new QObject(this);
  auto* notifier = new QSocketNotifier(peer, QSocketNotifier::Read, connection);
  const auto drop = [connection, notifier, peer] {
    if (!notifier->isEnabled()) return;
    notifier->setEnabled(false);
    ::close(peer);
    connection->deleteLater();
  };
  QTimer::singleShot(kPeerMilliseconds, connection, drop);
  // The request is read whole or not at all: never more than its own length is taken.
  auto received = std::make_shared<std::string>();
  connect(notifier, &QSocketNotifier::activated, connection, [this, peer, received, drop] {
    char buffer[kRequest.size()];
    const ssize_t got = ::recv(peer, buffer, kRequest.size() - received->size(), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got <= 0) {
      drop();
      return;
    }
    received->append(buffer, static_cast<std::size_t>(got));
    if (received->size() < kRequest.size() && received->find('\n') == std::string::npos) return;
    const bool request = *received == kRequest;
    drop();
    if (request && raise_) raise_();
  });
}

bool WindowActivation::AskToRaise(const QString& socketPath) {
  if (!PrivateFolder(QFileInfo(socketPath).path(), false)) return false;
  const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(socketPath));
  if (!address) return false;
  // Non-blocking: a window that does not take the connection never holds this start.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool sent = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) {
    const ssize_t wrote = ::send(fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
    sent = wrote == static_cast<ssize_t>(kRequest.size());
  }
  ::close(fd);
  return sent;
}

void BringToFront(const AppContext& app) {
  AnalysisWindow* main = app.MainWindow();
  if (main == nullptr) return;
  // A view stays above its owner, so an iconified main window comes back first.
  if (main->isMinimized()) main->showNormal();
  // A modal dialog stands above the window it asks for and keeps the keyboard.
  QWidget* top = QApplication::activeModalWidget();
  if (top == nullptr) top = app.FocusedWindow();
  // Only an iconified window is restored: a maximized one keeps its size.
  if (top->isMinimized()) top->showNormal();
  top->show();
  top->raise();
  top->activateWindow();
  // Once more when the window system's reply to the first has given Qt a fresh server time: X
  // ignores a focus request stamped before the last change of focus by another program.
  QTimer::singleShot(100, top, [top] { top->activateWindow(); });
}

}  // namespace numerant
