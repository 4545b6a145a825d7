// The 2D drafters: they turn the draw infos of a panel's elements into
// styled drawings, each with the attribute map of its element, which the
// panel export, the previews, the 3D textures and the weighing hand to an
// artist. The base keeps the pending elements sorted into layers, emits the
// layers in a fixed order and turns surfaces, edges, printed pictures and
// symbols into drawing items; the kinds (natural, print, mill mask, UV
// print, technical, parametric, weighing) decide the styles.
#pragma once

#include "Display/DraftOptions.h"
#include "Drawing/Drawing.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <any>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Halvorn {

// What a drafter's result holds: the drawings in the fixed layer order, each
// with the attributes of its element.
using DraftedDrawings = std::vector<std::pair<Drawing, PWCore::Attributes>>;

// The root of the drafters; it carries nothing.
class Drafter {
public:
    virtual ~Drafter() = default;

protected:
    Drafter() = default;
};

// One pending element: its draw info and attributes, owned by the drafter.
struct DraftEntry {
    PWCore::ElementDrawInfo info;
    PWCore::Attributes attributes;
};

// The two optional items of an edge drawing: the edge path, or with split
// fills its fill (first) and its outline (second).
using EdgeItems = std::pair<std::optional<FancyPath>, std::optional<FancyPath>>;

class Drafter2dBase : public Drafter {
public:
    // Drafters are neither copied nor shared; they move with their owner.
    Drafter2dBase(const Drafter2dBase&) = delete;
    Drafter2dBase& operator=(const Drafter2dBase&) = delete;
    Drafter2dBase(Drafter2dBase&&) = default;
    Drafter2dBase& operator=(Drafter2dBase&&) = default;
    ~Drafter2dBase() override = default;

    // Takes an element into its layer: the copying form copies the draw info
    // (its symbol cloned) and the attributes, the other takes them over.
    virtual void Put(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes);
    virtual void Put(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes);
    // Takes the panel outline: its body, its edges and, with borderOnTop,
    // its dashed line on top. The natural kind's copying form also takes the
    // outline's colour as the colour under prints.
    virtual void PutBorder(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes);
    virtual void PutBorder(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes);
    // The outline input of the PDF and SVG exports: the outline taken over
    // (a copy of it), the colour under prints left as it is.
    virtual void PutWithView(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes);
    // Forgets every pending element; options, colour under prints, styles
    // and overrides stay.
    virtual void Clear();
    // A DraftedDrawings of the pending elements in the fixed order: outline
    // bodies, help elements, PDF prints, other prints, engravings, outline
    // edges, milled elements by ascending depth, reverse side, milled
    // afterwards, through cuts, residual-edge tracks (all under-tracks, then
    // all tracks), outline on top, reference crosses. Reads the elements
    // without taking them: equal on every call until the next Put or Clear.
    // Errors of the drafting pass on and leave the drafter as it was.
    virtual std::any GetResult();
    // The side (0 front, 1 back) and the drawing type the elements are
    // minted with for this drafter.
    virtual std::int32_t GetMintSide() const = 0;
    virtual std::int32_t GetDrawingType() const = 0;
    // The drawings of GetResult without their attributes.
    virtual std::vector<Drawing> GetDrawings();

    // Sets the style that overrides the table's for the type (replacing an
    // earlier one): its line and fill styles unless 5 and 3, its colours
    // unless white with alpha 0, always its line width.
    void SetStyleOverride(StyleType type, const FancyPath::Style& style);
    // The table's style for the type. Throws Halvorn::Bug "Missing style
    // information for StyleType N" when the kind has none.
    virtual FancyPath::Style GetStyle(StyleType type) const;
    // Applies the type's override, when there is one, to the style.
    void ApplyStyleOverride(StyleType type, FancyPath::Style& style) const;

    // The kind's style of a surface of an element (depth in µm, -1 through;
    // the colour of its decoration when it has one) and of an edge drawing
    // of the type (EdgeFront or EdgeBottom), before the overrides.
    virtual FancyPath::Style GetSurfaceStyle(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                             std::int32_t depth, bool hasColour, std::uint32_t colour) const = 0;
    virtual FancyPath::Style EdgeDrawing(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                                         StyleType type) const = 0;

