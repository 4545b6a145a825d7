#include "ui/PanelLoadDialogs.h"

#include "ui/ExprErrorDialog.h"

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

void UsePanelLoadDialogs()
{
    static DialogReporter reporter;
    SetPanelLoadReporter(&reporter);
}
