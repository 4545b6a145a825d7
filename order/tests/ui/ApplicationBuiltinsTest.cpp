// The built-ins of the application object: remarks, the attachment dialogs
// on the test display, the removal question and the shipping results.
#include "ui/ApplicationBuiltins.h"
#include "ui/AttachmentDialogs.h"
#include "ui/OrderApp.h"

#include "Interpreter/Core/Builtins.h"

#include "GuiTestSupport.h"
#include "Support/Interpreter.h"
#include "TestFront.h"
#include "TestOrderForm.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using TestSupport::ClickButton;
using TestSupport::WhenShown;

// Runs Lisp forms through the application's built-ins and checks both the printed result and what
// appears on the display. One shared table of built-ins serves the interpreters, while the window
// they act on is tied to an interpreter's context by a fixture and let go with it. A form that
// opens a modal dialog blocks until the dialog ends, so the tests arm a responder or a hook first
// and run the form afterwards. The responder reads the dialog's controls and presses a button
// while the form is still waiting. Idle processing then deletes the ended dialog before the next
// one is looked up by the same id.
Expr::BuiltinTable& AppHost()
{
    // Filled once, on the first call, and handed out by reference afterwards; being static it
    // outlives the interpreters that the tests make from it.
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterApplicationBuiltins(t);
        return t;
    }();
    return table;
}

// An order form made the order window of the interpreter's application for
// the test's life.
class MainWindowFixture {
public:
    // Declare the interpreter before the fixture, as the tests do, so that its context is still
    // there when the fixture is torn down. The form is held by plain pointer because wxWidgets
    // deletes top-level windows itself after Destroy().
    explicit MainWindowFixture(Expr::Context& interpreter)
        : form_(new TestSupport::TestOrderForm(nullptr, wxID_ANY, "Order", wxDefaultPosition, wxSize(400, 300),
                                               wxDEFAULT_FRAME_STYLE)),
          front_(interpreter)
    {
        form_->Show();
        front_.form = form_;
    }
    // The front lets go of the form first, so that no built-in can reach a window that is going
    // away. Destroy() on a top-level window only queues the deletion; the idle pass carries it out
    // now instead of during a later test.
    ~MainWindowFixture()
    {
        front_.form = nullptr;
        form_->Destroy();
        wxTheApp->ProcessIdle();
    }
    TestSupport::TestOrderForm* operator->() const { return form_; }

private:
    TestSupport::TestOrderForm* form_;
    TestSupport::TestFront front_;
};

// The dialog of that id while its modal loop runs (a dialog that has ended
// lives on until the next idle time), or null.
wxWindow* ModalDialog(wxWindowID id)
{
    // dynamic_cast of a null pointer gives null, so an unknown id and a window that is no dialog
    // end the same way here.
    auto* dialog = dynamic_cast<wxDialog*>(wxWindow::FindWindowById(id));
    return dialog != nullptr && dialog->IsModal() ? dialog : nullptr;
}

// A unit is a ten-thousandth, and what lies beyond it is cut off toward zero: 1234.56789 gives
// 12345678 where rounding would give 12345679, and -1.23456 gives -12345 where a floor would give
// -12346.
TEST(ApplicationBuiltinsTest, FixpointUnitsAreTruncated)
{
    const struct {
        double value;
        std::int64_t units;
    } cases[] = {{1234.56789, 12345678}, {-1.23456, -12345}, {0.00009, 0}, {12.5, 125000}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FixpointUnits(c.value), c.units) << c.value;
}

