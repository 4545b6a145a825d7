// The rectangular cut-out (element type 4): an opening through the panel
// milled with one cutter, a rectangle of Height x Width centred on the
// reference point with rounded corners; its left and right sides may be
// slanted (a trapezoid whose upper side is Width long), or its lower corners
// meet in one apex (a triangle).
//
// Side angles are 1/1000 degree: a positive AngleLeft moves the lower left
// corner outwards (to -x), a positive AngleRight the lower right corner
// outwards (to +x). A plain rectangle is the rounded-rectangle base's; the
// slanted figures are built here from their corner points and the tangent
// points of their corner roundings.
#pragma once

#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RoundRect.h"

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class RectHole : public RoundRect {
public:
    // A new cut-out of 10 x 10 mm with 1.5 mm corners (inch units 0.4 inch
    // and 0.075 inch), a 3 mm cutter chosen automatically, updated; with a
    // source, a copy of it.
    explicit RectHole(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A cut-out read from its record (the element base's Load).
    RectHole(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);
    // A through cut-out of the size, corner radius, place and angle of a
    // pocket with a rectangular outer contour, in its panel, with a cutter
    // of twice the corner radius (the automatic one when the pocket's
    // AutoTool is on and it has a panel) and a copy of its active edge
    // machining. Throws Halvorn::RuntimeError "Need to check if this is
    // correct!" for any other pocket.
    explicit RectHole(const Plane& pocket);

    // False for another type; else the sizes, side angles, Triangle and
    // AutoTool.
    bool CopyData(const Element& source) override;
    // 41 bytes; bit 0x100 of the flags written is AutoTool (and the element
    // keeps the flags so written); a triangle's AngleRight is written as
    // 999000.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 41 bytes, then Update. TLoadError 10 when they end early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    // The angle becomes 360 degrees less the angle, the side angles change
    // places.
    void MirrorX() override;
    // UpdateForTool, the element base's Update, and for a plain rectangle
    // the nominal box as bound rectangle.
    void Update() override;
    // The first milling tool that reaches the panel thickness + 0.5 mm with
    // a diameter up to the target: twice the corner radius, at most 0.4 mm
    // below the smaller side, or the smallest usable cutter when the corner
    // radius is smaller and that cutter is narrower than the opening; when
    // none fits the target, any cutter up to the smaller side. -1 when none
    // (the tool stays as it is).
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // The unit's default sizes, then, in a panel, the automatic tool.
    void SetDefaultSize() override;
    // The element base's comparison, then sizes, corner radius, tool and
    // side angles within the tolerance, and the angles' difference reduced
    // by half turns.
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    // Stores the value; while AutoTool is on and the cut-out is in a panel,
    // the tool is chosen again after every key. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    // At a multiple of 90 degrees without slanted sides.
    bool IsFreelyScalable() const override;
    // Height and width by the factors (exchanged at quarter turns) when
    // freely scalable, else both by their mean.
    void Scale(double xFactor, double yFactor) override;
    bool CanEdgeMachining() const override { return true; }
    // The base's drawing, with the sharp trapezoid or triangle added for a
    // slanted figure.
    ElementDrawInfo GetTechnicalDrawInfo(std::int32_t side, std::int32_t drawingType) const override;
    // Corner radius against height and width (5, 6), height and width
    // against the tool (7, 8), overlapping roundings (9) and side angles of
    // 90 degrees or more (10).
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // Recomputes the corner and tangent points of a slanted figure; a plain
    // one is the rounded-rectangle base's Update.
    void UpdateForTool() override;
    // A slanted figure: the outline through the tangent points with arcs of
    // the fillet radius, counter-clockwise; a plain one the base's.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    std::vector<Halvorn::SurfaceUnion> GetBevelSurfaces(std::int32_t side, std::int32_t contours) const override;
    const MessageDefs& GetMessageDefs() const override;
    // The perimeter (of a trapezoid the three slanted and lower sides and
    // the width, rounded) at RechtDurch per metre: below RechtDurchGrenzD
    // with MultiSchrittFaktor plus the 2-5 mm cutter's factor, else its own
    // tool's factor, at the panel's thickness; and RechtDurchBasis.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Through.
    PriceShare GetPriceShare() const override;
    // "Recht. Durch." with the trapezoid and its angles, or height and
    // width.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    static constexpr std::uint32_t SaveSize = 41;
    // AngleRight in the record of a triangle.
    static constexpr std::int32_t TriangleMarker = 999000;

    // The lean of the left and right sides, 1/1000 degree (0 upright).
    std::int32_t GetAngleLeft() const { return angleLeft_; }
    std::int32_t GetAngleRight() const { return angleRight_; }
    // Sets the lean of both sides; the caller runs Update.
    void SetSideAngles(std::int32_t left, std::int32_t right)
    {
        angleLeft_ = left;
        angleRight_ = right;
    }
    // Whether the cut-out is a triangle (its lower side shrunk to an apex).
    bool IsTriangle() const { return triangle_; }
    // Makes the cut-out a triangle or not; the caller runs Update.
    void SetTriangle(bool triangle) { triangle_ = triangle; }

    // Derived by UpdateForTool: whether the sides lean (or the cut-out is a
    // triangle), whether its lower side shrinks to the apex of a triangle,
    // and the corners of the leaning outline in its own micrometres.
    bool IsSlanted() const { return slanted_; }
    bool IsApex() const { return apex_; }
    Position GetTopLeft() const { return tl_; }
    Position GetTopRight() const { return tr_; }
    Position GetBottomLeft() const { return bl_; }
    Position GetBottomRight() const { return br_; }

private:
    std::int32_t angleLeft_ = 0;
    std::int32_t angleRight_ = 0;
    bool triangle_ = false;
    // Derived by UpdateForTool, with the fillets' ends at each corner.
    bool slanted_ = false;
    bool filletsOverlap_ = false;
    bool apex_ = false;
    Position tl_, bl_, br_, tr_;
    Position tl1_, tl2_, bl1_, bl2_, br1_, br2_, tr1_, tr2_;
};

} // namespace Halvorn::PWCore
