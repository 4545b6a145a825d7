#include "Import/ContourDrawingReading.h"

#include "Import/DxfImportModel.h"
#include "Offset/ListBacktrackWork.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/LoadError.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

#include <wx/log.h>

namespace Halvorn {

namespace {

using PWCore::TLoadError;

// The bounded surface of the shape's first outline path.
BoundedSurface FirstOutline(const BasicShape2dVar& shape)
{
    const std::vector<Path> paths = shape.Base().Paths();
    return paths.empty() ? BoundedSurface() : BoundedSurface(paths.front());
}

[[noreturn]] void NoClosedLoops()
{
    wxLogError("%s", "Can't load closed loops from dxf file");
    throw TLoadError(PWCore::LoadErrorNoClosedContour);
}

} // namespace

SurfaceUnion ReadContourDrawing(const wxString& path)
{
    // Loading and recognising never read the preview panel's record, so the
    // model is made on a record of defaults that never changes.
    static const GlobalSettingsRecord defaults;
    DxfImportModel model(defaults, DefaultImportOptions(), ImportPanelOptions{}, false);
    try {
        model.LoadFile(path);
    } catch (const IOError& error) {
        wxLogError("%s", JoinTexts(error, "\n"));
        throw TLoadError(PWCore::LoadErrorNotReadable);
    }
    // The recognition preprocesses the paths of the layer "Layer0", the only
    // one a loaded drawing has. A drawing whose path ends pile up beyond the
    // closed-contour search's bound cannot be read.
    try {
        model.RecogniseShapes();
    } catch (const ContourSearchBoundError& error) {
        const wxString message = JoinTexts(error, "\n");
        wxLogError("%s", message);
        throw TLoadError(PWCore::LoadErrorBadData, message);
    }
    // A path out of the panel's range refuses the whole drawing: without it
    // another contour would become the outline.
    for (const ImportProblem& problem : model.Problems)
        if (std::holds_alternative<ShapeSizeError>(problem)) {
            const wxString message = JoinTexts(ProblemError(problem), "\n");
            wxLogError("%s", message);
            throw TLoadError(PWCore::LoadErrorBadData, message);
        }
    if (model.ClosedContours.empty())
        NoClosedLoops();
    const ShapeTree::Node* root = model.Shapes.Root();
    if (!root || root->children.empty())
        NoClosedLoops();
    const ShapeTree::Node* first = root->children.front();
    SurfaceUnion outline = FirstOutline(first->value.shape);
    for (const ShapeTree::Node* hole : first->children)
        AddHole(outline, FirstOutline(hole->value.shape));
    return outline;
}

SurfaceUnion DxfContourDrawingReader::ReadOutline(const wxString& path) const
{
    return ReadContourDrawing(path);
}

} // namespace Halvorn
