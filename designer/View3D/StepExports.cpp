/*
 * Runs one export behind a modeless dialog: the constructor starts the exporter and a 100 ms
 * timer, and each tick looks at the future on the GUI thread. Until the result is ready, a tick
 * only moves the display on. A ready result is reported in message boxes, after which the dialog
 * destroys itself. The tick, cancel and close handlers share state_, and the destructor leaves the
 * list and gives the builder away.
 */
#include "View3D/StepExports.h"

#include "View3D/DeferredRelease.h"
#include "View3D/ExportDialogList.h"

#include "Other/UserNotices.h"
#include "Panel/Platte.h"

#include <chrono>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Halvorn::PWCore {

namespace {

constexpr int LabelId = 5105;
constexpr int GaugeId = 10401;
constexpr int CancelId = 10402;

const wxString& GenericFailure()
{
    return wxGetTranslation("Beim Export der 3D Darstellung ist leider ein Fehler aufgetreten.");
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(StepExportHelper, wxDialog)
    EVT_BUTTON(CancelId, StepExportHelper::OnCancel)
    EVT_TIMER(wxID_ANY, StepExportHelper::OnTimer)
    EVT_CLOSE(StepExportHelper::OnClose)
wxEND_EVENT_TABLE()
// clang-format on

void StepExportHelper::Launch(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Platte> panel,
                              const wxString& fileName, bool step)
{
    // Nothing deletes this pointer here; the dialog ends through its own Destroy calls.
    auto* dialog = new StepExportHelper(list, parent, std::move(panel), fileName, step);
    dialog->Show(true);
}

// The panel must not be null. settings_ is declared before exporter_ in the class and so is
// initialised first, which lets it read the panel before the move empties the pointer; swapping
// the two members would break this.
StepExportHelper::StepExportHelper(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Platte> panel,
                                   const wxString& fileName, bool step)
    : list_(list), settings_(panel->GetProgramSettings()),
      exporter_(std::move(panel), fileName, step ? ExportFormat::Step : ExportFormat::Glb, true), timer_(this)
{
    wxDialog::Create(parent, wxID_ANY, wxGetTranslation("3D-Export"), wxDefaultPosition, wxDefaultSize,
                     wxDEFAULT_DIALOG_STYLE, "dialog");
    state_ = 5;
    CreateControls();
    Show(true);
    timer_.Start(100);
    result_ = exporter_.Start();
    // Only a dialog made whole is listed.
    if (list_ != nullptr)
        list_->Add(this);
}

StepExportHelper::~StepExportHelper()
{
    if (list_ != nullptr)
        list_->Remove(this);
    timer_.Stop();
    // Without a list the builder goes with the dialog.
    if (list_ != nullptr) {
        // Members outlive the destructor's body, so the builder can still be taken out of
        // exporter_ here.
        DeferredRelease& releases = *list_->Releases();
        releases.HandOver(exporter_.ReleaseBuilder());
        releases.StartLast();
    }
}

void StepExportHelper::CreateControls()
{
    SetName("STEP-Export");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer, true);
    sizer->Add(5, 10, 0, wxALIGN_CENTER_HORIZONTAL, 10);
    label_ = new wxStaticText(this, LabelId, wxGetTranslation("Hole Daten..."), wxDefaultPosition, wxDefaultSize, 0,
                              "staticText");
    sizer->Add(label_, 0, wxALL, 10);
    gauge_ = new wxGauge(this, GaugeId, 100, wxDefaultPosition, wxSize(150, 10), wxGA_HORIZONTAL, wxDefaultValidator,
                         "gauge");
    gauge_->SetValue(0);
    sizer->Add(gauge_, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    sizer->Add(new wxButton(this, CancelId, wxGetTranslation("Abbrechen"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button"),
               0, wxALL | wxALIGN_CENTER_HORIZONTAL, 10);
    sizer->Add(5, 10, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    SetSize(GetEffectiveMinSize());
}

void StepExportHelper::OnCancel(wxCommandEvent& event)
{
    event.Skip();
    state_ = 2;
    exporter_.Cancel();
    // Close runs OnClose before it returns, so on this path the exporter is cancelled twice.
    Close(false);
}

void StepExportHelper::OnClose(wxCloseEvent&)
{
    state_ = 2;
    exporter_.Cancel();
    timer_.Stop();
    Destroy();
}

void StepExportHelper::Advance()
{
    // In a slow export the first tick moves 5 to 0 and sets the gauge to 30, and later ticks
    // pulse. A result ready by the first tick skips this, as the state is then already 1 or 3.
    switch (state_) {
    case 5:
        label_->SetLabelText(wxGetTranslation("Berechne 3D-Darstellung"));
        SetSize(GetEffectiveMinSize());
        gauge_->SetValue(30);
        state_ = 0;
        return;
    case 3:
        state_ = 4;
        [[fallthrough]];
    case 1:
    case 2:
    case 4:
        timer_.Stop();
        Destroy();
        return;
    default:
        gauge_->Pulse();
    }
}

void StepExportHelper::Fail()
{
    // The message box runs its own event loop, in which a live timer would tick again and open
    // another box.
    timer_.Stop();
    ShowMessageBox(settings_, GenericFailure(), "Message", wxOK | wxCENTRE);
    state_ = 1;
    Advance();
}

void StepExportHelper::OnTimer(wxTimerEvent& event)
{
    event.Skip();
    if (!result_.valid())
        return Fail();
    // Holds up the GUI thread for about 5 ms at most in each tick.
    if (result_.wait_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(5)) !=
        std::future_status::ready)
        return Advance();
    // get() leaves the future invalid, so a tick during the boxes below would end in Fail; the
    // timer has to stop first.
    timer_.Stop();
    ExportResult result;
    try {
        result = result_.get();
    } catch (...) {
        // An exception kept in the future comes out of get() and is reported with the general
        // text.
        return Fail();
    }
    // Only code -1 is a failure; any other code counts as finished, and its text is captioned as a
    // warning.
    state_ = result.code == -1 ? 1 : 3;
    const wxString caption = wxGetTranslation(state_ == 1 ? "Fehler" : "Warnung");
    // An empty message is not shown: after a success the dialog closes silently, after a failure
    // the general text takes its place.
    if (const auto* message = std::get_if<wxString>(&result.content); message != nullptr && !message->empty())
        ShowMessageBox(settings_, *message, caption, wxOK | wxCENTRE);
    else if (const auto* hints = std::get_if<std::set<std::int32_t>>(&result.content))
        for (std::int32_t hint : *hints)
            ShowHintMessage(settings_, hint, false, nullptr);
    else if (state_ == 1)
        ShowMessageBox(settings_, GenericFailure(), "Message", wxOK | wxCENTRE);
    Advance();
}

} // namespace Halvorn::PWCore
