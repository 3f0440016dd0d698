// Runs the tests with a real (offscreen) application and the game's windows
// registered.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/app.h"
#include "tests/support/keno_test.h"
#include "window/forms.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  platform::Application app(argc, argv);
  window::RegisterForms();
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::CheckMissingNamesAndUntrappedErrors();
  return RUN_ALL_TESTS();
}
