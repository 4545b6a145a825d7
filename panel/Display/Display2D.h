// The settings of the 2D display, which draws a panel onto a drawing
// device: its drawing type, the help-element switches, the view
// transformation, the colour conversion and the reference-point markers.
// The concrete displays draw what they receive; this class holds what the
// panel sets up before drawing.
#pragma once

#include "Display/Display.h"
#include "Display/DrawArea.h"
#include "Drawing/Drawing.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct GlobalSettingsRecord;

namespace Halvorn {

namespace PWCore {
class EngraveColors;
}

// The reference point of one element or group with its nesting depth (0 at
// the top level) and display flags; millimetres.
struct Marker {
    std::int32_t depth = 0;
    Point<double, 0u> point;
    PWCore::DisplayFlags flags;
};

// The layering of the elements kept for drawing: help elements first,
// through elements (negative depth) last in arrival order, then printed
// graphics, the front before the back, printed before not printed, placed
// pictures before other prints, shallower first.
struct DrawOrder {
    bool operator()(const PWCore::ElementDrawInfo& a, const PWCore::ElementDrawInfo& b) const;
};

// From how many points of its surfaces and symbol drawing on an element is
// drawn as one picture (TDrawArea::BeginElementPicture), which a window's
// area keeps for the next pass.
inline constexpr std::size_t LargeDrawingPoints = 20000;

// The points of the element's surfaces and of its symbol's drawing: the
// points of their polylines, one for every other segment.
std::size_t DrawingPointCount(const PWCore::ElementDrawInfo& info);

class Display2D : public PWCore::Display {
public:
    using Color = TDrawArea::Color;

    // A display drawing onto the area (not owned) with the engraving colours
    // of the settings record (which must outlive it; the program's record of
    // the panel it draws): installs the colour mixing as the area's
    // converter and stores the owner and the picture cache in the area.
    Display2D(TDrawArea& area, const GlobalSettingsRecord& settings, void* owner = nullptr,
              void* pictureCache = nullptr);
    ~Display2D() override = default;

    // Starts a pass: forgets the outlines, elements and markers of the last
    // one, then keeps the outline as PutEdge does.
    void Put(const PWCore::MintingObject& object, const PWCore::PanelMaterialInfo& material) override;
    // Keeps a copy of the outline with the material colour as colour key.
    void PutEdge(const PWCore::MintingObject& object, const PWCore::PanelMaterialInfo& material) override;
    // Keeps a copy of the element at its place in the layering; an equal
    // element goes after those already kept.
    void Create(const PWCore::MintingObject& object) override;
    // Draws the outlines, the elements in layering order, the outlines'
    // strokes and the markers. An error of one element is logged and the
    // others are drawn; an error of the pass is logged and ends it.
    void Finalize() override;
    // By drawing type: 0, 1, 3, 4 and 6 give (0, 0, 1); 2 (outlines only)
    // gives (1, 0, 1); 5 gives (2, 0, 3). Any other drawing type throws
    // Halvorn::ValueError "Unknown drawing type: N".
    PWCore::MintTypes GetMintTypes() const override;

