// The last stage of building the order form: once all pages exist, the
// run-time bindings, the first entries and what the production site
// changes (SITE: DURNAT the home site, KESWALD the overseas one), then
// fonts, tooltips, colours and wraps. It runs once; a later change of SITE
// does not reach these controls.
#include "ui/mainwin/MainWin.h"

#include "Shipping/OrderValues.h"

#include "Interpreter/Core/Context.h"

#include <wx/choice.h>

namespace {

// The program version the overview page names.
constexpr const char* kProgramVersion = "6.6.2";

} // namespace

void MainWin::FinishControls()
{
    Expr::Context& context = Interpreter();

    tools_.FinishControls();

    profiles_.SelectManagementHeadings();

    const bool home = SiteIs(context, u"DURNAT");
    const bool overseas = SiteIs(context, u"KESWALD");
    calendar_.FinishForSite(home, overseas);
    payment_.FinishForSite(home, overseas);

    search_.FinishControls();
    basket_.FinishForSite(home, overseas);

    // Panel files dropped on the window become basket positions.
    DragAcceptFiles(true);
    overview_.FinishControls(kProgramVersion);

    shipping_.FinishForSite(overseas);
}
