// The OpenGL graphic driver that every 3D canvas of the program draws with,
// on one display connection to the toolkit's X display. It is made by the
// first canvas and kept for the program's life (released when the toolkit
// cleans up), so that later 3D windows skip the driver's start-up and, while
// another 3D window is open, share its GL resources (shader programs, font
// textures).
#pragma once

#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>

namespace Halvorn {

// The program's driver on the display: made on the first call, the same one
// on every later call with the same display; a call with another display
// replaces it with a driver of that display. Throws OpenCASCADE's errors when
// the driver cannot start (nothing is kept then).
opencascade::handle<OpenGl_GraphicDriver> SharedGraphicDriver(Aspect_XDisplay* display);

// Drops the program's driver and its display connection; the canvases that
// still hold them keep theirs. The next SharedGraphicDriver makes a new one.
void ReleaseSharedGraphicDriver();

} // namespace Halvorn
