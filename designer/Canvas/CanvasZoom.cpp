// The canvas's zoom and scrolling: to a rectangle with a margin, by a
// factor about the mouse, to a given factor and to real size, and the panel
// extent widened to the screen's aspect; the mouse position with grid
// snapping, and the snapping to element points with its marker.
#include "Canvas/CanvasPlatte.h"

#include "Other/GlobalSettings.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <wx/dcscreen.h>
#include <wx/gdicmn.h>

namespace {

// Pixels per scroll unit. The scrollbars, the computed positions and the cut of the virtual extent
// share it and must agree.
constexpr int ScrollStep = 5;
// Lower limit of the factor in ZoomTo; a smaller factor means a closer view. SetZoomFactor does
// not apply it.
constexpr double LargestMagnification = 5.0; // micrometres per pixel
constexpr double RatioEpsilon = 1e-10;

// A panel point or pixel from the computed coordinates.
Halvorn::Point<long, 3u> At(long x, long y)
{
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// Half the sum, halves away from zero.
long Middle(long a, long b)
{
    // The sum is formed in double, so two large values cannot overflow long. 3 and 4 give 4, -3
    // and -4 give -4.
    return std::lround((static_cast<double>(a) + static_cast<double>(b)) / 2.0);
}

// The scroll position that brings the virtual pixel c to the usable
// area's centre, limited to the scroll range.
int ScrollPosition(long c, int usable, int marginPixels, long virtualExtent, bool scrolls)
{
    if (!scrolls)
        return 0;
    // The result counts scroll steps, and half a step is added to round to the nearest. With c
    // 1000, a usable 400 and a margin of 20 it is (1000 - 220 + 2) / 5 = 156.
    const long wanted = (c - (usable / 2 + marginPixels) + ScrollStep / 2) / ScrollStep;
    const long last = (virtualExtent - usable) / ScrollStep + 1;
    // The upper limit is kept at 0 or more because std::clamp needs its limits in order.
    return static_cast<int>(std::clamp(wanted, 0L, std::max(last, 0L)));
}

// The virtual extent of one direction: the usable extent when the panel
// fits, else the panel's extent cut to whole scroll steps.
long VirtualExtent(long extent, int usable, bool& scrolls)
{
    scrolls = extent >= usable;
    if (!scrolls)
        return usable;
    // 1203 pixels become 1200. An extent under one step would become 0, in which case the usable
    // extent is returned instead.
    extent -= extent % ScrollStep;
    return extent > 0 ? extent : usable;
}

} // namespace

// Brings a size to the given ratio of width to height by enlarging one side, never shrinking the
// other. At ratio 1.5, 300 x 100 becomes 300 x 200, and 100 x 100 becomes 150 x 100.
Halvorn::Point<long, 3u> hvnCanvasPlatte::FixRatio(long width, long height, double ratio, double epsilon)
{
    // A height of 0 is answered here, before it is used as a divisor.
    if (static_cast<double>(height) < epsilon)
        return At(width, 0);
    const double r = std::fabs(ratio);
    if (std::fabs(static_cast<double>(width) / static_cast<double>(height)) > r) {
        if (r < epsilon)
            throw Halvorn::Error("FixRatio: Division by zero");
        height = static_cast<long>(static_cast<double>(width) / r);
    } else {
        width = static_cast<long>(static_cast<double>(height) * r);
    }
    return At(width, height);
}

Halvorn::Point<long, 3u> hvnCanvasPlatte::RatioFixedPanelSize() const
{
    const Halvorn::Point<long, 3u> size = view_->panel->GetPanelSize(true);
    return FixRatio(size.x, size.y, zoom_.GetScreenAspect(), RatioEpsilon);
}

double hvnCanvasPlatte::ComputeFitZoom(const wxSize& virtualSize) const
{
    const Halvorn::Point<long, 3u> extent = RatioFixedPanelSize();
    const double x = static_cast<double>(extent.x) / std::max(virtualSize.GetWidth(), 1);
    const double y = static_cast<double>(extent.y) / std::max(virtualSize.GetHeight(), 1);
    // The larger value wins, so the whole extent fits in both directions.
    return std::max(x, y);
}

void hvnCanvasPlatte::ApplyViewScale()
{
    const wxSize size = GetVirtualSize();
    view_->panel->SetViewScale({size.GetWidth(), size.GetHeight()}, -1, -1, zoom_.GetFactor());
}

// Finishes a zoom begun by ZoomTo or SetZoomFactor, which have frozen the window and suppressed
// updates; both are undone here. x and y are scroll steps, not pixels.
void hvnCanvasPlatte::ApplyScroll(int virtualWidth, int virtualHeight, bool scrollsX, bool scrollsY, int x, int y,
                                  int times)
{
    for (int i = 0; i < times; ++i)
        SetScrollbars(ScrollStep, ScrollStep, scrollsX ? virtualWidth / ScrollStep : 0,
                      scrollsY ? virtualHeight / ScrollStep : 0, x, y, true);
    // Comes after SetScrollbars, which derives a virtual size from its unit counts, and those are
    // 0 in a direction that does not scroll.
    SetVirtualSize(virtualWidth, virtualHeight);
    if (IsFrozen())
        Thaw();
    // Cleared before the picture, frame and highlight are renewed, so that these updates are no
    // longer suppressed.
    updatesSuppressed_ = false;
    picture_.Invalidate();
    UpdateSelectionFrame(true);
    UpdateHighlight(true);
    // The mouse lies over another panel point now.
    if (mouse_.IsKnown())
        UpdateMousePosition(mouse_.GetClient().x, mouse_.GetClient().y);
    RecalcAndRefresh();
}

// Shows the rectangle between two panel points centred in the window. The corners may come in any
// order, since only their distances and their middle are used; the margin is in pixels on each
// side.
void hvnCanvasPlatte::ZoomTo(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                             const Halvorn::Point<long, 3u>& margin)
{
    zoom_.SetFitted(false);
    Freeze();
    updatesSuppressed_ = true;
    // A window that has no size yet is measured by the display instead.
    wxSize window = GetClientSize();
    if (window.GetWidth() == 0 && window.GetHeight() == 0)
        window = wxGetDisplaySize();
    const int marginX = static_cast<int>(margin.x);
    const int marginY = static_cast<int>(margin.y);
    // A client dimension of 0 counts as one pixel.
    const int usableWidth =
        std::max(2 * marginX < window.GetWidth() ? window.GetWidth() - 2 * marginX : window.GetWidth(), 1);
    // A margin that would use up the whole window is dropped: with 20, a height of 800 leaves 760,
    // but a height of 30 stays 30.
    const int usableHeight =
        std::max(2 * marginY < window.GetHeight() ? window.GetHeight() - 2 * marginY : window.GetHeight(), 1);

    // Panel units per pixel, the larger of both directions so that all of the rectangle shows.
    // 100000 x 50000 on 760 x 560 pixels gives about 131.6 and 89.3, so 131.6 is taken.
    const double zoom =
        std::max({static_cast<double>(std::labs(first.y - second.y)) / usableHeight,
                  static_cast<double>(std::labs(first.x - second.x)) / usableWidth, LargestMagnification});
    const Halvorn::Point<long, 3u> extent = RatioFixedPanelSize();
    bool scrollsX = false;
    bool scrollsY = false;
    const long vw = VirtualExtent(std::lround(static_cast<double>(extent.x) / zoom), usableWidth, scrollsX);
    const long vh = VirtualExtent(std::lround(static_cast<double>(extent.y) / zoom), usableHeight, scrollsY);

    // The virtual size was cut to whole steps or widened to the window, so the factor is computed
    // anew from it instead of keeping the wanted zoom.
    zoom_.SetFactor(ComputeFitZoom(wxSize(static_cast<int>(vw), static_cast<int>(vh))));
    view_->panel->SetViewScale(At(vw, vh), -1, -1, zoom_.GetFactor());

    // ToScreen has to run after SetViewScale, as the centre is needed in pixels of the new scale.
    const Halvorn::Point<long, 3u> centre =
        view_->panel->ToScreen(At(Middle(first.x, second.x), Middle(first.y, second.y)));
    const int x = ScrollPosition(centre.x, usableWidth, marginX, vw, scrollsX);
    const int y = ScrollPosition(centre.y, usableHeight, marginY, vh, scrollsY);
    // Set twice: the first call may add or remove a bar and so change the
    // client size the second one sees.
    ApplyScroll(static_cast<int>(vw), static_cast<int>(vh), scrollsX, scrollsY, x, y, 2);
}

void hvnCanvasPlatte::ZoomToPanel()
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::Box& extents = panel.GetView().GetExtents();
    // The extents are scaled by 1000 to panel units, 1.5 becoming 1500, and the smaller
    // coordinates are taken whichever corner holds them.
    const Halvorn::Point<long, 3u> corner = At(std::lround(std::min(extents.first.x, extents.second.x) * 1000.0),
                                               std::lround(std::min(extents.first.y, extents.second.y) * 1000.0));
    const Halvorn::Point<long, 3u> size = panel.GetPanelSize(false);
    ZoomTo(corner, At(corner.x + size.x, corner.y + size.y), At(20, 20));
    // Must come after ZoomTo, which clears the flag.
    zoom_.SetFitted(true);
}

void hvnCanvasPlatte::ZoomToPixelRect(const wxPoint& first, const wxPoint& second)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    // Both pixels are converted by the scale still in force, before ZoomTo replaces it.
    ZoomTo(panel->ToPanel(At(first.x, first.y)), panel->ToPanel(At(second.x, second.y)), At(0, 0));
}

void hvnCanvasPlatte::ZoomAt(int x, int y, double factor, bool keepMousePoint)
{
    // Written as a negated comparison so that NaN is refused along with 0 and negative factors.
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    zoom_.SetFitted(false);
    const wxSize client = GetClientSize();
    const double s = 1.0 / factor;
    const wxPoint extent(static_cast<int>(std::lround(client.GetWidth() * s)),
                         static_cast<int>(std::lround(client.GetHeight() * s)));
    const wxPoint start = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxPoint c(x - start.x, y - start.y);
    const wxPoint g(static_cast<int>(std::lround(c.x * s)), static_cast<int>(std::lround(c.y * s)));
    // Without a known mouse position, or when it is not to be kept, the given point itself holds
    // its place.
    const wxPoint m = keepMousePoint && mouse_.IsKnown() ? mouse_.GetClient() : c;
    const wxPoint topLeft = m - g;
    ZoomToPixelRect(CalcUnscrolledPosition(topLeft), CalcUnscrolledPosition(topLeft + extent));
}