// The line feed stays in the text and gains a break tag in front of it, and that tag is not
// escaped along with the remark's own angle brackets. The apostrophe passes unchanged.
TEST(ApplicationBuiltinsTest, RemarksAsHtml)
{
    const struct {
        const char16_t* remark;
        const char16_t* html;
    } cases[] = {
        {u"it's\n<b>", u"it's<br>\n&lt;b&gt;"},
        {u"a\\b", u"a&#92;b"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemarkAsHtml(c.remark), c.html);
}

// No fixture is made, so the interpreter has no main window. That is why (set-user-remark 5) gives
// NIL here: the missing window is noticed before the wrong argument, which is an error once a
// window exists.
TEST(ApplicationBuiltinsTest, ArgumentChecksAndNoMainWindow)
{
    TestSupport::Interpreter lisp(AppHost());
    const struct {
        const char* form;
        const char* result;
    } cases[] = {
        {"(plw-attachment-edit \"a\" \"b\" nil 0)",
         "error: PLW-ATTACHMENT-EDIT wants a nonempty list as third argument."},
        {"(plw-attachment-edit \"a\" 2 '(\"x\") 0)",
         "error: PLW-ATTACHMENT-EDIT wants strings as first two arguments."},
        {"(plw-attachment-edit \"a\" \"b\" '(\"x\") 1.5)",
         "error: PLW-ATTACHMENT-EDIT wants an integer as fourth argument."},
        {"(plw-attachment-query 'f)", "error: PLW-ATTACHMENT-QUERY expects a string as argument."},
        {"(set-user-remark 5)", "NIL"},
        {"(user-remark)", "NIL"},
        {"(shipping-name)", "\"N/A\""},
        {"(shipping-id)", "\"N/A\""},
        {"(open-plw 5)", "error: OPEN-PLW expects a string (pathname) as argument."},
        // Without a program context there is no program folder to start from.
        {"(open-plw \"/no/such/panel.plw\")", "NIL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lisp.Run(c.form), c.result) << c.form;
    // An element that is not a string: the error, and no dialog is left.
    EXPECT_EQ(lisp.Run("(plw-attachment-edit \"a\" \"b\" '(\"x\" 2) 0)"),
              "error: PLW-ATTACHMENT-EDIT: PURPS argument need to be strings.");
    // Lets queued deletions happen first, so that a dialog merely waiting to be deleted is not
    // taken for one left behind.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(wxWindow::FindWindowById(PLWAttachmentEdit::ID_DIALOG), nullptr);
}

// The window holds the remark as plain text, and the escaping is done on reading: (user-remark)
// returns HTML while the field itself keeps what was set.
TEST(ApplicationBuiltinsTest, RemarksOfTheMainWindow)
{
    TestSupport::Interpreter lisp(AppHost());
    MainWindowFixture form(lisp.Context());
    form->remarks = "it's\n<b>";
    EXPECT_EQ(lisp.Run("(user-remark)"), "\"it's<br>\n&lt;b&gt;\"");
    EXPECT_EQ(lisp.Run("(set-user-remark 5)"), "error: SET-USER-REMARK expects a string as argument.");
    EXPECT_EQ(lisp.Run("(set-user-remark \"neu\")"), "T");
    EXPECT_EQ(form->remarks, "neu");
}

// Two programs in one process: each interpreter's built-ins read and change
// the window of its own application.
TEST(ApplicationBuiltinsTest, EachInterpreterReachesTheWindowOfItsOwnApplication)
{
    TestSupport::Interpreter first(AppHost());
    TestSupport::Interpreter second(AppHost());
    // Both windows exist at the same time and the second is tied last. If the built-ins went
    // through one front for the whole process, the first interpreter would read "zweite".
    MainWindowFixture one(first.Context());
    MainWindowFixture two(second.Context());
    one->remarks = "erste";
    two->remarks = "zweite";
    EXPECT_EQ(first.Run("(user-remark)"), "\"erste\"");
    EXPECT_EQ(second.Run("(user-remark)"), "\"zweite\"");
    EXPECT_EQ(second.Run("(set-user-remark \"neu\")"), "T");
    EXPECT_EQ(one->remarks, "erste");
    EXPECT_EQ(two->remarks, "neu");
}

TEST(ApplicationBuiltinsTest, TheAttachmentQuery)
{
    TestSupport::Interpreter lisp(AppHost());
    MainWindowFixture form(lisp.Context());
    const auto query = [] { return ModalDialog(PLWAttachmentQuery::ID_DIALOG); };
    const struct {
        int button; // 0: the close box
        const char* result;
    } cases[] = {{PLWAttachmentQuery::ID_POSITION, "POSITION"},
                 {PLWAttachmentQuery::ID_ATTACHMENT, "ATTACHMENT"},
                 {PLWAttachmentQuery::ID_ABORT, "CANCEL"},
                 {0, "NIL"}};
    for (const auto& c : cases) {
        wxString message, title;
        wxWindow* parent = nullptr;
        // Armed before the form is run, because the call below does not return until the dialog
        // has ended. The responder writes into locals of this round, so it must not outlive them.
        const auto answer = WhenShown(query, [&](wxWindow* window) {
            auto* dialog = static_cast<PLWAttachmentQuery*>(window);
            message = dialog->GetMessage()->GetLabel();
            title = dialog->GetTitle();
            parent = dialog->GetParent();
            // The close box is told apart from the abort button: it yields NIL, the button the
            // symbol CANCEL.
            if (c.button == 0)
                dialog->Close();
            else
                ClickButton(dialog, c.button);
        });
        EXPECT_EQ(lisp.Run("(plw-attachment-query \"/home/anna/Panels/front.plw\")"), c.result);
        EXPECT_EQ(title, wxString::FromUTF8("PLW Datei fertigen oder anhängen?"));
        EXPECT_TRUE(message.StartsWith("Datei ")) << message;
        // The message names the file without its folders: of /home/anna/Panels/front.plw it shows
        // 'front.plw' and no part of the path.
        EXPECT_NE(message.Find("'front.plw'"), wxNOT_FOUND) << message;
        EXPECT_EQ(message.Find("Panels"), wxNOT_FOUND) << message;
        EXPECT_EQ(parent, form.operator->());
        // Deletes the ended dialog before the next round. Otherwise the lookup by id could find
        // the old one, which is no longer modal, and the responder would miss the new one.
        wxTheApp->ProcessIdle();
    }
}

TEST(ApplicationBuiltinsTest, TheAttachmentEditor)
{
    TestSupport::Interpreter lisp(AppHost());
    MainWindowFixture form(lisp.Context());
    const auto editor = [] { return ModalDialog(PLWAttachmentEdit::ID_DIALOG); };
    for (const bool ok : {true, false}) {
        wxString name, description;
        // -2 is neither an index nor wxNOT_FOUND, so a responder that did not run cannot pass for
        // a dialog without a selection.
        int selection = -2;
        bool pictureSaved = false;
        const auto answer = WhenShown(editor, [&](wxWindow* window) {
            auto* dialog = static_cast<PLWAttachmentEdit*>(window);
            name = dialog->GetFileName()->GetLabel();
            description = dialog->GetDescription()->GetValue();
            selection = dialog->GetPurpose()->GetSelection();
            pictureSaved = TestSupport::SaveWindowPicture(dialog, "PLWAttachmentEdit.png");
            ClickButton(dialog, ok ? wxID_OK : wxID_CANCEL);
        });
        // The last argument is the zero-based purpose selected at the start, so 1 selects "Foto".
        // OK returns the description together with the selected index; Cancel returns NIL whatever
        // the fields hold.
        EXPECT_EQ(lisp.Run("(plw-attachment-edit \"plan.pdf\" \"Bohrplan\" '(\"Zeichnung\" \"Foto\") 1)"),
                  ok ? "(\"Bohrplan\" 1)" : "NIL");
        EXPECT_EQ(name, "plan.pdf");
        EXPECT_EQ(description, "Bohrplan");
        EXPECT_EQ(selection, 1);
        EXPECT_TRUE(pictureSaved);
        wxTheApp->ProcessIdle();
    }
}

// Answers the next modal dialog without showing it and keeps what it asked.
class AnswerNextDialog : public wxModalDialogHook {
public:
    // A registered hook sees the modal dialogs of the whole process, so the object's scope decides
    // which of them are answered.
    explicit AnswerNextDialog(int answer) : answer_(answer) { Register(); }
    ~AnswerNextDialog() override { Unregister(); }
    // Any result but wxID_NONE makes ShowModal() return that value at once, so the answer given
    // must not be wxID_NONE. The texts are copied here because the dialog may be gone when the
    // test looks at them.
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            message = box->GetMessage();
            caption = box->GetTitle();
            style = box->GetMessageDialogStyle();
        }
        return answer_;
    }
    // The base class declares it pure virtual, so it has to exist; there is nothing to undo.
    void Exit(wxDialog*) override {}

    wxString message;
    wxString caption;
    long style = 0;

private:
    int answer_;
};

TEST(ApplicationBuiltinsTest, TheRemovalQuestion)
{
    TestSupport::Interpreter lisp(AppHost());
    for (const auto& [answer, result] : {std::pair{wxID_YES, "T"}, std::pair{wxID_NO, "NIL"}}) {
        // A new hook for each answer starts with empty texts, so the checks below cannot be met by
        // what the previous round recorded.
        AnswerNextDialog hook(answer);
        EXPECT_EQ(lisp.Run("(ask-basket-remove-yes-no)"), result);
        EXPECT_EQ(hook.message, wxString::FromUTF8("Position aus Warenkorb löschen?"));
        EXPECT_EQ(hook.caption, wxString::FromUTF8("Position löschen"));
        // wxNO_DEFAULT makes No the default button, so pressing Enter without reading does not
        // delete the position.
        EXPECT_TRUE(hook.style & wxNO_DEFAULT);
        EXPECT_TRUE(hook.style & wxICON_QUESTION);
    }
}

} // namespace
