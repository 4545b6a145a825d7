// The page renderer behind the drawing output's image rendering.
#pragma once

#include "Drawing/ImageRenderer.h"

namespace Halvorn {

// The page rasteriser of the drawing output's image renderers: the
// document opened and the page rendered by
// DynaPdfWrapper::RenderToRasterBuffer. Whoever makes an artist that draws
// PDF page images hands it this (ImageRenderer::SetPdfPageRasterizer).
PdfPageRasterizer PdfImageRasterizer();

} // namespace Halvorn
