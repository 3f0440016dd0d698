// Draws the main window's icon, our own: a keno ticket with a board of
// small squares, three of them picked in red and one drawn ball over it.
//   draw_keno_icon [FOLDER]   (resources/pictures by default)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage Icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);

  // The ticket: a cream card with a green band at the top.
  QPainterPath card;
  card.addRoundedRect(QRectF(2.5, 3.5, 24, 26), 3, 3);
  p.fillPath(card, QColor(250, 244, 220));
  p.save();
  p.setClipPath(card);
  p.fillRect(QRectF(2, 3, 25, 6), QColor(0, 128, 0));
  p.restore();
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawPath(card);

  // The board: four rows of four squares, three picked.
  const QPoint picked[] = {{1, 0}, {3, 1}, {0, 3}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const QRectF square(5 + col * 5.2, 11 + row * 4.4, 3.6, 3.2);
      bool on = false;
      for (const QPoint& q : picked) on = on || (q.x() == col && q.y() == row);
      p.fillRect(square, on ? QColor(192, 0, 0) : QColor(150, 150, 150));
    }
  }

  // A drawn ball at the lower right, with a light spot.
  const QRectF ball(17, 17, 13, 13);
  QRadialGradient shade(ball.center() - QPointF(2.5, 2.5), 8);
  shade.setColorAt(0, QColor(255, 230, 120));
  shade.setColorAt(1, QColor(220, 150, 0));
  p.setPen(QPen(QColor(120, 80, 0), 1));
  p.setBrush(shade);
  p.drawEllipse(ball);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(20.5, 20.5, 6, 6));
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(23.5, 21.8), QPointF(23.5, 25.2));  // the figure 1 on the ball
  p.drawLine(QPointF(22.6, 22.6), QPointF(23.5, 21.8));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures"));
  const bool ok = Icon(32).save(folder.filePath("keno_icon.png"));
  if (!ok) std::fprintf(stderr, "draw_keno_icon: cannot write into %s\n", qPrintable(folder.absolutePath()));
  return ok ? 0 : 1;
}
