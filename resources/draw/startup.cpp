// Draws the pictures of the start-up screens and the help windows, each at
// the size of the control or window that shows it:
//   draw_startup resources/pictures
#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtGlobal>
#include <cstdio>
#include <functional>

namespace {

// Save builds its paths from this, so main sets it before the first picture.
QString g_folder;

// Paints one picture through the callback and writes it as a PNG. The callback's rectangle starts
// at 0,0 and is measured in pixels. A failed write is reported and returned as false, leaving the
// caller free to go on.
bool Save(const char* name, int width, int height, const std::function<void(QPainter&, QRectF)>& draw) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  draw(p, QRectF(0, 0, width, height));
  // Painting has to be finished before the image is saved, while the painter would otherwise stay
  // active until the function returns.
  p.end();
  const bool ok = image.save(QDir(g_folder).filePath(QString(name) + ".png"));
  if (!ok) std::fprintf(stderr, "draw_startup: cannot write %s\n", name);
  return ok;
}

QFont Font(const char* family, double pixels, bool bold = false, bool italic = false) {
  QFont f(family);
  // The cast drops the fraction: 11.5 becomes 11, and a ball of radius 13 asks for 7.8 and gets 7.
  // Sizes below 1 would become 0, which Qt does not accept.
  f.setPixelSize(static_cast<int>(pixels));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// Leaves its font and pen set on the painter, so shapes drawn afterwards must choose their own
// pen. The brush is not touched.
void Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color,
          int flags = Qt::AlignCenter) {
  p.setFont(font);
  p.setPen(color);
  p.drawText(r, flags, text);
}

// A numbered keno ball.
void Ball(QPainter& p, QPointF centre, double radius, const QColor& color, int number) {
  // The light's centre sits up and to the left of the ball's. For radius 13 the shading reaches
  // 16.9 from there, but the far rim is about 19 away; past its end the gradient simply continues
  // in the dark colour.
  QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
  shade.setColorAt(0, color.lighter(170));
  shade.setColorAt(1, color.darker(130));
  p.setPen(QPen(color.darker(180), 1));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, radius * 0.55, radius * 0.55);
  // The square around the ball has the same centre, so the default centring puts the number on the
  // white disc, which must be painted first.
  Text(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), QString::number(number),
       Font("DejaVu Sans", radius * 0.6, true), Qt::black);
}

// The keno logo: a board of 80 numbers under the word, with three balls.
// The second picture is the same logo raised, with depth and light.
void Logo(QPainter& p, QRectF r, bool raised) {
  // Positions below count from 0,0 and take just the width from r, so a caller that wants the logo
  // elsewhere moves the painter, as About does.
  const QColor navy(20, 40, 120), gold(235, 180, 30);
  if (raised) {
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, QColor(40, 70, 170));
    sky.setColorAt(1, QColor(10, 20, 70));
    p.fillRect(r, sky);
  } else {
    p.fillRect(r, QColor(30, 60, 150));
  }
  // The board: 8 rows of 10.
  const QRectF board(12, 86, r.width() - 24, 96);
  // The shadow goes down before the board, which then covers all but a strip 4 wide along the
  // right and bottom.
  if (raised) p.fillRect(board.translated(4, 4), QColor(0, 0, 0, 110));
  p.fillRect(board, QColor(250, 246, 230));
  p.setPen(QPen(navy, 1));
  // Relies on the painter having no brush yet, as at the start of a picture; a brush set earlier
  // would fill over the card colour.
  p.drawRect(board);
  const double cw = board.width() / 10, ch = board.height() / 8;
  const int marked[] = {3, 17, 22, 38, 41, 56, 64, 79};
  for (int n = 1; n <= 80; ++n) {
    // Counting from n - 1 keeps 10, 20 and so on at the end of their row. With r 165 wide a cell
    // is 14.1 by 12, so 38 falls in column 7, row 3 (from 0), with its corner at 110.7, 122.
    const QRectF cell(board.left() + ((n - 1) % 10) * cw, board.top() + ((n - 1) / 10) * ch, cw, ch);
    bool hit = false;
    for (int m : marked) hit = hit || m == n;
    if (hit) {
      p.setBrush(QColor(200, 30, 40));
      p.setPen(Qt::NoPen);
      p.drawEllipse(cell.center(), cw * 0.42, ch * 0.42);
    }
    Text(p, cell, QString::number(n), Font("DejaVu Sans", 6.5), hit ? Qt::white : navy);
  }
  // The word, extruded when raised.
  const QRectF word(0, 6, r.width(), 46);
  const QFont big = Font("DejaVu Serif", 40, true);
  // Five dark copies, shifted 1 to 5 down and right, form the sides of the letters. They come
  // before the gold word so that its face stays on top.
  if (raised)
    for (int d = 5; d >= 1; --d) Text(p, word.translated(d, d), "KENO", big, QColor(120, 80, 0));
  Text(p, word, "KENO", big, gold);
  // The balls span 53 to 79 in height, between the word's box, which ends at 52, and the board,
  // which starts at 86.
  Ball(p, QPointF(35, 66), 13, QColor(200, 30, 40), 7);
  Ball(p, QPointF(r.width() / 2, 66), 13, QColor(40, 150, 60), 21);
  Ball(p, QPointF(r.width() - 35, 66), 13, QColor(230, 140, 20), 80);
  if (raised) {
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1));
    p.drawLine(r.topLeft() + QPointF(1, 1), r.bottomLeft() + QPointF(1, -1));
  }
}

