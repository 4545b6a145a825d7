// The article views on the test display: pages from the interpreter's hooks,
// the WIDGET tag's controls, "eval:" links and the shipped view hooks.
#include "ui/ActionWidgets.h"
#include "ui/ArticleActionEvent.h"
#include "ui/ArticleWidgetCell.h"
#include "ui/ArticlesView.h"
#include "ui/ExnPopupDlg.h"
#include "ui/OrderApp.h"
#include "ui/OrderBuiltins.h"
#include "ui/UpdatableTextLabel.h"
#include "ui/WidgetTag.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Object.h"

#include "GuiTestSupport.h"
#include "LogRecorder.h"
#include "Support/Interpreter.h"
#include "TestFront.h"
#include "TestOrderForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/textctrl.h>

namespace {

using TestSupport::WhenShown;

// A view of BASKET with hooks named VIEW-T-..., in a shown frame.
class ViewFixture {
public:
    // The hook names are interned without needing a function behind them yet: the view looks the
    // functions up when it refreshes, so a test may define or replace them after making the
    // fixture.
    explicit ViewFixture(TestSupport::Interpreter& lisp) : cx_(lisp.Context())
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "Views", wxDefaultPosition, wxSize(500, 400));
        view_ = new ArticlesView(frame_, &cx_, cx_.Intern(u"BASKET"), cx_.Intern(u"VIEW-T-GENHEADER"),
                                 cx_.Intern(u"VIEW-T-FORMATENTRY"), cx_.Intern(u"VIEW-T-GENFOOTER"),
                                 cx_.Intern(u"VIEW-T-GC-LIFEBELT-HOOK"), 10028, wxDefaultPosition, wxDefaultSize,
                                 wxHW_SCROLLBAR_AUTO, "BasketView");
        frame_->Show();
    }
    // The view is a child of the frame and goes with it. The idle pass carries out the queued
    // deletion before the next test.
    ~ViewFixture()
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }
    ArticlesView* operator->() const { return view_; }
    ArticlesView* View() const { return view_; }

    // The page's controls of that class, in the order of the page.
    template <class Control>
    std::vector<Control*> Controls() const
    {
        std::vector<Control*> found;
        // The cast also accepts classes derived from the one asked for. Children of other classes
        // are passed over.
        for (wxWindow* child : view_->GetChildren())
            if (auto* control = dynamic_cast<Control*>(child))
                found.push_back(control);
        return found;
    }

private:
    Expr::Context& cx_;
    wxFrame* frame_;
    ArticlesView* view_;
};

// The text shown by the error dialog that the action opens; empty when none.
std::string ErrorShownBy(const std::function<void()>& action)
{
    std::string shown;
    // The responder has to wait before the action runs, as the error dialog blocks the action
    // until it is closed. The static_cast below relies on 10003 being the id of the error dialog.
    // If no dialog opens, the responder ends with this function and the text stays empty.
    const auto answer = WhenShown([] { return wxWindow::FindWindowById(10003); },
                                  [&shown](wxWindow* window) {
                                      auto* dialog = static_cast<ExnPopupDlg*>(window);
                                      shown = dialog->GetTextCtrl()->GetValue().utf8_string();
                                      TestSupport::ClickButton(dialog, wxID_OK);
                                  });
    action();
    return shown;
}

// Collects the article actions that arrive at a window.
struct ActionRecorder {
    // The handler captures this, so the recorder must stay where it is, uncopied, for as long as
    // the window can receive actions. It does not skip the event, so handling ends here. A missing
    // value is recorded as "NIL" and looks the same as a Lisp NIL.
    explicit ActionRecorder(wxWindow* window)
    {
        window->Bind(wxEVT_ARTICLE_ACTION, [this](ArticleActionEvent& e) {
            actions.push_back(Expr::ToUtf8(Expr::WriteToString(e.GetAction())->text));
            values.push_back(e.GetValue() ? Expr::ToUtf8(Expr::WriteToString(e.GetValue())->text) : "NIL");
        });
    }
    std::vector<std::string> actions;
    std::vector<std::string> values;
};

// Handles every queued event (one per handler and call).
void DeliverPending()
{
    // One call may leave events behind, and a handler may queue further ones, so this repeats
    // until nothing is pending.
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
}

