// A drawing of a whole panel document, fitted to the window, on which the
// elements of one validation message are marked by a cyan frame around
// their common box that pulses outward to 10 pixels and back, a pixel per
// 50 ms. The element error dialog shows it below its message list.
//
// The view draws the caller's document itself: painting and marking set
// that document's view size and extents (the view mapping of a document is
// its current user's; every user sets its own before drawing).
#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/timer.h>

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

class hvnPlatteViewPanel : public wxPanel {
public:
    // For the class registry: the window comes with Create.
    hvnPlatteViewPanel();
    hvnPlatteViewPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The panel named "panel" with a white background.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Stops the pulse.
    ~hvnPlatteViewPanel() override;

    // The document drawn; none shows the white background only. Not owned:
    // it must outlive the view or be replaced first.
    void SetPlatte(Halvorn::PWCore::Platte* panel);
    // Marks the elements (not owned; an empty list marks the 3 x 3 pixels
    // around the panel's point (0, 0)) and starts or goes on pulsing from
    // the current pulse.
    void SetMarkedElements(std::vector<Halvorn::PWCore::Element*> elements);

    // The box of the marked elements in window pixels, one pixel larger on
    // every side than their box (the frame at pulse 0).
    wxRect GetMarkerRect() const { return marker_; }
    // How far the frame stands outside the marker rectangle, in pixels.
    int GetPulse() const { return pulse_; }
    // Whether elements are marked and the pulse runs.
    bool IsActive() const { return active_; }

    static bool ShowToolTips() { return true; }

private:
    // The picture of the document when the window size changed, then the
    // frame over it.
    void OnPaint(wxPaintEvent& event);
    // One pulse step; the frame's old and new place are drawn again.
    void OnTimer(wxTimerEvent& event);
    // Fits the document's view to the window and computes the marker
    // rectangle of the marked elements.
    void ComputeMarker();
    // The frame at the current pulse.
    wxRect FrameRect() const;

    Halvorn::PWCore::Platte* panel_ = nullptr;
    int pulse_ = 0;
    wxRect marker_;
    bool active_ = false;
    wxTimer timer_;
    std::vector<Halvorn::PWCore::Element*> marked_;
    // The document drawn at the window's size, kept until the size changes.
    wxBitmap picture_;

    wxDECLARE_DYNAMIC_CLASS(hvnPlatteViewPanel);
    wxDECLARE_EVENT_TABLE();
};
