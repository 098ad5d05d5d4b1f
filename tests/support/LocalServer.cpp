#include "support/LocalServer.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

#include <sys/socket.h>

namespace numerant {

LocalServer::LocalServer(Handler handler)
    : handler_(std::move(handler)), server_(std::make_unique<QTcpServer>()) {
  Listen();
}

LocalServer::LocalServer(Handler handler, const QSslCertificate& certificate, const QSslKey& key)
    : handler_(std::move(handler)), tls_(true) {
  // Kept as a QSslServer until configured, since server_ has the base type without
  // setSslConfiguration.
  auto server = std::make_unique<QSslServer>();
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(certificate);
  configuration.setPrivateKey(key);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  server->setSslConfiguration(configuration);
  server_ = std::move(server);
  Listen();
}

LocalServer::~LocalServer() = default;

void LocalServer::Listen() {
  // A TLS server adds a connection once its handshake is through.
  connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalServer::Accept);
  // Port 0 lets the system pick a free port, which Port() then tells.
  server_->listen(QHostAddress(QHostAddress::LocalHost), 0);
}

bool LocalServer::Listening() const {
  return server_->isListening();
}
quint16 LocalServer::Port() const {
  return server_->serverPort();
}

QUrl LocalServer::Url(const QString& path) const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                  .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                  .arg(Port())
                  .arg(path));
}

void LocalServer::Accept() {
  // One signal may stand for several waiting connections.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    ++connections_;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QIODevice::bytesWritten, this, [this](qint64 n) { bytesWritten_ += n; });
    // Shared by the readyRead calls of one connection, as a head may arrive in pieces.
    auto head = std::make_shared<QByteArray>();
    connect(socket, &QIODevice::readyRead, this, [this, socket, head] {
      if (head->endsWith("\r\n\r\n")) {
        socket->readAll();  // one request a connection: what follows is not read
        return;
      }
      head->append(socket->readAll());
      const qsizetype end = head->indexOf("\r\n\r\n");
      if (end < 0) return;
      // Keeps the blank line, by which the check above knows a finished head: an end of 14 keeps
      // 18 bytes, and any body bytes after them are dropped.
      head->truncate(end + 4);
      requests_.append(*head);
      handler_(*socket, *head);
    });
  }
}

QByteArray RequestPath(const QByteArray& requestHead) {
  const QList<QByteArray> words = requestHead.left(requestHead.indexOf("\r\n")).split(' ');
  return words.size() >= 2 ? words[1] : QByteArray();
}

void AnswerHead(QTcpSocket& socket, int status, const QByteArray& phrase,
                const QByteArray& headers) {
  // Each header must bring its own line end; the last one here makes the blank line.
  socket.write("HTTP/1.1 " + QByteArray::number(status) + " " + phrase + "\r\n" + headers + "\r\n");
}

void Answer(QTcpSocket& socket, int status, const QByteArray& phrase, const QByteArray& body,
            const QByteArray& extraHeaders) {
  AnswerHead(socket, status, phrase,
             "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" +
                 extraHeaders);
  socket.write(body);
  socket.disconnectFromHost();  // after the bytes written are sent
}

void Stream(QTcpSocket& socket, qint64 total, bool chunked) {
  static constexpr qint64 kBlock = 64 * 1024;
  auto left = std::make_shared<qint64>(total);
  auto more = [&socket, left, chunked] {
    // Only a few blocks wait in the socket's buffer, so the writing follows the reader.
    while (*left > 0 && socket.bytesToWrite() < 4 * kBlock &&
           socket.state() == QAbstractSocket::ConnectedState) {
      const qint64 n = std::min(kBlock, *left);
      QByteArray block(n, 'x');
      if (n == *left) block.back() = '\n';
      socket.write(chunked ? QByteArray::number(n, 16) + "\r\n" + block + "\r\n" : block);
      *left -= n;
    }
    if (*left == 0) {
      *left = -1;
      if (chunked) socket.write("0\r\n\r\n");
      socket.disconnectFromHost();
    }
  };
  QObject::connect(&socket, &QIODevice::bytesWritten, &socket, more);
  more();
}

namespace {

bool AllSent(QTcpSocket& socket) {
  auto* tls = qobject_cast<QSslSocket*>(&socket);
  return socket.bytesToWrite() == 0 && (!tls || tls->encryptedBytesToWrite() == 0);
}

// Runs `then` once the socket's written bytes have all gone to the system.
void WhenSent(QTcpSocket& socket, const std::function<void(QTcpSocket&)>& then) {
  auto done = std::make_shared<bool>(false);
  auto check = [&socket, then, done] {
    if (*done || !AllSent(socket)) return;
    *done = true;
    // Later, from the event loop: the TLS socket goes on with its own work after the signal.
    QTimer::singleShot(0, &socket, [&socket, then] { then(socket); });
  };
  QObject::connect(&socket, &QIODevice::bytesWritten, &socket, check);
  if (auto* tls = qobject_cast<QSslSocket*>(&socket))
    QObject::connect(tls, &QSslSocket::encryptedBytesWritten, &socket, check);
  QMetaObject::invokeMethod(&socket, check, Qt::QueuedConnection);
}

}  // namespace

void ResetWhenSent(QTcpSocket& socket) {
  WhenSent(socket, [](QTcpSocket& s) {
    // A close with a zero linger time sends a reset.
    const linger now{1, 0};
    ::setsockopt(static_cast<int>(s.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    s.abort();
  });
}

void CloseWithoutNoticeWhenSent(QTcpSocket& socket) {
  WhenSent(socket, [](QTcpSocket& s) {
    // A moment later, so that the data is read before the close: Qt 6.4 drops TLS data that
    // comes with a bare close, and resends the request as if no answer had come.
    QTimer::singleShot(200, &s,
                       [&s] { ::shutdown(static_cast<int>(s.socketDescriptor()), SHUT_RDWR); });
  });
}

}  // namespace numerant