// Names come back in upper case and values unchanged, and no blank is needed between two
// parameters. A backslash makes the next character literal and is dropped itself, so \d becomes d.
// In the fourth case the escaped quote does not close TEXT: its value runs on to the quote after
// TYPE=, and the remaining y" is read as a name without a value.
TEST(WidgetTagTest, ParamsAsTheParserRendersThem)
{
    const struct {
        const char* text;
        std::vector<std::pair<wxString, wxString>> params;
    } cases[] = {
        {R"(TYPE="spinctrl"STEP="0,5")", {{"TYPE", "spinctrl"}, {"STEP", "0,5"}}},
        {R"(type="x" ACTION-EXPR='(foo "a b")')", {{"TYPE", "x"}, {"ACTION-EXPR", "(foo \"a b\")"}}},
        {R"(TEXT="a\"b\\c\d")", {{"TEXT", "a\"b\\cd"}}},
        {R"(TEXT="x\" TYPE="y")", {{"TEXT", "x\" TYPE="}, {"Y\"", ""}}},
        {R"(NOWRAP TYPE="")", {{"NOWRAP", ""}, {"TYPE", ""}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWidgetParams(wxString::FromUTF8(c.text)), c.params) << c.text;
}

// Reading stops at the first character that is no digit, so "12px" gives 12. A number too large
// for long long still counts as found and is held at the largest value.
TEST(WidgetTagTest, LeadingIntegers)
{
    const struct {
        const char* text;
        bool found;
        long long value;
    } cases[] = {{"12px", true, 12},
                 {" -3", true, -3},
                 {"+7", true, 7},
                 {"px", false, 99},
                 {"", false, 99},
                 {"-", false, 99},
                 {"99999999999999999999999", true, 9223372036854775807LL}};
    for (const auto& c : cases) {
        // 99 marks the output as untouched: where no number is found, the caller's value has to
        // survive.
        long long value = 99;
        EXPECT_EQ(LeadingInteger(c.text, value), c.found) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ArticlesViewTest, PageIsHeaderEntriesAndFooter)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    // The footer hook is left unbound, and the page simply goes without one. The hook for entries
    // has no such freedom: leaving it out is an error once there is an entry.
    lisp.Run("(defun view-t-genheader () \"<p>H</p>\")"
             "(defun view-t-formatentry (id a n) (format \"<p>%s %s %s</p>\" id a n))");
    // Unbound, NIL, a number and an empty basket: the header alone.
    for (const char* list : {static_cast<const char*>(nullptr), "nil", "7", "'(2)"}) {
        // The null pointer stands for the first round, in which BASKET has not been set at all.
        if (list != nullptr)
            lisp.Run(std::string("(set basket ") + list + ")");
        view->UpdateView();
        EXPECT_EQ(view->GetPageText(), "<p>H</p>") << (list ? list : "unbound");
    }
    // The first element of the list is not laid out as an entry. Of each entry the first three
    // fields reach the hook, so "extra" is dropped, and the dotted tail ends the walk without an
    // error.
    lisp.Run("(set basket '(2 (1 A 2) (2 B 3 extra) . tail))");
    view->UpdateView();
    EXPECT_EQ(view->GetPageText(), "<p>H</p><p>1 A 2</p><p>2 B 3</p>");
    lisp.Run("(defun view-t-genfooter () \"<p>F</p>\")");
    view->UpdateView();
    EXPECT_EQ(view->GetPageText(), "<p>H</p><p>1 A 2</p><p>2 B 3</p><p>F</p>");
    EXPECT_FALSE(view->IsUpdating());
}

TEST(ArticlesViewTest, HookErrorsArePoppedUpAndTheNextRefreshWorks)
{
    // A working entry hook that most cases add, so that the fault under test is the one in the
    // header or the footer.
    const char* const entry = "(defun view-t-formatentry (id a n) \"<p>e</p>\")";
    const struct {
        std::string hooks;
        const char* message;
    } cases[] = {
        {"(defun view-t-formatentry (id a n) 5)",
         "ArticlesView::AddEntries(): format-entry function must return a string."},
        {std::string(entry) + "(defun view-t-genheader () 'h)",
         "ArticlesView::AddHeader(): genheader function must return a string."},
        {std::string(entry) + "(defun view-t-genfooter () nil)",
         "ArticlesView::AddFooter(): genfooter function must return a string."},
        {"", "APPLY: symbol VIEW-T-FORMATENTRY not bound to a function."},
        {std::string(entry) + "(defun view-t-genheader () \"<widget type=spinctrl min-value='(+ 1 2)'>\")",
         "Not a number: (+ 1 2)"},
        {std::string(entry) +
             "(defun view-t-genheader () \"<widget type=button text=Weg><widget type=spinctrl max-value='x'>\")",
         "Not a number: X"},
    };
    for (const auto& c : cases) {
        // A new interpreter for each case, since hooks defined for one case would otherwise still
        // be bound in the next.
        TestSupport::Interpreter lisp;
        ViewFixture view(lisp);
        lisp.Run("(set basket '(2 (1 A 2)))" + c.hooks);
        // The last two messages show that the limits are read but not evaluated: '(+ 1 2)' is
        // refused as a list instead of becoming 3, and x comes back as the symbol X.
        const std::string shown = ErrorShownBy([&] { view->UpdateView(); });
        EXPECT_NE(shown.find(c.message), std::string::npos) << c.hooks << "\n" << shown;
        // The mark has to be taken back on the error path too; if it stayed set, the next refresh
        // would be held off as one running within another.
        EXPECT_FALSE(view->IsUpdating());
        EXPECT_TRUE(view->GetLabels().empty());
        // A control made before the error is not left shown on the page.
        for (wxWindow* child : view->GetChildren())
            EXPECT_FALSE(child->IsShown()) << c.hooks << " " << child->GetName();
        // Mended, the next refresh lays the page out.
        lisp.Run(std::string(entry) + "(defun view-t-genheader () \"\") (defun view-t-genfooter () \"\")");
        // An empty text means that no error dialog opened during this refresh.
        EXPECT_EQ(ErrorShownBy([&] { view->UpdateView(); }), "") << c.hooks;
        EXPECT_EQ(view->GetPageText(), "<p>e</p>") << c.hooks;
    }
}

TEST(ArticlesViewTest, SpinWidgetsTakeTheirDefaultsAndResetSlots)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    // Four controls: one with defaults alone, one with everything set, and two decimal ones that
    // differ in how their digits are given. Two of them ask for a reset slot.
    lisp.Run("(set basket '(1 (1 A 2)))"
             "(defun view-t-formatentry (id a n)"
             "  (string-append \"<widget type='spinctrl'>\""
             "                 \"<widget type='SpinCtrl' initial-value-expr='(+ 2 0.5)' min-value='-5'"
             "                   max-value='9' reset-index='3' action-expr='(set-count 1 value)'>\""
             "                 \"<widget type='spinctrldbl' step='0,5' ndigits='2x' reset-index='4294967295'>\""
             "                 \"<widget type='spinctrldbl' step='0.25' ndigits='' initial-value-expr='1'>\"))");
    // Recording starts before the refresh, because the warning about the huge reset index is
    // logged while the page is built.
    const PanelTest::LogRecorder log;
    view->UpdateView();
    const auto whole = view.Controls<Action_SpinCtrl>();
    const auto decimal = view.Controls<Action_SpinCtrlDbl>();
    ASSERT_EQ(whole.size(), 2u);
    ASSERT_EQ(decimal.size(), 2u);
    // A spin control without attributes runs from 0 to 100 in steps of 1 and starts at 0.
    EXPECT_EQ(whole[0]->GetMin(), 0);
    EXPECT_EQ(whole[0]->GetMax(), 100);
    EXPECT_EQ(whole[0]->GetValue(), 0);
    EXPECT_EQ(whole[0]->GetIncrement(), 1);
    EXPECT_EQ(whole[0]->GetName(), "Action_SpinCtrl");
    EXPECT_EQ(whole[1]->GetValue(), 3); // 2.5 rounded away from zero
    EXPECT_EQ(whole[1]->GetMin(), -5);
    EXPECT_EQ(whole[1]->GetMax(), 9);
    // The comma serves as a decimal separator, so '0,5' is a step of 0.5. Of '2x' the leading
    // integer counts, giving two digits.
    EXPECT_EQ(decimal[0]->GetIncrement(), 0.5);
    EXPECT_EQ(decimal[0]->GetDigits(), 2);
    EXPECT_EQ(decimal[1]->GetIncrement(), 0.25);
    EXPECT_EQ(decimal[1]->GetDigits(), 2); // automatic: from the increment
    EXPECT_EQ(decimal[1]->GetValue(), 1.0);
    for (auto* control : view.View()->GetChildren())
        EXPECT_TRUE(control->IsShown()) << control->GetName();

    // Only index 3 is held; the huge index is logged and left out.
    ASSERT_EQ(view->GetResettables().size(), 4u);
    // The list reaches up to the highest index in use, here 3, and the unused places before it
    // hold null.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view->GetResettables()[i], nullptr);
    EXPECT_EQ(log.At(wxLOG_Warning).size(), 1u);
    // Changes the value so that a reset can be seen. Index 1 is an empty slot, 4 lies just past
    // the end and 4294967295 far beyond it: all three calls must leave the 7 alone. Index 3 then
    // brings back the 3 the control started with.
    whole[1]->SetValue(7);
    view->ResetValue(1);
    view->ResetValue(4);
    view->ResetValue(4294967295u);
    EXPECT_EQ(whole[1]->GetValue(), 7);
    view->ResetValue(3);
    EXPECT_EQ(whole[1]->GetValue(), 3);

    // The expressions read for the controls are held on the lifebelt.
    EXPECT_EQ(lisp.Run("view-t-gc-lifebelt-hook"), "((SET-COUNT 1 VALUE))");
}

TEST(ArticlesViewTest, WidgetActionsAreQueuedOnTheMainWindow)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    auto* form = new TestSupport::TestOrderForm(nullptr, wxID_ANY, "Order", wxDefaultPosition, wxSize(300, 200),
                                                wxDEFAULT_FRAME_STYLE);
    TestSupport::TestFront front(lisp.Context());
    front.form = form;
    // Listens at the main window and not at the view, since that is where the controls' actions
    // are to arrive.
    ActionRecorder recorder(form);
    lisp.Run("(set basket '(1 (1 A 2)))"
             "(defun view-t-formatentry (id a n)"
             "  \"<widget type=spinctrl initial-value-expr=2 action-expr='(set-count 1 value)'>"
             "<widget type=button text='Weg' action-expr='(remove 1)' width=40>\")");
    view->UpdateView();
    auto* spin = view.Controls<Action_SpinCtrl>().at(0);
    auto* button = view.Controls<Action_Button>().at(0);
    EXPECT_EQ(button->GetLabel(), "Weg");
    EXPECT_EQ(button->GetSize(), button->GetBestSize()); // no HEIGHT: natural size
    // Setting the value from code does not announce a change, so the event is sent separately as
    // if the user had turned the control.
    spin->SetValue(4);
    spin->SendChangeEvent();
    TestSupport::ClickButton(view.View(), button->GetId());
    EXPECT_TRUE(recorder.actions.empty()); // queued, not run in the handler
    DeliverPending();
    // The actions arrive in the order of the clicks and as unevaluated expressions. VALUE is still
    // a symbol in the first; the 4 travels beside it in the event. A button has no value to send.
    EXPECT_EQ(recorder.actions, (std::vector<std::string>{"(SET-COUNT 1 VALUE)", "(REMOVE 1)"}));
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"4", "NIL"}));
    // The front must stop pointing at the form before the form is destroyed.
    front.form = nullptr;
    form->Destroy();
}

TEST(ArticlesViewTest, LabelsAndUnknownTypes)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    // BASKET is unbound, so the page consists of the header alone: two labels, a widget of unknown
    // type and one without a type.
    lisp.Run("(defvar shown \"12,00\")"
             "(defun view-t-genheader ()"
             "  \"<widget type=textlabel align=center update-value-expr=shown bgcolor='#ff0000'>"
             "<widget type=textlabel initial-value-expr='\\\"start\\\"' align=right align=middle>"
             "<widget type=slider><widget>\")");
    const PanelTest::LogRecorder log;
    view->UpdateView();
    const auto labels = view.Controls<Updatable_TextLabel>();
    ASSERT_EQ(labels.size(), 2u);
    // The label has no initial value; its first text already comes from evaluating the update
    // expression.
    EXPECT_EQ(labels[0]->GetLabel(), "12,00");
    EXPECT_TRUE(labels[0]->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
    EXPECT_EQ(labels[0]->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(labels[1]->GetLabel(), "start");
    // ALIGN is given twice, as right and then as middle, and the label keeps right.
    EXPECT_TRUE(labels[1]->HasFlag(wxALIGN_RIGHT));
    ASSERT_EQ(log.Errors().size(), 2u);
    // An unknown type is logged and its tag passed over, while the labels on the same page are
    // still made. A missing type is reported like an unknown one with an empty name.
    EXPECT_EQ(log.Errors()[0], "ArticlesView tag handler: Unrecognized widget type slider");
    EXPECT_EQ(log.Errors()[1], "ArticlesView tag handler: Unrecognized widget type ");
    lisp.Run("(set shown \"13,00\")");
    // Evaluates the update expressions again without building a new page: the pointer taken before
    // still names the label, which now shows the new text.
    view->UpdateLabels(lisp.Context());
    EXPECT_EQ(labels[0]->GetLabel(), "13,00");
}

TEST(ArticlesViewTest, EvalLinksQueueTheirExpressionOnTheView)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    ActionRecorder recorder(view.View());
    // The prefix has to match in lower case, so "Eval:" and the web address queue nothing. A bare
    // "eval:" does queue an action, with NIL as its expression.
    for (const char* target : {"eval:(foo 1)", "eval:", "http://example.invalid/", "Eval:(bar)"}) {
        wxHtmlLinkEvent click(view->GetId(), wxHtmlLinkInfo(target));
        view->ProcessWindowEvent(click);
    }
    // The expression is read at the click, before anything is queued. One that cannot be read
    // opens the error dialog and leaves no action, so five clicks end in two.
    std::string shown = ErrorShownBy([&] {
        wxHtmlLinkEvent click(view->GetId(), wxHtmlLinkInfo("eval:(foo 1"));
        view->ProcessWindowEvent(click);
    });
    EXPECT_NE(shown.find("Unterminated list."), std::string::npos) << shown;
    DeliverPending();
    EXPECT_EQ(recorder.actions, (std::vector<std::string>{"(FOO 1)", "NIL"}));
    EXPECT_EQ(recorder.values, (std::vector<std::string>{"NIL", "NIL"}));
}

