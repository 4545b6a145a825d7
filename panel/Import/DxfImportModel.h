// The state of one import of a DXF drawing into a panel: its options, the
// drawing's paths by layer, the shapes recognised in them and their tree,
// the elements derived into a preview panel of its own with the tree the
// user picks them from, the reference crosses, the scaling and the progress
// of the long steps. It has no window: the import wizard binds its controls
// to the option fields and calls the operations page by page, and the
// contour-file loader uses a temporary model for loading and recognition
// only (so making one is cheap).
#pragma once

#include "Curves/SimpleLine.h"
#include "Dxf/CadFile.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Import/ElementTree.h"
#include "Import/ImportProblem.h"
#include "Import/ShapeTree2D.h"
#include "Panel/Model/PanelSettings.h"
#include "Paths/Path.h"
#include "Support/ProgressHerald.h"
#include "Support/RandomNumbers.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <wx/string.h>
#include <boost/signals2/signal.hpp>

namespace Halvorn::PWCore {
class Element;
class HPGLGravur;
class Platte;
} // namespace Halvorn::PWCore

class THPGLFile;
struct GlobalSettingsRecord;

namespace Halvorn {

// The options of an import; the wizard's controls edit the model's copy.
struct ImportOptions {
    // 0 millimetre, 1 inch, 2 the other unit the file names
    // (DrawingUnitFactor).
    std::int32_t DrawingUnit = 0;
    // Millimetres per drawing unit of unit 2; set by LoadFile.
    double DrawingUnitFactor = 1.0;
    // LoadFile took the unit from the file.
    bool DrawingUnitFromFile = false;
    // The scale ratio ScaleDrawing : ScaleReal.
    double ScaleDrawing = 1.0;
    double ScaleReal = 1.0;
    // 0 the whole panel, 1 the panel outline only, 2 the inner contours only.
    std::int32_t ImportMode = 0;
    bool CloseGaps = true;
    // Millimetres; written through SetGapToleranceText.
    double GapTolerance = 0.1;
    // 0 open contours become help elements, 1 they are ignored.
    std::int32_t OpenContours = 0;
    bool RecogniseStandardElements = true;
    bool RecogniseCrosses = false;
    // Set after a run: crosses were found and RecogniseCrosses is on.
    bool UseCrossReference = false;
    // The import was started with the canvas's import tool.
    bool FromCanvasTool = false;
    // The drawing's lower left corner goes to the origin.
    bool MoveToOrigin = true;
};

// The options every model starts from.
const ImportOptions& DefaultImportOptions();

// How far from the origin, in millimetres on either axis, a scaled drawing's
// paths may reach: far beyond any panel, and far enough within the records'
// 32-bit micrometres that sizes, positions and their sums stay in range.
inline constexpr double MaxDrawingCoordinate = 100000.0;

// The target panel's options: every preview panel gets a copy, and their
// unit system (Units) is that of the derived elements and of a tolerance
// text without unit.
using ImportPanelOptions = PWCore::PanelSettings;

// A cross of two strokes that marks a reference point in the drawing.
struct ReferenceCross {
    SimpleLine LineA{{0.0, 0.0}, {0.0, 0.0}};
    SimpleLine LineB{{0.0, 0.0}, {0.0, 0.0}};
    // Millimetres: where the strokes cross.
    Point<double, 0u> Position;
};

// A drawing point p maps to Factor * p + Offset millimetres.
struct ScaleResult {
    Point<double, 0u> Offset;
    double Factor = 1.0;
};

// The composites that BuildCompositeShapes makes.
struct CompositeResult {
    // One per node given, in that order.
    std::vector<Shape2dVar> shapes;
    // The outlines of holes dropped because they cross another hole.
    std::vector<Path> overlapping;
};

class DxfImportModel {
public:
    using LayerMap = std::map<wxString, std::vector<Path>>;

    // Copies the options (FromCanvasTool set from the flag) and the panel
    // options; an empty shape tree with its root, an element tree with its
    // root (a ticked category group of category 0), an empty preview panel
    // with the panel options on the settings record (the program's, which
    // must outlive the model), a progress of 9 states that throws on abort.
    DxfImportModel(const GlobalSettingsRecord& settings, const ImportOptions& options,
                   const ImportPanelOptions& panelOptions, bool fromCanvasTool);
    DxfImportModel(const DxfImportModel&) = delete;
    DxfImportModel& operator=(const DxfImportModel&) = delete;
    ~DxfImportModel();

    // ---- Options, scale and placement.

    // The tolerance text of the wizard ("0.2", "0.1 mm", "1/100 in"): a
    // number or expression with an optional unit, a bare number in the panel
    // options' unit. Writes "Got value: <text>" to the standard error
    // stream; on success SetGapTolerance and true. A text without a number,
    // one that does not evaluate or one naming an unknown unit writes its
    // error there, emits
    // GapToleranceValid(false) and gives false, the tolerance unchanged.
    bool SetGapToleranceText(const std::string& text);
    // Writes "New gap tolerance: <mm> millimeters" to the standard error
    // stream, stores the value, emits GapToleranceValid(true), then
    // GapToleranceChanged(mm).
    void SetGapTolerance(double millimetres);
    // Factor ScaleReal / ScaleDrawing (times 25.4 for inch drawings, times
    // DrawingUnitFactor for unit 2); with
    // MoveToOrigin the offset that puts the lower left corner of the layer
    // "Layer0" on the origin, else (0, 0). Throws Halvorn::ValueError
    // "Fehler: Angegebene Skalierung führt zu Division durch Null."
    // (translated) when (|ScaleDrawing| + 1) * 1.1920928955078125e-5 exceeds
    // |ScaleDrawing| (below about 1.19e-5).
    ScaleResult ComputeScale() const;
    // Scaling by the factor on both axes (tolerance 1e-10), then the offset.
    static Transformation MakeScaling(const ScaleResult& scale);
    // The box of the paths of the layer "Layer0" (fine options); both
    // corners at the origin without that layer.
    Rect<double, 0u> GetLayerBounds() const;
    // Sets "X" and "Y" (micrometres, halves away from zero) of the element
    // to p - Origin; with inner "InnerX" and "InnerY" relative to the
    // element's position. Throws Halvorn::ValueError
    // "DxfImportModel::SetPosition: element must not be null." for null.
    void SetPosition(PWCore::Element* element, const Point<double, 0u>& p, bool inner);
    // The name of the loaded file without folder and extension, "#", the
    // next number (from 1) and, for an extension, "." and it.
    wxString MakeFileName(const wxString& extension);
    // A new empty HPGL file of the preview panel's collection (not added to
    // it), named MakeFileName("hpgl"), with a FileId from the import's own
    // random source (0 to 32767) that no HPGL file of the preview panel has
    // (while such ids are left; once all are taken, the first one drawn), so
    // that it can be added as a new one (AddNew).
    std::unique_ptr<THPGLFile> NewHpglFile();
    // Restarts that random source with MT19937's standard seeding from seed
    // (it is seeded from the platform's random device when the import is
    // made), for a run that draws the same ids again.
    void SeedHpglIds(std::uint32_t seed) { hpglIdSource_.Reseed(seed); }
    // The positions of the crosses, in order; minus Origin when relative.
    std::vector<Point<double, 0u>> GetReferenceCrossPoints(bool relative) const;

    // ---- Loading and recognition.

    // Reads the DXF file into the layer "Layer0" (the only layer kept) and
    // selects it, noting which paths lie on an engraving layer
    // (OnEngravingLayer); takes the drawing unit from the file when it
    // states one: millimetre and inch as units 0 and 1, any other as unit 2
    // of its size; notes what the reading left out (LeftOutEntities).
    // Throws what reading throws; the layers are then unchanged.
    void LoadFile(const wxString& path);
    // Runs the recognition on the selected layers: the paths preprocessed,
    // classified into shapes, sorted into the shape tree, duplicates
    // removed. The paths of "Layer0" on an engraving layer take no part:
    // scaled (those within MaxDrawingCoordinate), they become
    // EngravingPaths. Every output of an earlier run is replaced.
    void RecogniseShapes();
    // The first stages on the paths: short paths dropped, the scale
    // applied, the paths that reach beyond MaxDrawingCoordinate refused (a
    // ShapeSizeError for those meeting end to end, naming their size and
    // place), closed contours searched (crosses too), self-intersecting
    // contours set aside. Fills ClosedContours, OpenPaths,
    // SelfIntersectingPaths and ReferenceCrosses.
    void PreprocessPaths(const std::vector<Path>& paths);
    // The closed contours as shapes (RecognisedShapes), and OpenHelpPaths.
    void DetectShapes();
    // For each node, its shape with its direct children as holes (a
    // composite), holes that cross another left out; the node's shape alone
    // when no hole is left. Appends a problem per crossing pair.
    CompositeResult BuildCompositeShapes(const std::vector<ShapeTree::Node*>& nodes);

    // ---- The run and its end.

