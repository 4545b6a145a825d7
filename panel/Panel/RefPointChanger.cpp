/*
 * Gives the default answers for elements that follow an imported file: the bounds are read from
 * whatever GetRefFile returns at the time of the call, and the offset query is refused.
 */
#include "Panel/RefPointChanger.h"

#include "Panel/Objects/FreeFormFile.h"
#include "Support/Goof.h"

namespace Halvorn::PWCore {

namespace {

// Checks before dereferencing, so both bounds getters fail alike.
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

} // namespace Halvorn::PWCore
