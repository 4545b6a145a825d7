// The weighing drawing area: the 2D display (drawing type 5) fills the panel
// into an RGB raster of about one million pixels whose channels are depth
// gauges: red the depth removed from the front, green from the back, blue
// the panel body (level 255 the full thickness). The raster starts blue
// everywhere; the outline paints blue level 0 (overwriting), pockets raise
// red or green to their level (the deeper of two overlaps stays). No device
// context is used and no outline is ever stroked.
#pragma once

#include "Display/DrawAreaScreen.h"

#include <wx/image.h>

#include <cstdint>

class TDrawAreaWeight : public TDrawAreaScreen {
public:
    // The material thickness in micrometres; set before drawing. SetDepth
    // with a depth other than -1 needs it positive.
    std::int32_t thickness = 0;

    // No raster until SetPageRect; front side, red channel, level 0. Pen
    // transparent and styles locked.
    TDrawAreaWeight();
    ~TDrawAreaWeight() override;

    // Mode 1 paints the panel body (blue); any other mode the channel of the
    // current side.
    void SetWeighMode(std::int32_t mode) override;
    // The level of the following fills: 255 for -1 (through), else
    // depth x 255 / thickness truncated, at most 255 (0 for a negative
    // depth). Throws Halvorn::ValueError naming the thickness when it is 0
    // or less for a depth other than -1.
    void SetDepth(std::int32_t depth) override;
    // Prepares a fresh raster: the rectangle (mm) widened by 4 mm on every
    // side, w x h its size in micrometres, t = sqrt(1000 / w x 1000 / h)
    // pixels per micrometre, round(w t) x round(h t) pixels of (0, 0, 255),
    // device scale 1 / t micrometres per pixel.
    void SetPageRect(const Halvorn::Rect<double, 0u>& rect) override;
    // Patterns carry no material: nothing.
    void SetPatternFill(const PatternImages&, double) override {}
    // The side (the argument's low byte: 0 front, 1 back) and its channel.
    void SetWeighSide(std::int32_t side) override;
    // Turns to the other side and gives it.
    std::int32_t BeginWeigh() override;
    // The remaining material in cubic centimetres: every pixel counts
    // (255 - min(red + green + blue, 255)) / 255 of a full-thickness pixel of
    // (device scale)² area. 0 without a raster.
    double GetMaterialVolume() const override;
    // Even-odd fill of the polygons (pixel points): blue is overwritten with
    // the level, red and green keep the larger of theirs and the level.
    // Nothing without a raster.
    void FillPolygons(int count, const int* counts, const wxPoint* points) override;

    // The raster (not ok before SetPageRect).
    const wxImage& GetImage() const { return image_; }
    // The page rectangle as widened, in millimetres.
    Halvorn::Point<double, 0u> GetPageCorner1() const { return pageCorner1_; }
    Halvorn::Point<double, 0u> GetPageCorner2() const { return pageCorner2_; }

private:
    wxImage image_;
    std::uint8_t side_ = 0;
    std::int32_t greyLevel_ = 0;
    std::int32_t channel_ = 0;
    Halvorn::Point<double, 0u> pageCorner1_;
    Halvorn::Point<double, 0u> pageCorner2_;
};
