// Draws the eight pictures of the toolbar window's buttons, 32 by 32 on a
// transparent ground: toolbar_1.png (Quickpick) to toolbar_8.png (Quit).
// As the toolbar pictures of the platform the game was made for, they are
// drawn pixel for pixel in its 16 colours: no smoothing, no blend.
//   draw_toolbar [FOLDER]   (default resources/pictures)
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

constexpr int kSize = 32;

// The colours of the platform's 16-colour palette that the pictures use.
const QColor kBlack(0, 0, 0), kGreen(0, 128, 0), kNavy(0, 0, 128), kSilver(192, 192, 192), kGrey(128, 128, 128),
    kRed(255, 0, 0), kLime(0, 255, 0), kYellow(255, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

// Shapes are outlined in black, one pixel wide.
void Outlined(QPainter& p, const QColor& fill) {
  p.setPen(QPen(kBlack, 1));
  p.setBrush(fill);
}

// A box whose black edge runs from r's top left to its bottom right, its
// corner pixels left out so that it reads as rounded.
void RoundedBox(QPainter& p, const QRect& r, const QColor& fill) {
  p.fillRect(r.adjusted(1, 1, -1, -1), fill);
  p.setPen(QPen(kBlack, 1));
  p.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
  p.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
  p.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
  p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
}

// A round mark four pixels across, its corners left out, from (x, y).
void Dot(QPainter& p, int x, int y, const QColor& colour) {
  p.fillRect(QRect(x + 1, y, 2, 4), colour);
  p.fillRect(QRect(x, y + 1, 4, 2), colour);
}

// Quickpick: a keno ticket with three numbers marked.
void Quickpick(QPainter& p) {
  RoundedBox(p, QRect(QPoint(4, 3), QPoint(27, 28)), kWhite);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const int x = 8 + col * 5, y = 8 + row * 5;
      const bool marked = (row == 0 && col == 2) || (row == 2 && col == 0) || (row == 3 && col == 3);
      if (marked) Dot(p, x - 1, y - 1, kGreen);
      else p.fillRect(QRect(x, y, 2, 2), kGrey);
    }
}

// Quickplay: a lightning bolt.
void Quickplay(QPainter& p) {
  Outlined(p, kYellow);
  p.drawPolygon(QPolygon({{19, 2}, {7, 18}, {15, 18}, {11, 30}, {25, 12}, {17, 12}, {21, 2}}));
}

// Input: a keypad of nine keys.
void Input(QPainter& p) {
  RoundedBox(p, QRect(QPoint(4, 2), QPoint(28, 29)), kGrey);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Outlined(p, row == 2 && col == 2 ? kGreen : kWhite);
      p.drawRect(QRect(QPoint(7 + col * 7, 5 + row * 8), QPoint(11 + col * 7, 10 + row * 8)));
    }
}

// Display: a screen that shows lines of numbers.
void Display(QPainter& p) {
  Outlined(p, kSilver);
  p.drawRect(QRect(QPoint(13, 23), QPoint(19, 26)));
  p.drawRect(QRect(QPoint(8, 26), QPoint(23, 29)));
  p.drawRect(QRect(QPoint(2, 3), QPoint(29, 23)));
  Outlined(p, kNavy);
  p.drawRect(QRect(QPoint(5, 6), QPoint(26, 20)));
  const int widths[] = {14, 9, 12};
  for (int i = 0; i < 3; ++i) p.fillRect(QRect(8, 9 + i * 4, widths[i], 2), kLime);
}

// Play: a green round button with a white triangle.
void Play(QPainter& p) {
  Outlined(p, kGreen);
  p.drawEllipse(QRect(QPoint(2, 2), QPoint(29, 29)));
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawPolygon(QPolygon({{12, 8}, {24, 16}, {12, 24}}));
}

// Matches: two balls that overlap, and a tick.
void Matches(QPainter& p) {
  Outlined(p, kYellow);
  p.drawEllipse(QRect(QPoint(2, 4), QPoint(19, 21)));
  Outlined(p, kBlue);
  p.drawEllipse(QRect(QPoint(11, 4), QPoint(28, 21)));
  p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygon({{8, 23}, {13, 28}, {25, 19}}));
}

// Status: the black status line with its white text, and a switch below it.
void Status(QPainter& p) {
  p.fillRect(QRect(QPoint(1, 5), QPoint(30, 16)), kBlack);
  int x = 4;
  for (int w : {6, 4, 8}) {
    p.fillRect(QRect(x, 10, w, 2), kWhite);
    x += w + 2;
  }
  RoundedBox(p, QRect(QPoint(8, 20), QPoint(23, 28)), kWhite);
  Outlined(p, kGreen);
  p.drawEllipse(QRect(QPoint(16, 21), QPoint(21, 26)));
}

// Quit: a red stop sign with a white bar.
void Quit(QPainter& p) {
  Outlined(p, kRed);
  p.drawPolygon(QPolygon({{10, 2}, {21, 2}, {29, 10}, {29, 21}, {21, 29}, {10, 29}, {2, 21}, {2, 10}}));
  p.fillRect(QRect(QPoint(7, 14), QPoint(24, 17)), kWhite);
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
    painter.setRenderHint(QPainter::Antialiasing, false);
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
