#include "ui/PanelLoadDialogs.h"

#include "ui/ExprErrorDialog.h"

#include "Basket/BasketProgram.h"
#include "Basket/PanelLoading.h"

#include <wx/msgdlg.h>

namespace {

class DialogReporter : public PanelLoadReporter {
public:
    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        wxMessageBox(message, caption, wxOK);
    }
    void ShowError(const Expr::Exn& error) override { ShowExprErrorDialog(error); }
};

} // namespace

void UsePanelLoadDialogs(BasketProgram& program)
{
    // Holds nothing: it only opens the windows.
    static DialogReporter reporter;
    program.panelLoadReporter = &reporter;
}
