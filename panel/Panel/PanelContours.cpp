// New contour files of a panel and the free contours made from surfaces of
// the panel's geometry or of an import.
#include "IO/ToolTable.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/CompositeSurface.h"

#include <wx/intl.h>

#include <cmath>

namespace Halvorn::PWCore {

namespace {

// Diameters tried, largest first, when no tool is given.
constexpr std::int32_t AutomaticToolDiameters[] = {3000, 2000, 1000};

[[noreturn]] void ThrowCreationError(const wxString& message)
{
    static const wxString context = wxGetTranslation(L"Fehler beim Anlegen der DXF-Resource");
    Halvorn::Error error(message);
    error.Messages().push_front(context);
    throw error;
}

// The one contour a free contour of the surface mills: a bounded surface as
// it is, a composite with holes as it is, one without holes as its bounded
// outer. Whether the surface has holes goes to holes.
Halvorn::SurfaceUnion ContourOfSurface(const Halvorn::SurfaceUnion& surface, bool& holes)
{
    if (boost::variant2::holds_alternative<Halvorn::BoundedSurface>(surface)) {
        holes = false;
        return surface;
    }
    if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&surface))
        if (const auto* outer = boost::variant2::get_if<Halvorn::BoundedSurface>(&composite->Outer())) {
            holes = !composite->Holes().empty();
            return holes ? surface : Halvorn::SurfaceUnion(*outer);
        }
    ThrowCreationError(L"Unknown typ of surface in function CreateDxfContour");
}

long HalfSumRounded(long a, long b)
{
    return std::lround((static_cast<double>(a) + static_cast<double>(b)) / 2.0);
}

} // namespace

std::unique_ptr<hvnContour> Platte::NewContourFile(const wxString& name, bool appendId)
{
    // From 1 to 2^31 - 1, drawn from the panel's own guarded source: an
    // import's worker makes contour files of the panel while the window may.
    std::uint32_t id = 0;
    while (id == 0 || files_.OwnContourFiles().FindById(id))
        id = NewElementId() & 0x7fffffffu;
    auto file = std::make_unique<hvnContour>();
    file->FileId = id;
    file->Name = name;
    if (appendId)
        file->Name += wxString::Format("#%u", static_cast<unsigned>(id));
    file->Name += ".dxf";
    return file;
}

std::unique_ptr<hvnContour> Platte::CreateContourFile(const wxString& name, bool appendId)
{
    return NewContourFile(name, appendId);
}

Element* Platte::CreateDxfContour(const Halvorn::SurfaceUnion& surface, std::int32_t depth, std::int32_t tool,
                                  const wxString& name, bool appendId)
{
    if (name.empty() && !appendId)
        ThrowCreationError(wxGetTranslation(L"Es wurde versucht eine DXF-Datei ohne Namen einzufügen"));
    bool holes = false;
    Halvorn::SurfaceUnion contourSurface = ContourOfSurface(surface, holes);

    auto contour = std::make_unique<DXFContour>(weak_from_this());
    DXFContour& element = *contour;
    element.SetUnitSystem(GetUnitSystem());
    std::unique_ptr<hvnContour> made = NewContourFile(name, appendId);
    made->Contours = {{std::move(contourSurface)}};
    if (depth == AutomaticDepth) {
        element.SetCavity(holes, holes ? 0 : -1);
    } else {
        element.SetCavity(depth >= 0, depth);
    }
    made->ComputeBounds();
    hvnContour* file = made.get();
    files_.OwnContourFiles().Add(std::move(made));
    element.SetFile(file);
    element.SetPosition(Element::Position(HalfSumRounded(file->BoundsMin.x, file->BoundsMax.x),
                                          HalfSumRounded(file->BoundsMin.y, file->BoundsMax.y)));
    element.SetRefPoint(RefPointKind::Centre);
    // Whatever goes wrong below takes the element and its file away again.
    auto discard = [&] {
        contour.reset();
        files_.OwnContourFiles().RemoveAt(files_.OwnContourFiles().IndexOf(file)).reset();
    };
    try {
        bool milled = false;
        if (tool > 0) {
            element.SetToolDiameter(tool);
            element.SetInnerCornerR(tool / 2);
            milled = element.HasDerivedContour();
        } else {
            const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
            for (const std::int32_t diameter : AutomaticToolDiameters) {
                const std::int32_t index = tools.FindTool(diameter, diameter, ToolKind::Cutter, 0);
                if (index < 0)
                    continue;
                const std::int32_t found = tools.GetTool(index).Durchmesser;
                element.SetToolDiameter(found);
                element.SetInnerCornerR(found / 2);
                if (!element.GetOutline().empty()) {
                    milled = true;
                    break;
                }
            }
        }
        if (!milled) {
            discard();
            return nullptr;
        }
        element.Update();
    } catch (...) {
        discard();
        throw;
    }
    return AppendElement(std::move(contour));
}

} // namespace Halvorn::PWCore
