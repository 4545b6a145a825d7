/*
 * Wraps a free contour element whose shape lives in a contour file kept in the panel's collection,
 * and lets a script draw that shape step by step. The constructor creates element and file, lists
 * the file and links the two through "DXFFile"; the drawing calls then edit the file's last
 * surface in place. Start has to come first on an empty file, the segment calls follow, and Finish
 * closes the outline, checks it and refreshes what the file derived from it. No drawing state is
 * kept in the wrapper: each call finds the contour again through File and Contour.
 */
#include "Scripting/Facade/DxfContourWrapper.h"

#include "Geometry/LinearizeOptions.h"
#include "Import/ContourDrawingReading.h"
#include "Offset/LoopDetection.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptFiles.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"
#include "Support/Goof.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/TrackSurface.h"

#include <algorithm>
#include <cmath>

namespace Scripting {

namespace {

using Point = Halvorn::Point<double, 0u>;

// The method of the fine options with which the outline is measured.
constexpr Halvorn::LinearizeMethod FineMethod = 2;

// A point cut toward zero to whole micrometres.
Point Truncated(double x, double y)
{
    return Point(Thousandths(x) / 1000.0, Thousandths(y) / 1000.0);
}

// The drawing steps of the outline: each point of a straight run, each
// other segment once.
std::size_t DrawingSteps(const Halvorn::Path& outline)
{
    // Finish uses this count to refuse outlines too short to enclose anything: a single Bezier
    // curve gives 1, two give 2.
    std::size_t steps = 0;
    for (const Halvorn::Path::Segment& segment : outline.Segments()) {
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment))
            steps += run->points.size();
        else
            ++steps;
    }
    return steps;
}

// The outline becomes the path, closed when it does not end where it
// starts.
void ReplaceClosed(Halvorn::Path& outline, const Halvorn::Path& path)
{
    outline.Segments() = path.Segments();
    outline.SetStart(path.Start());
    // The end is read after the segments and the start have been copied, so it belongs to the new
    // path. The comparison is exact: a path from (0, 0) that ends at (0, 5) gets a line back to
    // (0, 0), while one that ends on its start gets no extra line.
    const Point end = outline.EndPoint();
    if (end.x != path.Start().x || end.y != path.Start().y)
        outline.LineTo(path.Start());
}

} // namespace

DxfContour::DxfContour(ScriptSession& session, const wxString& name_, const wxString& file, std::int32_t refPoint,
                       double scale, bool asCavity)
    : Element(session, ScriptElementType::DxfContour, name_)
{
    // The local shared pointer keeps the panel, and with it the collection used below, alive until
    // the constructor ends.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = RequireCurrentPanel(session)->panel;
    TakeNewElement(std::make_unique<Halvorn::PWCore::DXFContour>(PanelForNewElement(session)));
    auto contourFile = std::make_unique<hvnContour>(std::make_shared<const Halvorn::DxfContourDrawingReader>());
    const wxString path = ResolveScriptFile(file);
    if (!path.empty()) {
        // Both handlers throw before Add, while the unique_ptr still owns the file, so a failed
        // load leaves the panel's list unchanged. Exceptions other than Goof give the bare text
        // without a reason.
        try {
            contourFile->Load(path);
        } catch (const Halvorn::Goof& error) {
            // The reader's reason (a shape too far out, no closed contour)
            // says what to change.
            const wxString reason = Halvorn::JoinTexts(error, " ");
            throw ScriptError(wxString::Format("DxfContour: %s: %s", path,
                                               reason.empty() ? wxString("load error") : "load error: " + reason));
        } catch (...) {
            throw ScriptError(wxString::Format("DxfContour: %s: load error", path));
        }
        contourFile->Name = path;
    } else {
        GiveGeneratedIdentity(*contourFile, panel->GetContourFiles(), "#Generated-DXF:%s:%ld#", name_);
    }
    // Add keeps an equal file it holds already and destroys this one: the
    // element takes the listed file by the index Add answers.
    const std::int32_t index = panel->GetContourFiles().Add(std::move(contourFile));
    if (index >= 0)
        SetIntProperty(*element, "DXFFile", index);
    {
        // The block ends the collecting of writes once scale and cavity are committed together;
        // SetRefPoint comes after it, as it writes and updates by itself.
        PendingWrites writes;
        if (IsGiven(scale))
            SetScale(scale);
        SetAsCavity(asCavity);
        CommitPendingWrites(*element);
    }
    SetRefPoint(refPoint);
    ApplyName();
}