    const DraftOptions& Options() const { return options_; }
    // The colour under prints as a style colour word (red in the low byte).
    std::uint32_t PanelColor() const { return panelColor_; }

    // The edge drawing of a surface (nothing for an edge width of at most
    // 1e-4 µm): the given edge machining surfaces, else the surface's edge
    // band of the edge width (inside the contours when inward), in the
    // kind's edge style with the override of the type. With splitEdgeFill,
    // a filled and stroked style gives a fill item and an outline item.
    virtual EdgeItems MakeEdgeDrawing(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                      const PWCore::EdgeKind& edge, StyleType type, bool inward,
                                      const std::vector<SurfaceVar>& machining) const;
    // The band of the offset (µm; outward when positive) along the
    // surface's contours of the subject (1 outer, 2 inner, 3 both); with
    // fullEdgeSurfaces the whole offset surfaces. Throws Halvorn::Error for
    // a track surface, an offset of an unexpected kind and an unknown
    // subject.
    virtual std::vector<SurfaceVar> GetEdgeSurfaces(const SurfaceVar& surface, std::int32_t subject,
                                                    std::int32_t offset) const;
    // The engraving tracks of an element with a residual front edge: the
    // under-tracks and the tracks drawings.
    std::pair<Drawing, Drawing> MakeResidualEdgeDrawings(const DraftEntry& entry) const;
    // A cross of two hairlines of the size, centred on the point.
    static FancyPath MakeReferenceCross(double size, const Point<double, 0u>& point, std::uint32_t colour);

protected:
    Drafter2dBase(const DraftOptions& options, std::map<StyleType, FancyPath::Style> styles);

    // One surface as an item in the kind's style; none when surfaces (or
    // prints, for a printed one) are not drawn.
    virtual std::optional<DrawingItem> DrawFancyPath(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                                     std::int32_t depth, bool hasColour, std::uint32_t colour) const;
    // The outline's body: its first surface's outline in the outline style.
    virtual Drawing MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const;
    // The drawing of one element: edges and surfaces of every surface, then
    // its symbol; none for a help element while help elements are not drawn.
    virtual std::optional<Drawing> SurfaceToPrintables(const DraftEntry& entry) const;
    // The items an element's symbol adds: a copy of the symbol drawing.
    virtual Drawing DraftSymbol(const Drawing& symbol, const PWCore::DisplayFlags& flags) const;
    // The printed picture of a printed graphic on the colour (red, green,
    // blue in the low bytes). Throws Halvorn::Bug "Expected PdfPainting but
    // wasn't." for any other decoration.
    virtual Printable<PdfImage> MakePdfPrintable(const PWCore::ElementDrawInfo& info, std::uint32_t colour) const;

    // Sorts a pending element into its layers.
    void ClassifyEntry(DraftEntry& entry);
    void SetPanelColor(std::uint32_t colour) { panelColor_ = colour; }
    // Adds or replaces a style of the table.
    void SetStyle(StyleType type, const FancyPath::Style& style) { styles_[type] = style; }

private:
    using Layer = std::vector<DraftEntry*>;

    DraftEntry& AddEntry(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes);
    void AppendLayer(DraftedDrawings& result, const Layer& layer) const;
    void AppendOutlineEdges(DraftedDrawings& result) const;
    void AppendResidualEdges(DraftedDrawings& result) const;
    void AppendOutlineOnTop(DraftedDrawings& result) const;
    void AppendReferenceCrosses(DraftedDrawings& result) const;

    DraftOptions options_;
    // Pending entries in put order; a list keeps them in place for the
    // layers' references.
    std::list<DraftEntry> pending_;
    Layer outline_, help_, pdfPrints_, prints_, engravings_, milled_, reverse_, milledAfterwards_, through_,
        residualEdges_, outlineOnTop_, all_;
    std::uint32_t panelColor_ = 0xFFFFFFFFu;
    std::map<StyleType, FancyPath::Style> styles_;
    std::map<StyleType, FancyPath::Style> styleOverrides_;
};

// A style colour word of the bytes red, green, blue and alpha (red in the
// low byte).
constexpr std::uint32_t StyleColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

} // namespace Halvorn
