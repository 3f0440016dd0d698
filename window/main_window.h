/*
 * Joins the form that the platform drives to the view interface keno::MainWindowView, so one set
 * of button handlers serves the window's own controls and callers that hold just the view. The
 * constructor creates the controls and wires them, Form_Load runs the start-up sequence, and a
 * close passes through Form_QueryUnload to Form_Unload, which ends the program.
 */
#pragma once
// The main window "Keno": the one window that lives for the whole game.
// Closing it ends the program.
#include <string>
#include <string_view>

#include "engine/main_window.h"
#include "engine/types.h"
#include "platform/error.h"
#include "platform/form.h"

namespace window {

class KenoWindow : public platform::Form, public keno::MainWindowView {
 public:
  static constexpr std::string_view kName = "Keno";
  KenoWindow();

  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;
  void Form_Unload(int& cancel) override;
  void Form_Click() override;

  // Start-up and shut-down.
  void SetMoney(keno::Int32 how_much);
  void SetSystemDelay(keno::Flag value);
  void SetSimulationStatus(keno::Flag value);
  void ResetSpotCombo();
  void InitializeSpotCombo();
  void InitializeAvailability();
  void KillIntroduction();
  void SetErrorObject(platform::Form* what);
  void SetErrorForm(platform::Form* what);
  void SetErrorControl(platform::Control* bad_control);
  void SetErrorLocation(const std::string& where);
  void InitializationErrorHandler();
  void DiagnoseError();
  void KillAllNow();
  void KillIfNecessary();
  void NormalExit();

  // The buttons other windows press, through the view or by name.
  void cmdQuickpick_Click() override;
  void cmdQuickplay_Click() override;
  void cmdPlay_Click() override;
  void cmdDispMatches_Click() override;
  void cmdDisplay_Click() override;
  void cmdInput_Click() override;
  void cmdQuit_Click() override;
  // Not part of the view, unlike its neighbours: other windows reach it by its procedure name.
  void cmdOptions_Click();
  void cmdShowStatus_Click() override;
  void kill_delay() override;

 private:
  // Has to run before WireCommands, which looks the controls up by name.
  void Layout();
  void WireCommands();
  void Report(const std::string& text);
  // Reports one failed start-up step and returns, so that Form_Load can go on.
  void StartupFailure(const platform::RuntimeError& e);

  void cboSpots_Click();
  void lblStatus_Click();
  void cmdSimulation_Click();
  void tmrNumbers_Timer();
  void mnuRandom_Click();
  void mnuStatus_Click();
  void mnuToolbar_Click();
  void mnuWinningGrid_Click();
  void mnuStopSimulation_Click();
};

}  // namespace window