hvnContour* DxfContour::File() const
{
    // The cast gives null for a null element as well as for one of another class, so callers need
    // to test only the returned file.
    const auto* contour = dynamic_cast<const Halvorn::PWCore::DXFContour*>(element);
    return contour ? contour->GetFile() : nullptr;
}

Halvorn::BoundedSurface* DxfContour::Contour() const
{
    hvnContour* file = File();
    // Both levels are tested because back() on an empty container is undefined.
    if (file == nullptr || file->Contours.empty() || file->Contours.back().empty())
        return nullptr;
    // The pointer leads into the file's own storage and is not owned, so it must not be kept
    // across changes to the layers.
    return boost::variant2::get_if<Halvorn::BoundedSurface>(&file->Contours.back().back());
}

void DxfContour::AddTo(Frontpanel& source, Frontpanel& target)
{
    hvnContour* file = File();
    if (file == nullptr || !source.panel || !target.panel || source.panel->GetContourFiles().IndexOf(file) == -1)
        return;
    // This cast cannot fail: File() went through the same one and returned a file.
    auto* contour = dynamic_cast<Halvorn::PWCore::DXFContour*>(element);
    // The element is linked to the file that the move answers, which need not be the one passed
    // in. The index is looked up only afterwards, in the target, since a position in the source's
    // collection means nothing there.
    contour->SetFile(dynamic_cast<hvnContour*>(
        MoveImportedFile(file, source.panel->GetContourFiles(), target.panel->GetContourFiles())));
    Element::AddTo(source, target);
    const std::int32_t index = target.panel->GetContourFiles().IndexOf(contour->GetFile());
    if (index != -1)
        SetIntProperty(*element, "DXFFile", index);
}

std::int32_t DxfContour::RefPoint() const
{
    return GetIntProperty(*element, "RefPoint");
}

void DxfContour::SetRefPoint(std::int32_t value)
{
    // Update runs only for an accepted value; a refused one leaves through the exception first.
    if (!SetRefPointProperty(*element, value))
        throw ScriptError(wxString::Format("DxfContour: %i is not a valid RefPoint!", value));
    element->Update();
}

double DxfContour::Scale() const
{
    return GetScaledProperty(*element, "Scale");
}

void DxfContour::SetScale(double percent)
{
    SetScaledProperty(*element, "Scale", percent);
}

bool DxfContour::AsCavity() const
{
    return GetIntProperty(*element, "AsCavity") != 0;
}

void DxfContour::SetAsCavity(bool on)
{
    SetIntProperty(*element, "AsCavity", on ? 1 : 0);
}

double DxfContour::Depth() const
{
    return GetScaledProperty(*element, "Depth");
}

void DxfContour::SetDepth(double depth)
{
    SetScaledProperty(*element, "Depth", depth);
}

void DxfContour::Start(double x, double y)
{
    hvnContour* file = File();
    // A file that already has layers, whether loaded or started before, is left as it is.
    if (file == nullptr || !file->Contours.empty())
        return;
    // The inner braces make a layer with this one surface, which Contour() then finds as the last
    // value of the last layer.
    file->Contours.push_back({Halvorn::BoundedSurface(Halvorn::Path(Truncated(x, y)))});
}

void DxfContour::LineTo(double x, double y)
{
    if (Halvorn::BoundedSurface* contour = Contour())
        contour->EditOutline().LineTo(Truncated(x, y));
}

