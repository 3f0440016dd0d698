#include "platform/termination_signal.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  return set;
}

struct Watch {
  std::thread thread;
  void (*onSignal)() = nullptr;
  std::atomic<bool> stopping{false};
  std::atomic<int> pending{0};       // signals not yet seen by the window thread
  std::atomic<unsigned> taken{0};    // signals the thread took, ever

  void stop() {
    if (!thread.joinable()) return;
    stopping = true;
    // SIGTERM is blocked in the watcher too, so this one only ends its wait.
    pthread_kill(thread.native_handle(), SIGTERM);
    thread.join();
  }
  // At exit the thread is joined even when nobody stopped it.
  ~Watch() { stop(); }
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

// Signals that arrive while the window thread is busy add up to one run.
void DeliverPending() {
  Watch& w = TheWatch();
  if (w.pending.exchange(0) > 0 && w.onSignal) w.onSignal();
}

void WaitForSignals() {
  Watch& w = TheWatch();
  const sigset_t set = TerminationSet();
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (w.stopping) return;
    w.pending.fetch_add(1);
    QMetaObject::invokeMethod(QCoreApplication::instance(), DeliverPending, Qt::QueuedConnection);
    w.taken.fetch_add(1);
  }
}

}  // namespace

void BlockTerminationSignal() {
  const sigset_t set = TerminationSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void StartTerminationWatch(void (*onSignal)()) {
  Watch& w = TheWatch();
  if (w.thread.joinable()) return;
  w.onSignal = onSignal;
  w.stopping = false;
  w.thread = std::thread(WaitForSignals);
}

void StopTerminationWatch() { TheWatch().stop(); }

void ForgetTerminationSignals() { TheWatch().pending = 0; }

void SendTerminationSignal() {
  Watch& w = TheWatch();
  if (!w.thread.joinable()) return;
  const unsigned before = w.taken;
  kill(getpid(), SIGTERM);
  // The watcher takes it at once; the bound only keeps a test from hanging.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (w.taken == before && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

}  // namespace platform
