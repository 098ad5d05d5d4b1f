#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

namespace numerant {

class AppContext;

// A second start of the window asks the running one to come to the front. The running window
// listens on a local socket in a folder of the data folder that only the user can enter, beside
// the lock it holds, and on the one fixed request line calls its raise callback; anything else a
// peer sends is read no further and dropped.
class WindowActivation final : public QObject {
  Q_OBJECT

 public:
  // The one request, a line.
  static constexpr std::string_view kRequest = "raise\n";

  // The socket of the window whose lock lies in dataDirectory.
  static QString SocketPath(const QString& dataDirectory);

  WindowActivation(QString socketPath, std::function<void()> raise, QObject* parent = nullptr);
  ~WindowActivation() override;
  WindowActivation(const WindowActivation&) = delete;
  WindowActivation& operator=(const WindowActivation&) = delete;

  // Removes what a killed copy left at the path and listens; false when it cannot, and the
  // window then runs without it. Only the holder of the lock calls it.
  bool Listen();

  // Sends the request to the window listening at socketPath; false when none took it. Needs no
  // application object and prints nothing.
  static bool AskToRaise(const QString& socketPath);

 private:
  void Take(int peer);

  QString socketPath_;
  std::function<void()> raise_;
  int listening_ = -1;  // the listening socket, once Listen has made it
};

// Restores the running window and brings its top window to the front and the keyboard to it:
// a modal dialog if one is up, else the open view, else the main window.
void BringToFront(const AppContext& app);

}  // namespace numerant