void DxfContour::ArcToMP(double x, double y, double centreX, double centreY, std::int32_t direction)
{
    if (Halvorn::BoundedSurface* contour = Contour())
        contour->EditOutline().ArcToCenter(Truncated(x, y), Truncated(centreX, centreY),
                                           direction > 0 ? Halvorn::Direction::Positive : Halvorn::Direction::Negative);
}

void DxfContour::Bezier2To(double x, double y, double controlX, double controlY)
{
    if (Halvorn::BoundedSurface* contour = Contour())
        contour->EditOutline().AppendAsIs(Halvorn::Path::SeqBezier2(Point(controlX, controlY), Point(x, y)));
}

void DxfContour::Bezier3To(double x, double y, double control1X, double control1Y, double control2X, double control2Y)
{
    if (Halvorn::BoundedSurface* contour = Contour())
        contour->EditOutline().AppendAsIs(
            Halvorn::Path::SeqBezier3(Point(control1X, control1Y), Point(control2X, control2Y), Point(x, y)));
}

// The outline is closed by a line to its start; it must have two drawing
// steps before and be 0.1 mm long or more after. Loops larger than 1 % of
// the perimeter, or crossings, are gathered into one contour when the
// outline consists of copies of one (else the outline is refused); smaller
// loops are cut out.
void DxfContour::Finish()
{
    hvnContour* file = File();
    if (file == nullptr)
        return;
    Halvorn::BoundedSurface* contour = Contour();
    if (contour == nullptr)
        throw ScriptError("DxfContour::Finish(): No contour data. Call Start() and add segments first.");
    // The outline is edited in place, so the closing line added below stays in the contour even
    // when a later check throws.
    Halvorn::Path& outline = contour->EditOutline();
    // Counted before the closing line is added, since that line would otherwise help a single
    // segment to pass.
    if (DrawingSteps(outline) <= 1)
        throw ScriptError("DxfContour::Finish(): Contour must have at least 2 segments.");
    // The length and loop checks below need the closed outline; the closing line counts towards
    // both the minimum length and the perimeter.
    outline.LineTo(outline.Start());
    if (outline.LengthWithOptions(0.1) < 0.1)
        throw ScriptError("DxfContour::Finish(): Contour is too small (< 0.1mm).");
    const Halvorn::LoopDetection loops(outline, true, Halvorn::FineLinearizeOptions);
    // The limits grow with the drawing. A plain 40 by 30 mm rectangle has a perimeter of 140, a
    // diagonal of 50 and a longer side of 40, which gives a least loop of 1.4 mm and the two
    // further values 0.00005 and 0.0004.
    const double least = 0.01 * outline.Length();
    if (loops.HasLoop(least)) {
        const Halvorn::Rect<double, 0u> box = outline.BoundingBoxWithOptions(Halvorn::FineLinearizeOptions, FineMethod);
        const double diagonal = std::hypot(box.Width(), box.Height());
        const double side = std::max(box.Width(), box.Height());
        const auto [gathered, path] = loops.CollectLoops({least, 1e-6 * diagonal, 1e-5 * side});
        // Thrown before ReplaceClosed, so a refused outline keeps the segments that were drawn.
        if (!gathered)
            throw ScriptError("DxfContour::Finish(): Contour has self-intersections. This causes infinite loops in "
                              "the milling engine. Please fix the contour geometry.");
        ReplaceClosed(outline, path);
        // Outside a run there is no output to write to; the outline is replaced all the same.
        if (EngineSession* session = RunningSession())
            session->Output().AppendPrintOutput("DxfContour: Warning: Duplicate contour detected and cleaned.\n");
    } else {
        const Halvorn::Path cleaned = loops.RemoveLoops(least);
        // A result of one segment or none is dropped and the drawn outline kept, so that cutting
        // loops cannot leave the contour without a usable shape.
        if (cleaned.SegmentCount() > 1)
            ReplaceClosed(outline, cleaned);
    }
    // Both branches may have changed the outline, and the drawing calls do not refresh these
    // values themselves, so this has to follow the last edit.
    file->ComputeBounds();
    file->ClearDerivedContours();
}

} // namespace Scripting
