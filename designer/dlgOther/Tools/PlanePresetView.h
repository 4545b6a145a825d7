// The pocket depth dialog ("Planflächentiefe"): the view of a
// PlanePresetPresenter on the prompt's window. It passes every input to
// the presenter and shows the presenter's state when it publishes "set"
// (with the depth, digits and step) or "update" (message, OK, unit).
#pragma once

#include "dlgOther/Common/TopicNotifier.h"
#include "dlgOther/Tools/HoleToPlaneDlg.h"

#include <optional>

#include <wx/colour.h>

class wxSpinEvent;

namespace Halvorn::PWGui {

class PlanePresetPresenter;

class PlanePresetView : public HoleToPlaneDlg {
public:
    // Window id 10000, "Planflächentiefe", 175 x 120; bound to the
    // presenter when one is given (not owned; it must outlive the view).
    explicit PlanePresetView(wxWindow* parent = nullptr, PlanePresetPresenter* presenter = nullptr);
    // Removes both subscriptions.
    ~PlanePresetView() override;

    // Fills the unit choice, subscribes to "update" and "set" and shows the
    // state with the values.
    void SetPresenter(PlanePresetPresenter* presenter);
    // Copies the presenter's state into the controls: with values the depth
    // field's step, digits and value first; then the message in the colour
    // of its kind (shown only when not empty), OK, the unit; then the best
    // size.
    void ShowPresenterState(bool withValues);
    // 0 black, 1 blue, 2 red; any other kind keeps the colour.
    void SetMessageColour(int kind);

    void OnClose(wxCloseEvent& event);
    // Ends the dialog only while the presenter's check holds.
    void OnOK(wxCommandEvent& event);
    void OnUnitSelected(wxCommandEvent& event);
    void OnDepthChanged(wxSpinEvent& event);

private:
    PlanePresetPresenter* presenter_ = nullptr;
    std::optional<TopicNotifier::Subscription> updateSubscription_;
    std::optional<TopicNotifier::Subscription> setSubscription_;
    wxColour messageColour_;

    wxDECLARE_DYNAMIC_CLASS(PlanePresetView);
    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWGui
