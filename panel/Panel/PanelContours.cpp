// New contour files of a panel and the free contours made from surfaces of
// the panel's geometry or of an import.
#include "Panel/Elements/DXFContour.h"
#include "Panel/Platte.h"
#include "Panel/RefPointChanger.h"
#include "Surfaces/CompositeSurface.h"

#include <chrono>
#include <random>

namespace Halvorn::PWCore {

namespace {

std::uint32_t NextContourFileId()
{
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::uint32_t> ids(1u, 2147483647u);
    return ids(generator);
}

bool HasHoles(const Halvorn::SurfaceUnion& surface)
{
    return !Halvorn::CompositeSurface(surface).Holes().empty();
}

} // namespace

std::unique_ptr<hvnContour> Platte::NewContourFile(const wxString& name, bool appendId)
{
    std::uint32_t id = NextContourFileId();
    while (contourFiles_.FindById(id))
        id = NextContourFileId();
    auto file = std::make_unique<hvnContour>();
    file->FileId = id;
    file->Name = name;
    if (appendId)
        file->Name += wxString::Format("#%u", static_cast<unsigned>(id));
    file->Name += ".dxf";
    return file;
}

Element* Platte::CreateDxfContour(const Halvorn::SurfaceUnion& surface, std::int32_t depth, std::int32_t tool,
                                  const wxString& name, bool appendId)
{
    std::unique_ptr<hvnContour> made = NewContourFile(name, appendId);
    made->Contours = {{surface}};
    made->ComputeBounds();
    hvnContour* file = made.get();
    contourFiles_.Add(std::move(made));
    // Whatever goes wrong below takes the element and its file away again.
    auto discard = [&](std::unique_ptr<Element> element) {
        element.reset();
        contourFiles_.RemoveAt(contourFiles_.IndexOf(file)).reset();
    };

    auto contour = std::make_unique<DXFContour>(weak_from_this());
    DXFContour& element = *contour;
    if (depth == AutomaticDepth) {
        element.AsCavity = HasHoles(surface);
        element.Depth = element.AsCavity ? 0 : -1;
    } else {
        element.AsCavity = depth != -1;
        element.Depth = depth;
    }
    element.File = file;
    element.RefPoint = RefPointKind::Centre;
    element.SetPosition(
        Element::Position((file->BoundsMin.x + file->BoundsMax.x) / 2, (file->BoundsMin.y + file->BoundsMax.y) / 2));
    try {
        bool milled = false;
        if (tool == -1) {
            for (const std::int32_t diameter : {3000, 2000, 1000}) {
                element.SetToolDiameter(diameter);
                element.InnerCornerR = diameter / 2;
                if (!element.GetOutline().empty()) {
                    milled = true;
                    break;
                }
            }
        } else {
            element.SetToolDiameter(tool);
            milled = !element.GetOutline().empty();
        }
        if (!milled) {
            discard(std::move(contour));
            return nullptr;
        }
        element.Update();
    } catch (...) {
        discard(std::move(contour));
        throw;
    }
    return AppendElement(std::move(contour));
}

} // namespace Halvorn::PWCore
