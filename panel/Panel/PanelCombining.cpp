// Combining milled elements by their geometry: the elements that can take
// part, by side and depth, and their outlines; overlapping elements of equal
// machining into new free contours, or the through cuts into the panel
// outline. The elements that went into a result stay as help elements, and
// the whole operation is undone in one step.
#include "Panel/PanelCombining.h"

#include "Geometry/LinearizeOptions.h"
#include "Geometry/PolylineArea.h"
#include "IO/ToolTable.h"
#include "Offset/MatchShape.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"
#include "Paths/LinearizeWhole.h"
#include "Paths/PathTransformation.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/UniteTaggedPaths.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvorn::PWCore {

namespace {

// The largest tool the outline is milled with by default.
constexpr std::int32_t StandardOutlineTool = 3000;
// The rotation of a recognised rectangle that still counts as axis-parallel,
// degrees.
constexpr double AxisParallelTolerance = 0.01;

// The edge machining an element carries over: zero without active edge
// machining.
BevelSettings EdgeValues(const Element& element)
{
    // The zero settings returned here make HasEdge false, and they compare equal between two
    // elements without edge machining.
    if (!element.HasActiveBevel() || !element.GetBevel())
        return {};
    return static_cast<const Bevel*>(element.GetBevel())->GetSettings();
}

bool HasEdge(const BevelSettings& values)
{
    // One shaped side, front or back, is enough.
    return values.frontShape != 0 || values.backShape != 0;
}

// The signed area of the outline's standard linearisation.
double OutlineArea(const Halvorn::Path& path)
{
    return Halvorn::SignedArea(path.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod));
}

// The tagged outline of the directed path with the box of its whole
// linearisation.
Halvorn::TaggedOutline Tagged(Halvorn::Path path, std::uint32_t tag)
{
    // The samples and the box are taken before the path is moved into the result.
    const Halvorn::CurveSamples samples =
        Halvorn::LinearizeWhole(path, {Halvorn::EqualAngleMethod, Halvorn::StandardLinearizeOptions});
    // The box starts as the single start point, not as an empty box at the origin, which would
    // wrongly take in (0, 0).
    Halvorn::Rect<double, 0u> box(path.Start(), path.Start());
    for (const Halvorn::CurveSample& sample : samples)
        box.Extend(sample.point);
    return Halvorn::TaggedOutline{std::move(path), box, tag};
}

// The outline transformed and turned: counter-clockwise when ccw, else
// clockwise; an outline of no area counts as clockwise.
Halvorn::Path Directed(const Halvorn::Path& outline, const Halvorn::Placement& placement, bool ccw)
{
    // The placement is applied before the area is measured, because a mirroring placement turns
    // the direction of the outline round.
    Halvorn::Path path = Halvorn::TransformPath(placement, outline);
    const bool isCcw = OutlineArea(path) > 0.0;
    return isCcw == ccw ? path : path.Reversed();
}

// The bounded outlines of a surface: its own, or a composite's outer and
// holes (each when bounded); tracks give none.
void BoundedParts(const Halvorn::SurfaceUnion& surface, const Halvorn::Path*& outer,
                  std::vector<const Halvorn::Path*>& holes)
{
    // Both results are reset first, so callers can reuse the same variables from surface to
    // surface. The pointers lead into the surface and are valid only as long as it lives.
    outer = nullptr;
    holes.clear();
    if (const auto* bounded = boost::variant2::get_if<Halvorn::BoundedSurface>(&surface)) {
        outer = &bounded->Outline();
    } else if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&surface)) {
        // The outer part and the holes are tested separately: a composite with an unbounded outer
        // part leaves outer null and can still list holes.
        if (const auto* o = boost::variant2::get_if<Halvorn::BoundedSurface>(&composite->Outer()))
            outer = &o->Outline();
        for (const Halvorn::MonoSurfaceVar& hole : composite->Holes())
            if (const auto* h = boost::variant2::get_if<Halvorn::BoundedSurface>(&hole))
                holes.push_back(&h->Outline());
    }
}

// The diameter of the first fitting milling cutter of at most the hole's
// width that reaches its depth; -1 when there is none.
std::int32_t FittingHoleTool(const Element& hole, const ToolTable& tools)
{
    // The search range runs from 0 to the hole's width, so a cutter wider than the hole is not
    // found.
    const std::int32_t index = tools.FindTool(0, hole.GetSize().x, ToolKind::Cutter, hole.GetDepth());
    if (index < 0)
        return -1;
    const std::int32_t diameter = tools.GetTool(index).Durchmesser;
    return diameter > 0 ? diameter : -1;
}

