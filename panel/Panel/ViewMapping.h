// What one panel keeps of its view: the extents of its elements in
// millimetres, the window size in pixels, the scale (micrometres per pixel),
// the offsets and margin of the mapping between them, whether the scale is
// fixed, and the open batches that leave the recomputation of the extents to
// their end.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <cstdint>

namespace Halvorn::PWCore {

class ViewMapping {
public:
    // Panel micrometres (y up) to window pixels (y down): pixel
    // (lround(x / scale + ox), lround(H - y / scale - oy)), each kept to the
    // nearest 32-bit bound.
    Halvorn::Point<long, 3u> ToScreen(const Halvorn::Point<long, 3u>& point) const;
    // Panel point (lround((px - ox) * scale), lround((H - py - oy) * scale)),
    // the differences taken in integers first, each kept to the nearest
    // 32-bit bound.
    Halvorn::Point<long, 3u> ToPanel(const Halvorn::Point<long, 3u>& pixel) const;
    // Stores the window size and the margin, clears the fixed scale and
    // fits the view.
    void SetViewSize(const Halvorn::Point<long, 3u>& size, const Halvorn::Point<long, 3u>& margin);
    // Stores the window size, the offsets and the scale (a scale of 0 or
    // below keeps the old one), clears the margin, fixes the scale and fits
    // the view.
    void SetViewScale(const Halvorn::Point<long, 3u>& size, std::int32_t offsetX, std::int32_t offsetY, double scale);
    // Fits the mapping to the extents: nothing for an extent of no width or
    // a window no larger than its margins; with fixed scale only the
    // offsets (-1, -1) are replaced by centred ones; else the extents fill
    // the window within the margins, centred where there is room to spare.
    void FitView();

    double GetViewScale() const { return viewScale_; }
    std::int32_t GetViewOffsetX() const { return viewOffsetX_; }
    std::int32_t GetViewOffsetY() const { return viewOffsetY_; }
    const Halvorn::Point<long, 3u>& GetWindowSize() const { return windowSize_; }
    bool IsScaleFixed() const { return fixedScale_; }
    // The extents in millimetres, set by the panel; the view is not fitted
    // to new ones until FitView.
    const Halvorn::Box& GetExtents() const { return extents_; }
    void SetExtents(const Halvorn::Box& extents) { extents_ = extents; }

    // Opens a batch of insertions.
    void OpenExtentsBatch() { ++extentsBatches_; }
    // Closes a batch: true when it was the outermost one and an insertion
    // asked for the extents meanwhile (the request is then taken).
    bool CloseExtentsBatch();
    // An insertion asks for the extents: true when the caller recomputes
    // them now, false when an open batch keeps the request for its end.
    bool RequestExtents();

private:
    double viewScale_ = 1.0;
    Halvorn::Point<long, 3u> windowSize_{10000, 10000};
    std::int32_t viewOffsetX_ = 0;
    std::int32_t viewOffsetY_ = 0;
    Halvorn::Point<long, 3u> viewMargin_;
    bool fixedScale_ = false;
    Halvorn::Box extents_;
    std::int32_t extentsBatches_ = 0;
    bool extentsPending_ = false;
};

} // namespace Halvorn::PWCore
