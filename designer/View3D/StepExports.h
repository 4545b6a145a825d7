// The 3D exports of panels, to STEP or GLB files: each runs in a small
// modeless dialog of its own ("3D-Export") that polls the exporter's result,
// reports it and closes; the user can cancel. The program must not end
// (nor the main window close) while one runs.
#pragma once

#include "Model3D/Model3DExporter.h"

#include <future>
#include <memory>

#include <wx/dialog.h>
#include <wx/timer.h>

class ExportDialogList;
struct GlobalSettingsRecord;
class wxGauge;
class wxStaticText;

namespace Halvorn::PWCore {

class Platte;

class StepExportHelper : public wxDialog {
public:
    // Starts an export of the panel to the file (STEP when step is set,
    // else GLB) in a new dialog, listed in the list (none when null) and
    // shown. The dialog lives on its own until it ends or the list joins it.
    static void Launch(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Platte> panel,
                       const wxString& fileName, bool step);

    // Shows the dialog with "Hole Daten...", starts its 100 ms timer, mints
    // the panel into the exporter's builder and enters the list (none when
    // null).
    StepExportHelper(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Platte> panel, const wxString& fileName,
                     bool step);
    // Leaves its list and hands the builder to the list's releases
    // (DeferredRelease), so that it is never destroyed on the GUI thread;
    // without a list the builder goes with the dialog.
    ~StepExportHelper() override;

    void CreateControls();

    // 5 started, 0 computing, 1 failed, 2 cancelled, 3 finished, 4 closing.
    int State() const { return state_; }

private:
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Acts on the state without a result: the first tick shows "Berechne
    // 3D-Darstellung", later ones pulse; a finished, failed or cancelled
    // export closes.
    void Advance();
    void Fail();

    wxStaticText* label_ = nullptr;
    wxGauge* gauge_ = nullptr;
    ExportDialogList* list_ = nullptr;
    // The record of the panel's program, whose notices show the result.
    const GlobalSettingsRecord& settings_;
    int state_ = 5;
    Model3DExporter exporter_;
    std::future<ExportResult> result_;
    wxTimer timer_;

    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWCore
