// The canvas's view: the zoom to a rectangle, the panel's view mapping, the
// repaint and the reaction to a change of the panel.
#include "CanvasPlatte.h"

#include "MainWin.h"

#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/dc.h>
#include <wx/gdicmn.h>

namespace {

constexpr int ScrollStep = 5;
// A smaller zoom value shows more detail, so this is the lower bound in ZoomTo: at 5.0 one
// millimetre covers 200 pixels.
constexpr double LargestMagnification = 5.0; // micrometres per pixel
constexpr double RatioEpsilon = 1e-10;

// The extent widened to the ratio: the larger side stays.
Halvorn::Point<long, 3u> FixRatio(long width, long height, double ratio, double epsilon)
{
    // A height of zero would divide by zero below, so such an extent keeps its width and is not
    // widened.
    if (height < epsilon)
        return {static_cast<int>(width), 0};
    const double r = std::fabs(ratio);
    // With a ratio of 1.5, 300000 x 100000 is too wide (3 > 1.5) and gets the height 200000;
    // 100000 x 100000 is too narrow and gets the width 150000.
    if (std::fabs(static_cast<double>(width) / static_cast<double>(height)) > r) {
        if (r < epsilon)
            throw Halvorn::Error("FixRatio: Division by zero");
        height = static_cast<long>(static_cast<double>(width) / r);
    } else {
        width = static_cast<long>(static_cast<double>(height) * r);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Half the sum, halves away from zero.
int Middle(long a, long b)
{
    // The sum is formed in double, so two large long values cannot overflow it; 3 and 4 give 4, -3
    // and -4 give -4.
    return static_cast<int>(std::lround((static_cast<double>(a) + static_cast<double>(b)) / 2.0));
}

} // namespace

Halvorn::Point<long, 3u> hvnCanvasPlatte::RatioFixedPanelSize() const
{
    const Halvorn::Point<long, 3u> size = view_->panel->GetPanelSize(true);
    return FixRatio(size.x, size.y, screenAspect_, RatioEpsilon);
}

// The larger quotient wins so that both directions fit: 300000 x 200000 micrometres in 1000 x 500
// pixels give 300 and 400, hence 400. The lower limit of 1 pixel keeps an empty size from dividing
// by zero.
double hvnCanvasPlatte::ComputeFitZoom(const wxSize& virtualSize) const
{
    const Halvorn::Point<long, 3u> extent = RatioFixedPanelSize();
    const double x = static_cast<double>(extent.x) / std::max(virtualSize.GetWidth(), 1);
    const double y = static_cast<double>(extent.y) / std::max(virtualSize.GetHeight(), 1);
    return std::max(x, y);
}

// Passes on zoom_ as it stands, so a caller that needs a new zoom must set it first, as OnSize
// does.
void hvnCanvasPlatte::ApplyViewScale()
{
    const wxSize size = GetVirtualSize();
    view_->panel->SetViewScale({size.GetWidth(), size.GetHeight()}, -1, -1, zoom_);
}

// The two points are opposite corners in micrometres, in either order; the margin is in pixels.
void hvnCanvasPlatte::ZoomTo(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                             const Halvorn::Point<long, 3u>& margin)
{
    Freeze();
    updatesSuppressed_ = true;
    wxSize window = GetClientSize();
    // A window that has no size yet is treated as if it filled the display.
    if (window.GetWidth() == 0 && window.GetHeight() == 0)
        window = wxGetDisplaySize();
    const int marginX = static_cast<int>(margin.x);
    const int marginY = static_cast<int>(margin.y);
    // The margin is taken off both sides only if something remains: with 20 pixels, a window of
    // 800 leaves 760, but one of 30 stays 30.
    const int usableWidth =
        std::max(2 * marginX < window.GetWidth() ? window.GetWidth() - 2 * marginX : window.GetWidth(), 1);
    const int usableHeight =
        std::max(2 * marginY < window.GetHeight() ? window.GetHeight() - 2 * marginY : window.GetHeight(), 1);

    // For 300000 x 200000 micrometres in 760 x 560 usable pixels the quotients are about 395 and
    // 357, so 395 is taken and the whole rectangle shows.
    const double zoom =
        std::max({static_cast<double>(std::labs(first.y - second.y)) / usableHeight,
                  static_cast<double>(std::labs(first.x - second.x)) / usableWidth, LargestMagnification});
    const Halvorn::Point<long, 3u> extent = RatioFixedPanelSize();
    long vw = std::lround(static_cast<double>(extent.x) / zoom);
    long vh = std::lround(static_cast<double>(extent.y) / zoom);
    // A direction whose panel fits the window does not scroll.
    const bool scrollsX = vw >= usableWidth;
    const bool scrollsY = vh >= usableHeight;
    int virtualWidth = usableWidth;
    int virtualHeight = usableHeight;
    if (scrollsX) {
        // The scrollbars count whole steps, so the extent is cut to a multiple of the step, such
        // as 1503 to 1500.
        vw -= vw % ScrollStep;
        virtualWidth = vw > 0 ? static_cast<int>(vw) : usableWidth;
    }
    if (scrollsY) {
        vh -= vh % ScrollStep;
        virtualHeight = vh > 0 ? static_cast<int>(vh) : usableHeight;
    }

    // The cut extent no longer matches the zoom computed above, so zoom_ is derived again from the
    // size really used.
    zoom_ = ComputeFitZoom(wxSize(virtualWidth, virtualHeight));
    view_->panel->SetViewScale({virtualWidth, virtualHeight}, -1, -1, zoom_);

    // Asked only after SetViewScale, so the centre comes in pixels of the new scale.
    const Halvorn::Point<long, 3u> centre =
        view_->panel->ToScreen({Middle(first.x, second.x), Middle(first.y, second.y)});
    const auto position = [](long c, int usable, int marginPixels, long virtualExtent, bool scrolls) {
        if (!scrolls)
            return 0;
        // The result counts scroll steps, not pixels: centre 900, usable 760 and margin 20 give
        // (900 - 400 + 2) / 5 = 100, a scroll of 500 pixels that puts the centre in the middle of
        // the 800 pixel window.
        const long wanted = (c - (usable / 2 + marginPixels) + ScrollStep / 2) / ScrollStep;
        // std::clamp needs an upper bound not below the lower one, which the max with 0 ensures.
        const long last = (virtualExtent - usable) / ScrollStep + 1;
        return static_cast<int>(std::clamp(wanted, 0L, std::max(last, 0L)));
    };
    const int x = position(centre.x, usableWidth, marginX, vw, scrollsX);
    const int y = position(centre.y, usableHeight, marginY, vh, scrollsY);
    for (int i = 0; i < 2; ++i)
        SetScrollbars(ScrollStep, ScrollStep, scrollsX ? static_cast<int>(vw / ScrollStep) : 0,
                      scrollsY ? static_cast<int>(vh / ScrollStep) : 0, x, y, true);

    if (IsFrozen())
        Thaw();
    // Cleared before the refresh, since OnDraw paints nothing while the flag is set.
    updatesSuppressed_ = false;
    RecalcAndRefresh();
}

void hvnCanvasPlatte::ZoomToPanel()
{
    const Halvorn::PWCore::Platte& panel = *view_->panel;
    const Halvorn::Box& extents = panel.GetExtents();
    // The extents are in millimetres and their corners may come in either order, so the smaller
    // coordinate is taken and turned into micrometres: 12.5 becomes 12500.
    const Halvorn::Point<long, 3u> corner(
        static_cast<int>(std::lround(std::min(extents.first.x, extents.second.x) * 1000.0)),
        static_cast<int>(std::lround(std::min(extents.first.y, extents.second.y) * 1000.0)));
    const Halvorn::Point<long, 3u> size = panel.GetPanelSize(false);
    ZoomTo(corner, {corner.x + size.x, corner.y + size.y}, {20, 20});
}

void hvnCanvasPlatte::RecalcAndRefresh()
{
    const Halvorn::Point<long, 3u> origin = view_->panel->ToScreen({0, 0});
    lastOrigin_ = wxPoint(static_cast<int>(origin.x), static_cast<int>(origin.y));
    Refresh(false);
}

// A quiet change skips just the status text and the command states; the property pane, the view,
// the active models and the error pane are still brought up to date. The zoom value itself is
// kept.
void hvnCanvasPlatte::PanelChanged(bool quiet)
{
    UpdatePropertyPane(true);
    ApplyViewScale();
    RecalcAndRefresh();
    if (!quiet) {
        UpdateStatusText();
        if (TheMainFrame != nullptr)
            TheMainFrame->UpdateCommandStates();
    }
    view_->RedrawActiveModels();
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateErrorPane(CurrentCanvas);
}

void hvnCanvasPlatte::OnSize(wxSizeEvent& event)
{
    wxSize virtualSize = GetVirtualSize();
    const wxSize client = GetClientSize();
    if (virtualSize.GetWidth() < client.GetWidth())
        virtualSize.SetWidth(-1);
    if (virtualSize.GetHeight() < client.GetHeight())
        virtualSize.SetHeight(-1);
    SetVirtualSize(virtualSize);
    // The order matters: the zoom is computed from the virtual size set just above, and
    // ApplyViewScale then reads zoom_.
    zoom_ = ComputeFitZoom(GetVirtualSize());
    ApplyViewScale();
    RecalcAndRefresh();
    // Skipping lets the handlers after this one see the size change too.
    event.Skip();
}

void hvnCanvasPlatte::OnDraw(wxDC& dc)
{
    if (updatesSuppressed_)
        return;
    Halvorn::PWCore::Platte& panel = *view_->panel;
    panel.DrawOnDC(dc, panel.GetSettings().ViewOrg, 0, true, nullptr);
}
