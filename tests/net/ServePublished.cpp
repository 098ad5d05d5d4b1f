// Serves one file over plain HTTP on 127.0.0.1 until it is killed, for the end-to-end run of the
// update: serve_published FILE PORT_FILE answers GET /lottotexas.csv with the file (read anew at
// each request) and every other path with 404, and writes the port it listens on to PORT_FILE.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTcpSocket>
#include <cstdio>

#include "support/LocalServer.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: serve_published FILE PORT_FILE\n");
    return 2;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  numerant::LocalServer server([&path](QTcpSocket& socket, const QByteArray& head) {
    std::fprintf(stderr, "serve_published: %s\n", head.left(head.indexOf("\r\n")).constData());
    QFile file(path);
    if (numerant::RequestPath(head) != "/lottotexas.csv" || !file.open(QIODevice::ReadOnly)) {
      numerant::Answer(socket, 404, "Not Found", "not here\n");
      return;
    }
    numerant::Answer(socket, 200, "OK", file.readAll(), "Content-Type: text/csv\r\n");
  });
  if (!server.Listening()) {
    std::fprintf(stderr, "serve_published: cannot listen on 127.0.0.1\n");
    return 1;
  }
  // Written whole, so that the script never reads half a port.
  QSaveFile portFile(QString::fromLocal8Bit(argv[2]));
  if (!portFile.open(QIODevice::WriteOnly) ||
      portFile.write(QByteArray::number(server.Port()) + "\n") < 0 || !portFile.commit()) {
    std::fprintf(stderr, "serve_published: cannot write the port file\n");
    return 1;
  }
  return app.exec();
}
