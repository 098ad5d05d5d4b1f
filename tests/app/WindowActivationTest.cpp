/*
 * Checks how a second start of the program asks the window already running to come forward,
 * through a local socket in the data folder. The window and those asking share one process here,
 * so the tests run the event loop themselves between a request and its effect. The rest covers
 * what must not raise the window or open a socket: other bytes, silent peers, dead sockets, and a
 * socket folder that others can enter or that is a link.
 */
#include "app/WindowActivation.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

namespace numerant {
namespace {

// Runs the event loop until the condition holds or a second has gone.
bool Eventually(const std::function<bool()>& condition) {
  QDeadlineTimer deadline(1000);
  while (!condition() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Asked once more after the loop, so a condition met by the last events still counts when the
  // time has just run out.
  return condition();
}
// Runs the event loop for a while, for what must not happen.
void Settle() {
  QDeadlineTimer deadline(300);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The order of the members matters: the path is built from the folder and the activation from the
// path. They are destroyed in reverse, so the activation goes while its folder still exists. The
// callback holds this, so the object must stay where it was made.
struct Listening {
  QTemporaryDir folder;
  QString path = WindowActivation::SocketPath(folder.path());
  int raised = 0;
  WindowActivation activation{path, [this] { ++raised; }};
};

TEST(WindowActivation, RequestReachesTheListeningWindowAndRaisesIt) {
  Listening window;
  ASSERT_TRUE(window.activation.Listen());
  EXPECT_EQ(QFileInfo(window.path).path(), QDir(window.folder.path()).filePath("numerant.sockets"));
  EXPECT_TRUE(WindowActivation::AskToRaise(window.path));
  EXPECT_TRUE(Eventually([&] { return window.raised == 1; }));
  // Each request raises once more.
  EXPECT_TRUE(WindowActivation::AskToRaise(window.path));
  EXPECT_TRUE(Eventually([&] { return window.raised == 2; }));
  // Gives a surplus raise time to show itself before the count is checked for good.
  Settle();
  EXPECT_EQ(window.raised, 2);
}

TEST(WindowActivation, OnlyTheUserCanReachTheSocket) {
  Listening window;
  ASSERT_TRUE(window.activation.Listen());
  struct stat folder {};
  // lstat does not follow links, so a link to a folder would fail the check for a directory.
  ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(window.path).path()).constData(), &folder), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  // The mask covers the rights of the group and of others. Mode 0700 gives 0, while 0755 would
  // give 055.
  EXPECT_EQ(folder.st_mode & 077, 0u);
  struct stat socket {};
  ASSERT_EQ(::lstat(QFile::encodeName(window.path).constData(), &socket), 0);
  EXPECT_TRUE(S_ISSOCK(socket.st_mode));
  EXPECT_EQ(socket.st_mode & 077, 0u);
}

TEST(WindowActivation, AnythingButTheRequestIsIgnored) {
  // The entry with a zero byte states its length of 7, since the text would otherwise end at that
  // byte.
  const QByteArray junk[] = {
      "",
      "\n",
      "rais\n",
      "raise",
      "RAISE\n",
      "raise \n",
      " raise\n",
      "raise\r\n",
      "quit\n",
      "raisex\n",
      QByteArray("rai\0se\n", 7),
      QByteArray(100000, 'a'),
  };
  Listening window;
  ASSERT_TRUE(window.activation.Listen());
  for (const QByteArray& bytes : junk) {
    SCOPED_TRACE(bytes.left(20).toStdString());
    QLocalSocket peer;
    peer.connectToServer(window.path);
    ASSERT_TRUE(peer.waitForConnected(1000));
    peer.write(bytes);
    peer.flush();
    // A line that is not the request ends the connection from the window's side.
    if (bytes.contains('\n') || bytes.size() > 6) {
      // The request with its newline is 6 bytes, so anything longer can no longer become one. The
      // empty entry and "raise" without its newline are still incomplete, and no disconnect is
      // expected for them here.
      EXPECT_TRUE(Eventually([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
    }
    // Closing after "raise" must not complete the request in place of the missing newline.
    peer.abort();
    Settle();
    EXPECT_EQ(window.raised, 0);
  }
  // The window still answers the request after all of it.
  EXPECT_TRUE(WindowActivation::AskToRaise(window.path));
  EXPECT_TRUE(Eventually([&] { return window.raised == 1; }));
}

TEST(WindowActivation, SilentPeerIsDropped) {
  Listening window;
  ASSERT_TRUE(window.activation.Listen());
  QLocalSocket peer;
  peer.connectToServer(window.path);
  ASSERT_TRUE(peer.waitForConnected(1000));
  // Longer than Eventually waits, because here the window has to give up on the peer of its own
  // accord.
  QDeadlineTimer deadline(4000);
  while (peer.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(peer.state(), QLocalSocket::UnconnectedState);
  EXPECT_EQ(window.raised, 0);
}

// What a killed copy leaves: a socket file with nobody listening on it.
void LeaveDeadSocket(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, which leaves room for the closing zero that the cleared structure already
  // holds.
  ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // Binding creates the socket file, and closing the descriptor does not remove it. As listen was
  // never called, a connection to it is refused.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

TEST(WindowActivation, StaleSocketOfAKilledCopyDoesNotStopListening) {
  Listening window;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(window.path).path()));
  // The mode that mkpath gives depends on the umask. Without 0700 the folder itself could be
  // refused, and the dead socket would not be what is tested.
  ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(window.path).path()).constData(), 0700), 0);
  LeaveDeadSocket(window.path);
  ASSERT_TRUE(QFileInfo::exists(window.path));
  EXPECT_FALSE(WindowActivation::AskToRaise(window.path));
  ASSERT_TRUE(window.activation.Listen());
  EXPECT_TRUE(WindowActivation::AskToRaise(window.path));
  EXPECT_TRUE(Eventually([&] { return window.raised == 1; }));
}

TEST(WindowActivation, NoWindowListeningIsAFailedRequest) {
  QTemporaryDir folder;
  const QString path = WindowActivation::SocketPath(folder.path());
  EXPECT_FALSE(WindowActivation::AskToRaise(path));
  // Asking must not leave a socket behind when no window is there.
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(WindowActivation, FolderOthersCanEnterIsNeverUsed) {
  Listening window;
  const QString socketFolder = QFileInfo(window.path).path();
  ASSERT_TRUE(QDir().mkpath(socketFolder));
  ASSERT_EQ(::chmod(QFile::encodeName(socketFolder).constData(), 0755), 0);
  EXPECT_FALSE(window.activation.Listen());
  EXPECT_FALSE(QFileInfo::exists(window.path));
  // The asking side has to refuse as well, not only the window that would listen.
  EXPECT_FALSE(WindowActivation::AskToRaise(window.path));
}

TEST(WindowActivation, LinkInThePlaceOfTheFolderIsNeverFollowed) {
  Listening window;
  QTemporaryDir elsewhere;
  // With 0700 the target would pass the check of its mode, so being reached through a link is the
  // one reason left to refuse it.
  ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
  ASSERT_TRUE(QFile::link(elsewhere.path(), QFileInfo(window.path).path()));
  EXPECT_FALSE(window.activation.Listen());
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

}  // namespace
}  // namespace numerant