    std::int32_t GetDrawingType() const { return drawingType_; }
    // Stores the type as given, also one outside 0 to 6.
    virtual void SetDrawingType(std::int32_t type) { drawingType_ = type; }
    // Views 1 and 2 draw type 2, 3 type 1, 4 and 5 type 0, 6 type 6, any
    // other type 0.
    virtual void SetDrawingTypeFromView(std::int32_t view);
    // -9999 off, -9998 printed engravings only, else the one engraving
    // colour whose non-printed engravings alone are drawn.
    virtual void SetEngravingColorFilter(std::int32_t filter) { engravingColorFilter_ = filter; }
    std::int32_t GetEngravingColorFilter() const { return engravingColorFilter_; }
    // The area's fill style: 0 solid, 1 transparent, 2 cross-diagonal hatch;
    // other types change nothing.
    virtual void SetFillStyleFor(std::int32_t type);
    // The area's line style: 0 solid, 1 dashed {3, 3}, 2 transparent, 4
    // cross-diagonal hatch; other types change nothing.
    virtual void SetLineStyleFor(std::int32_t type);
    // One surface of an element, placed by the deformation, as paths on the
    // area: filled when the fill style is not transparent, the drawing type
    // fills (0, 3, 4, 5, 6) and the surface is an area; stroked otherwise. A
    // track is stroked at its width (drawing types 0, 1, 3, 4, 6). An
    // engraving's paths carry its engraving-colour attribute.
    virtual void DrawSurfacePath(const SurfaceUnion& surface, const Placement& deformation,
                                 const std::vector<std::wstring>& attributes);
    virtual void SetLineColor(Color& colour);
    virtual void SetFillColor(Color& colour);
    // Passes both to the area.
    virtual void SetPatternFill(const TDrawArea::PatternImages& patterns, double angle);
    // Passes the gradient on with the strength times the shade factor.
    virtual void FillGradient(const Rect<double, 0u>& rect, const Point<double, 0u>& centre, double strength);
    // One reference-point cross, red for kind 0, green for an odd kind,
    // grey otherwise; only while markers are shown and the help filter
    // lets it pass.
    virtual void DrawMarker(const Marker& marker);

    // Draws one element completely: its edge machining, its surfaces in the
    // colours and styles of the drawing type, collected residual tracks, its
    // symbol drawing and its placed picture. Elements the visibility rules
    // (help switches, drawing types 3 and 5) leave out draw nothing. Throws
    // Halvorn::Bug for a symbol that holds no drawing.
    void DrawDecorations(const PWCore::ElementDrawInfo& info);
    // Draws an outline: mode bit 0x2 fills it with the panel colour, 0x1
    // strokes it and draws its edge machining. Nothing in drawing type 3,
    // in type 4 only the fill (black with white strokes).
    void DrawBorder(const PWCore::ElementDrawInfo& info, std::int32_t mode);
    // The outline's strokes and edge machining; nothing in drawing types 3
    // and 4.
    void DrawBorderStrokes(const PWCore::ElementDrawInfo& info);
    // Both edges of the element, the wider first (the back edge first when
    // equal); nothing when neither has a width.
    void DrawEdgeMachining(const PWCore::ElementDrawInfo& info);
    // One edge's surfaces in the edge colours of the side; nothing for an
    // edge without width or, in drawing type 4, on the back side.
    void DrawEdge(const PWCore::DisplayFlags& flags, const PWCore::EdgeKind& edge,
                  const std::vector<SurfaceUnion>& surfaces, const Placement& deformation);
    // The engraving check's track of an element with a residual front edge:
    // drawn red at once when the residue is at least the track's width, else
    // collected to be drawn black after the element's surfaces.
    void DrawResidualTrack(const SurfaceUnion& track, const PWCore::ElementDrawInfo& info,
                           std::vector<SurfaceUnion>& collected);
    // The styled paths of the drawing, each in its own colours with the
    // style types of the side; the drawing's other items are left out.
    void DrawSymbolDrawing(const Drawing& drawing, const Placement& deformation, std::int32_t side,
                           const std::vector<std::wstring>& attributes);

    // The one way styles reach the area: with a fill colour (not none) the
    // line width becomes 0; both colours (mixed while converting) and both
    // style types are set; a pattern is set in drawing types 0 and 6 only.
    // The pattern is a decoration's map of PNG images by resolution.
    void ApplyStyle(Color fill, Color line, std::int32_t fillType, std::int32_t lineType,
                    const PWCore::DecorationImageMap* pattern, double angle);
    // The colours and style types of an element's surface (an area, or a
    // track when area is false) by help state, depth, decoration, flags,
    // side and drawing type, then ApplyStyle.
    void ApplyElementStyle(const PWCore::ElementDrawInfo& info, bool area, const PWCore::ElementDecoration& decoration,
                           const PWCore::DisplayFlags& flags, double angle);
    // The same rules for a surface of the panel outline (always an area).
    void ApplyBorderStyle(const PWCore::ElementDrawInfo& info, const PWCore::ElementDecoration& decoration,
                          const PWCore::DisplayFlags& flags, double angle);