    // Resets the progress, recognises the shapes, derives the elements and
    // finishes the progress with "Fertig". Errors pass; the progress is then
    // not finished.
    void Run();
    // Derives the elements of the shapes into a new preview panel (the old
    // one released with its files, the panel options copied, Origin (0, 0))
    // from a copy of the tree, so that the tree stays as the
    // recognition left it. Files them in the element tree below the root:
    // a ticked category group per category (in the order of its first
    // element), the outline directly below the root; then the help elements
    // (see AddHelpElements, AddCrossElements): with RecogniseCrosses off the
    // crosses' strokes go with the open paths (category 7); the engravings
    // (EngravingPaths) one help element under a category group 6; with
    // OpenContours 1 none of categories 6 to 10 are made.
    void BuildElements(ShapeTree& shapes);
    // The elements of the tree's shapes in the preview panel, the outline
    // first when there is one. ImportMode 1: the child of the root with the
    // largest box area (the first of equals) becomes the outline, nothing
    // else. 0: the same outline, and the shapes whose boxes overlap (or
    // touch) its box are derived from the composites of its children (those
    // three levels down lifted to it); the others are left out. 2: no
    // outline, the composites of the root's children. Circles give holes,
    // rounded rectangles cut-outs, composites AddCavity, anything else a
    // free contour. A ShapeSizeError is recorded in Problems and the
    // shape's paths go to TooSmallPaths; any other Error is recorded and
    // thrown. Throws Halvorn::Bug "DxfImportModel::DeriveElements: Unknown
    // import mode." for another ImportMode.
    std::vector<PWCore::Element*> DeriveElements(ShapeTree& shapes);
    // The panel outline of the node's shape: a rounded rectangle gives Shape
    // 0 with its size and corner radius, a circle Shape 1, anything else
    // Shape 100 with a contour file of its outline (name#n.dxf). Sizes in
    // the nearest micrometres; Origin becomes its lower left corner.
    PWCore::Element* MakeBorder(const ShapeTree::Node& node);
    // A hole of the circle's diameter (the nearest micrometres) at its
    // centre; a cut-out of the rectangle's size (the same), corner radius at
    // least 0.5 mm and the
    // automatic tool, at its centre. Throws ShapeSizeError with the first
    // message's text when the validation against the panel's tool table
    // blocks the element (which is then not kept). A cut-out of the size,
    // corner radius and unit system of one refused before for the same
    // preview panel is refused with that one's text without being made
    // again: neither its tool nor its validation depends on where it lies.
    PWCore::Element* MakeHole(const BasicShape2D<Circle>& circle);
    PWCore::Element* MakeRectHole(const BasicShape2D<RoundedRect>& rect);
    // A composite of one round or rectangular island in a round or
    // rectangular outer becomes a pocket (Shape 16 to 19) when a cutter of at
    // least 1 mm that reaches 1 mm deep fits it with 0.3 mm to spare; other
    // composites, and those without a fitting cutter, a free contour.
    // Throws Halvorn::TechError for a basic shape.
    PWCore::Element* AddCavity(const Shape2dVar& shape);
    // A free contour with a contour file of its own (name#n.dxf): the
    // outline with the islands as holes, an automatic cavity and tool.
    // Throws ShapeSizeError "Fehler: Das Freiform-Element ist zu klein zum
    // Fräsen." when no tool mills it, ShapeSizeError with the engine's
    // message (#450) when the milling goes beyond the engine's bound of
    // work, Halvorn::Error for a composite
    // without paths.
    PWCore::Element* MakeFreeContour(const Shape2dVar& shape);
    // Appends the shape's outline paths (the outer's, then the islands') to
    // TooSmallPaths.
    void KeepLeftoverPaths(const Shape2dVar& shape);
    // A help element: an HPGL engraving of a new HPGL file holding the paths
    // as pen 1, placed by its centre at the file's centre. Made as a copy of
    // the prototype when one is given: a new HPGL engraving of the preview
    // panel, made once for many help elements (MakeHelpPrototype), so that
    // each of them need not ask the panel, which holds those made before,
    // how it mills its engravings (help elements never change that), nor
    // set the reference point and the help element mark the prototype has.
    PWCore::Element* MakeHelpElement(const std::vector<Path>& paths, const PWCore::HPGLGravur* prototype = nullptr);
    // A new HPGL engraving of the preview panel placed by its centre and
    // marked as help element, for MakeHelpElement to copy.
    std::unique_ptr<PWCore::HPGLGravur> MakeHelpPrototype();
    // One help element per path, filed under a category group of the
    // category (with 12, each under its own element's category); nothing
    // for no paths.
    void AddHelpElements(const std::vector<Path>& paths, ElementCategory category);
    // One help element per cross with strokes, under a category group 11;
    // nothing for no crosses.
    void AddCrossElements(const std::vector<std::vector<Path>>& crosses);
    // Walks the element tree: unticked elements leave the preview panel and
    // are deleted; with groupByDescription each ticked description group
    // becomes a group of the panel that takes its ticked elements. The last
    // ticked panel outline, or null.
    PWCore::Element* ApplySelection(bool groupByDescription);
    // Places the imported files at the drawing point p (millimetres, not
    // taken relative to Origin; P = p in micrometres, halves away from
    // zero). Every top-level element of the preview panel is visited
    // (group members are not): a free contour's file gets its cross at P,
    // the element its reference point "Kreuz in Grafik" and the position P;
    // an HPGL engraving's file gets a 1 mm cross at p as pen 2, the
    // element its reference pen 1, reference point 15, a copy of the file's
    // pen settings and the position P. Both are updated; other elements
    // stay as they are.
    void PlaceAtReferencePoint(const Point<double, 0u>& p);

