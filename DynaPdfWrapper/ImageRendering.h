// The page renderer behind the drawing output's image rendering.
#pragma once

namespace Halvorn {

// Installs, once for the process, the page rasteriser of the drawing
// output's image renderer: the document opened, the rectangle of its page
// rendered by RenderPdfPageArea. Later calls do nothing.
void InstallPdfImageRendering();

} // namespace Halvorn