    TDrawArea& GetArea() const { return *area_; }
    const std::multiset<PWCore::ElementDrawInfo, DrawOrder>& GetDeferred() const { return deferred_; }
    const std::vector<std::pair<PWCore::ElementDrawInfo, Color>>& GetBorders() const { return borders_; }
    bool shadeBorder = true;
    double shadeFactor = 1.0;
    bool bordersLast = true;
    bool fillBackBorders = true;

    virtual void SetHelpElementVisibility(bool show, bool only)
    {
        showHelp_ = show;
        onlyHelp_ = only;
    }
    bool GetShowHelp() const { return showHelp_; }
    bool GetOnlyHelp() const { return onlyHelp_; }

    // The view: offset (pixels), origin, window height (pixels) and scale
    // (micrometres per pixel), for the drawing device.
    virtual void SetViewTransform(const Point<long, 3u>& offset, const Point<long, 3u>& origin,
                                  std::int32_t windowHeight, double scale);
    const Point<long, 3u>& GetViewOffset() const { return viewOffset_; }
    const Point<long, 3u>& GetViewOrigin() const { return viewOrigin_; }
    std::int32_t GetWindowHeight() const { return windowHeight_; }
    double GetViewScale() const { return viewScale_; }

    // Whether the device converts colours for the screen (passed on to the
    // area).
    void SetConvertActive(bool on);
    bool GetConvertActive() const { return convertActive_; }

    // Takes a copy of the entries; a marker is drawn at each while reference
    // points are shown (help elements' only while help elements are).
    void AddMarkers(const std::vector<Marker>& entries)
    {
        referencePoints_.insert(referencePoints_.end(), entries.begin(), entries.end());
    }
    const std::vector<Marker>& GetMarkers() const { return referencePoints_; }
    void SetShowMarkers(bool show) { showReferencePoints_ = show; }
    bool GetShowMarkers() const { return showReferencePoints_; }
    // Half the size of the cross marker, micrometres.
    void SetMarkerSize(std::int32_t halfSize) { markerHalfSize_ = halfSize; }
    std::int32_t GetMarkerSize() const { return markerHalfSize_; }

    // Erases the cached renderings of PDF paintings whose key is not in the
    // list; a display without a cache does nothing.
    virtual void PruneDecorationCache(const std::vector<std::uint64_t>& keys) {}

protected:
    // The area to draw on; null in displays that only record.
    TDrawArea* area_ = nullptr;

    // Help elements shown, only-help off, drawing type 0, reference points
    // off, marker half size 1000 micrometres, no settings record (engravings
    // without their colour names).
    Display2D() = default;

private:
    // The element's reference point as the area's post-offset and its angle
    // as the area's rotation.
    void PlaceOnArea(const Placement& deformation);

    // The engraving colour template of the record, or none without a record
    // or while it cannot be loaded.
    const PWCore::EngraveColors* EngravingTemplate() const;
    // The template's colour of the number, none without it.
    std::optional<Color> TemplateColour(std::int32_t number) const;
    // "plw:engraving_<ID>=\"1\" " for a colour of the template, else
    // "plw:engraving=\"1\" ".
    std::wstring EngravingAttribute(const Color& colour) const;

    const GlobalSettingsRecord* settings_ = nullptr;
    std::int32_t drawingType_ = 0;
    bool showHelp_ = true;
    bool onlyHelp_ = false;
    Point<long, 3u> viewOffset_;
    Point<long, 3u> viewOrigin_;
    std::int32_t windowHeight_ = 0;
    double viewScale_ = 1.0;
    bool convertActive_ = false;
    std::vector<Marker> referencePoints_;
    bool showReferencePoints_ = false;
    std::int32_t markerHalfSize_ = 1000;
    std::int32_t engravingColorFilter_ = -9999;
    std::multiset<PWCore::ElementDrawInfo, DrawOrder> deferred_;
    std::vector<std::pair<PWCore::ElementDrawInfo, Color>> borders_;
};

} // namespace Halvorn
