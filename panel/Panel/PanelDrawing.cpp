// The panel drawn into displays, element by element.
#include "Panel/PanelDrawing.h"

#include "Display/Display.h"
#include "Display/DrawAreaScreen.h"
#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <wx/dcgraph.h>
#include <wx/log.h>

#include <memory>

namespace Halvorn::PWCore {

namespace {

std::int32_t PackColour(const ColorValue& colour, bool opaque)
{
    // Packs with red in the lowest byte and alpha in the highest: red 0x10, green 0x20 and blue
    // 0x30 with opaque set give 0xFF302010, which is negative as a signed value. With opaque set
    // the colour's own alpha is ignored.
    const std::uint32_t alpha = opaque ? 0xFFu : colour.alpha;
    return static_cast<std::int32_t>(colour.red | (colour.green << 8) | (colour.blue << 16) | (alpha << 24));
}

void CollectInto(const Element& element, std::int32_t depth, DrawList& list)
{
    // A group adds no element of its own, only its members one level deeper, and then its
    // reference point. A top-level group of A and B gives the elements A, B and the points A at
    // depth 1, B at depth 1, group at depth 0. The two lists can therefore differ in length and
    // must not be matched by index.
    if (const auto* group = dynamic_cast<const Group*>(&element)) {
        group->ForEachDirectMember([&](const Element& member) { CollectInto(member, depth + 1, list); });
    } else {
        list.elements.push_back(const_cast<Element*>(&element));
    }
    list.referencePoints.push_back({depth, element.GetDeformation().Translation(), element.GetDisplayFlags()});
}

bool IsFreeContour(const Element& element)
{
    if (element.GetType() == ElementTypeNumber::DXFContour)
        return true;
    const auto* outline = dynamic_cast<const Border*>(&element);
    return element.GetType() == ElementTypeNumber::Border && outline &&
           outline->GetBorderShape() == BorderShape::Contour;
}

// The window area for the context: anti-aliased on a wxGCDC, keyed to the
// panel colour of the outline when there is one.
std::unique_ptr<TDrawAreaScreen> MakeArea(wxDC& dc, const Platte& panel)
{
    std::unique_ptr<TDrawAreaScreen> area;
    if (dynamic_cast<wxGCDC*>(&dc))
        area = std::make_unique<TDrawAreaCTX>(&dc);
    else {
        area = std::make_unique<TDrawAreaScreen>();
        area->AttachDC(&dc);
    }
    KeyAreaToPanelColour(*area, panel);
    return area;
}

} // namespace

void KeyAreaToPanelColour(TDrawArea& area, const Platte& panel)
{
    if (const Border* outline = panel.GetBorder()) {
        // The colour value has red in its lowest byte.
        const auto c = static_cast<std::uint32_t>(LookUpPanelMaterial(*outline).colourValue);
        area.SetColorKey({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                          static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 24)});
    }
}

DrawList CollectDrawList(const Platte& panel)
{
    DrawList list;
    for (const Element* e = panel.GetFirstElement(); e; e = e->GetNext())
        CollectInto(*e, 0, list);
    return list;
}

std::int32_t DrawingTypeByView(std::int32_t view)
{
    static const std::int32_t types[] = {2, 2, 1, 0, 0, 6};
    // The range test comes before the table access: view 3 reads types[2] and gives 1, while view
    // 0, 7 or a negative one gives 0 without touching the table.
    return view >= 1 && view <= 6 ? types[view - 1] : 0;
}

PanelMaterialInfo LookUpPanelMaterial(const Element& element)
{
    PanelMaterialInfo info;
    const auto* outline = dynamic_cast<const Border*>(&element);
    if (!outline || !outline->GetMaterials())
        return info;
    if (const MaterialInfo* material = outline->GetMaterials()->FindMaterial(outline->GetMaterial())) {
        // Glanz is scaled from hundredths to a fraction, so 50 becomes 0.5.
        info.materialGloss = material->Glanz / 100.0;
        info.coated = material->Beschichtet == 1 || material->Beschichtet == 2;
    }
    // The colour is looked up independently of the material, so either half can be filled while
    // the other keeps its defaults. The panel colour is forced opaque, whereas the substance
    // colour below keeps its own alpha.
    if (const MaterialColor* colour =
            outline->GetMaterials()->FindColor(outline->GetMaterial(), outline->GetMatColor())) {
        info.colourValue = PackColour(colour->Farbe, true);
        if (colour->Stoff) {
            info.substanceGloss = colour->Stoff->Glanz / 100.0;
            info.substanceColour = PackColour(colour->Stoff->Farbe, false);
        }
    }
    return info;
}

void AddContourLines(Display& display, const Element& element, const MintingObject& object)
{
    const auto* display2D = dynamic_cast<const Halvorn::Display2D*>(&display);
    if (!display2D || display2D->GetDrawingType() != 2 || !IsFreeContour(element))
        return;
    Halvorn::Drawing drawing;
    for (Halvorn::Path& path : Halvorn::SurfacesToPaths(element.GetShape().surfaces)) {
        std::vector<Halvorn::Path> paths;
        paths.push_back(std::move(path));
        drawing.Append(Halvorn::FancyPath(std::move(paths),
                                          Halvorn::FancyPath::Style{1, 0, 0xFFC0C0C0u, 0x00FFFFFFu, -1.0},
                                          Halvorn::Transformation()));
    }
    // A fresh object takes over just the placement and the flags, so the lines land where the
    // element does while the caller's minting object stays untouched.
    MintingObject lines;
    lines.drawInfo.deformation = object.drawInfo.deformation;
    lines.drawInfo.displayFlags = object.drawInfo.displayFlags;
    lines.drawInfo.symbol = std::make_unique<DrawingSymbol>(std::move(drawing));
    display.Create(lines);
}

