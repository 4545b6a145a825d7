#include "Panel/Elements/RefPointChanger.h"

#include "Panel/Objects/FreeFormFile.h"
#include "Support/Goof.h"

namespace Halvorn::PWCore {

namespace {

const hvnFreeFormFile& RequireFile(const hvnFreeFormFile* file)
{
    if (!file)
        throw Halvorn::ValueError("File is null!");
    return *file;
}

} // namespace

Halvorn::Point<long, 3u> RefPointChanger::GetOffsetFromElement() const
{
    throw Halvorn::ValueError("This element cannot process the input 'offset from the element'");
}

Halvorn::Point<long, 3u> RefPointChanger::GetFileBoundsMin() const
{
    return RequireFile(GetRefFile()).BoundsMin;
}

Halvorn::Point<long, 3u> RefPointChanger::GetFileBoundsMax() const
{
    return RequireFile(GetRefFile()).BoundsMax;
}

Halvorn::Point<long, 3u> GetFileRefOffset(const RefPointChanger& element, std::int32_t kind)
{
    using Point = Halvorn::Point<long, 3u>;
    switch (kind) {
    case RefPointKind::LowerLeft: {
        const Point min = element.GetFileBoundsMin();
        return Point(-min.x, -min.y);
    }
    case RefPointKind::UpperLeft:
    case RefPointKind::Centre:
    case RefPointKind::LowerRight: {
        const Point min = element.GetFileBoundsMin();
        const Point max = element.GetFileBoundsMax();
        if (kind == RefPointKind::UpperLeft)
            return Point(-min.x, -max.y);
        if (kind == RefPointKind::LowerRight)
            return Point(-max.x, -min.y);
        return Point(-((min.x + max.x) / 2), -((min.y + max.y) / 2));
    }
    case RefPointKind::UpperRight: {
        const Point max = element.GetFileBoundsMax();
        return Point(-max.x, -max.y);
    }
    case RefPointKind::FileOrigin:
        return Point(0, 0);
    case RefPointKind::ClassSpecific:
        return element.GetFileOriginOffset();
    case RefPointKind::FromElement:
        return element.GetOffsetFromElement();
    default:
        throw Halvorn::ValueError("Trying to calculate offset from an unknown offset type!");
    }
}

} // namespace Halvorn::PWCore
