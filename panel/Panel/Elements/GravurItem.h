// The engraved shape (element type 10): a straight line, a rectangle with
// optionally rounded corners or an ellipse, engraved or printed as a line of
// LineWidth centred on the figure's outline, or filled. The figure is centred
// on the reference point (a line runs along x) and turned by the element's
// angle.
//
// Lengths are micrometres, angles 1/1000 degree.
#pragma once

#include "Display/NodeElement.h"
#include "Panel/Elements/EngravedElement.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

namespace GravurShape {
inline constexpr std::int32_t Line = 1;
inline constexpr std::int32_t Rectangle = 2;
inline constexpr std::int32_t Ellipse = 3;
} // namespace GravurShape

class GravurItem : public EngravedElement {
public:
    // A new line of the unit's default size with a 0.4 mm tool (the
    // automatic choice for the line width in a panel), the line as wide as
    // the tool, and the template colour that contrasts with the outline's
    // material (the first template colour without outline); updated. With a
    // source, a copy of it.
    // Without a panel and source made for the record (null: the defaults,
    // Element::GetProgramSettings).
    explicit GravurItem(std::weak_ptr<ElementPanel> panel, const Element* source = nullptr,
                        const GlobalSettingsRecord* settings = nullptr);
    // A shape read from its record (the element base's Load).
    GravurItem(std::weak_ptr<ElementPanel> panel, TCodeRead& reader);

