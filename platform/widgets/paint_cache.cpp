// The faces a widget keeps between paints.
#include "platform/widgets/paint_cache.h"

#include <algorithm>

namespace platform {

PaintCache::Face* PaintCache::faceFor(const QWidget& w, const Look& look) {
  const QWidget* window = w.window();
  Key key{w.size(),
          w.palette(),
          w.font(),
          w.style(),
          (w.isEnabled() ? 1u : 0u) | (w.hasFocus() ? 2u : 0u) | (w.isActiveWindow() ? 4u : 0u) |
              (window->testAttribute(Qt::WA_KeyboardFocusChange) ? 8u : 0u) | (w.autoFillBackground() ? 16u : 0u),
          look};
  ++clock_;
  for (Face& face : faces_) {
    if (face.seen && face.key == key) {
      face.used = clock_;
      return &face;
    }
  }
  Face& oldest = *std::min_element(faces_.begin(), faces_.end(),
                                   [](const Face& a, const Face& b) { return a.used < b.used; });
  oldest.key = std::move(key);
  oldest.used = clock_;
  oldest.seen = true;
  oldest.drawn = false;
  return nullptr;
}

// A widget that fills its background has it under the face too: whatever
// the widget draws over it with some transparency blends with it exactly as
// when drawn on the screen.
void PaintCache::begin(QPainter& p, Face& face, const QWidget& w) {
  if (face.pixmap.size() != w.size()) face.pixmap = QPixmap(w.size());
  const QPalette& pal = w.palette();
  const QBrush& back = pal.brush(w.backgroundRole());
  const bool filled = w.autoFillBackground();
  const bool opaque = filled && back.style() == Qt::SolidPattern && back.color().alpha() == 255;
  face.pixmap.fill(opaque ? back.color() : QColor(Qt::transparent));
  p.begin(&face.pixmap);
  if (filled && !opaque) p.fillRect(face.pixmap.rect(), back);
  p.setPen(QPen(pal.brush(w.foregroundRole()), 1));
  p.setBackground(back);
  p.setFont(w.font());
}

}  // namespace platform
