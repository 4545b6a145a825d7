// The curved slot (element type 11): a through cut-out shaped as a ring
// sector, the band between the arcs of InnerR and InnerR + Width about the
// reference point over ArcLength (1/1000 degree), symmetric about the
// positive x axis, closed by radial end edges whose four corners are
// rounded with CornerR (at least the tool radius). It keeps the rings of its
// edge machining in the edge cache, keyed by its geometry and the edge
// width.
#pragma once

#include "Panel/Elements/CachedEdgeElement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

namespace Halvorn::PWCore {

// Inner radius, width, corner radius, arc angle, edge width.
using SlotEdgeKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

class SlotCircle : public CachedEdgeElement<SlotEdgeKey> {
public:
    // A new slot of the unit's sizes (millimetre panels: inner radius 20
    // mm, width 4 mm, corner radius 2 mm) over 60 degrees with a 3 mm
    // cutter chosen automatically, updated; with a source, a copy of it.
    explicit SlotCircle(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr);
    // A slot read from its record (the element base's Load).
    SlotCircle(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);

    // False for another type; else the four sizes, AutoTool and the edge
    // cache.
    bool CopyData(const Element& source) override;
    // 46 bytes; bit 0x100 of the flags written is AutoTool (and the element
    // keeps the flags so written); reserved bytes are zero.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 46 bytes, then Update. TLoadError 10 when they end early.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t mode) const override { return SaveSize; }
    // The angle becomes 180 degrees less the angle.
    void MirrorX() override;
    // UpdateForTool, the element base's Update, then the edge cache of the
    // front and the back width.
    void Update() override;
    // Whether the point (panel micrometres) lies within the arc angle about
    // the slot's direction and between the two radii, both included; the
    // corner rounding is not looked at.
    bool HitTest(const Position& point) const override;
    // The first milling cutter in table order that reaches the depth and is
    // narrower than the width (and at most twice the corner radius or the
    // smallest cutter, when that is narrower still); when the corner radius
    // is 1 to 149 micrometres above that cutter's radius, a cutter of at
    // most twice the corner radius less 0.4 mm is preferred. -1 when none.
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // The unit's inner radius, width and corner radius; the arc angle stays.
    void SetDefaultSize() override;
    // The element base's comparison, then the four sizes and the tool within
    // the tolerance, and the angles' difference reduced by whole turns.
    bool IsEqual(const Element& other, std::int32_t tolerance) const override;
    // Stores the value; while AutoTool is on in a panel the tool is chosen
    // again after every key. True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    // Tool is read-only while AutoTool is on.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    bool IsFreelyScalable() const override { return false; }
    // Inner radius, width and corner radius by the mean of the factors; the
    // arc angle stays.
    void Scale(double xFactor, double yFactor) override;
    bool CanEdgeMachining() const override { return true; }
    // Width against the tool (5), corner radius against the width (6), the
    // invalid geometry (7), an arc above 360 degrees (8), corner radius
    // against the tool (9).
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // The corner points and the two flags. Corners that do not fit between
    // the arcs set OversizedCorners and leave the points as they were.
    void UpdateForTool() override;
    // The outline, counter-clockwise from P0; none while the corners do not
    // fit.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    SlotEdgeKey GetEdgeCacheKey(std::int32_t width) const override;
    const MessageDefs& GetMessageDefs() const override;
    // The slot's ends and arcs at Schlitzkreis per metre with its tool's
    // factor at the panel's thickness, and SchlitzkreisBasis.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // Through.
    PriceShare GetPriceShare() const override;
    // "Schlitzkreis" with inner radius, width and arc angle.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;

    // The number of edge-cache entries.
    std::size_t GetEdgeCacheSize() const { return EdgeCache().size(); }

    static constexpr std::uint32_t SaveSize = 46;

    // The inner radius, the width of the band, the radius of its four
    // corners (micrometres) and the arc angle (1/1000 degree).
    std::int32_t GetInnerR() const { return innerR_; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetCornerR() const { return cornerR_; }
    std::int32_t GetArcLength() const { return arcLength_; }
    // Set one size each; the caller runs Update.
    void SetInnerR(std::int32_t radius) { innerR_ = radius; }
    void SetWidth(std::int32_t width) { width_ = width; }
    void SetCornerR(std::int32_t radius) { cornerR_ = radius; }
    void SetArcLength(std::int32_t angle) { arcLength_ = angle; }
    // Derived by UpdateForTool: the corner points of the outline (see the
    // fields), and whether the rounded corners do not fit between the arcs.
    const std::array<Position, 10>& GetPoints() const { return points_; }
    bool HasOversizedCorners() const { return oversizedCorners_; }

private:
    std::int32_t innerR_ = 0;
    std::int32_t width_ = 0;
    std::int32_t cornerR_ = 0;
    std::int32_t arcLength_ = 60000;

    // Derived by UpdateForTool, micrometres: P0 and P1 the ends of the upper
    // outer corner (on the outer arc and the end edge), P2 and P3 those of
    // the upper inner corner (on the end edge and the inner arc), P4 to P7
    // their mirror images below the x axis in reverse order, P8 and P9 the
    // middles of the outer and the inner arc.
    std::array<Position, 10> points_{};
    // The inner radius or the arc angle is 0, or the inner corners cross the
    // x axis.
    bool invalidGeometry_ = false;
    // The rounded corners do not fit between the arcs: no outline.
    bool oversizedCorners_ = false;

    // The corner radius the outline is drawn with: CornerR, at least the
    // tool radius.
    std::int32_t EffectiveCornerRadius() const;
};

} // namespace Halvorn::PWCore
