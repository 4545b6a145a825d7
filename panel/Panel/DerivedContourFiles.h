// The names and ids of the contour files derived from a contour file of
// several contours, one per contour, when a free contour is split.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The name of the derived contour file of the ordinal: the file-name part
// (after the last '/' or '\\') followed by "#" and the ordinal before the
// extension ("C:\\dxf\\front.dxf", 1 gives "C:\\dxf\\front#1.dxf").
wxString DerivedContourFileName(const wxString& name, std::int32_t ordinal);
// The file id plus the ordinal, wrapping around in 32 bits (2147483647 + 1
// gives 2147483648, stored as -2147483648 by a signed reader).
std::uint32_t DerivedContourFileId(std::uint32_t fileId, std::int32_t ordinal);

} // namespace Halvorn::PWCore
