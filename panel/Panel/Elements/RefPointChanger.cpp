/*
 * Computes the shift that brings a chosen point of an imported file's geometry onto the element's
 * reference point. GetFileRefOffset selects by kind: corners and centre come from the file's
 * bounds, read through the element, while two kinds are left to the element's own virtual methods.
 * The bounds are fetched through GetRefFile at each call and nothing is kept here, so a missing
 * file shows up as an exception at the moment of asking.
 */
#include "Panel/Elements/RefPointChanger.h"

#include "Panel/Objects/FreeFormFile.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
    // The default for elements without such an input; a class that supports the FromElement kind
    // has to override it.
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
    // Negated in 64 bits and kept to the 32-bit bounds: a file's bounds may
    // reach -2^31.
    const auto point = [](std::int64_t x, std::int64_t y) {
        // Negating a bound of -2147483648 gives 2147483648, which is one too many for 32 bits and
        // is kept at 2147483647.
        const auto bound = [](std::int64_t v) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max()));
        };
        return Point(bound(x), bound(y));
    };
    switch (kind) {
    case RefPointKind::LowerLeft: {
        const Point min = element.GetFileBoundsMin();
        return point(-std::int64_t{min.x}, -std::int64_t{min.y});
    }
    case RefPointKind::UpperLeft:
    case RefPointKind::Centre:
    case RefPointKind::LowerRight: {
        const Point min = element.GetFileBoundsMin();
        const Point max = element.GetFileBoundsMax();
        if (kind == RefPointKind::UpperLeft)
            return point(-std::int64_t{min.x}, -std::int64_t{max.y});
        if (kind == RefPointKind::LowerRight)
            return point(-std::int64_t{max.x}, -std::int64_t{min.y});
        // The sum is formed in 64 bits, so two large bounds cannot overflow. Bounds of -5 and 2
        // add up to -3, halve to -1 and give an offset of 1.
        return point(-((std::int64_t{min.x} + max.x) / 2), -((std::int64_t{min.y} + max.y) / 2));
    }
    case RefPointKind::UpperRight: {
        const Point max = element.GetFileBoundsMax();
        return point(-std::int64_t{max.x}, -std::int64_t{max.y});
    }
    case RefPointKind::FileOrigin:
        // Does not touch the bounds, so this kind also works without a file.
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