// The tool an element was milled with: its "Tool" property when set, else
// for a hole the fitting cutter; -1 when unknown.
std::int32_t ElementTool(const Element& element, const ToolTable& tools)
{
    // Values below 1 count as not set.
    const std::int32_t tool = GetPropertyInt(element, L"Tool");
    if (tool >= 1)
        return tool;
    if (element.GetType() == ElementTypeNumber::Hole)
        return FittingHoleTool(element, tools);
    return -1;
}

// The name of the first cutter of exactly the diameter that reaches the
// depth; the fallback when there is none.
wxString ToolName(const ToolTable& tools, std::int32_t diameter, std::int32_t depth, const wxString& fallback)
{
    if (diameter <= 0)
        return fallback;
    // The same value as lower and upper limit asks for exactly this diameter.
    const std::int32_t index = tools.FindTool(diameter, diameter, ToolKind::Cutter, depth);
    if (index < 0)
        return fallback;
    Halvorn::MultiLangString name = tools.GetTool(index).Name;
    return name.get();
}

long RoundAway(double value)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::lround(value);
}

// Whether the element can take part in combining (see GroupByDepth).
bool TakesPart(const Element& element, bool throughOnly)
{
    const std::uint32_t type = element.GetType();
    // With throughOnly the depth alone decides and any element type is let in; otherwise the type
    // has to be one of the listed ones and any depth is accepted.
    if (throughOnly ? element.GetDepth() != -1
                    : !(type == ElementTypeNumber::Hole || type == ElementTypeNumber::RectHole ||
                        type == ElementTypeNumber::Plane || type == ElementTypeNumber::DHole ||
                        type == ElementTypeNumber::SlotCircle || type == ElementTypeNumber::DXFContour))
        return false;
    if ((element.GetFlags() & ElementFlags::HelpElement) || !element.GetMessages(3).empty())
        return false;
    // Elements that are not a Hole give a null cast and pass; a hole must have neither countersink
    // nor thread.
    const auto* hole = dynamic_cast<const Hole*>(&element);
    return !hole || (hole->GetCountersunk() == 0 && hole->GetThread() == 0);
}

} // namespace

// Sorts the elements by the pair of side and depth. A group is never listed itself: its direct
// members are sorted by a recursive call, which also opens groups inside groups.
DepthGroups GroupByDepth(const std::vector<Element*>& elements, bool throughOnly)
{
    DepthGroups groups;
    for (Element* element : elements) {
        if (const auto* group = dynamic_cast<const Group*>(element)) {
            std::vector<Element*> members;
            group->ForEachDirectMember([&members](Element& member) { members.push_back(&member); });
            for (auto& [key, list] : GroupByDepth(members, throughOnly))
                groups.emplace(key, std::move(list));
            continue;
        }
        if (!TakesPart(*element, throughOnly))
            continue;
        const std::int32_t depth = element->GetDepth();
        // A through cut has depth -1 and counts as side 0 even with the reverse flag, as it is
        // open on both sides. A reverse-side element of depth 5000 gets the key {1, 5000}, one of
        // depth -1 the key {0, -1}, which CombineElements looks up for the outline.
        const std::int32_t side = (element->GetFlags() & ElementFlags::ReverseSide) && depth != -1 ? 1 : 0;
        groups[{side, depth}].push_back(element);
    }
    return groups;
}

// Mode 1 is content with a single through cut, since the panel outline is its partner. Otherwise
// two elements have to share side and depth: depths 5000 and 8000 alone give false.
bool CanCombine(const std::vector<Element*>& elements, std::int32_t mode)
{
    const DepthGroups groups = GroupByDepth(elements, mode == 1);
    if (mode == 1)
        return !groups.empty();
    return std::any_of(groups.begin(), groups.end(), [](const auto& entry) { return entry.second.size() >= 2; });
}

// Orientation mode 0 turns outer outlines counter-clockwise and adds the holes of composites
// clockwise. Mode 1 turns outer outlines clockwise, as cutouts against the counter-clockwise panel
// outline, and leaves the holes out. All outlines of an element carry its id as tag, by which
// CombineElements finds the elements behind a united region.
std::vector<Halvorn::TaggedOutline> CollectElementOutlines(const std::vector<Element*>& elements,
                                                           std::int32_t orientationMode)
{
    std::vector<Halvorn::TaggedOutline> outlines;
    const Halvorn::Path* outer = nullptr;
    std::vector<const Halvorn::Path*> holes;
    for (const Element* element : elements) {
        const Halvorn::Placement placement = element->GetDeformation();
        for (const Halvorn::SurfaceUnion& surface : element->GetShape().surfaces) {
            BoundedParts(surface, outer, holes);
            const bool composite = boost::variant2::holds_alternative<Halvorn::CompositeSurface>(surface);
            if (outer)
                outlines.push_back(Tagged(Directed(*outer, placement, orientationMode == 0), element->GetId()));
            if (composite && orientationMode == 0)
                for (const Halvorn::Path* hole : holes)
                    outlines.push_back(Tagged(Directed(*hole, placement, false), element->GetId()));
        }
    }
    return outlines;
}

