// How often a PDF page makes a renderer draw content streams of its own:
// forms, soft-mask groups, pattern cells and annotation appearances, each
// drawing of one within another counted as often as the outer one is
// drawn: the work a renderer does, which a form drawing the next twice at
// every level doubles with each.
#pragma once

#include <cstdint>

namespace Halvorn {

// The drawings of streams page 1 of the PDF makes a renderer follow, at
// most cap: every form its Do operators draw, the soft-mask group of every
// gs that sets one, the cell of a tiling pattern at every painting in its
// colour, and the normal appearance of each of its annotations; or those
// of the file's form or pattern that makes most when that is more (the
// page may draw it in another reader's eyes). A stream drawn twice counts,
// with what it draws, twice. A stream that draws itself, or nests deeper
// than 64 streams, counts as cap, as do bytes the library cannot read, a
// damaged file that holds forms (other readers may mend the damage
// otherwise) and a page whose walk would read more than
// MaxPdfContentObjects objects of content (operators and operands, each item
// of an array one) or decode more than MaxPdfContentBytes bytes of it. 0 for
// no bytes or a page that draws no stream.
std::uint64_t PdfFormDraws(const std::uint8_t* bytes, std::uint64_t size, std::uint64_t cap);

} // namespace Halvorn
