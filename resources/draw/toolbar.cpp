// Draws the eight pictures of the toolbar window's buttons, 32 by 32 on a
// transparent ground: toolbar_1.png (Quickpick) to toolbar_8.png (Quit).
//   draw_toolbar [FOLDER]   (default resources/pictures)
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 32;
const QColor kInk(40, 40, 40);

void Outline(QPainter& p, double width = 1.5) { p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// Quickpick: a keno ticket with three numbers marked.
void Quickpick(QPainter& p) {
  Outline(p);
  p.setBrush(QColor(255, 250, 225));
  p.drawRoundedRect(QRectF(4.5, 3.5, 23, 25), 2, 2);
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const bool marked = (row == 0 && col == 2) || (row == 2 && col == 0) || (row == 3 && col == 3);
      p.setBrush(marked ? QColor(0, 128, 0) : QColor(190, 180, 150));
      p.drawEllipse(QPointF(9 + col * 4.7, 8.5 + row * 5.2), marked ? 2.2 : 1.3, marked ? 2.2 : 1.3);
    }
}

// Quickplay: a lightning bolt.
void Quickplay(QPainter& p) {
  const QPolygonF bolt({{19, 2}, {7, 18}, {15, 18}, {11, 30}, {25, 12}, {17, 12}, {21, 2}});
  Outline(p);
  p.setBrush(QColor(255, 210, 0));
  p.drawPolygon(bolt);
}

// Input: a keypad of nine keys.
void Input(QPainter& p) {
  Outline(p);
  p.setBrush(QColor(120, 120, 130));
  p.drawRoundedRect(QRectF(4.5, 2.5, 23, 27), 3, 3);
  p.setPen(QPen(kInk, 1));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      p.setBrush(row == 2 && col == 2 ? QColor(0, 150, 0) : QColor(235, 235, 235));
      p.drawRect(QRectF(7.5 + col * 6.3, 6.5 + row * 7.5, 4.6, 5.2));
    }
}

// Display: a screen that shows lines of numbers.
void Display(QPainter& p) {
  Outline(p);
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(2.5, 3.5, 27, 20));
  p.setBrush(QColor(10, 30, 110));
  p.drawRect(QRectF(5.5, 6.5, 21, 14));
  p.setBrush(QColor(200, 200, 205));
  p.drawRect(QRectF(12.5, 23.5, 7, 3));
  p.drawRect(QRectF(8.5, 26.5, 15, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 255, 120));
  const double widths[] = {14, 9, 12};
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(8, 8.5 + i * 4, widths[i], 2));
}

// Play: a green round button with a white triangle.
void Play(QPainter& p) {
  Outline(p);
  p.setBrush(QColor(20, 150, 40));
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{12, 8.5}, {24, 16}, {12, 23.5}}));
}

// Matches: two balls that overlap, and a tick.
void Matches(QPainter& p) {
  Outline(p);
  p.setBrush(QColor(250, 200, 40));
  p.drawEllipse(QPointF(11, 13), 8.5, 8.5);
  p.setBrush(QColor(70, 130, 230));
  p.drawEllipse(QPointF(20, 13), 8.5, 8.5);
  p.setPen(QPen(QColor(0, 120, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath tick;
  tick.moveTo(8, 23);
  tick.lineTo(13, 28);
  tick.lineTo(25, 19);
  p.drawPath(tick);
}

// Status: the black status line with its white text, and a switch below it.
void Status(QPainter& p) {
  Outline(p);
  p.setBrush(Qt::black);
  p.drawRect(QRectF(1.5, 5.5, 29, 11));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const double widths[] = {6, 4, 8};
  double x = 4;
  for (double w : widths) {
    p.drawRect(QRectF(x, 10, w, 2));
    x += w + 2;
  }
  Outline(p);
  p.setBrush(QColor(210, 210, 210));
  p.drawRoundedRect(QRectF(8.5, 20.5, 15, 8), 4, 4);
  p.setBrush(QColor(20, 150, 40));
  p.drawEllipse(QPointF(19.5, 24.5), 3.2, 3.2);
}

// Quit: a red stop sign with a white bar.
void Quit(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
    octagon << QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a));
  }
  Outline(p);
  p.setBrush(QColor(200, 20, 20));
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 13.5, 18, 5));
}

}  // namespace

int main(int argc, char** argv) {
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures");
  const std::function<void(QPainter&)> pictures[] = {Quickpick, Quickplay, Input, Display,
                                                     Play,      Matches,   Status, Quit};
  int number = 0;
  for (const auto& draw : pictures) {
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    const QString file = QStringLiteral("%1/toolbar_%2.png").arg(folder).arg(++number);
    if (!image.save(file)) {
      std::fprintf(stderr, "draw_toolbar: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
