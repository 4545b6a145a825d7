// The entry point of Platewright: the toolkit runs the one application
// object, whose start-up opens the main window; "--mcp-stdio" runs the tool
// server's stdio entry instead, without the toolkit, and "--help" prints the
// usage without a window.
#include "App/McpStdioStart.h"
#include "App/ToolkitEnvironment.h"
#include "App/UsageStart.h"
#include "App/platewright.h"

int main(int argc, char** argv)
{
    if (IsMcpStdioStart(argc, argv))
        return RunMcpStdioStart(argc, argv);
    if (IsUsageStart(argc, argv))
        return RunUsageStart(argc, argv);
    // OpenCASCADE draws the 3D views into X11 windows only: GTK uses its X11
    // backend (through XWayland on a Wayland desktop) unless told otherwise,
    // and leaves OpenGL to the 3D views.
    PrepareToolkitEnvironment();
    wxApp::SetInstance(new PlatewrightApp);
    return wxEntry(argc, argv);
}
