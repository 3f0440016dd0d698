#pragma once
// A message box in the windows' font, as wide as its text needs: a line
// breaks only where the text breaks it, or where the screen ends.
#include <QMessageBox>

namespace platform {

class TextSizedMessageBox : public QMessageBox {
 public:
  TextSizedMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons);

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void fitToText();
};

}  // namespace platform