// Uses the factor exactly as given and centres the view on the middle of the virtual area. Values
// that are not positive and finite change nothing.
void hvnCanvasPlatte::SetZoomFactor(double zoom)
{
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    zoom_.SetFitted(false);
    // ApplyScroll thaws the window and lifts the suppression, so no return may be added between
    // here and that call.
    Freeze();
    updatesSuppressed_ = true;
    zoom_.SetFactor(zoom);
    const wxSize client = GetClientSize();
    const int width = std::max(client.GetWidth(), 1);
    const int height = std::max(client.GetHeight(), 1);
    const Halvorn::Point<long, 3u> extent = RatioFixedPanelSize();
    bool scrollsX = false;
    bool scrollsY = false;
    const long vw = VirtualExtent(std::lround(static_cast<double>(extent.x) / zoom), width, scrollsX);
    const long vh = VirtualExtent(std::lround(static_cast<double>(extent.y) / zoom), height, scrollsY);
    view_->panel->SetViewScale(At(vw, vh), -1, -1, zoom_.GetFactor());
    const int x = ScrollPosition(std::lround(vw / 2.0), width, 0, vw, scrollsX);
    const int y = ScrollPosition(std::lround(vh / 2.0), height, 0, vh, scrollsY);
    ApplyScroll(static_cast<int>(vw), static_cast<int>(vh), scrollsX, scrollsY, x, y, 1);
}

void hvnCanvasPlatte::ZoomOriginalSize()
{
    wxScreenDC screen;
    const wxSize millimetres = screen.GetSizeMM();
    const wxSize pixels = screen.GetSize();
    // Avoids a division by 0 pixels.
    if (pixels.GetWidth() <= 0 || pixels.GetHeight() <= 0)
        return;
    // A screen of 0 mm gives a zoom of 0, which SetZoomFactor refuses.
    SetZoomFactor(
        (millimetres.GetWidth() * 1000.0 / pixels.GetWidth() + millimetres.GetHeight() * 1000.0 / pixels.GetHeight()) /
        2.0);
}

void hvnCanvasPlatte::ZoomToNaturalSize()
{
    // Cleared here as well, because ZoomOriginalSize can return before it reaches SetZoomFactor.
    zoom_.SetFitted(false);
    ZoomOriginalSize();
}