    // False for another type; else the figure, line, colour and AutoTool.
    bool CopyData(const Element& source) override;
    // 68 bytes; the flags written carry AutoTool in bit 0x100 (and the
    // element keeps them so); Color at 42 for writers below version 70 and
    // always at 64.
    void DoSave(TCodeWrite& writer, std::uint8_t mode) const override;
    // The 68 bytes, the old styles converted (version 31 and older), Color
    // from 42 (before 70) or 64, ColorValue from the template; then Update.
    void DoLoad(TCodeRead& reader, std::uint8_t mode) override;
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return SaveSize; }
    // The angle becomes 180 degrees less the angle.
    void MirrorX() override;
    // The element base's box, size and reference offset, the path length, then
    // the panel is told, the snap points rebuilt and the material checked.
    void Update() override;
    // The first milling tool (kind 1), else the first engraver (kind 2), of a
    // diameter up to LineWidth that reaches the engraving depth; -1 when none.
    std::int32_t FindAutoTool(const ToolTable& tools) const override;
    // Width and Height 10 mm (0.4 inch), CornerR 0; in a panel the automatic
    // tool for a line of 0.4 mm (0.015 inch); LineWidth the tool diameter.
    void SetDefaultSize() override;
    // Stores the value by its key; AutoTool and LineWTool exclude each other.
    // After every key: in a panel the automatic tool is chosen again while
    // AutoTool is on, and LineWidth follows the tool while LineWTool is on.
    // True.
    bool SetProperty(const PropertyInfo& descriptor) override;
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    const std::vector<wxString>* GetPropertyNames(bool exchangeOnly) const override;
    bool IsScalable() const override { return true; }
    // At a multiple of 90 degrees; a line at any angle.
    bool IsFreelyScalable() const override;
    // A line: its turned box scaled, the angle kept in its quadrant. A
    // rectangle or ellipse: the outer size (with the line) scaled by the
    // factors (exchanged at odd quarter turns, their mean at other angles).
    // Values that leave the 32-bit range keep their old value. No Update.
    void Scale(double xFactor, double yFactor) override;
    // The two ends of a line (ids 1 and 2, each anchored at the other);
    // null for the other shapes. The caller owns the list.
    std::unique_ptr<std::vector<hvnNodeElement>> GetNodes() const;
    // The line runs from the dropped point to the node's anchor; updated.
    // Nothing for the other shapes.
    void MoveNode(const Position& point, const hvnNodeElement& node);
    // Printed: ColorValue; the default colour set with flag 0x200 or when
    // only milled by the panel's setting; ColorValue otherwise.
    ElementDecoration GetDecoration() const override;
    // Line width against tool (12), corner radius against height and width
    // (13, 14), filled area against tool (15), then the printing checks.
    MessageList DoValidate(const ToolTable& tools, bool commit) override;
    // One surface in millimetres: a track of LineWidth along the line or the
    // figure's outline, or, filled, the area out to the line's outer edge;
    // none for an unknown shape (and a filled ellipse whose offset vanishes).
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override;
    const MessageDefs& GetMessageDefs() const override;
    // A printed shape requests printing and costs 0; else the engraving of
    // its path length (whole micrometres) with its tool, filled in its
    // colour when it is filled, the colour noted as used.
    std::optional<double> MillingPrice(MillingPricing& pricing) const override;
    // An engraving.
    PriceShare GetPriceShare() const override;
    // The line with length and line width, the rectangle or ellipse with
    // width, height and line width.
    PriceLineText GetPriceLineText(std::int32_t panelThickness) const override;
    bool UsesPureWhite() const override { return colorValue_ == PureWhite; }
    bool OnlyPureWhite() const override { return colorValue_ == PureWhite; }

    // The estimated tool path length in micrometres from the tool, the line
    // width, the size, the shape, the fill and the style (bit 4 selects the
    // narrow step).
    static double EstimatePathLength(std::int32_t tool, std::int32_t lineWidth, std::int32_t width, std::int32_t height,
                                     std::int32_t shape, bool fill, std::int32_t style);

    static constexpr std::uint32_t SaveSize = 68;

    // The figure (GravurShape), its width (a line's length) and height, and
    // a rectangle's corner radius; the caller runs Update.
    std::int32_t GetGravurShape() const { return shape_; }
    void SetGravurShape(std::int32_t shape) { shape_ = shape; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    void SetSize(std::int32_t width, std::int32_t height)
    {
        width_ = width;
        height_ = height;
    }
    std::int32_t GetCornerR() const { return cornerR_; }
    void SetCornerR(std::int32_t radius) { cornerR_ = radius; }
    // The line's width, and whether it follows the tool's diameter.
    std::int32_t GetLineWidth() const { return lineWidth_; }
    void SetLineWidth(std::int32_t width) { lineWidth_ = width; }
    bool IsLineWidthOfTool() const { return lineWTool_; }
    void SetLineWidthOfTool(bool ofTool) { lineWTool_ = ofTool; }
    // Whether the figure is filled, and the engraving style (bit 4 the
    // narrow step).
    bool IsFilled() const { return fill_; }
    void SetFilled(bool filled) { fill_ = filled; }
    std::int32_t GetEngraveStyle() const { return engraveStyle_; }
    // The colour's number in the template, the colour word it stands for
    // (resolved on loading and on the property "Color", else kept as set)
    // and its name.
    std::int32_t GetColor() const { return color_; }
    void SetColor(std::int32_t number) { color_ = number; }
    std::uint32_t GetColorValue() const { return colorValue_; }
    void SetColorValue(std::uint32_t value) { colorValue_ = value; }
    const wxString& GetColorName() const { return colorName_; }
    void SetColorName(const wxString& name) { colorName_ = name; }

    // The estimated tool path length in micrometres, derived by Update.
    double GetPathLength() const { return pathLength_; }

private:
    // Resolves Color in the template as a loaded record does.
    void ResolveColorValue();

    std::int32_t shape_ = GravurShape::Line;
    std::int32_t width_ = 10000;
    std::int32_t height_ = 10000;
    std::int32_t lineWidth_ = 400;
    bool lineWTool_ = true;
    std::int32_t cornerR_ = 0;
    bool fill_ = false;
    std::int32_t engraveStyle_ = 0;
    std::int32_t color_ = 0;
    std::uint32_t colorValue_ = 0;
    wxString colorName_;
    double pathLength_ = 0;
};

} // namespace Halvorn::PWCore