void Platte::DrawOnDC(wxDC& dc, bool showReferencePoints, std::int32_t view, bool includeReverseSide,
                      void* colourContext)
{
    std::unique_ptr<TDrawAreaScreen> area = MakeArea(dc, *this);
    Halvorn::Display2D display(*area, GetProgramSettings(), colourContext);
    if (view == 2)
        area->SetOutputLayer(1);
    // Must be set before DrawTo, because SetupDisplay2D reads the drawing type to choose the
    // conversion. Views 1 and 2 share type 2; what sets view 2 apart here is output layer 1.
    display.SetDrawingType(DrawingTypeByView(view));
    DrawTo(display, showReferencePoints, includeReverseSide);
    area.reset();
}

void Platte::DrawOnDC2(wxDC& dc, bool showReferencePoints, std::int32_t view, double resolutionFactor)
{
    std::unique_ptr<TDrawAreaScreen> area = MakeArea(dc, *this);
    Halvorn::Display2D display(*area, GetProgramSettings());
    if (view == 2)
        area->SetOutputLayer(1);
    display.SetDrawingType(DrawingTypeByView(view));
    SetupDisplay2D(display, showReferencePoints);
    // Has to follow SetupDisplay2D, which has just set the marker size without the resolution
    // factor: at view scale 2 and factor 3 this raises it from 10 to 30. DrawTo would leave no
    // room for this step, hence the separate calls for setup, drawing and finalizing.
    display.SetMarkerSize(static_cast<std::int32_t>(5.0 * resolutionFactor * view_.GetViewScale()));
    DrawCreatePut(display, true);
    FinalizeDisplay(display);
    area.reset();
}

void Platte::DrawTo(Display& display, bool showReferencePoints, bool includeReverseSide)
{
    if (auto* display2D = dynamic_cast<Halvorn::Display2D*>(&display))
        SetupDisplay2D(*display2D, showReferencePoints);
    DrawCreatePut(display, includeReverseSide);
    FinalizeDisplay(display);
}

void Platte::SetupDisplay2D(Halvorn::Display2D& display, bool showReferencePoints)
{
    display.SetHelpElementVisibility(GetShowHelpElements(), GetShowOnlyHelpElements());
    display.SetViewTransform(Halvorn::Point<long, 3u>(view_.GetViewOffsetX(), view_.GetViewOffsetY()),
                             Halvorn::Point<long, 3u>(0, 0), static_cast<std::int32_t>(view_.GetWindowSize().y),
                             view_.GetViewScale());
    const std::int32_t type = display.GetDrawingType();
    // Type 3 keeps the conversion setting and marker size the display already has. For the other
    // types the size is cut to a whole number, so a view scale of 0.5 gives 2, not 2.5.
    if (type != 3) {
        display.SetConvertActive(type == 0 || type == 6);
        display.SetMarkerSize(static_cast<std::int32_t>(5.0 * view_.GetViewScale()));
    }
    display.SetShowMarkers(showReferencePoints);
}

void Platte::DrawCreatePut(Display& display, bool includeReverseSide)
{
    const DrawList list = CollectDrawList(*this);
    for (Element* element : list.elements) {
        // The try block sits inside the loop, so an element that throws a Goof is logged and the
        // remaining ones are still drawn; an exception of another type ends the drawing.
        try {
            const MintTypes types = display.GetMintTypes();
            MintingObject object;
            object.drawInfo = element->GetDrawInfo(0, static_cast<std::int32_t>(types.symbolKind));
            const bool outline = element->GetType() == ElementTypeNumber::Border;
            // An outline is drawn whatever its side flag says. An element skipped here gets no
            // contour lines either, but its entry stays among the reference points, which were
            // collected before the loop.
            if (!outline && !includeReverseSide && object.drawInfo.displayFlags.side == 1)
                continue;
            if (outline) {
                const PanelMaterialInfo material = LookUpPanelMaterial(*element);
                // Put is used for an outline that heads the panel's list, PutEdge for one found
                // anywhere else, including inside a group, since the draw list opens groups.
                if (element == GetFirstElement())
                    display.Put(object, material);
                else
                    display.PutEdge(object, material);
                AddContourLines(display, *element, object);
            } else {
                // Contour lines are handed over before the element itself, whereas for an outline
                // they follow it.
                AddContourLines(display, *element, object);
                display.Create(object);
            }
        } catch (const Halvorn::Goof& error) {
            wxLogger(wxLOG_Error, "Panel/Platte", __LINE__, "DrawCreatePut", wxLOG_COMPONENT)
                .Log("Some elements may not show correctly: Error while put/create mintingObject. Error: %s",
                     error.Message());
        }
    }
    if (auto* display2D = dynamic_cast<Halvorn::Display2D*>(&display)) {
        display2D->AddMarkers(list.referencePoints);
        display2D->PruneDecorationCache({});
    }
}

void Platte::FinalizeDisplay(Display& display)
{
    display.Finalize();
}

} // namespace Halvorn::PWCore
