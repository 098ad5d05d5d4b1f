#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace numerant {

// A minimal HTTP/1.1 server on 127.0.0.1 (any free port) for the tests of the update, served by
// the event loop of the thread that made it: each connection's request head is read and handed
// to the handler, which answers on the socket as the case needs (or never does).
class LocalServer : public QObject {
 public:
  using Handler = std::function<void(QTcpSocket& socket, const QByteArray& requestHead)>;

  explicit LocalServer(Handler handler);
  // The same over TLS with the given certificate and key.
  LocalServer(Handler handler, const QSslCertificate& certificate, const QSslKey& key);
  ~LocalServer() override;

  bool Listening() const;
  quint16 Port() const;
  // http://127.0.0.1:PORT/path, or https:// for a TLS server.
  QUrl Url(const QString& path) const;
  int Connections() const { return connections_; }
  // The request heads received, in order.
  const QList<QByteArray>& Requests() const { return requests_; }
  // The bytes the handlers' answers handed to the sockets so far.
  qint64 BytesWritten() const { return bytesWritten_; }

 private:
  void Accept();
  void Listen();

  Handler handler_;
  std::unique_ptr<QTcpServer> server_;
  bool tls_ = false;
  int connections_ = 0;
  QList<QByteArray> requests_;
  qint64 bytesWritten_ = 0;
};

// The path of a request head's first line ("GET /a.csv HTTP/1.1" gives "/a.csv").
QByteArray RequestPath(const QByteArray& requestHead);
// Writes a whole answer with its Content-Length and closes the connection once it is sent.
void Answer(QTcpSocket& socket, int status, const QByteArray& phrase, const QByteArray& body,
            const QByteArray& extraHeaders = {});
// Writes the head alone; the caller writes the body, or nothing.
void AnswerHead(QTcpSocket& socket, int status, const QByteArray& phrase,
                const QByteArray& headers);
// Writes `total` bytes, a block at a time as the earlier ones leave, then closes; the
// writing stops when the other side goes. With chunked set, as HTTP chunks. The last byte is a
// line end, as the published file's is.
void Stream(QTcpSocket& socket, qint64 total, bool chunked);
// Once everything written has left (over TLS: encrypted too), ends the connection with a TCP
// reset instead of a close.
void ResetWhenSent(QTcpSocket& socket);
// Once everything written has left, and a moment more, ends the connection with a bare TCP
// close: over TLS, without the close notice that tells the peer the data ended there.
void CloseWithoutNoticeWhenSent(QTcpSocket& socket);

}  // namespace numerant
