// The page renderer behind the drawing output's image rendering.
#pragma once

namespace Halvorn {

// Installs, once for the process, the page rasteriser of the drawing
// output's image renderer: the document opened and the page rendered by
// DynaPdfWrapper::RenderToRasterBuffer. Later calls do nothing.
void InstallPdfImageRendering();

} // namespace Halvorn
