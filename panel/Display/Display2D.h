// The settings of the 2D display, which draws a panel onto a drawing
// device: its drawing type, the help-element switches, the view
// transformation, the colour conversion and the reference-point markers.
// The concrete displays draw what they receive; this class holds what the
// panel sets up before drawing.
#pragma once

#include "Display/Display.h"
#include "Geometry/Point.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

// The reference point of one element or group with its nesting depth (0 at
// the top level) and display flags; millimetres.
struct ReferencePointEntry {
    std::int32_t depth = 0;
    Point<double, 0u> point;
    PWCore::DisplayFlags flags;
};

class Display2D : public PWCore::Display {
public:
    // By drawing type: 0, 1, 3, 4 and 6 give (0, 0, 1); 2 (outlines only)
    // gives (1, 0, 1); 5 gives (2, 0, 3). Any other drawing type throws
    // std::out_of_range.
    PWCore::MintTypes GetMintTypes() const override;

    std::int32_t GetDrawingType() const { return drawingType_; }
    void SetDrawingType(std::int32_t type) { drawingType_ = type; }

    void SetHelpVisibility(bool show, bool only)
    {
        showHelp_ = show;
        onlyHelp_ = only;
    }
    bool GetShowHelp() const { return showHelp_; }
    bool GetOnlyHelp() const { return onlyHelp_; }

    // The view: offset (pixels), origin, window height (pixels) and scale
    // (micrometres per pixel), for the drawing device.
    void SetViewTransform(const Point<long, 3u>& offset, const Point<long, 3u>& origin, std::int32_t windowHeight,
                          double scale);
    const Point<long, 3u>& GetViewOffset() const { return viewOffset_; }
    const Point<long, 3u>& GetViewOrigin() const { return viewOrigin_; }
    std::int32_t GetWindowHeight() const { return windowHeight_; }
    double GetViewScale() const { return viewScale_; }

    // Whether the device converts colours for the screen.
    void SetConvertActive(bool on) { convertActive_ = on; }
    bool GetConvertActive() const { return convertActive_; }

    // Takes a copy of the entries; a marker is drawn at each while reference
    // points are shown (help elements' only while help elements are).
    void SetReferencePoints(const std::vector<ReferencePointEntry>& entries) { referencePoints_ = entries; }
    const std::vector<ReferencePointEntry>& GetReferencePoints() const { return referencePoints_; }
    void SetShowReferencePoints(bool show) { showReferencePoints_ = show; }
    bool GetShowReferencePoints() const { return showReferencePoints_; }
    // Half the size of the cross marker, micrometres.
    void SetReferenceMarkerSize(std::int32_t halfSize) { markerHalfSize_ = halfSize; }
    std::int32_t GetReferenceMarkerSize() const { return markerHalfSize_; }

    // Erases the cached renderings of PDF paintings whose key is not in the
    // list; a display without a cache does nothing.
    virtual void KeepPdfCacheEntries(const std::vector<std::uint64_t>& keys) {}

protected:
    // Help elements shown, only-help off, drawing type 0, reference points
    // off, marker half size 1000 micrometres.
    Display2D() = default;

private:
    std::int32_t drawingType_ = 0;
    bool showHelp_ = true;
    bool onlyHelp_ = false;
    Point<long, 3u> viewOffset_;
    Point<long, 3u> viewOrigin_;
    std::int32_t windowHeight_ = 0;
    double viewScale_ = 1.0;
    bool convertActive_ = false;
    std::vector<ReferencePointEntry> referencePoints_;
    bool showReferencePoints_ = false;
    std::int32_t markerHalfSize_ = 1000;
};

} // namespace Halvorn
