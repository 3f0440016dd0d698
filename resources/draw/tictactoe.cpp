// Draws the tic tac toe window's background and icon:
//   draw_tictactoe [resources/pictures]
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>

namespace {

void Cross(QPainter& p, QRectF r, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

void Nought(QPainter& p, QRectF r, const QColor& colour, double width) {
  p.setPen(QPen(colour, width));
  // Icon still has its tile brush set when it calls this, and an ellipse is filled with the
  // current brush, so clearing it keeps the ring hollow.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(r);
}

// The window's client area is 9390 x 5775 twips: 626 x 385 pixels. Only
// the band above the board and the statistics shows between the frames.
QImage Background() {
  QImage image(626, 385, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 385);
  sky.setColorAt(0, QColor(0, 64, 112));
  sky.setColorAt(1, QColor(0, 24, 48));
  p.fillRect(image.rect(), sky);
  // A faint grid of marks all over, then the name in the free band.
  for (int y = 0; y < 385; y += 48)
    for (int x = 0; x < 626; x += 48) {
      // An inset of 12 centres the 24-pixel mark in its 48-pixel cell. The marks of the last
      // column (x 624) and last row (y 384) fall outside the image.
      const QRectF cell(x + 12, y + 12, 24, 24);
      // x and y are multiples of 48, so the quotient is column plus row and the marks alternate: x
      // 48, y 0 gives 1, a cross; x 48, y 48 gives 2, a nought.
      if (((x + y) / 48) % 2) Cross(p, cell, QColor(255, 255, 255, 28), 3);
      else Nought(p, cell, QColor(255, 255, 255, 28), 3);
    }
  QFont font("Serif", 22, QFont::Bold, true);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 140));
  p.drawText(QRectF(12, 14, 230, 56), Qt::AlignLeft | Qt::AlignVCenter, "Tic Tac Toe");
  p.setPen(QColor(255, 220, 96));
  p.drawText(QRectF(10, 12, 230, 56), Qt::AlignLeft | Qt::AlignVCenter, "Tic Tac Toe");
  return image;
}

QImage Icon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, and the corners outside the rounded tile are not painted
  // later, so they owe their transparency to this fill.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 48, 96));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
  p.setPen(QPen(QColor(230, 230, 230), 2));
  for (int k : {11, 21}) {
    p.drawLine(k, 3, k, 29);
    p.drawLine(3, k, 29, k);
  }
  Cross(p, QRectF(3.5, 3.5, 5, 5), QColor(255, 220, 96), 2);
  Nought(p, QRectF(13.5, 13.5, 5, 5), QColor(120, 200, 255), 2);
  Cross(p, QRectF(23.5, 23.5, 5, 5), QColor(255, 220, 96), 2);
  Nought(p, QRectF(23.5, 3.5, 5, 5), QColor(120, 200, 255), 2);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // QPainter needs a QGuiApplication to draw text, so this must exist before Background runs.
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("resources/pictures");
  // The && stops at the first failure: if the background cannot be saved, the icon is neither
  // drawn nor written.
  const bool ok = Background().save(folder + "/tictactoe.png") && Icon().save(folder + "/tictactoe-icon.png");
  if (!ok) std::fprintf(stderr, "draw_tictactoe: cannot write into %s\n", folder.toLocal8Bit().constData());
  return ok ? 0 : 1;
}
