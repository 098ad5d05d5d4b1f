// Writes the application icon for the desktop's icon theme: the 32 x 32 emblem as it is and
// larger renditions of the same pixels, each pixel repeated (nearest neighbour), so that the
// icon keeps its crisp look at every size instead of the blur of a smooth scale.
//
//   numerant_icons EMBLEM.xpm FOLDER SIZE...   writes FOLDER/numerant-SIZE.png for each SIZE
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s EMBLEM.xpm FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  const QImage emblem =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (emblem.isNull() || emblem.width() != emblem.height()) {
    std::fprintf(stderr, "%s: %s is not a square picture\n", argv[0], argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    if (size < emblem.width() || size % emblem.width() != 0) {
      std::fprintf(stderr, "%s: %s is not a whole multiple of %d\n", argv[0], argv[i],
                   emblem.width());
      return 1;
    }
    const int factor = size / emblem.width();
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) icon.setPixel(x, y, emblem.pixel(x / factor, y / factor));
    const QString path =
        QString::fromLocal8Bit(argv[2]) + QStringLiteral("/numerant-%1.png").arg(size);
    if (!icon.save(path, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
      return 1;
    }
  }
  return 0;
}