// What the view holds as it is, control by control in page order: class,
// place, size and visibility, values, texts and the action; then the reset
// slots.
std::vector<std::string> PageAsItIs(TestSupport::Interpreter& lisp, ArticlesView* view)
{
    std::vector<std::string> shown;
    // Every cell of the page, depth first: a container's cells before its
    // next sibling.
    std::vector<wxWindow*> order;
    // An explicit stack takes the place of recursion through the tree of cells.
    std::vector<const wxHtmlCell*> cells{view->GetInternalRepresentation()};
    while (!cells.empty()) {
        const wxHtmlCell* cell = cells.back();
        cells.pop_back();
        // The sibling is pushed before the child, so the child is popped first. This is what puts
        // the controls in page order.
        if (cell->GetNext() != nullptr)
            cells.push_back(cell->GetNext());
        if (cell->GetFirstChild() != nullptr)
            cells.push_back(cell->GetFirstChild());
        if (const auto* widget = dynamic_cast<const ArticleWidgetCell*>(cell))
            order.push_back(widget->GetControl());
    }
    for (wxWindow* control : order) {
        std::string line = wxString(control->GetClassInfo()->GetClassName()).utf8_string();
        const wxRect place = control->GetRect();
        line += " " + std::to_string(place.x) + "," + std::to_string(place.y) + " " + std::to_string(place.width) +
                "x" + std::to_string(place.height) + (control->IsShown() ? " shown" : " hidden");
        // The text field is read rather than the numeric value, so a control that displays
        // something other than its value makes a difference in the comparison.
        if (auto* spin = dynamic_cast<wxSpinCtrlDbl*>(control))
            line += " " + spin->GetTextCtrl()->GetValue().utf8_string() + " in " + std::to_string(spin->GetMin()) +
                    ".." + std::to_string(spin->GetMax()) + " default " + std::to_string(spin->GetDefaultValue());
        else
            line += " '" + control->GetLabel().utf8_string() + "'";
        if (auto* acting = dynamic_cast<WithActionData*>(control))
            line += " " + Expr::ToUtf8(Expr::WriteToString(acting->GetAction())->text);
        shown.push_back(line);
    }
    // A slot's control is written as its position on the page and not as an address, so that the
    // lists of two separate views can be compared.
    for (std::size_t slot = 0; slot < view->GetResettables().size(); ++slot) {
        const auto at = std::find_if(order.begin(), order.end(), [&](wxWindow* control) {
            return dynamic_cast<Resettable*>(control) == view->GetResettables()[slot];
        });
        shown.push_back("slot " + std::to_string(slot) + ": " +
                        (at == order.end() ? std::string("-") : std::to_string(at - order.begin())));
    }
    // Controls are collected through the cells above, so one left behind in the view without a
    // cell would go unnoticed there. The count of children brings it to light.
    shown.push_back("children " + std::to_string(view->GetChildren().size()));
    return shown;
}

// What the view shows once it is drawn (see PageAsItIs).
std::vector<std::string> PageShown(TestSupport::Interpreter& lisp, ArticlesView* view)
{
    // Refresh() only marks the view for repainting and Update() repaints it at once, so the page
    // has been drawn by the time it is read.
    view->Refresh();
    view->Update();
    TestSupport::Settle();
    return PageAsItIs(lisp, view);
}

