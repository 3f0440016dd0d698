#pragma once
// Watching the passes of the message loop from a test.
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

#include "platform/app.h"

namespace testing_support {

// Counts the passes while it lives; onPass sees each pass's number (1 for the
// first). It is an event that posts itself again, so it runs once on every
// pass, whichever handler a pass runs and however deep the waits are nested.
class PassCounter {
 public:
  explicit PassCounter(std::function<void(int)> onPass = nullptr) : onPass_(std::move(onPass)) { Post(); }
  int passes() const { return passes_; }

 private:
  void Post() {
    // Events posted to the receiver die with it.
    QMetaObject::invokeMethod(
        &receiver_,
        [this] {
          ++passes_;
          Post();
          if (onPass_) onPass_(passes_);
        },
        Qt::QueuedConnection);
  }

  QObject receiver_;
  std::function<void(int)> onPass_;
  int passes_ = 0;
};

// Runs a handler through the event dispatch at the next pass, as an event
// that arrives while a wait runs; never later than its own lifetime.
class AtNextPass {
 public:
  explicit AtNextPass(std::function<void()> handler) : handler_(std::move(handler)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      ran_ = true;
      platform::Dispatch(handler_);
    });
    timer_.start();
  }
  bool ran() const { return ran_; }

 private:
  QTimer timer_;
  std::function<void()> handler_;
  bool ran_ = false;
};

}  // namespace testing_support
