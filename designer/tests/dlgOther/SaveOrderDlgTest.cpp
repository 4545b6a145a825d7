// The save-order dialog: the placeholder of the file label, the reason of
// several lines handed back as typed, an empty reason accepted, and Escape
// ending it like Cancel.
#include "dlgOther/Orders/SaveOrderDlg.h"

#include "Support/ModalRuns.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Runs the dialog modally and drives it from a callback. ShowModal blocks, so each test creates
// its ModalRuns object first; the callback then gets the shown dialog, fills it and sends the
// event that ends it. What the callback notes in captured locals is compared after ShowModal has
// returned.
constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

TEST(SaveOrderDialog, TheReasonComesBackAsTyped)
{
    // The third case ends with Cancel and still expects its text in the field: the dialog does not
    // clear the reason, so a caller has to look at the return code.
    struct Case {
        const char* reason;
        int ending;
    } const cases[] = {{"", wxID_OK}, {"Bohrung versetzt\nNeue Gravur", wxID_OK}, {"egal", wxID_CANCEL}};
    for (const Case& c : cases) {
        wxString placeholder;
        TestSupport::ModalRuns runs([&](wxDialog& shown) {
            auto& dialog = dynamic_cast<hvnSaveOrderDlg&>(shown);
            placeholder = dialog.GetNameLabel()->GetLabel();
            dialog.GetReasonField()->SetValue(wxString::FromUTF8(c.reason));
            // The dialog's own button ends it.
            wxWindow* button = dialog.FindWindow(c.ending);
            // ASSERT_NE returns from the lambda only, not from the test, so the checks after
            // ShowModal are not skipped by it.
            ASSERT_NE(button, nullptr);
            wxCommandEvent press(wxEVT_BUTTON, c.ending);
            press.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(press);
        });
        hvnSaveOrderDlg dialog(nullptr, 10241, "Auftragsdatei speichern", wxDefaultPosition, wxSize(266, 184),
                               DialogStyle);
        EXPECT_EQ(dialog.GetName(), "dialog");
        EXPECT_EQ(dialog.GetReasonField()->GetId(), hvnSaveOrderDlg::ReasonId);
        EXPECT_EQ(dialog.ShowModal(), c.ending);
        EXPECT_EQ(placeholder, "<Datei>");
        EXPECT_EQ(dialog.GetReasonField()->GetValue(), wxString::FromUTF8(c.reason));
    }
}

TEST(SaveOrderDialog, EscapeEndsItLikeCancel)
{
    int code = 0;
    TestSupport::ModalRuns runs([&](wxDialog& shown) {
        auto& dialog = dynamic_cast<hvnSaveOrderDlg&>(shown);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(escape);
        TestSupport::Settle();
    });
    hvnSaveOrderDlg dialog(nullptr, 10241, "Auftragsdatei speichern", wxDefaultPosition, wxSize(266, 184), DialogStyle);
    code = dialog.ShowModal();
    EXPECT_EQ(code, wxID_CANCEL);
}

} // namespace