// A page built or refreshed has its controls shown in their places before
// it is ever drawn: drawing moves, sizes and shows none of them. A first
// page, one that lost a row, one that gained rows and scrolls, and one
// refreshed while scrolled down.
TEST(ArticlesViewTest, ABuiltPageHasItsControlsInPlaceBeforeItIsDrawn)
{
    TestSupport::Interpreter lisp;
    // For the entry (2 B 23) this gives a spin control from 2 to 90 that starts at 23 with the
    // action (set-count 2 value), a label "69,50" from 23 * 3, and a button "Weg B" with (remove
    // 2). Values thus differ from row to row, and a control carrying another row's data stands
    // out.
    lisp.Run("(defun view-t-formatentry (id a n)"
             "  (format \"<p>%s <widget type='spinctrl' min-value='%d' max-value='90' initial-value-expr='%d'"
             " action-expr='(set-count %d value)'> <widget type='textlabel' align='right' "
             "initial-value-expr='\\\"%d,50\\\"'>"
             " <widget type='button' text='Weg %s' action-expr='(remove %d)'></p>\""
             "   a id n id (* n 3) a id))");
    // Builds twenty rows, from (1 R1 31) to (20 R20 50), enough to make the page scroll.
    std::string many = "(set basket '(20";
    for (int i = 1; i <= 20; ++i)
        many += " (" + std::to_string(i) + " R" + std::to_string(i) + " " + std::to_string(i + 30) + ")";
    many += "))";
    const struct {
        std::string basket;
        int scrolledTo;
    } steps[] = {
        {"(set basket '(3 (1 A 12) (2 B 23) (3 C 34)))", 0},
        {"(set basket '(3 (1 A 12) (3 C 34)))", 0},
        {many, 0},
        {many, 7},
    };
    // One view goes through all the steps, so the first builds a page and the later ones refresh
    // it.
    ViewFixture view(lisp);
    for (const auto& step : steps) {
        lisp.Run(step.basket);
        if (step.scrolledTo > 0) {
            // Scrolled before the refresh: the controls then have to be placed with the offset
            // taken into account, which a page at its top would not show.
            view->Scroll(0, step.scrolledTo);
            TestSupport::Settle();
        }
        view->UpdateView();
        // Taken in a statement of its own, before PageShown draws the view. Inside the comparison
        // the two calls could run in either order, and a drawn page might be compared with itself.
        const std::vector<std::string> built = PageAsItIs(lisp, view.View());
        EXPECT_EQ(built, PageShown(lisp, view.View())) << step.basket << " at " << step.scrolledTo;
    }
    EXPECT_TRUE(TestSupport::SaveWindowPicture(view.View(), "ArticlesViewRefreshedScrolled.png"));
}

// A refreshed page shows what a page made anew shows, the controls of rows
// that stay taken over: an entry removed while another's count changes, an
// entry added, a count outside the range, with hooks that write the same
// tags for rows that stay and with hooks that give every row a new key.
TEST(ArticlesViewTest, ARefreshedPageShowsWhatANewPageShows)
{
    // Without row 2, the first hook writes the same tags for rows 3 and 4 as before, because they
    // depend on the entry's id. The second numbers the rows as it goes, so row 3 changes from key
    // 3 to key 2 and its reset slot, actions and price change with it.
    const char* const hooks[] = {
        "(defun view-t-formatentry (id a n)"
        "  (format \"<p>%s <widget type='spinctrl' min-value='1' max-value='20' initial-value-expr='%d'"
        " reset-index='%d' action-expr='(set-count %d value)'> <widget type='textlabel' align='right'"
        " update-value-expr='(price %d)'> <widget type='button' text='Weg' action-expr='(remove %d)'></p>\""
        "   a n id id id id))",
        "(defvar key 0)"
        "(defun view-t-formatentry (id a n)"
        "  (set key (+ key 1))"
        "  (format \"<p>%s <widget type='spinctrl' min-value='1' max-value='20' initial-value-expr='%d'"
        " reset-index='%d' action-expr='(set-count %d value)'> <widget type='textlabel' align='right'"
        " update-value-expr='(price %d)'> <widget type='button' text='Weg' action-expr='(remove %d)'></p>\""
        "   a n id key key key))",
    };
    // The fourth step asks for a count of 70 where the control allows 1 to 20. A control taken
    // over must treat this as a new one does.
    const char* const steps[] = {
        "(set basket '(4 (1 A 2) (2 B 3) (3 C 4) (4 D 5)))",
        "(set basket '(4 (1 A 2) (3 C 7) (4 D 5)))",
        "(set basket '(4 (1 A 2) (3 C 7) (4 D 5) (5 E 1)))",
        "(set basket '(4 (1 A 2) (3 C 70) (4 D 5) (5 E 1)))",
        "(set basket '(4 (4 D 5)))",
    };
    for (const char* hook : hooks) {
        TestSupport::Interpreter lisp;
        lisp.Run(std::string(hook) + "(defun price (k) (format \"%d,00\" (* k 3)))");
        // Lives through all the steps, so its controls are carried from page to page, while the
        // view compared with it is made anew at each step.
        ViewFixture refreshed(lisp);
        for (const char* step : steps) {
            lisp.Run(step);
            lisp.Run("(set key 0)");
            refreshed->UpdateView();
            const std::vector<std::string> kept = PageShown(lisp, refreshed.View());
            // The second hook counts on from KEY. Without setting it back, the new page would get
            // other keys than the refreshed one, and the two would differ for that reason alone.
            lisp.Run("(set key 0)");
            ViewFixture made(lisp);
            made->UpdateView();
            EXPECT_EQ(kept, PageShown(lisp, made.View())) << hook << "\n" << step;
        }
    }
}

