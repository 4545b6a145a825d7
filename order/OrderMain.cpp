// The entry point of Platewright-Order: the toolkit runs the one application
// object, whose start-up opens the main window.
#include "ui/OrderApp.h"
#include "ui/mainwin/MainWin.h"

int main(int argc, char** argv)
{
    RegisterMainWin();
    wxApp::SetInstance(new OrderApp);
    return wxEntry(argc, argv);
}
