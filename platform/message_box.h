#pragma once
// The platform's boxes: a message box in the windows' font, as wide as its
// text needs (a line breaks where the text breaks it, and where it grows
// longer than five eighths of the screen's width), a text no taller than the
// icon centred on it; and the input box.
#include <QDialog>
#include <QMessageBox>

class QLabel;
class QLineEdit;
class QPushButton;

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

// The input box: the prompt at the top left, OK and Cancel at the right,
// the entry box across the bottom.
class InputBoxDialog : public QDialog {
 public:
  InputBoxDialog(const QString& title, const QString& prompt, const QString& text);
  QString text() const;
  QLabel* prompt() const { return prompt_; }
  QLineEdit* entry() const { return entry_; }
  QPushButton* ok() const { return ok_; }
  QPushButton* cancel() const { return cancel_; }

 private:
  QLabel* prompt_;
  QLineEdit* entry_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace platform