// A click on a control that a refresh took over sends the action of the new
// page, not the one of the page it was made for.
TEST(ArticlesViewTest, AControlTakenOverSendsTheNewPagesAction)
{
    TestSupport::Interpreter lisp;
    ViewFixture view(lisp);
    auto* form = new TestSupport::TestOrderForm(nullptr, wxID_ANY, "Order", wxDefaultPosition, wxSize(300, 200),
                                                wxDEFAULT_FRAME_STYLE);
    TestSupport::TestFront front(lisp.Context());
    front.form = form;
    ActionRecorder recorder(form);
    // KEY goes on counting across refreshes. The first page gives A the action (remove 1) and B
    // (remove 2); the second page, with B alone, gives it (remove 3).
    lisp.Run("(defvar key 0)"
             "(defun view-t-formatentry (id a n)"
             "  (set key (+ key 1))"
             "  (format \"<p>%s <widget type=button text='Weg' action-expr='(remove %d)'></p>\" a key))"
             "(set basket '(2 (1 A 2) (2 B 3)))");
    view->UpdateView();
    // Keeps the addresses for comparison only. The refresh takes one button over and removes the
    // other, so these pointers are not to be followed afterwards.
    const auto before = view.Controls<Action_Button>();
    lisp.Run("(set basket '(2 (2 B 3)))");
    view->UpdateView();
    const auto after = view.Controls<Action_Button>();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0], before[0]); // taken over, not made anew
    view->Refresh();
    view->Update();
    TestSupport::Settle();
    TestSupport::ClickButton(view.View(), after[0]->GetId());
    DeliverPending();
    // The button was made for A with (remove 1) and now stands in B's row. Had it kept its old
    // action, the click would have removed another article.
    EXPECT_EQ(recorder.actions, std::vector<std::string>{"(REMOVE 3)"});
    front.form = nullptr;
    form->Destroy();
}

// The shipped hooks over a basket whose article name is a link.
TEST(ArticlesViewTest, ShippedHooksShowCatalogueTextsAsText)
{
    static Expr::BuiltinTable host = [] {
        Expr::BuiltinTable table;
        RegisterOrderBuiltins(table);
        return table;
    }();
    TestSupport::Interpreter lisp(host);
    Expr::Context& cx = lisp.Context();
    // A null result means that the hooks could not be loaded; going on would only test a page
    // without them.
    ASSERT_NE(cx.load(wxFileName(PW_ORDER_DATA_DIR "/lisp/views.lisp")), nullptr);
    // The article's key carries bold markup and its name a complete "eval:" link. If the name
    // reached the page unescaped, a click on it would queue (EXIT 3).
    lisp.Run(
        "(defvar currency 'euro)"
        "(defun query-article-name (a) (article-name-de a))"
        "(defun article-price (a n) ##1.5000)"
        "(defun article-rebate-% (a n) 0)"
        "(defun article-on-request-p (a n) nil)"
        "(defvar basket (list 1 (list 1 (article \"<b>K-1</b>\" name-de \"<a href=\\\"eval:(EXIT 3)\\\">x</a>\") 2)))");
    // The pointer owns the frame, and the view goes with it as its child.
    auto view = std::make_unique<wxFrame>(nullptr, wxID_ANY, "Basket", wxDefaultPosition, wxSize(700, 250));
    auto* basketView = new ArticlesView(view.get(), &cx, cx.Intern(u"BASKET"), cx.Intern(u"VIEW-BASKET-GENHEADER"),
                                        cx.Intern(u"VIEW-BASKET-FORMATENTRY"), cx.Intern(u"VIEW-BASKET-GENFOOTER"),
                                        cx.Intern(u"VIEW-BASKET-GC-LIFEBELT-HOOK"), 10030);
    view->Show();
    EXPECT_EQ(ErrorShownBy([&] { basketView->UpdateView(); }), "");
    const wxString page = basketView->GetPageText();
    // Both sides are checked: the link's text is there in escaped form, and no anchor or bold tag
    // stands on the page.
    EXPECT_NE(page.find("&lt;a href="), wxString::npos) << page;
    EXPECT_EQ(page.find("<a "), wxString::npos) << page;
    EXPECT_EQ(page.find("<b>"), wxString::npos) << page;
    // No link cell on the page: the name is plain text.
    for (const wxHtmlCell* cell = basketView->GetInternalRepresentation()->GetFirstTerminal(); cell != nullptr;
         cell = cell->GetNext())
        EXPECT_EQ(cell->GetLink(), nullptr);
    // The count, the price label and the remove button of the entry.
    int spins = 0, buttons = 0, labels = 0;
    for (wxWindow* child : basketView->GetChildren()) {
        // The comparison counts as 0 or 1, so each child raises the number of its own class.
        spins += dynamic_cast<Action_SpinCtrl*>(child) != nullptr;
        buttons += dynamic_cast<Action_Button*>(child) != nullptr;
        labels += dynamic_cast<Updatable_TextLabel*>(child) != nullptr;
    }
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(labels, 1);
    // The cells place their controls when they are drawn.
    basketView->Refresh();
    basketView->Update();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(TestSupport::SaveWindowPicture(view.get(), "ArticlesView.png"));
}