void Welcome(QPainter& p, QRectF r) {
  QLinearGradient band(r.topLeft(), r.topRight());
  band.setColorAt(0, QColor(10, 30, 110));
  band.setColorAt(1, QColor(0, 130, 140));
  p.fillRect(r, band);
  // At width 441 the balls run leftwards in a zigzag: 8 at 419,20, then 37 at 393,60, then 66 at
  // 367,20. The hue moves on by 80 degrees a step.
  for (int i = 0; i < 3; ++i)
    Ball(p, QPointF(r.width() - 22 - i * 26, 20 + (i % 2) * 40), 11, QColor::fromHsv(i * 80, 200, 220), 8 + i * 29);
  Text(p, QRectF(12, 6, 360, 44), "Welcome to Ostrel's Keno", Font("DejaVu Serif", 23, true, true),
       QColor(255, 220, 90), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(16, 46, 320, 28), "for Windows 95  -  pick your numbers, watch the draw",
       Font("DejaVu Sans", 11.5), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

void Disclaimer(QPainter& p, QRectF r) {
  p.fillRect(r, QColor(255, 252, 225));
  Text(p, QRectF(8, 3, r.width() - 16, 16), "Terms of use", Font("DejaVu Sans", 11, true), QColor(120, 0, 0),
       Qt::AlignLeft | Qt::AlignVCenter);
  // The box begins where the heading's ends, at 19, and leaves 2 free at the bottom: 66 high in a
  // picture of 87. Longer wording has to fit that height.
  Text(p, QRectF(8, 19, r.width() - 16, r.height() - 21),
       "This program is for entertainment and practice only. No money is wagered, won or paid: the prizes "
       "it shows are only reported. Keno is a game of chance, and no draw tells anything about the next. "
       "Choose Agree to accept these terms and play, or Disagree to leave.",
       Font("DejaVu Sans", 10), Qt::black, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void TicTacToeLogo(QPainter& p, QRectF r) {
  p.fillRect(r, QColor(235, 245, 235));
  const QRectF board(8, 6, 51, 51);
  p.setPen(QPen(QColor(30, 90, 40), 3));
  // Starting at 1 and stopping before 3 draws the two inner lines each way, at x 25 and 42, and no
  // outer frame.
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(board.left() + i * 17, board.top()), QPointF(board.left() + i * 17, board.bottom()));
    p.drawLine(QPointF(board.left(), board.top() + i * 17), QPointF(board.right(), board.top() + i * 17));
  }
  // Nine characters, row by row, with a space for an empty square; the loop reads exactly nine.
  // The X marks at 0, 4 and 8 make the winning diagonal.
  const char* marks = "XO OX  OX";
  for (int i = 0; i < 9; ++i) {
    if (marks[i] == ' ') continue;
    const QRectF cell(board.left() + (i % 3) * 17, board.top() + (i / 3) * 17, 17, 17);
    Text(p, cell, QString(QChar(marks[i])), Font("DejaVu Sans", 13, true),
         marks[i] == 'X' ? QColor(190, 30, 30) : QColor(30, 60, 170));
  }
  Text(p, QRectF(68, 4, r.width() - 72, 34), "Ostrel's Tic Tac Toe", Font("DejaVu Serif", 17, true),
       QColor(30, 90, 40), Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(70, 36, r.width() - 72, 22), "also for Windows 95", Font("DejaVu Sans", 11, false, true),
       QColor(60, 60, 60), Qt::AlignLeft | Qt::AlignVCenter);
}

void MakerLogo(QPainter& p, QRectF r) {
  p.fillRect(r, QColor(245, 245, 250));
  // An emblem of our own: a ring with a wedge cut out and a dot.
  const QPointF c(58, r.height() / 2);
  // Flat ends keep the cut at its full angle; Qt's default square ends would reach 7 further into
  // it on both sides.
  p.setPen(QPen(QColor(90, 20, 110), 14, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at 50 and
  // sweeping 300 ends at 350, which leaves a gap of 60 degrees.
  p.drawArc(QRectF(c.x() - 34, c.y() - 34, 68, 68), 50 * 16, 300 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 150, 20));
  // The offset is about 34 long, the ring's own radius, and points about 40 degrees up, so the dot
  // sits within the gap.
  p.drawEllipse(c + QPointF(26, -22), 9, 9);
  Text(p, QRectF(104, 20, r.width() - 108, 46), "Orvik", Font("DejaVu Serif", 38, true), QColor(90, 20, 110),
       Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(106, 66, r.width() - 108, 30), "S O F T W O R K S", Font("DejaVu Sans", 14, true),
       QColor(240, 150, 20), Qt::AlignLeft | Qt::AlignVCenter);
}

// One flag picks both styles: italic text is drawn in normal weight, upright text in bold.
void DedicationLine(QPainter& p, QRectF r, const QString& text, double pixels, bool italic) {
  QLinearGradient paper(r.topLeft(), r.bottomLeft());
  paper.setColorAt(0, QColor(250, 244, 228));
  paper.setColorAt(1, QColor(236, 226, 200));
  p.fillRect(r, paper);
  Text(p, r, text, Font("DejaVu Serif", pixels, !italic, italic), QColor(70, 40, 20));
}

void Rating(QPainter& p, QRectF r) {
  p.fillRect(r, QColor(240, 240, 232));
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(6, 6, -6, -6));
  Text(p, QRectF(12, 12, r.width() - 24, 30), "Voluntary Game Rating", Font("DejaVu Serif", 22, true),
       QColor(30, 30, 30));
  Text(p, QRectF(12, 40, r.width() - 24, 18), "self-rated by the author of this game",
       Font("DejaVu Sans", 11, false, true), QColor(80, 80, 80));
  // A round seal of our own with the verdict.
  const QPointF c(100, 140);
  p.setPen(QPen(QColor(20, 100, 60), 4));
  p.setBrush(QColor(220, 240, 225));
  // The seal covers 38 to 162 across and 78 to 202 down, clear of the contents list at 180 and the
  // closing note at 212.
  p.drawEllipse(c, 62, 62);
  p.setPen(QPen(QColor(20, 100, 60), 1, Qt::DashLine));
  p.drawEllipse(c, 52, 52);
  Text(p, QRectF(c.x() - 50, c.y() - 40, 100, 40), "FOR ALL", Font("DejaVu Sans", 17, true), QColor(20, 100, 60));
  Text(p, QRectF(c.x() - 50, c.y(), 100, 34), "PLAYERS", Font("DejaVu Sans", 17, true), QColor(20, 100, 60));
  // This list breaks at its newlines alone, since no word wrap is asked for; a longer entry would
  // not be folded.
  Text(p, QRectF(180, 82, r.width() - 196, 120),
       "Contents:\n- numbers from 1 to 80\n- pure chance\n- mild suspense during the draw\n- no real money, ever",
       Font("DejaVu Sans", 12), QColor(30, 30, 30), Qt::AlignLeft | Qt::AlignTop);
  Text(p, QRectF(18, 212, 250, 80),
       "This game follows its own voluntary rating. It rates itself; no rating body has rated it.",
       Font("DejaVu Sans", 10.5), QColor(60, 60, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

void About(QPainter& p, QRectF r) {
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, QColor(225, 232, 250));
  face.setColorAt(1, QColor(190, 200, 235));
  p.fillRect(r, face);
  p.save();
  // Moving before scaling keeps the offset at a full 20 pixels. The logo then ends near 168 across
  // and 197 down, short of the text at 195 and 214. The restore afterwards returns that text to
  // normal scale.
  p.translate(20, 20);
  p.scale(0.9, 0.9);
  Logo(p, QRectF(0, 0, 165, 197), true);
  p.restore();
  const QColor ink(20, 30, 80);
  Text(p, QRectF(195, 18, 320, 36), "Brisavel", Font("DejaVu Serif", 30, true), ink, Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(197, 54, 320, 22), "Keno for Windows 95", Font("DejaVu Serif", 16, false, true), ink,
       Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(197, 80, 320, 20), "Version 6.0b  -  Standard Edition", Font("DejaVu Sans", 12.5, true), ink,
       Qt::AlignLeft | Qt::AlignVCenter);
  Text(p, QRectF(197, 112, 320, 60),
       "Written by Ostrel Quarrendy\nPublished by Orvik Softworks\n\u00A9 1996-1997. All rights reserved.",
       Font("DejaVu Sans", 11.5), ink, Qt::AlignLeft | Qt::AlignTop);
  Text(p, QRectF(20, 214, 330, 90),
       "A keno practice game: no stake, prizes are only reported. "
       "Play from the main window's buttons, its Actions menu or the toolbar.",
       Font("DejaVu Sans", 11), ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

}  // namespace

// Exits with 2 when no folder is given, 1 when at least one picture could not be written and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: draw_startup FOLDER\n");
    return 2;
  }
  // Must precede the application object, which picks its platform plugin while being constructed.
  // The offscreen one needs no display; a value already set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QGuiApplication app(argc, argv);
  g_folder = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  // The &= evaluates its right side even after a failure, so the remaining pictures are still
  // tried. The drawing functions hold many fixed positions that suit these sizes, so a new size
  // means checking them too.
  ok &= Save("welcome", 441, 81, Welcome);
  ok &= Save("disclaimer", 441, 87, Disclaimer);
  // The lambda supplies the extra argument, as Save passes on just a painter and a rectangle.
  ok &= Save("keno_logo", 165, 197, [](QPainter& p, QRectF r) { Logo(p, r, false); });
  ok &= Save("keno_logo_3d", 165, 197, [](QPainter& p, QRectF r) { Logo(p, r, true); });
  ok &= Save("tictactoe_logo", 281, 63, TicTacToeLogo);
  ok &= Save("maker_logo", 281, 121, MakerLogo);
  ok &= Save("dedication_title", 433, 28, [](QPainter& p, QRectF r) {
    DedicationLine(p, r, "This game is dedicated to", 16, true);
  });
  ok &= Save("dedication_name", 433, 49, [](QPainter& p, QRectF r) { DedicationLine(p, r, "Mira Quarrendy", 30, false); });
  ok &= Save("dedication_date", 433, 33, [](QPainter& p, QRectF r) { DedicationLine(p, r, "1921 - 1995", 18, false); });
  ok &= Save("dedication_phrase", 433, 33, [](QPainter& p, QRectF r) {
    DedicationLine(p, r, "who taught us that every game is worth playing well", 15, true);
  });
  ok &= Save("rating", 419, 317, Rating);
  ok &= Save("about", 528, 324, About);
  return ok ? 0 : 1;
}
