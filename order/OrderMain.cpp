// The entry point of Platewright-Order: the toolkit runs the one application
// object, whose start-up opens the main window.
#include "ui/OrderApp.h"
#include "ui/mainwin/MainWin.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // A window smaller than its pages shows its scroll bars, instead of
    // GTK's overlay indicators that come only while the mouse moves over
    // it: without them the pages look cut off. A setting of the user's own
    // stays.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    auto* app = new OrderApp;
    RegisterMainWin(*app);
    wxApp::SetInstance(app);
    return wxEntry(argc, argv);
}
