/*
 * Formats the error once and uses the text twice, as UTF-8 on standard error and in the dialog.
 * The stream is written and flushed before the modal loop starts, so the report is already out
 * when the user decides whether to end the program.
 */
#include "ui/ExprErrorDialog.h"

#include "Interpreter/Diagnostics/Report.h"
#include "Interpreter/Text/Text.h"
#include "ui/ExnPopupDlg.h"

#include <csignal>
#include <cstdio>
#include <string>

#include <wx/intl.h>
#include <wx/textctrl.h>

namespace {

// The window id of the error dialog.
constexpr wxWindowID kErrorDialogId = 10003;

} // namespace

void ShowExprErrorDialog(const Expr::Exn& error)
{
    ExnPopupDlg dialog(nullptr, kErrorDialogId, wxGetTranslation("Expr Error"), wxDefaultPosition, wxSize(600, 400),
                       wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    const std::u16string report = FormatExnReport(error);
    wxTextCtrl* text = dialog.GetTextCtrl();
    text->ChangeValue(Expr::ToWxString(report));
    // Nothing is selected and a long report opens at its first line.
    text->SetSelection(0, 0);
    text->ShowPosition(0);

    const std::string bytes = Expr::ToUtf8(report) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);

    if (dialog.ShowModal() == wxID_STOP)
        std::raise(SIGINT);
}
