#pragma once
// SIGTERM (the task manager's close) reaches the window thread without the
// message loop polling anything for it: the signal is blocked in every
// thread, and a thread of its own waits for it and posts it to the window
// thread. Only the platform layer includes this.

namespace platform {

// Blocks SIGTERM in the calling thread and in every thread started after it:
// called before any other thread starts, so that no thread takes the signal
// but the watcher.
void BlockTerminationSignal();
// Starts the thread that waits for SIGTERM (the native application exists).
// onSignal runs on the window thread, once for every signal or run of
// signals that arrived since it last ran.
void StartTerminationWatch(void (*onSignal)());
// Wakes the thread and joins it; at exit this happens by itself.
void StopTerminationWatch();
// Signals that have not yet reached the window thread are dropped.
void ForgetTerminationSignals();
// Sends SIGTERM to the process, as from outside, and returns once the
// watcher has taken it (nothing when no watcher runs).
void SendTerminationSignal();

}  // namespace platform
