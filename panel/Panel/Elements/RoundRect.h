// The base of the elements whose contour is a rectangle with rounded
// corners, centred on the reference point: the rectangular cut-out and the
// pocket. It keeps height, width and the requested corner radius, works out
// the corners the milling tool really produces (a tool wider than the
// rounding leaves relief arcs that bulge past the edges), and gives the
// outline, the surfaces and the edge-machining ring.
#pragma once

#include "Panel/Model/Element.h"
#include "Paths/Path.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class RoundRect : public Element {
public:
    // Height and width 10 mm, tool diameter 0, angle 0, the key points at
    // the origin; the subclass sets the corner radius and updates.
    RoundRect(std::int32_t type, std::weak_ptr<ElementPanel> panel);

    // The effective radius (the larger of CornerR and the tool radius), the
    // key points of the right half, the nominal box (the sharp rectangle
    // turned by the angle), the element base's Update, and then that box as
    // the bound rectangle. Resets the cached outline length.
    void Update() override;
    // One bounded surface: the outline path.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    // For contour codes 1 and 3 with a positive edge width v on the side:
    // one composite surface, the rectangle grown by v on every side (corner
    // radius CornerR + v, drawn with the effective radius + v) with the
    // outline as its hole. Empty otherwise.
    std::vector<Halvorn::SurfaceUnion> GetBevelSurfaces(std::int32_t side, std::int32_t contours) const override;

    // The outline in millimetres, counter-clockwise: the rounded rectangle
    // of CornerR drawn with the effective radius (RoundedRectToPathWithRadius).
    Halvorn::Path BuildOutlinePath() const;

    std::int32_t GetEffectiveCornerRadius() const { return effectiveRadius_; }
    // P0, P1: the upper right arc's ends on the top and right edge; P2, P3:
    // the lower right arc's ends on the right and bottom edge; P4, P5 the
    // two arcs' centres.
    const std::array<Position, 6>& GetKeyPoints() const { return keyPoints_; }
    Position GetNominalBoundsMin() const { return nominalMin_; }
    Position GetNominalBoundsMax() const { return nominalMax_; }

    // The rectangle's height and width and the requested corner radius;
    // the caller runs Update.
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetWidth() const { return width_; }
    void SetSize(std::int32_t width, std::int32_t height)
    {
        width_ = width;
        height_ = height;
    }
    std::int32_t GetCornerR() const { return cornerR_; }
    void SetCornerR(std::int32_t radius) { cornerR_ = radius; }

protected:
    // Sets the nominal box to zero extent at the origin.
    void ClearNominalBounds();

private:
    std::int32_t height_ = 10000;
    std::int32_t width_ = 10000;
    std::int32_t cornerR_ = 0;
    std::array<Position, 6> keyPoints_{};
    std::int32_t effectiveRadius_ = 0;
    Position nominalMin_;
    Position nominalMax_;
};

} // namespace Halvorn::PWCore