// Turns a client position into a virtual pixel, a panel point and a grid point, and records all
// four together. With the grid off, the last two are equal.
void hvnCanvasPlatte::UpdateMousePosition(int x, int y)
{
    const wxPoint client(x, y);
    const wxPoint virtualPixel = CalcUnscrolledPosition(client);
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = view_->panel;
    const Halvorn::Point<long, 3u> panelPoint = panel->ToPanel(At(virtualPixel.x, virtualPixel.y));
    Halvorn::Point<long, 3u> snapped = panelPoint;
    if (panel->GetSettings().GridOn)
        panel->SnapToGrid(snapped);
    mouse_.Record(client, virtualPixel, panelPoint, snapped);
    // The cross wire follows the mouse; once the setting is off, (-1, -1) is passed only if a
    // crosshair is still there.
    if (panel->GetSettings().CrossWire)
        SetCrosshair(virtualPixel);
    else if (highlight_.HasCrosshair())
        SetCrosshair(wxPoint(-1, -1));
}

void hvnCanvasPlatte::UpdateCapture()
{
    // Depends on both tool and input mode, so this has to run after a change of either.
    snap_.SetActive(tool_.CatchesSnapPoints());
}

bool hvnCanvasPlatte::RunSnapSearch(const Halvorn::Point<long, 3u>& target)
{
    std::int32_t kind = 0;
    std::int32_t side = 0;
    // The search starts from the last result, while kind and side start at 0 each time. A miss is
    // recorded as well as a hit.
    SnapPoint result = snap_.GetLast();
    const bool found = view_->panel->FindSnapPoint(target, tool_.GetInputMode(), result.point, kind, result.first,
                                                   result.second, side);
    result.kind = kind;
    result.side = side;
    snap_.Record(found, result);
    UpdateSnapMarker();
    return found;
}

void hvnCanvasPlatte::UpdateSnapMarker()
{
    // The old marker is dealt with before ShowMarker turns to the new one, so that its area is
    // redrawn too.
    if (snap_.HideStaleMarker())
        RefreshVirtual(SnapMarkerArea());
    if (snap_.ShowMarker())
        RefreshVirtual(SnapMarkerArea());
}

wxString hvnCanvasPlatte::SnapKindLetter(int kind)
{
    switch (kind) {
    case 1:
        return "R";
    case 2:
    case 3:
    case 4:
    case 5:
        // Kinds 2 to 5 show as the digits 1 to 4.
        return wxString::Format("%d", kind - 1);
    case 6:
    case 7:
        return "M";
    case 8:
        return "E";
    default:
        return {};
    }
}

void hvnCanvasPlatte::HandleWheel(const wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    const int delta = event.GetWheelDelta();
    // Whole notches count, at 5 scroll steps each: rotation 120 with delta 120 gives 5, but 60
    // gives 0 because the integer division comes first.
    const int units = delta != 0 ? rotation / delta * 5 : 0;
    const wxPoint start = GetViewStart();
    // Tested before zooming, so Shift scrolls sideways even with Ctrl held.
    if (event.ShiftDown()) {
        Scroll(start.x + units, start.y);
        return;
    }
    // Ctrl inverts the setting: in mode 0 the plain wheel zooms and Ctrl scrolls, in other modes
    // the reverse.
    const bool zooms = (ProgramSettings().MouseWheelMode == 0) != event.ControlDown();
    if (zooms) {
        // A rotation of 0 would otherwise count as zooming out.
        if (rotation == 0)
            return;
        const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
        ZoomAt(at.x, at.y, rotation > 0 ? 1.5 : 0.66666666667, true);
        return;
    }
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        Scroll(start.x + units, start.y);
    else
        Scroll(start.x, start.y + units);
}

// True means that the event belongs to panning and was used up here; false leaves it to the
// caller.
bool hvnCanvasPlatte::HandlePanning(const wxMouseEvent& event)
{
    if (event.MiddleDown()) {
        panning_.Start(event.GetPosition(), GetViewStart());
        return true;
    }
    if (!panning_.IsRunning())
        return false;
    // Releasing any button or leaving the window ends the panning, not just the middle button.
    if (event.ButtonUp() || event.Leaving()) {
        panning_.Stop();
        return true;
    }
    const wxPoint before = GetViewStart();
    const wxPoint start = panning_.ViewStartFor(event.GetPosition(), ScrollStep);
    Scroll(start.x, start.y);
    const wxPoint after = GetViewStart();
    if (after.x != before.x && after.y != before.y)
        RecalcAndRefresh();
    return true;
}
