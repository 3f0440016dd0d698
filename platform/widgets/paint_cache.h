#pragma once
// What a widget drew at its last paints, so that a paint which changes
// nothing of its look copies the pixels instead of drawing them again (text
// shaping and the 3-D edges are most of a control's paint).
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

namespace platform {

// The faces of a widget's last few looks. A look is everything the paint
// reads: the widget's size, font, palette, style, enabled, focus and active
// state, and what its kind adds (the text it shows and a few numbers such
// as a style option's state). A paint with a look that is kept copies its
// face. A look that is not kept takes the place used longest ago at once,
// dropping the face kept there, and is drawn directly; seen again while it
// keeps its place, it is drawn into a face there, and copied from then on.
// A face holds what the widget paints over its own back colour where it
// fills one, and is transparent elsewhere: the window's colour under a
// transparent label shows through as when drawn directly.
class PaintCache {
 public:
  // The part of the look the kind adds.
  struct Look {
    QString text;
    std::array<std::int64_t, 3> state{};
    bool operator==(const Look&) const = default;
  };

  // Paints w's face for `look`: the kept one, or draw(QPainter&) into it
  // first. A look that is not kept is noted in the place used longest ago
  // and drawn directly (a caption that changes at every paint gains nothing
  // from a copy, though it takes the places in turn), and so is every
  // look at a device pixel ratio other than 1. The painter on a face starts
  // as a painter on the widget does (pen, background and font).
  template <class Draw>
  void paint(QWidget& w, const Look& look, Draw&& draw) {
    if (w.size().isEmpty()) return;
    Face* face = w.devicePixelRatioF() == 1.0 ? faceFor(w, look) : nullptr;
    if (!face) {
      QPainter p(&w);
      draw(p);
      return;
    }
    if (!face->drawn) {
      QPainter p;
      begin(p, *face, w);
      draw(p);
      face->drawn = true;
    }
    QPainter(&w).drawPixmap(0, 0, face->pixmap);
  }

  // The number of faces a widget keeps at most: one for each look it takes
  // in turn (enabled and disabled, with and without the focus).
  static constexpr int kFaces = 4;

 private:
  struct Key {
    QSize size;
    QPalette palette;
    QFont font;
    const void* style = nullptr;
    unsigned widgetState = 0;
    Look look;
    bool operator==(const Key&) const = default;
  };
  struct Face {
    Key key;
    QPixmap pixmap;
    std::uint64_t used = 0;
    bool seen = false;   // the key holds a look painted before
    bool drawn = false;  // and the pixmap its face
  };
  // The place kept for the look, its face drawn or still to draw; nullptr
  // for a look not kept, which is noted in the place used longest ago.
  Face* faceFor(const QWidget& w, const Look& look);
  // Starts a painter on the face as a painter on the widget starts.
  static void begin(QPainter& p, Face& face, const QWidget& w);

  std::array<Face, kFaces> faces_;
  std::uint64_t clock_ = 0;
};

}  // namespace platform
