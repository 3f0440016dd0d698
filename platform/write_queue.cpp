// The queue of widget writes: a write marks what changed and queues the
// control; the queue is shown at every pass of the message loop.
#include <utility>
#include <vector>

#include "platform/native.h"

namespace platform {

namespace {

struct WriteQueue {
  std::vector<Control*> controls;
  std::vector<Form*> forms;
  bool flushing = false;
};

WriteQueue& Queue() {
  static WriteQueue q;
  return q;
}

}  // namespace

void QueueWidgetWrite(Control& control) { Queue().controls.push_back(&control); }
void QueueWidgetWrite(Form& form) { Queue().forms.push_back(&form); }

void ForgetWidgetWrites(const Control& control) {
  for (Control*& c : Queue().controls)
    if (c == &control) c = nullptr;
}

void ForgetWidgetWrites(const Form& form) {
  for (Form*& f : Queue().forms)
    if (f == &form) f = nullptr;
}

void FlushWidgetWrites() {
  WriteQueue& q = Queue();
  if (q.flushing) return;
  q.flushing = true;
  // Focus changes while writes are shown may run GotFocus handlers, which
  // may queue more: they are shown in the same flush.
  for (size_t i = 0; i < q.forms.size(); ++i)
    if (Form* f = std::exchange(q.forms[i], nullptr)) f->showPending();
  q.forms.clear();
  for (size_t i = 0; i < q.controls.size(); ++i)
    if (Control* c = std::exchange(q.controls[i], nullptr)) c->showQueued();
  q.controls.clear();
  q.flushing = false;
}

}  // namespace platform
