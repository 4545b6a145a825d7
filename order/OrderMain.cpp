// The entry point of Platewright-Order: the toolkit runs the one application
// object.
#include "ui/OrderApp.h"

int main(int argc, char** argv)
{
    wxApp::SetInstance(new OrderApp);
    return wxEntry(argc, argv);
}