// Mode 0 unites each group of equal side and depth into new contours; mode 1 works the through
// cuts into the panel outline. Both branches collect the used elements in consumed, and the common
// end turns these into help elements.
void Platte::CombineElements(const std::vector<Element*>& elements, std::int32_t mode)
{
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    const bool throughOnly = mode == 1;
    const DepthGroups groups = GroupByDepth(elements, throughOnly);
    std::vector<Element*> consumed;
    std::vector<Element*> made;
    // True once a step of this operation is in the history. Later steps are then attached to that
    // step instead of being added, which keeps the operation a single undo.
    bool appendedStep = false;

    if (mode == 0) {
        for (const auto& [key, list] : groups) {
            if (list.size() < 2)
                continue;
            for (const Halvorn::TaggedRegion& region : Halvorn::UniteTaggedPaths(CollectElementOutlines(list, 0))) {
                BevelSettings reference;
                bool haveReference = false;
                bool edgeDiffers = false;
                bool toolUnknown = false;
                // The maximum stands for "no tool found yet" and is turned into -1 after the loop.
                std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
                std::vector<Element*> members;
                for (const std::uint32_t id : region.tags) {
                    // The first element found under an id supplies edge and tool, but all elements
                    // found become members.
                    const std::vector<Element*> found = FindElementsByIds(this, {id});
                    if (found.empty())
                        continue;
                    const Element& first = *found.front();
                    const BevelSettings values = EdgeValues(first);
                    // The first element found sets the reference edge, and a single deviation
                    // among the others is enough to set edgeDiffers.
                    if (!haveReference) {
                        reference = values;
                        haveReference = true;
                    } else if (!edgeDiffers && values != reference) {
                        edgeDiffers = true;
                    }
                    const std::int32_t tool = GetPropertyInt(first, L"Tool");
                    // The smallest known tool wins: tools 6000 and 4000 give 4000. An element
                    // without a known tool does not prevent this; it only sets toolUnknown, which
                    // raises message 3 on the new contour.
                    if (tool >= 1) {
                        smallest = std::min(smallest, tool);
                    } else if (first.GetType() == ElementTypeNumber::Hole) {
                        const std::int32_t fitting = FittingHoleTool(first, tools);
                        if (fitting > 0)
                            smallest = std::min(smallest, fitting);
                        else
                            toolUnknown = true;
                    } else {
                        toolUnknown = true;
                    }
                    members.insert(members.end(), found.begin(), found.end());
                }
                const std::int32_t tool = smallest == std::numeric_limits<std::int32_t>::max() ? -1 : smallest;
                Element* contour = CreateDxfContour(region.surface, key.second, tool, L"contour", true);
                // The members are added to consumed only after this test, so without a new contour
                // they do not become help elements on its account.
                if (!contour)
                    continue;
                // The side is the first part of the group key; the new contour has to lie on the
                // same side as its members.
                if (key.first == 1)
                    contour->SetPropertyInt(L"ReverseSide", 1);
                consumed.insert(consumed.end(), members.begin(), members.end());
                made.push_back(contour);
                // An edge is carried over only when the members agree on it. Where they differ,
                // the contour gets no edge here and message 4 instead.
                if (!edgeDiffers && HasEdge(reference)) {
                    const Bevel edge(weak_from_this(), contour, reference);
                    contour->CreateBevel(&edge);
                }
                contour->Update();
                contour->Validate(tools, false, false);
                // Raised after Validate and before CommitMessages, so that these messages are
                // committed along with those of the validation.
                if (toolUnknown)
                    contour->RaiseMessage(3);
                if (edgeDiffers)
                    contour->RaiseMessage(4);
                contour->CommitMessages();
            }
        }
    } else if (Border* outline = GetBorder(); outline && groups.count({0, -1})) {
        // The cutouts come clockwise from orientation mode 1, while the panel outline is added
        // counter-clockwise below. The opposite directions distinguish material from cutout, so
        // neither may be changed alone.
        std::vector<Halvorn::TaggedOutline> outlines = CollectElementOutlines(groups.at({0, -1}), 1);
        const Halvorn::Placement placement = outline->GetDeformation();
        const Halvorn::Path* outer = nullptr;
        std::vector<const Halvorn::Path*> holes;
        for (const Halvorn::SurfaceUnion& surface : outline->GetShape().surfaces) {
            BoundedParts(surface, outer, holes);
            if (outer)
                outlines.push_back(Tagged(Directed(*outer, placement, true), outline->GetId()));
        }
        const std::vector<Halvorn::TaggedRegion> regions = Halvorn::UniteTaggedPaths(outlines);
        const Halvorn::TaggedRegion* chosen = nullptr;
        // Starting at 0 rules out regions of zero or negative area. The area is cut to a whole
        // number when stored, so a lone region of 0.6 leaves best at 0 and fails the test after
        // the loop.
        std::int64_t best = 0;
        for (const Halvorn::TaggedRegion& region : regions) {
            const double area = Halvorn::SurfaceArea(region.surface, true);
            if (area > static_cast<double>(best)) {
                chosen = &region;
                best = static_cast<std::int64_t>(area);
            }
        }
        // A region with one tag stems from a single element, so nothing was joined and the outline
        // is left as it is.
        if (best > 0 && chosen && chosen->tags.size() >= 2) {
            // The snapshot has to come before the first change to the outline. This step also
            // becomes the one that the move and the help elements are attached to.
            auto snapshot = std::make_unique<UndoStep>(static_cast<Element*>(outline), weak_from_this());
            snapshot->Snapshot();
            AddUndo(std::move(snapshot));
            appendedStep = true;
            const BevelSettings reference = EdgeValues(*outline);

            std::int32_t smallest = StandardOutlineTool;
            std::vector<std::uint32_t> toolIds;
            std::vector<std::uint32_t> edgeIds;
            for (const std::uint32_t id : chosen->tags)
                for (Element* element : FindElementsByIds(this, {id})) {
                    consumed.push_back(element);
                    // The outline is the reference for the comparison of edges and needs no tool
                    // entry. It is taken out of consumed again at the end.
                    if (element == outline)
                        continue;
                    if (EdgeValues(*element) != reference)
                        edgeIds.push_back(id);
                    const std::int32_t tool = ElementTool(*element, tools);
                    // An unknown tool is -1 and so also counts as smaller: tools 2000 and -1 give
                    // -1, for which ToolName returns its fallback. Tools of 3000 and more are not
                    // recorded, as the standard tool is small enough for them.
                    if (tool < StandardOutlineTool) {
                        toolIds.push_back(id);
                        smallest = std::min(smallest, tool);
                    }
                }

            // This call also refills holes, which from here on means the holes of the chosen
            // region and not those of the old outline.
            const Halvorn::Path* regionOuter = nullptr;
            BoundedParts(chosen->surface, regionOuter, holes);
            Halvorn::ShapeMatch match;
            if (regionOuter)
                Halvorn::MatchShape(match, Halvorn::ShapeMatching(0.02, 0.03, 0.001, 0.01, 0.001, 0.001, 0.0001),
                                    *regionOuter);
            // A rectangle is taken as such only while it lies axis-parallel;
            // its reference side may run upright, and then its width is the
            // outline's height.
            const double turn = std::fmod(match.rotation, 180.0);
            // Half a turn leaves a rectangle unchanged, so rotations are compared modulo 180:
            // 180.005 gives 0.005 and 179.995 lies just below 180, and both count as level.
            const bool level = turn < AxisParallelTolerance || turn > 180.0 - AxisParallelTolerance;
            const bool upright = std::fabs(turn - 90.0) < AxisParallelTolerance;
            Element::Position shift;
            // A region with holes is stored as a contour, since size and corner radius cannot
            // describe the holes.
            if (match.kind == Halvorn::ShapeRectangle && holes.empty() && (level || upright)) {
                // An upright match of width 800 and height 500 gives w = 500 and h = 800.
                const double w = upright ? match.height : match.width;
                const double h = upright ? match.width : match.height;
                // Element sizes are a thousand times the numbers of the matched shape: 500.0
                // becomes 500000.
                outline->SetSize(static_cast<std::int32_t>(1000.0 * w), static_cast<std::int32_t>(1000.0 * h));
                outline->SetPropertyInt(L"Shape", BorderShape::Rectangle);
                outline->SetPropertyInt(L"CornerR", static_cast<std::int32_t>(1000.0 * match.cornerRadius));
                outline->SetPropertyInt(L"CornerIdentical", 1);
                outline->Update();
                // The shift brings the lower left corner of the rectangle to the origin. With w =
                // 500 and a centre at x = 260 the left side lies at 10, and 1000 * (250 - 260)
                // gives -10000.
                shift = Element::Position(RoundAway(1000.0 * (w / 2 - match.centre.x)),
                                          RoundAway(1000.0 * (h / 2 - match.centre.y)));
            } else {
                std::unique_ptr<hvnContour> file = CreateContourFile(L"panel_", true);
                file->Contours = {{chosen->surface}};
                file->ComputeBounds();
                // The reference point is read before shape and file are set and written back
                // afterwards, so it keeps its value whatever those settings do to it.
                const std::int32_t refPoint = GetPropertyInt(*outline, L"RefPoint");
                outline->SetPropertyInt(L"Shape", BorderShape::Contour);
                // The file list takes over ownership, and file is empty from here on. The outline
                // refers to the contour only by this index.
                const std::int32_t index = files_.OwnContourFiles().Add(std::move(file));
                outline->SetPropertyInt(L"DXFFile", index);
                outline->SetPropertyInt(L"RefPoint", refPoint);
                outline->Update();
                // Read after Update, when the outline already has its new shape and reference
                // point.
                shift = outline->GetRefOffset();
            }
            outline->Validate(tools, false, false);

            if (!toolIds.empty()) {
                // The first name is that of the smallest tool the cuts ask for, the second that of
                // the standard outline tool; both cutters have to reach the panel thickness.
                const wxString wanted = ToolName(tools, smallest, GetThickness(), wxGetTranslation(L"Unbekannt"));
                const wxString used =
                    ToolName(tools, StandardOutlineTool, GetThickness(), wxGetTranslation(L"Standard"));
                // The outline's own id goes first, ahead of the elements that caused the message.
                toolIds.insert(toolIds.begin(), outline->GetId());
                outline->RaiseMessageFor(toolIds, wxGetTranslation(L"Rahmen"), 2, wanted, used);
            }
            if (!edgeIds.empty()) {
                edgeIds.insert(edgeIds.begin(), outline->GetId());
                outline->RaiseMessageFor(edgeIds, wxGetTranslation(L"Rahmen"), 4);
            }
            outline->CommitMessages();

            // The outline now lies differently against the origin, so the other elements follow by
            // the same shift and keep their place relative to it.
            if ((shift.x != 0 || shift.y != 0) && GetFirstElement()) {
                std::vector<Element*> moved;
                for (Element* e = GetFirstElement(); e; e = e->GetNext())
                    if (e != outline)
                        moved.push_back(e);
                if (!moved.empty()) {
                    auto move = std::make_unique<UndoStep>(MakeUndoEntries(moved), weak_from_this());
                    move->Move(shift, false);
                    // The last step is still the outline's snapshot added above; nothing may be
                    // added to the history in between, or the move would be attached to a foreign
                    // step.
                    history_.GetLastUndoStep()->AddLeadStep(std::move(move));
                }
            }
        }
    }

    // Finish: the new free contours as one insertion, then the consumed
    // elements kept as they were and turned into help elements.
    if (!made.empty()) {
        // The contours were already created above, so the step is only marked as an insertion.
        auto insert = std::make_unique<UndoStep>(MakeUndoEntries(made), weak_from_this());
        insert->MarkInserted();
        ClearSelection(0);
        for (Element* element : made)
            AddToSelection(element, false, true);
        if (appendedStep) {
            history_.GetLastUndoStep()->AddTrailingStep(std::move(insert));
        } else {
            AddUndo(std::move(insert));
            appendedStep = true;
        }
    }
    // The outline must not become a help element: it remains the outline of the panel with its new
    // shape.
    consumed.erase(std::remove_if(consumed.begin(), consumed.end(),
                                  [](const Element* e) { return e->GetType() == ElementTypeNumber::Border; }),
                   consumed.end());
    if (!consumed.empty()) {
        auto helpers = std::make_unique<UndoStep>(MakeUndoEntries(consumed), weak_from_this());
        // Taken before the loop below sets the flag, so that undo gives the elements back as
        // normal milled ones.
        helpers->Snapshot();
        if (appendedStep)
            history_.GetLastUndoStep()->AddTrailingStep(std::move(helpers));
        else
            AddUndo(std::move(helpers));
        for (Element* element : consumed) {
            element->SetPropertyInt(L"HelpElement", 1);
            element->Update();
        }
    }
    // Selection and extents are brought up to date once, after the last change, and also when
    // nothing was combined.
    UpdateSelection();
    UpdateExtents(Halvorn::Box());
}

} // namespace Halvorn::PWCore
