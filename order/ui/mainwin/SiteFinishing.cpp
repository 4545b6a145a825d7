// The last stage of building the order form: once all pages exist, the
// run-time bindings, the first entries and what the production site
// changes (SITE: DURNAT the home site, KESWALD the overseas one), then
// fonts, tooltips, colours and wraps. It runs once; a later change of SITE
// does not reach these controls.
#include "ui/mainwin/DeliveryLimit.h"
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"

#include "Shipping/OrderValues.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/generic/calctrlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// The program version the overview page names.
constexpr const char* kProgramVersion = "6.6.2";

void MakeBold(wxWindow* window)
{
    wxFont font = window->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    window->SetFont(font);
}

} // namespace

void MainWin::FinishControls()
{
    Expr::Context& context = *GetExprContext();

    tools_.FinishControls();

    for (wxChoice* choice : managementChoices_)
        choice->SetSelection(0);

    const bool home = SiteIs(context, u"DURNAT");
    const bool overseas = SiteIs(context, u"KESWALD");
    calendar_.FinishForSite(home, overseas);
    payment_.FinishForSite(home, overseas);

    search_.FinishControls();
    MakeBold(sendButtons_[0]);

    // The makers' own tools are never shown to customers.
    for (wxButton* tool : {debugSaveButton_, quotationFileButton_}) {
        tool->Disable();
        tool->Hide();
    }

    basket_.FinishForSite(home, overseas);

    // Panel files dropped on the window become basket positions.
    DragAcceptFiles(true);
    versionLabel_->SetLabel(wxString("V") + kProgramVersion);

    shipping_.FinishForSite(overseas);
}