    // ---- State.

    ImportOptions Options;
    boost::signals2::signal<void(bool)> GapToleranceValid;
    boost::signals2::signal<void(double)> GapToleranceChanged;
    ImportPanelOptions PanelOptions;
    wxString SourcePath;
    std::int64_t FileCounter = 0;
    LayerMap Layers;
    std::map<wxString, bool> LayerSelection;
    // One per path of "Layer0": it lies on an engraving layer (one whose
    // name begins with "engraving", as the program's own DXF export names
    // the layers of its engravings), so that a letter's closed stroke is
    // never taken for a contour to mill.
    std::vector<bool> OnEngravingLayer;
    // What the reading of the loaded file left out of the drawing (paper
    // space, meshes, tilted planes), for the wizard to tell.
    CadFile::LeftOut LeftOutEntities;
    ShapeTree Shapes;
    ElementTree Elements;
    std::shared_ptr<PWCore::Platte> PreviewPanel;
    // The drawing point that becomes the panel origin of derived elements.
    Point<double, 0u> Origin;
    std::vector<ImportProblem> Problems;
    std::vector<ReferenceCross> ReferenceCrosses;
    ReferenceCross SelectedCross;
    ProgressHerald Progress;
    std::vector<Path> ClosedContours;
    std::vector<Path> OpenPaths;
    std::vector<Path> SelfIntersectingPaths;
    std::vector<Path> TooSmallPaths;
    std::vector<BasicShape2dVar> RecognisedShapes;
    std::vector<Path> OpenHelpPaths;
    std::vector<Path> OverlapPaths;
    // The paths of the engraving layers, scaled as the others.
    std::vector<Path> EngravingPaths;
    // A loop below this share of a contour's length is cut out.
    const double LoopSizeFactor = 0.01;
    // Paths shorter than this (mm) are dropped.
    const double LengthEpsilon = 1e-10;

private:
    // The name of SourcePath without folder and extension, for the path in
    // sourceNameOf_.
    wxString sourceNameOf_;
    wxString sourceName_;
    // The ids below 0x8000 of the HPGL files of the panel hpglIdsOf_ and
    // those NewHpglFile gave out for it, while it holds hpglIdsCount_ files:
    // a free id is drawn without a walk of the files, which for thousands
    // of help elements would walk thousands of files each.
    std::weak_ptr<PWCore::Platte> hpglIdsOf_;
    std::vector<bool> hpglIds_;
    // How many of those ids are taken.
    std::int32_t hpglIdsTaken_ = 0;
    std::int32_t hpglIdsCount_ = -1;
    Halvorn::RandomNumbers hpglIdSource_;
    // The texts of the cut-outs refused for the panel refusedCutOutsOf_, by
    // width, height, corner radius (micrometres) and unit system.
    std::weak_ptr<PWCore::Platte> refusedCutOutsOf_;
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>, wxString> refusedCutOuts_;
};

// For depth above 0 the same with depth - 1 on each child of the node; at
// depth 0 a node other than the target hands all its children, with their
// subtrees, to the target (appended in order).
void LiftDeepShapes(ShapeTree::Node* node, std::int32_t depth, ShapeTree::Node* target);

// The closed contours as shapes: each matched against the basic forms; a
// contour that matches an open arc records a problem and gives no shape.
std::vector<BasicShape2dVar> ClassifyContours(DxfImportModel& model, const std::vector<Path>& contours);

} // namespace Halvorn
