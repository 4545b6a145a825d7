// The entry point of Platewright: the toolkit runs the one application
// object, whose start-up opens the main window.
#include "platewright.h"

int main(int argc, char** argv)
{
    wxApp::SetInstance(new PlatewrightApp);
    return wxEntry(argc, argv);
}
