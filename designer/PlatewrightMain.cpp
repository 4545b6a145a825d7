// The entry point of Platewright: the toolkit runs the one application
// object, whose start-up opens the main window; "--mcp-stdio" runs the tool
// server's stdio entry instead, without the toolkit.
#include "App/McpStdioStart.h"
#include "App/platewright.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (IsMcpStdioStart(argc, argv))
        return RunMcpStdioStart(argc, argv);
    // OpenCASCADE draws the 3D views into X11 windows only: GTK uses its X11
    // backend (through XWayland on a Wayland desktop) unless told otherwise.
    setenv("GDK_BACKEND", "x11", 0);
    wxApp::SetInstance(new PlatewrightApp);
    return wxEntry(argc, argv);
}
