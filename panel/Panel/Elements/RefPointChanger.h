// The second interface of the elements whose geometry comes from an imported
// file (the panel outline of a DXF shape, the free contour, the HPGL
// engraving): it lets the element's reference point follow the file's
// geometry.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

class hvnFreeFormFile;

namespace Halvorn::PWCore {

class RefPointChanger {
public:
    virtual ~RefPointChanger() = default;

    // The file's own origin seen from its geometry, negated; each class
    // answers its own.
    virtual Halvorn::Point<long, 3u> GetFileOriginOffset() const = 0;
    // Throws Halvorn::ValueError "This element cannot process the input
    // 'offset from the element'".
    virtual Halvorn::Point<long, 3u> GetOffsetFromElement() const;
    // The lower-left and upper-right corners of the file's bounding box.
    // Throw Halvorn::ValueError "File is null!" without file.
    virtual Halvorn::Point<long, 3u> GetFileBoundsMin() const;
    virtual Halvorn::Point<long, 3u> GetFileBoundsMax() const;
    // The file whose geometry the element uses, or null.
    virtual const hvnFreeFormFile* GetRefFile() const = 0;

protected:
    RefPointChanger() = default;
    RefPointChanger(const RefPointChanger&) = default;
    RefPointChanger& operator=(const RefPointChanger&) = default;
};

// The reference-point kinds of an imported file's geometry.
namespace RefPointKind {
inline constexpr std::int32_t LowerLeft = 0;
inline constexpr std::int32_t UpperLeft = 1;
inline constexpr std::int32_t Centre = 2;
inline constexpr std::int32_t LowerRight = 3;
inline constexpr std::int32_t UpperRight = 4;
inline constexpr std::int32_t FileOrigin = 10;
inline constexpr std::int32_t ClassSpecific = 15;
inline constexpr std::int32_t FromElement = 20;
} // namespace RefPointKind

// The offset by which the file's geometry moves so that the point of the
// kind lands on the element's reference point: a corner of the file's
// bounds negated (kinds 0, 1, 3, 4), their centre negated with each half
// truncated toward zero (2), (0, 0) for the file's own origin (10),
// GetFileOriginOffset (15) or GetOffsetFromElement (20), each coordinate
// kept to the nearest 32-bit bound. Throws
// Halvorn::ValueError "Trying to calculate offset from an unknown offset
// type!" for any other kind, and the element's errors ("File is null!").
Halvorn::Point<long, 3u> GetFileRefOffset(const RefPointChanger& element, std::int32_t kind);

} // namespace Halvorn::PWCore
