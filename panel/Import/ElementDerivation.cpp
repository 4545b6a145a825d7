// The panel elements of the recognised shapes: the outline, holes, cut-outs,
// pockets and free contours, and the help elements of what gives no
// element, in the preview panel and filed in the element tree.
#include "Import/DxfImportModel.h"

#include "Development/DevelopmentBudget.h"
#include "IO/ToolTable.h"
#include "Import/ImportShapes.h"
#include "Other/LengthUnits.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceVar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <tuple>

#include <wx/intl.h>

namespace Halvorn {

namespace {

// The source texts hold umlauts, so the literal is read as UTF-8 before the lookup. A text without
// a translation comes back unchanged.
wxString Translated(const char* source)
{
    return wxGetTranslation(wxString::FromUTF8(source));
}

// Millimetres as the nearest micrometres, halves away from zero (sizes of
// holes, cut-outs, pockets and the outline): a drawing's 10 mm that comes
// in as 9.9999999 stays 10 mm.
std::int32_t RoundedMicrometres(double millimetres)
{
    return ::ToMicrometers(UnitMillimeter, millimetres);
}

// The sum doesn't depend on which corner comes first: (10, 4) and (2, 8) give (6, 6), and so do
// (2, 8) and (10, 4).
Point<double, 0u> Middle(const Rect<double, 0u>& box)
{
    return {(box.first.x + box.second.x) / 2.0, (box.first.y + box.second.y) / 2.0};
}

// The corners may be stored in either order, so the difference is taken without its sign: x values
// of 30 and 10 give 20 both ways.
double Width(const Rect<double, 0u>& box)
{
    return std::fabs(box.first.x - box.second.x);
}

double Height(const Rect<double, 0u>& box)
{
    return std::fabs(box.first.y - box.second.y);
}

// The child of the root with the largest box area, the first of equals.
ShapeTree::Node* LargestChild(const ShapeTree::Node& root)
{
    // Needs at least one child, since front() of an empty vector is undefined; DeriveElements
    // returns before this when the root has none.
    ShapeTree::Node* largest = root.children.front();
    for (ShapeTree::Node* child : root.children)
        if (child->value.shape.Base().BoxArea() > largest->value.shape.Base().BoxArea())
            largest = child;
    return largest;
}

// Files the container below the start (the root of an empty tree).
ElementTree::Node* File(ElementTree& tree, ElementTree::Node* start, const ElementContainer& container)
{
    // Without a root the start is ignored and the container takes the root's place.
    if (!tree.Root())
        return tree.MakeNode(nullptr, container);
    return tree.Insert(start ? start : tree.Root(), container);
}

// A group node carries a category but no element, so whoever reads the tree must expect a null
// element pointer here.
ElementContainer CategoryGroup(ElementCategory category)
{
    return ElementContainer{CategoryGroupKind, nullptr, category, wxString(), true};
}

} // namespace

// Walks depth levels down from the node and hangs the children found below that level directly
// under the target. With depth 2 and the chain T, A, B, C, where T is both node and target, C
// becomes a child of T beside A, and B is left without children. C keeps its own children.
void LiftDeepShapes(ShapeTree::Node* node, std::int32_t depth, ShapeTree::Node* target)
{
    if (depth > 0) {
        // A copy, because the recursion appends to target->children, which is this very list when
        // the node is the target; iterating over the original would break as soon as it grows.
        const std::vector<ShapeTree::Node*> children = node->children;
        for (ShapeTree::Node* child : children)
            LiftDeepShapes(child, depth - 1, target);
        return;
    }
    // With depth 0 on the target itself the children already hang where they should.
    if (node == target)
        return;
    // All of them at once, in their order.
    std::vector<ShapeTree::Node*> children = std::move(node->children);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; otherwise a
    // shape could hang under two parents.
    node->children.clear();
    // The parent link and the child list must change together. The caller then reports the change
    // with NoteRelinked.
    for (ShapeTree::Node* child : children)
        child->parent = target;
    target->children.insert(target->children.end(), children.begin(), children.end());
}

// Derives the elements first and files the help elements afterwards. This order is needed because
// DeriveElements fills OverlapPaths and TooSmallPaths, which become help elements further down.
// PreviewPanel must already be set on entry, since the new panel takes its program settings from
// the old one.
void DxfImportModel::BuildElements(ShapeTree& shapes)
{
    // The tree holds plain pointers to elements that belong to the panel, so it is emptied before
    // the panel is replaced.
    Elements.Clear(true);
    // Every run derives into a new preview panel with the panel options.
    // The files of the old one go with it: whoever still shares it keeps
    // elements whose files are alive.
    PreviewPanel = std::make_shared<PWCore::Platte>(PreviewPanel->GetProgramSettings());
    PreviewPanel->GetSettings() = PanelOptions;
    // Import mode 2 makes no outline and leaves the origin at zero; in the other modes MakeBorder
    // sets it to the smallest x and y of the outline.
    Origin = Point<double, 0u>(0.0, 0.0);

    std::vector<PWCore::Element*> derived;
    {
        // DeriveElements relinks nodes, so it works on a copy and the caller's tree keeps its
        // nesting. The derived elements belong to the panel and outlast the copy.
        ShapeTree copy(shapes);
        derived = DeriveElements(copy);
    }

    // Categories that already have a group node. insert() reports true only the first time, so
    // elements of categories 2, 2, 0 and 3 lead to one group for 2 and one for 3; category 0 gets
    // none.
    std::set<ElementCategory> filed;
    for (PWCore::Element* element : derived) {
        const ElementCategory category = PWCore::GetSurfaceRecognitionKind(element);
        if (category != 0 && filed.insert(category).second)
            File(Elements, nullptr, CategoryGroup(category));
        File(Elements, nullptr, ElementContainer{ElementNodeKind, element, category, wxString(), true});
    }

    // A recognised cross keeps its two strokes together and later becomes one element. Otherwise
    // its strokes are treated as two separate open paths, so three crosses give either three
    // entries in crosses or six in open.
    std::vector<Path> open;
    std::vector<std::vector<Path>> crosses;
    for (const ReferenceCross& cross : ReferenceCrosses) {
        if (Options.RecogniseCrosses) {
            crosses.push_back({Path(cross.LineA), Path(cross.LineB)});
        } else {
            open.emplace_back(cross.LineA);
            open.emplace_back(cross.LineB);
        }
    }
    open.insert(open.end(), OpenHelpPaths.begin(), OpenHelpPaths.end());
    // The engravings count as one step because all their paths go into a single element: 2
    // crosses, 5 open paths and 40 engraving paths make 8 steps.
    Progress.NextState(Translated("Erzeuge Hilfselemente"),
                       static_cast<std::int64_t>(crosses.size() + open.size() + SelfIntersectingPaths.size() +
                                                 TooSmallPaths.size() + OverlapPaths.size() +
                                                 (EngravingPaths.empty() ? 0 : 1)));
    // The value 1 leaves out the help elements of this block, including the strokes of crosses
    // that were put into open. Recognised crosses depend on their own option alone.
    if (Options.OpenContours != 1) {
        // The drawing's engravings stay a drawing to look at: none of their
        // letters is milled.
        if (!EngravingPaths.empty()) {
            ElementTree::Node* group = File(Elements, nullptr, CategoryGroup(6));
            Progress.Tick();
            File(Elements, group,
                 ElementContainer{ElementNodeKind, MakeHelpElement(EngravingPaths), 6, wxString(), true});
        }
        AddHelpElements(open, 7);
        AddHelpElements(SelfIntersectingPaths, 8);
        AddHelpElements(TooSmallPaths, 10);
        AddHelpElements(OverlapPaths, 9);
    }
    if (Options.RecogniseCrosses)
        AddCrossElements(crosses);
}

// Relinks the given tree and returns the elements in the order they were made, the outline first
// if there is one. The pointers are not owned by the caller; PreviewPanel holds the elements. A
// shape of unsuitable size doesn't stop the run: it goes to Problems and its paths to
// TooSmallPaths.
std::vector<PWCore::Element*> DxfImportModel::DeriveElements(ShapeTree& shapes)
{
    // Cleared before the early return, so that a drawing without shapes doesn't show the leftovers
    // of the previous run.
    OverlapPaths.clear();
    TooSmallPaths.clear();
    std::vector<PWCore::Element*> result;
    ShapeTree::Node* root = shapes.Root();
    if (!root || root->children.empty())
        return result;

    std::vector<Shape2dVar> work;
    // Mode 0 makes the outline and the shapes within its box, mode 1 the outline alone, and mode 2
    // the shapes without an outline.
    switch (Options.ImportMode) {
    case 0:
    case 1: {
        ShapeTree::Node* outline = LargestChild(*root);
        if (Options.ImportMode == 0) {
            // The shapes whose boxes meet the outline's go below it, in their
            // order, in one pass over the root's children.
            const Rect<double, 0u> box = outline->value.shape.Base().BoundingBox();
            std::vector<ShapeTree::Node*> stay;
            for (ShapeTree::Node* child : root->children) {
                // Only the boxes are compared, not the contours: a shape in the corner of a round
                // outline's box, outside the circle itself, still goes below the outline.
                if (child != outline && BoxesOverlap(child->value.shape.Base().BoundingBox(), box)) {
                    child->parent = outline;
                    outline->children.push_back(child);
                } else {
                    // Work is built from the outline's children alone, so a shape that stays at
                    // the root gives no element.
                    stay.push_back(child);
                }
            }
            root->children = std::move(stay);
            // Comes after the relinking above, so that the shapes just put below the outline are
            // part of the walk.
            LiftDeepShapes(outline, 2, outline);
            // The links were changed directly in the nodes, past the tree's own methods, so the
            // tree has to be told.
            shapes.NoteRelinked();
        }
        Progress.NextState(Translated("Erzeuge Frontplatte"), 0);
        // The outline has to come before the other elements, because MakeBorder sets Origin and
        // they are placed afterwards.
        result.push_back(MakeBorder(*outline));
        if (Options.ImportMode == 0) {
            CompositeResult composites = BuildCompositeShapes(outline->children);
            work = std::move(composites.shapes);
            OverlapPaths = std::move(composites.overlapping);
        }
        break;
    }
    case 2: {
        // Without an outline the root itself takes its role as the target.
        LiftDeepShapes(root, 2, root);
        shapes.NoteRelinked();
        CompositeResult composites = BuildCompositeShapes(root->children);
        work = std::move(composites.shapes);
        OverlapPaths = std::move(composites.overlapping);
        break;
    }
    default:
        throw Bug("DxfImportModel::DeriveElements: Unknown import mode.");
    }

    Progress.NextState(Translated("Erzeuge PLW-Elemente"), static_cast<std::int64_t>(work.size()));
    for (const Shape2dVar& shape : work) {
        Progress.Tick();
        try {
            PWCore::Element* element = nullptr;
            if (shape.Index() == BasicShapeIndex) {
                const BasicShape2dVar& basic = shape.Get<BasicShape2dVar>();
                if (basic.Index() == CircleShapeIndex)
                    element = MakeHole(basic.Get<BasicShape2D<Circle>>());
                else if (basic.Index() == RoundedRectShapeIndex)
                    element = MakeRectHole(basic.Get<BasicShape2D<RoundedRect>>());
                else
                    element = MakeFreeContour(shape);
            } else if (shape.Index() == CompositeShapeIndex) {
                element = AddCavity(shape);
            } else {
                throw TechError(Translated("Fehler: Unbekannter Formen-Typ."));
            }
            // A maker that returns null is treated like a shape too small to mill, but without an
            // entry in Problems: its paths reappear as help elements of category 10.
            if (element)
                result.push_back(element);
            else
                KeepLeftoverPaths(shape);
        } catch (const ShapeSizeError& error) {
            // The error carries its shape, whose paths are kept, and the loop goes on with the
            // next shape.
            Problems.emplace_back(error);
            KeepLeftoverPaths(error.shape);
        } catch (const AbortError&) {
            // An abort passes through without being recorded as a problem of the drawing.
            throw;
        } catch (const Error& error) {
            // Any other error is recorded and then ends the whole derivation, unlike a size error.
            // The alternative is named so that the entry is stored as a plain Error.
            Problems.emplace_back(std::in_place_type<Error>, error);
            throw;
        }
    }
    return result;
}

// Rounded rectangles and circles become outlines with sizes in micrometres; every other shape is
// stored as a contour file that the outline refers to by index. Each branch also sets Origin, in
// millimetres.
PWCore::Element* DxfImportModel::MakeBorder(const ShapeTree::Node& node)
{
    auto outline = std::make_unique<PWCore::Border>(PreviewPanel);
    outline->SetUnitSystem(PanelOptions.Units);
    // Defaults first, so that the sizes from the drawing replace them.
    outline->SetDefaultSize();
    const BasicShape2dVar& shape = node.value.shape;
    if (shape.Index() == RoundedRectShapeIndex) {
        const auto& rect = shape.Get<BasicShape2D<RoundedRect>>();
        outline->SetPropertyInt("Shape", PWCore::BorderShape::Rectangle);
        outline->SetPropertyInt("Width", RoundedMicrometres(Width(rect)));
        outline->SetPropertyInt("Height", RoundedMicrometres(Height(rect)));
        // No minimum is applied here, unlike for cut-outs: a radius of 0 stays 0.
        outline->SetPropertyInt("CornerR", RoundedMicrometres(rect.radius));
        Origin = {std::min(rect.first.x, rect.second.x), std::min(rect.first.y, rect.second.y)};
    } else if (shape.Index() == CircleShapeIndex) {
        const auto& circle = shape.Get<BasicShape2D<Circle>>();
        outline->SetPropertyInt("Shape", PWCore::BorderShape::Ellipse);
        // The radius is doubled before rounding. A radius of 2.5004 mm gives 5.0008 mm and thus
        // 5001, while rounding the radius first would give 5000.
        const std::int32_t diameter = RoundedMicrometres(2.0 * circle.Radius());
        outline->SetPropertyInt("Width", diameter);
        outline->SetPropertyInt("Height", diameter);
        const Rect<double, 0u> box = circle.BoundingBox();
        Origin = {std::min(box.first.x, box.second.x), std::min(box.first.y, box.second.y)};
    } else {
        outline->SetPropertyInt("Shape", PWCore::BorderShape::Contour);
        std::unique_ptr<hvnContour> file = PreviewPanel->NewContourFile(MakeFileName(wxString()), false);
        file->Contours = {{BoundedSurface(shape.Base().Paths().front())}};
        // The bounds must be computed before BoundsMin is read for the origin.
        file->ComputeBounds();
        // File bounds are in micrometres, so 12500 becomes 12.5. They are read before the file is
        // moved into the panel, after which the pointer is empty.
        Origin = {file->BoundsMin.x / 1000.0, file->BoundsMin.y / 1000.0};
        outline->SetPropertyInt("DXFFile", PreviewPanel->GetContourFiles().Add(std::move(file)));
    }
    outline->Update();
    return PreviewPanel->AppendElement(std::move(outline));
}

namespace {

// The element when its validation against the panel's tools does not block
// it; else ShapeSizeError with the first message and the shape.
std::unique_ptr<PWCore::Element> Validated(std::unique_ptr<PWCore::Element> element, const Shape2dVar& shape)
{
    const PWCore::MessageList messages =
        element->Validate(PWCore::Platte::GetDefaultToolTable(element->GetProgramSettings()), false, false);
    // The element is owned by this function, so throwing destroys it and a refused element never
    // reaches the panel.
    if (PWCore::HasBlockingMessages(messages))
        throw ShapeSizeError(messages.front().text, shape);
    return element;
}

} // namespace

PWCore::Element* DxfImportModel::MakeHole(const BasicShape2D<Circle>& circle)
{
    auto hole = std::make_unique<PWCore::Hole>(PreviewPanel);
    hole->SetUnitSystem(PanelOptions.Units);
    hole->SetPropertyInt("Diameter", RoundedMicrometres(2.0 * circle.Radius()));
    // SetPosition takes millimetres, while the size properties take micrometres.
    SetPosition(hole.get(), circle.Center(), false);
    hole->Update();
    // Validation runs before AppendElement is entered, so a refusal leaves the panel unchanged.
    return PreviewPanel->AppendElement(Validated(std::move(hole), BasicShape2dVar(circle)));
}

// Remembers the sizes that failed validation, so that a drawing with many equal cut-outs builds
// and validates a refused size only once per panel.
PWCore::Element* DxfImportModel::MakeRectHole(const BasicShape2D<RoundedRect>& rect)
{
    const std::int32_t width = RoundedMicrometres(Width(rect));
    const std::int32_t height = RoundedMicrometres(Height(rect));
    // A cut-out's corners are at least 0.5 mm round.
    const std::int32_t corner = rect.radius < 0.5 ? 500 : RoundedMicrometres(rect.radius);
    // Refusals hold for one panel only. The weak pointer doesn't keep the old panel alive, and
    // once that panel is gone lock() gives null, so a new panel at the same address isn't mistaken
    // for it.
    if (refusedCutOutsOf_.lock() != PreviewPanel) {
        refusedCutOuts_.clear();
        refusedCutOutsOf_ = PreviewPanel;
    }
    // The key uses the values after rounding and after the corner minimum: radii of 0.1 and 0.4
    // both count as 500 and share an entry. The position is not part of it.
    const auto key = std::make_tuple(width, height, corner, static_cast<std::int32_t>(PanelOptions.Units));
    // The stored message is thrown with the current rectangle, not the one refused first, so that
    // its own paths are kept as leftovers.
    if (const auto refused = refusedCutOuts_.find(key); refused != refusedCutOuts_.end())
        throw ShapeSizeError(refused->second, BasicShape2dVar(rect));
    auto cutOut = std::make_unique<PWCore::RectHole>(PreviewPanel);
    cutOut->SetUnitSystem(PanelOptions.Units);
    cutOut->SetPropertyInt("Width", width);
    cutOut->SetPropertyInt("Height", height);
    cutOut->SetPropertyInt("CornerR", corner);
    SetPosition(cutOut.get(), Middle(rect), false);
    cutOut->Update();
    const PWCore::ToolTable& tools = PWCore::Platte::GetDefaultToolTable(PreviewPanel->GetProgramSettings());
    // The tool is sought on the cut-out itself, so its sizes must be set first, and validation
    // then sees the chosen tool.
    cutOut->SetTool(cutOut->FindAutoTool(tools), tools);
    try {
        return PreviewPanel->AppendElement(Validated(std::move(cutOut), BasicShape2dVar(rect)));
    } catch (const ShapeSizeError& error) {
        // Rethrown after it is stored, so that DeriveElements records the first refusal just like
        // the repeated ones.
        refusedCutOuts_.emplace(key, error.Message());
        throw;
    }
}

// Makes a pocket with an island when the composite has exactly one inner shape and both shapes are
// circles or rounded rectangles. Everything else, including a pocket that no tool fits, falls back
// to MakeFreeContour.
PWCore::Element* DxfImportModel::AddCavity(const Shape2dVar& shape)
{
    if (shape.Index() == BasicShapeIndex)
        throw TechError("DxfImportModel::AddCavity not implemented for BasicShape2dVar");
    if (shape.Index() != CompositeShapeIndex)
        throw TechError(Translated("Fehler: Unbekannter Formen-Typ."));
    const CompositeShape2D& composite = shape.Get<CompositeShape2D>();
    if (composite.Inner().size() != 1)
        return MakeFreeContour(shape);
    const BasicShape2dVar& outer = composite.Outer();
    const BasicShape2dVar& island = composite.Inner().front();
    const bool outerRound = outer.Index() == CircleShapeIndex;
    const bool islandRound = island.Index() == CircleShapeIndex;
    if ((!outerRound && outer.Index() != RoundedRectShapeIndex) ||
        (!islandRound && island.Index() != RoundedRectShapeIndex))
        return MakeFreeContour(shape);

    auto pocket = std::make_unique<PWCore::Plane>(PreviewPanel);
    pocket->SetUnitSystem(PanelOptions.Units);
    // The names give the island first: a rectangular island in a round pocket is
    // RectangleInCircle.
    pocket->SetPocketShape(
        outerRound ? (islandRound ? PWCore::PlaneShape::CircleInCircle : PWCore::PlaneShape::RectangleInCircle)
                   : (islandRound ? PWCore::PlaneShape::CircleInRectangle : PWCore::PlaneShape::RectangleInRectangle));
    if (outerRound) {
        const auto& circle = outer.Get<BasicShape2D<Circle>>();
        const std::int32_t diameter = RoundedMicrometres(2.0 * circle.Radius());
        pocket->SetSize(diameter, diameter);
        SetPosition(pocket.get(), circle.Center(), false);
    } else {
        const auto& rect = outer.Get<BasicShape2D<RoundedRect>>();
        pocket->SetSize(RoundedMicrometres(Width(rect)), RoundedMicrometres(Height(rect)));
        // The same minimum as for cut-outs: a radius of 0.2 mm becomes 500 micrometres.
        pocket->SetCornerR(RoundedMicrometres(std::max(0.5, rect.radius)));
        SetPosition(pocket.get(), Middle(rect), false);
    }
    if (islandRound) {
        const auto& circle = island.Get<BasicShape2D<Circle>>();
        const std::int32_t diameter = RoundedMicrometres(2.0 * circle.Radius());
        pocket->SetIslandSize(diameter, diameter);
        // The last argument makes this the position of the island; the pocket itself was placed
        // above with false.
        SetPosition(pocket.get(), circle.Center(), true);
    } else {
        const auto& rect = island.Get<BasicShape2D<RoundedRect>>();
        pocket->SetIslandSize(RoundedMicrometres(Width(rect)), RoundedMicrometres(Height(rect)));
        // The island keeps its radius as drawn, without the minimum of the outer corners.
        pocket->SetIslandCornerR(RoundedMicrometres(rect.radius));
        SetPosition(pocket.get(), Middle(rect), true);
    }
    // Brings the pocket up to date with its sizes before it is asked how large a tool may be.
    pocket->Update();

    const std::int32_t room = pocket->MaxToolDiameter(300);
    const PWCore::ToolTable& tools = PWCore::Platte::GetDefaultToolTable(PreviewPanel->GetProgramSettings());
    // With room for 2400 the search covers 1000 to 2400. At 999 or less that range would be empty,
    // so no search is made and -1 stands for no tool.
    const std::int32_t tool = room > 999 ? tools.FindTool(1000, room, PWCore::ToolKind::Cutter, 1000) : -1;
    // The pocket has not been appended yet and is destroyed on return, so the panel receives only
    // the free contour.
    if (tool < 0)
        return MakeFreeContour(shape);
    // The property takes the tool's diameter, not its index in the table, and needs another Update
    // to take effect.
    pocket->SetPropertyInt("Tool", tools.GetTool(tool).Durchmesser);
    pocket->Update();
    return PreviewPanel->AppendElement(std::move(pocket));
}

// Builds a surface from the shape's paths and lets the panel turn it into a contour element. A
// surface that can't be milled ends in ShapeSizeError, so DeriveElements keeps its paths and
// continues.
PWCore::Element* DxfImportModel::MakeFreeContour(const Shape2dVar& shape)
{
    const std::vector<Path> paths = shape.Base().Paths();
    if (paths.empty()) {
        // A composite without paths raises a plain Error and stops the run, while a single shape
        // without paths is only reported and left out.
        if (shape.Index() == CompositeShapeIndex)
            throw Error(Translated("Fehler: Zusammengesetzte Kontur ohne Innenkonturen."));
        throw ShapeSizeError(Translated("Fehler: Das Freiform-Element ist zu klein zum Fräsen."), shape);
    }
    // The first path is the outer boundary. The others are cut out of it as holes, but only for a
    // composite; a basic shape uses its first path alone.
    SurfaceUnion surface = BoundedSurface(paths.front());
    if (shape.Index() == CompositeShapeIndex)
        for (std::size_t i = 1; i < paths.size(); ++i)
            AddHole(surface, BoundedSurface(paths[i]));
    PWCore::Element* contour = nullptr;
    try {
        contour = PreviewPanel->CreateDxfContour(surface, PWCore::Platte::AutomaticDepth, -1, MakeFileName(wxString()),
                                                 false);
    } catch (const Mirel::DevelopmentBudgetError& error) {
        // A contour the engine cannot mill within its bound is refused like
        // one too small, with the engine's message.
        throw ShapeSizeError(error.Message(), shape);
    }
    if (!contour)
        throw ShapeSizeError(Translated("Fehler: Das Freiform-Element ist zu klein zum Fräsen."), shape);
    contour->SetUnitSystem(PanelOptions.Units);
    // The contour comes with a position of its own. It is turned from micrometres into millimetres
    // and goes through SetPosition like that of the other elements.
    const PWCore::Element::Position at = contour->GetPosition();
    SetPosition(contour, {at.x / 1000.0, at.y / 1000.0}, false);
    return contour;
}

// Adds to TooSmallPaths rather than replacing it, so the paths of several refused shapes gather
// there until BuildElements files them.
void DxfImportModel::KeepLeftoverPaths(const Shape2dVar& shape)
{
    const std::vector<Path> paths = shape.Base().Paths();
    TooSmallPaths.insert(TooSmallPaths.end(), paths.begin(), paths.end());
}

namespace {

// The engraving placed by its centre and marked as help element, without a
// hint about it becoming one: the user did not make it one.
void MarkHelpElement(PWCore::HPGLGravur& help)
{
    // MakeHelpElement places the engraving by the middle of its bounds, which fits only with the
    // centre as reference point.
    help.SetPropertyInt("RefPoint", PWCore::RefPointKind::Centre);
    // The previous value is restored instead of false, so hints a caller has already switched off
    // stay off.
    const bool suppressed = SuppressHints;
    SuppressHints = true;
    help.SetPropertyInt("HelpElement", 1);
    SuppressHints = suppressed;
}

} // namespace

// Puts all given paths into one file and therefore into one element; callers that want an element
// per path pass them singly. The bounds must be computed before the centre is taken.
PWCore::Element* DxfImportModel::MakeHelpElement(const std::vector<Path>& paths, const PWCore::HPGLGravur* prototype)
{
    auto help = std::make_unique<PWCore::HPGLGravur>(PreviewPanel, prototype);
    help->SetUnitSystem(PanelOptions.Units);
    std::unique_ptr<THPGLFile> file = NewHpglFile();
    file->AddPenPaths(paths, 1);
    file->ComputeBounds();
    // Dividing by 2000 halves the sum and turns micrometres into millimetres: bounds of 10000 and
    // 30000 give 20.
    const Point<double, 0u> centre((file->BoundsMin.x + file->BoundsMax.x) / 2000.0,
                                   (file->BoundsMin.y + file->BoundsMax.y) / 2000.0);
    // The file's index set without asking for the property first, whose
    // choice lists the names of every file of the panel.
    help->SetProperty(PWCore::PropertyInfo(L"File", PWCore::PropertyKind::IndexChoice,
                                           PreviewPanel->GetHPGLFiles().AddNew(std::move(file)), wxString(),
                                           wxString()));
    SetPosition(help.get(), centre, false);
    // With a prototype the marks are already set on it, so the marking is done only without one.
    if (!prototype)
        MarkHelpElement(*help);
    help->Update();
    return PreviewPanel->AppendElement(std::move(help));
}

// The prototype is not appended to the panel. The caller owns it and must keep it until the last
// element of its group is made.
std::unique_ptr<PWCore::HPGLGravur> DxfImportModel::MakeHelpPrototype()
{
    auto prototype = std::make_unique<PWCore::HPGLGravur>(PreviewPanel);
    MarkHelpElement(*prototype);
    return prototype;
}

// Makes one element per path, all under one group and from one prototype. An empty list leaves no
// group in the tree.
void DxfImportModel::AddHelpElements(const std::vector<Path>& paths, ElementCategory category)
{
    if (paths.empty())
        return;
    ElementTree::Node* group = File(Elements, nullptr, CategoryGroup(category));
    const std::unique_ptr<PWCore::HPGLGravur> prototype = MakeHelpPrototype();
    for (const Path& path : paths) {
        Progress.Tick();
        PWCore::Element* help = MakeHelpElement({path}, prototype.get());
        // For category 12 the elements are filed by what is recognised in each of them, so their
        // category may differ from that of their group; other categories are used as given.
        const ElementCategory filed = category == 12 ? PWCore::GetSurfaceRecognitionKind(help) : category;
        File(Elements, group, ElementContainer{ElementNodeKind, help, filed, wxString(), true});
    }
}

// Unlike AddHelpElements, this puts all strokes of a cross into a single element.
void DxfImportModel::AddCrossElements(const std::vector<std::vector<Path>>& crosses)
{
    if (crosses.empty())
        return;
    ElementTree::Node* group = File(Elements, nullptr, CategoryGroup(11));
    const std::unique_ptr<PWCore::HPGLGravur> prototype = MakeHelpPrototype();
    for (const std::vector<Path>& strokes : crosses) {
        // The step is counted before the empty check, because the total includes each entry of
        // crosses, even one without strokes.
        Progress.Tick();
        if (strokes.empty())
            continue;
        PWCore::Element* help = MakeHelpElement(strokes, prototype.get());
        File(Elements, group, ElementContainer{ElementNodeKind, help, 11, wxString(), true});
    }
}

} // namespace Halvorn
