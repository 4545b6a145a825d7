// Page 1 of a PDF document (bytes in memory) rendered into a caller's pixel
// buffer of a given size, as the raster exports of the panel need it: with
// the coverage of every pixel, or as colour on white paper; and the
// graphics that keep such a render from ending within its bounds.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn {

class PdfDocument;

// Renders page 1 of the document, the whole page stretched over width ×
// height pixels, rows from the top, into the buffer (width × height ×
// bytesPerPixel bytes). 4 bytes per pixel: red, green, blue and the
// coverage (0 where the page paints nothing, the colour there black); 3
// bytes: red, green, blue of the page on white. Nothing for a buffer of no
// pixels. Throws Halvorn::Error for bytes that are no PDF page and the
// renderer's errors, std::bad_alloc when its rasters cannot be had.
void RenderPdfPageInto(const std::vector<std::uint8_t>& document, std::int32_t width, std::int32_t height,
                       std::int32_t bytesPerPixel, std::uint8_t* pixels);

// After a render of a page of the graphics passed a bound of the renderer:
// page 1 of each graphic's document not refused yet rendered alone at the
// size of its page and the resolution, as a print of it draws it, so that
// those that pass a bound alone are noted as refused
// (DynaPdfWrapper/RefusedGraphics.h) and their refusal told once; whether
// any of the documents is refused now.
bool FindRefusedGraphics(const std::vector<const PdfDocument*>& documents, std::int32_t dotsPerInch);

} // namespace Halvorn