// The views a hook refreshes from within a refresh (REFRESH-OTHERS).
std::vector<ArticlesView*> refreshedFromHook;

// Called by a header hook, and so in the middle of the calling view's refresh. A native function
// receives the context alone, so the views come to it through the variable above.
Expr::Object* RefreshOthers(Expr::Context&)
{
    for (ArticlesView* view : refreshedFromHook)
        view->UpdateView();
    return Expr::NIL;
}

// The views of one window share a guard against a refresh started from
// within another; a view of another window refreshes all the same.
TEST(ArticlesViewTest, ARefreshWithinAnotherIsLeftOnlyAmongTheViewsOfOneWindow)
{
    Expr::BuiltinTable table;
    // The table is filled before the interpreter is made from it.
    table.AddNative(u"REFRESH-OTHERS", u"()", RefreshOthers);
    TestSupport::Interpreter lisp(table);
    Expr::Context& cx = lisp.Context();
    // Only the header of VIEW-T calls REFRESH-OTHERS. The VIEW-U hooks do not, so the nested
    // refresh goes one level deep and ends.
    lisp.Run("(set basket '(1 (1 A 2)))"
             "(defun view-t-genheader () (refresh-others) \"<p>H</p>\") (defun view-t-formatentry (id a n) \"\")"
             "(defun view-u-genheader () \"<p>U</p>\") (defun view-u-formatentry (id a n) \"\")");
    wxFrame window(nullptr, wxID_ANY, "Window");
    wxFrame other(nullptr, wxID_ANY, "Other");
    // The views belong to their frames, which delete them at the end of the test. The prefix
    // chooses the set of hooks, and all three views show the same basket.
    const auto make = [&](wxFrame* frame, const char16_t* prefix) {
        const std::u16string base = std::u16string(u"VIEW-") + prefix;
        return new ArticlesView(frame, &cx, cx.Intern(u"BASKET"), cx.Intern(base + u"-GENHEADER"),
                                cx.Intern(base + u"-FORMATENTRY"), cx.Intern(base + u"-GENFOOTER"),
                                cx.Intern(base + u"-GC-LIFEBELT-HOOK"));
    };
    ArticlesView* first = make(&window, u"T");
    ArticlesView* sibling = make(&window, u"U");
    ArticlesView* elsewhere = make(&other, u"U");
    // One flag for both views of the first window. The view in the other window is not given it
    // and keeps a guard of its own.
    bool windowRefreshing = false;
    first->ShareRefreshGuard(windowRefreshing);
    sibling->ShareRefreshGuard(windowRefreshing);
    refreshedFromHook = {sibling, elsewhere};
    first->UpdateView();
    // Emptied before the frames delete the views, so that no pointer to a deleted view stays in
    // the variable.
    refreshedFromHook.clear();
    EXPECT_EQ(first->GetPageText(), "<p>H</p>");
    // The sibling's refresh is dropped, not put off: its page is still empty after the outer
    // refresh has finished.
    EXPECT_EQ(sibling->GetPageText(), "");
    EXPECT_EQ(elsewhere->GetPageText(), "<p>U</p>");
    // The shared flag must be down again as well, or neither view of the window could refresh
    // later.
    EXPECT_FALSE(first->IsUpdating() || sibling->IsUpdating() || elsewhere->IsUpdating());
}

} // namespace
