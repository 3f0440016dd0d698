// What the picture tools share: the game's windows drawn offscreen, every
// wait over at once and every box answered with OK.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <chrono>
#include <cstdio>

#include "app/program.h"
#include "engine/errors.h"
#include "platform/app.h"
#include "platform/testing.h"

namespace grab {

// Before the application is made: draw offscreen unless a display is named.
inline void DrawOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

// After it is made: the game's windows, no waiting, no box that waits.
inline void StartQuietly() {
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
}

inline bool SaveWindow(platform::Form& form, const QString& path) {
  const bool ok = platform::WindowOf(form)->grab().save(path);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return ok;
}

}  // namespace grab
