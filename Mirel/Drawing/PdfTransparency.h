// Whether a PDF draws anything partly transparent.
#pragma once

#include <cstdint>

namespace Halvorn {

// True when the file uses transparency anywhere: a graphics state with a
// stroke or fill opacity (CA, ca) below 1, a soft mask (SMask other than
// /None, in a graphics state or on an image) or a blend mode other than
// Normal or Compatible. False for a file without any, and for bytes the PDF
// library cannot read.
bool PdfUsesTransparency(const std::uint8_t* bytes, std::uint64_t size);

} // namespace Halvorn
