// How often a PDF page draws forms, each drawing of a form within another
// counted as often as the outer one is drawn: the work a renderer does,
// which a form drawing the next twice at every level doubles with each.
#pragma once

#include <cstdint>

namespace Halvorn {

// The form drawings page 1 of the PDF makes a renderer follow, at most
// cap, or those of the file's form that makes most when that is more (the
// page may draw it in another reader's eyes): a form drawn twice counts,
// with what it draws, twice; a form that
// draws itself, or nests deeper than 64 forms, counts as cap, as do bytes
// the library cannot read and a damaged file that holds forms (other
// readers may mend the damage otherwise). 0 for no bytes or a page that
// draws no form.
std::uint64_t PdfFormDraws(const std::uint8_t* bytes, std::uint64_t size, std::uint64_t cap);

} // namespace Halvorn
