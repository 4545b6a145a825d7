// The element dialog base and the drill-hole dialog on panels built here,
// driven through their handlers as the user drives them: the message line
// and the OK button by severity, the size label, the unit labels, a new
// element's set-up, the text controls' change rule, the preview fit, the
// grid tables, the hole dialog's enabled and shown controls, and every
// registered dialog's tables against its windows.
#include "dlgOther/Elements/EditElementDlg.h"
#include "dlgOther/Elements/EditHoleDlg.h"
#include "dlgOther/Elements/ElementDialogTable.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Tools/AlignDistributeDlg.h"
#include "dlgOther/Tools/ChangeSizeDlg.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/MessageDef.h"
#include "TestSettings.h"
#include "UI/HelpController.h"

#include "BoltCatalogue.h"
#include "LogRecorder.h"
#include "Support/ElementDialogSteps.h"
#include "Support/StoreDialogHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Hole;
using Halvorn::PWCore::MessageList;
namespace Hd = HoleDialogId;
namespace Id = ElementDialogId;

namespace {

// Sets the administrator flags for its lifetime.
class AdminFlags {
public:
    // The member initialiser reads the old flags before the body overwrites them, so that order
    // matters. Guards may nest: they are undone in reverse, each putting back the value it found.
    explicit AdminFlags(std::int32_t flags) : previous_(PanelTest::TestSettings().AdminFlags)
    {
        PanelTest::TestSettings().AdminFlags = flags;
    }
    // Runs on leaving the scope, also when a failed ASSERT returns early, so one test's flags do
    // not leak into the next.
    ~AdminFlags() { PanelTest::TestSettings().AdminFlags = previous_; }

private:
    std::int32_t previous_;
};

// A dialog of the base with a unit combo and labels, a size label, a name
// field and a preview, editing rectangular cut-outs.
class CutOutDialog : public hvnEditElementDlg {
public:
    // Built in two steps: the base constructor gets just the host, then Create makes the window,
    // and after that come the controls, which need a created window as their parent. The default
    // margin of (0, 0) is what the tests outside the preview fit use.
    explicit CutOutDialog(DialogHost& host, wxPoint margin = wxPoint(0, 0)) : hvnEditElementDlg(host), margin_(margin)
    {
        // SetExtraStyle replaces the whole set of extra styles. This one stops command events of
        // the controls from travelling past the dialog to a parent.
        SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
        Create(nullptr, 10074, "cut-out", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        auto* top = new wxBoxSizer(wxVERTICAL);
        wxArrayString units;
        // The order matters: the index in the combo is the unit system, 0 for millimetres and 1
        // for inches, so choosing entry 1 must give the work copy unit system 1.
        units.Add("Millimeter");
        units.Add("Zoll");
        top->Add(new wxComboBox(this, Id::Unit, "Millimeter", wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY));
        top->Add(new wxStaticText(this, Id::FirstUnitLabel, "Millimeter"));
        top->Add(new wxStaticText(this, Id::FirstUnitLabel + 1, "Millimeter"));
        top->Add(new wxStaticText(this, Id::SizeLabel, wxString()));
        // Rows binds this id to the property Width, so the fill puts the cut-out's width here and
        // typing changes the work copy's width.
        top->Add(new wxTextCtrl(this, 10001, wxString()));
        // The fit test's pixel numbers rest on this size of 150 x 130.
        preview = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, wxSize(150, 130), 0);
        top->Add(preview);
        top->Add(new wxStaticText(this, Id::MessageLine, "Dummy\nDummy"));
        top->Add(new wxButton(this, Id::Ok, "OK"));
        top->Add(new wxButton(this, Id::Help, "Help"));
        // The dialog takes over the sizer and, as parent, owns the controls, so nothing here is
        // deleted by hand.
        SetSizer(top);
    }
    int GetElementType() const override { return 4; }
    const PropertyControlRow* GetPropertyControlTable() const override { return Rows; }
    // Returns the margin given at construction. Since margin_ is set after the base constructor
    // has run, a test that wants another margin makes a new dialog.
    wxPoint GetPreviewOrigin() const override { return margin_; }

    // Not owned: the panel is a child window of the dialog and goes with it.
    hvnPreviewPanel* preview = nullptr;

private:
    // The row with id -1 ends the table; code walking it stops there, so it must stay last. The
    // table is static, so the pointer handed out does not depend on one dialog's lifetime.
    static inline const PropertyControlRow Rows[] = {{10001, L"Width"}, {-1, nullptr}};
    wxPoint margin_;
};

// Adds a rectangular cut-out to the panel of HolePanel. That base is constructed first, so its
// panel already exists when the cut-out is made on it.
struct CutOutPanel : TestSupport::HolePanel {
    CutOutPanel()
    {
        auto made = std::make_unique<Halvorn::PWCore::RectHole>(panel);
        // Lengths are in thousandths of a millimetre: 20000 x 10000 is the 20.00 mm × 10.00 mm
        // that the size label shows.
        made->SetSize(20000, 10000);
        made->SetUnitSystem(0);
        made->SetPosition({50000, 25000});
        made->Update();
        // After the move `made` is empty, so the pointer that AppendElement returns is the one to
        // keep. The panel has the element from here on; cutOut just points at it.
        cutOut = panel->AppendElement(std::move(made));
    }
    Element* cutOut = nullptr;
};

// GoogleTest makes a new fixture for each test, so a changed cut-out or panel setting does not
// carry over through the fixture. The host is a member and dialogs are locals of the test body, so
// the host outlives them.
struct ElementDialogBase : testing::Test, CutOutPanel {
    ElementDialogBase() { host.panel = panel; }
    TestSupport::TestDialogHost host;
};

// One dialog goes through all cases, so each call must also undo what the one before left, such as
// a disabled OK button. The message shown is the most severe, not the first in the list: {2, 3}
// shows severity 3. An error blocks OK, unless administrator flag 1 is set, when it turns magenta
// and OK stays enabled; severity 4 blocks OK even then.
TEST_F(ElementDialogBase, TheMessageLineAndOkFollowTheFirstMessage)
{
    // The index equals the severity, so defs[3] is the error. Messages keep pointers into this
    // array, which must therefore outlive them.
    static const std::array<Halvorn::PWCore::MessageDef, 5> defs = {
        {{0, L"info"}, {1, L"hint"}, {2, L"warning"}, {3, L"error"}, {4, L"critical"}}};
    // List the severities in ascending order: the checks take the last one as the message expected
    // on the line. The colour counts only where the line is shown.
    const struct {
        std::int32_t adminFlags;
        std::vector<int> severities;
        bool shown;
        wxColour colour;
        bool ok;
    } cases[] = {
        {0, {}, false, wxColour(), true},
        {0, {2}, true, wxColour(0, 0, 255), true},
        {0, {2, 3}, true, wxColour(255, 0, 0), false},
        {1, {3}, true, wxColour(255, 0, 255), true},
        {1, {3, 4}, true, wxColour(255, 0, 0), false},
    };
    CutOutDialog dialog(host);
    dialog.SetElement(cutOut);
    dialog.TransferDataToWindow();
    for (const auto& c : cases) {
        // Must be set before ShowFirstMessage, whose result depends on the flags. It lives for one
        // pass, so the next case starts from the original flags.
        AdminFlags admin(c.adminFlags);
        MessageList messages;
        for (int severity : c.severities)
            messages.push_back({panel,
                                {cutOut->GetId()},
                                {},
                                &defs[static_cast<std::size_t>(severity)],
                                wxString::Format("severity %d", severity)});
        // The list is given away here and built anew on each pass; the checks below read the case,
        // not the list.
        dialog.ShowFirstMessage(std::move(messages));
        auto& line = TestSupport::ControlOf<wxStaticText>(dialog, Id::MessageLine);
        EXPECT_EQ(line.IsShown(), c.shown) << c.severities.size();
        if (c.shown) {
            EXPECT_EQ(line.GetLabel(), wxString::Format("severity %d", c.severities.back()));
            EXPECT_EQ(line.GetForegroundColour(), c.colour) << c.severities.back();
        }
        EXPECT_EQ(dialog.FindWindow(Id::Ok)->IsEnabled(), c.ok) << c.severities.size();
        // Messages do not stop the preview from being drawn, not even the critical one that
        // disables OK.
        EXPECT_TRUE(dialog.IsPreviewDrawable());
    }
}

// The labels are read once after the fill and again after the unit is chosen. The choice reaches
// the work copy, while the panel's own cut-out keeps its unit.
TEST_F(ElementDialogBase, TheSizeLabelAndTheUnitLabelsFollowTheWorkCopy)
{
    CutOutDialog dialog(host);
    dialog.SetElement(cutOut);
    dialog.TransferDataToWindow();
    // The sign × is not ASCII, so the text has to go through FromUTF8 rather than the conversion
    // of the current locale.
    EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, Id::SizeLabel).GetLabel(),
              wxString::FromUTF8("20.00 mm × 10.00 mm"));
    TestSupport::Choose(dialog, Id::Unit, 1);
    EXPECT_EQ(dialog.GetWorkElement()->GetUnitSystem(), 1);
    EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, Id::FirstUnitLabel).GetLabel(), "Zoll");
    // The second label has the next id; both must change, which shows that the relabelling does
    // not end at the first one.
    EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, Id::FirstUnitLabel + 1).GetLabel(), "Zoll");
    EXPECT_EQ(cutOut->GetUnitSystem(), 0);
}

// The property keys show as the controls' tips by the flags of the shown
// document's program, whatever the test program's record says.
TEST(ElementDialogTips, ThePropertyKeysFollowTheDocumentsRecord)
{
    // The two records are set against each other. With 0x10 in the document and 0 in the program
    // the tip is there; with 0 in the document and 0x30 in the program it is empty. Reading the
    // wrong record would fail both cases.
    const struct {
        std::int32_t document;
        std::int32_t testProgram;
        const char* tip;
    } cases[] = {{0x10, 0, "Width"}, {0, 0x30, ""}};
    for (const auto& c : cases) {
        const AdminFlags admin(c.testProgram);
        // A copy, so the flag set next reaches the document's record and leaves the program's as
        // the guard set it.
        GlobalSettingsRecord settings = PanelTest::TestSettings();
        settings.AdminFlags = c.document;
        TestSupport::TestDialogHost host;
        host.panel = std::make_shared<Halvorn::PWCore::Platte>(settings);
        CutOutDialog dialog(host);
        // No element has been set: the fill must work without one, and the tip is read after it.
        // The expected text is the property key that Rows gives for field 10001.
        dialog.TransferDataToWindow();
        EXPECT_EQ(dialog.FindWindow(10001)->GetToolTipText(), c.tip) << c.document;
    }
}

// What counts is the text field's own modified flag, not the event: a text event with the flag
// clear changes nothing, the same event with the flag set takes over the value.
TEST_F(ElementDialogBase, TheFillDoesNotCountAsAChangeButTypingDoes)
{
    CutOutDialog dialog(host);
    dialog.SetElement(cutOut);
    dialog.TransferDataToWindow();
    auto& width = TestSupport::ControlOf<wxTextCtrl>(dialog, 10001);
    EXPECT_EQ(width.GetValue(), "20.00 mm");
    EXPECT_FALSE(dialog.IsModified());
    // A text event from a field the user did not touch.
    TestSupport::SendFrom(width, wxEVT_TEXT);
    EXPECT_FALSE(dialog.IsModified());
    // ChangeValue sends no event and clears the modified flag, so MarkDirty has to come after it
    // and the event last. Together the three lines stand in for the user's typing.
    width.ChangeValue("25");
    width.MarkDirty();
    TestSupport::SendFrom(width, wxEVT_TEXT);
    EXPECT_TRUE(dialog.IsModified());
    // The number typed without a unit is read in the element's unit, so "25" becomes 25.00 mm, and
    // the size label follows at once.
    EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, Id::SizeLabel).GetLabel(),
              wxString::FromUTF8("25.00 mm × 10.00 mm"));
    // Typing reaches the work copy; the cut-out on the panel still has its 20 mm.
    EXPECT_EQ(cutOut->GetSize().x, 20000);
}

// No SetElement here, so the dialog makes its own element. The panel's unit has to be set before
// the fill for the new element to take it.
TEST_F(ElementDialogBase, ANewElementGetsThePanelsUnitAndItsDefaultSize)
{
    panel->GetSettings().Units = 1;
    hvnEditHoleDlg dialog(host, nullptr, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    dialog.TransferDataToWindow();
    const auto* work = dynamic_cast<const Hole*>(dialog.GetWorkElement());
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->GetUnitSystem(), 1);
    // The default differs by unit: 3810 thousandths of a millimetre is 3.81 mm, and 3.81 / 25.4 is
    // the 0.15 inch that the field shows.
    EXPECT_EQ(work->GetDiameter(), 3810);
    EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(dialog, Id::Unit).GetSelection(), 1);
    EXPECT_DOUBLE_EQ(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Hd::Diameter).GetValue(), 0.15);
}

// Of the preview's 130 pixels in height, the case without margin leaves 3 at top and bottom, so
// 124 for the cut-out. A vertical margin of 50 is shared by both sides, 25 each, which leaves 80.
TEST_F(ElementDialogBase, ThePreviewIsFittedWithinItsMargins)
{
    // A cut-out of 10 x 20 mm: the height bounds the fit.
    auto* tall = static_cast<Halvorn::PWCore::RectHole*>(cutOut);
    // The cast above holds because CutOutPanel made this element as a RectHole. Turning the size
    // upright makes the height, not the width, the limit in a preview that is wider than high.
    tall->SetSize(10000, 20000);
    tall->Update();
    const struct {
        wxPoint margin;
        int vertical;
    } cases[] = {{{0, 0}, 3}, {{0, 50}, 25}};
    for (const auto& c : cases) {
        CutOutDialog dialog(host, c.margin);
        dialog.SetElement(cutOut);
        dialog.TransferDataToWindow();
        // Fixes the size the expected numbers are worked out from, whatever the layout did before.
        // It must precede FitPreview, which fits to the current size.
        dialog.preview->SetSize(150, 130);
        dialog.FitPreview();
        // The extents are read from the view below, so they have to be brought up to date after
        // the fit.
        dialog.UpdatePreviewExtents();
        const Halvorn::Box extents = dialog.GetPreviewPanel()->GetView().GetExtents();
        // Extents are in millimetres, ToScreen takes thousandths. Rounding rather than cutting off
        // keeps a value such as 19.9999999 from ending up one unit short.
        const auto lowerLeft = dialog.GetPreviewPanel()->ToScreen(
            Element::Position(std::lround(extents.Left() * 1000), std::lround(extents.Bottom() * 1000)));
        const auto upperRight = dialog.GetPreviewPanel()->ToScreen(
            Element::Position(std::lround(extents.Right() * 1000), std::lround(extents.Top() * 1000)));
        // Screen y grows downwards, so the upper edge has the small value: 3 above and 130 - 3 =
        // 127 below in the first case.
        EXPECT_EQ(upperRight.y, c.vertical) << c.margin.y;
        EXPECT_EQ(lowerLeft.y, 130 - c.vertical) << c.margin.y;
        // Centred across.
        EXPECT_EQ(lowerLeft.x + upperRight.x, 150) << c.margin.y;
    }
}

// This host hides the fixture's and brings a help controller with it. The help button is pressed
// without an element set, as CutOutDialog names no topic of its own.
TEST_F(ElementDialogBase, TheHelpOfADialogWithoutTopicSaysThereIsNone)
{
    const GlobalSettingsRecord& settings = PanelTest::TestSettings();
    HelpController help(wxString::FromUTF8(PW_SCREENSHOT_DIR), settings.LanguageCode, settings.Country,
                        settings.Services);
    TestSupport::StoreDialogHost host(nullptr, nullptr, &help);
    CutOutDialog dialog(host);
    // Has to exist before the button is pressed, as it records what is logged from then on.
    PanelTest::LogRecorder log;
    TestSupport::Press(dialog, Id::Help);
    bool told = false;
    // The level is left open: the text may come at any of these four, but it must match in full.
    for (wxLogLevel level : {wxLOG_Message, wxLOG_Info, wxLOG_Warning, wxLOG_Error})
        for (const wxString& text : log.At(level))
            told = told || text == wxString::FromUTF8("Hierfür steht leider keine Hilfe zur verfügung.");
    EXPECT_TRUE(told);
}

// Cell names run down a column before going on to the next, so 3 rows and 2 columns give the three
// Color cells and then the three Tool cells. The "*" ends the column list and is not counted.
TEST(GridTables, CellsAreNamedColumnByColumn)
{
    const GridDescriptor pens{10158, L"PenList", {L"Color", L"Tool", L"*"}};
    const GridTable table = MakeGridTable(pens, {"1", "2", "3"});
    EXPECT_EQ(table.rows, 3);
    EXPECT_EQ(table.columns, 2);
    EXPECT_EQ(table.cellNames, (std::vector<wxString>{"1/Color", "2/Color", "3/Color", "1/Tool", "2/Tool", "3/Tool"}));
    const GridDescriptor names{10003, L"TranslationList", {L"Name", L"*"}};
    // Without row names there are no cells, yet the column count remains 1: columns come from the
    // descriptor, not from the rows.
    const GridTable none = MakeGridTable(names, {});
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(none.columns, 1);
    EXPECT_TRUE(none.cellNames.empty());
}

// The hole dialog on the panel's hole, filled as when it is shown.
struct HoleDialog : testing::Test, TestSupport::HolePanel {
    // The dialog is constructed before the body puts the panel into the host, so the panel is in
    // place only from Open on, not during the dialog's construction.
    HoleDialog() : dialog(host, nullptr, 10056, "hole", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
    {
        host.panel = panel;
    }
    void Open()
    {
        // SetElement comes first, since the fill shows the element set before it. Until Open is
        // called the controls do not show the panel's hole.
        dialog.SetElement(hole);
        dialog.TransferDataToWindow();
    }
    // The id must name a window of this dialog, as the result of FindWindow is used directly; the
    // same holds for Shown.
    bool Enabled(int id) { return dialog.FindWindow(id)->IsEnabled(); }
    // IsShown gives the window's own flag. That is what is wanted here, because the dialog itself
    // is never put on the screen.
    bool Shown(int id) { return dialog.FindWindow(id)->IsShown(); }
    wxComboBox& Box(int id) { return TestSupport::ControlOf<wxComboBox>(dialog, id); }

    // Must stay declared before the dialog: members are constructed in this order and destroyed in
    // reverse, and the dialog is given the host.
    TestSupport::TestDialogHost host;
    hvnEditHoleDlg dialog;
};

TEST_F(HoleDialog, APlainThroughHoleShowsNeitherGroup)
{
    Open();
    for (int id : {Hd::Depth, Hd::ReverseSide, Hd::CountersinkSize, Hd::ThreadSize})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {Hd::Diameter, Hd::Countersink, Hd::Thread, Hd::BlindHole, Hd::HelpElement, Id::Unit})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Shown(Hd::CountersinkGroup));
    EXPECT_FALSE(Shown(Hd::ThreadGroup));
    EXPECT_TRUE(Enabled(Id::EdgeMachining));
    // The material has no coating.
    EXPECT_FALSE(Shown(Hd::MillAfterwards));
    // Enabling, hiding and filling the controls must not count as a change by the user.
    EXPECT_FALSE(dialog.IsModified());
}

// The hole is 3 mm wide, so picking a standard selects M3 by itself. The size then dictates the
// cone's measures, which stay locked until the free countersink is ticked; that drops the size and
// opens all four fields.
TEST_F(HoleDialog, ACountersinkStandardSelectsTheSizeOfTheDiameter)
{
    Open();
    TestSupport::Choose(dialog, Hd::Countersink, 1);
    EXPECT_EQ(Box(Hd::CountersinkSize).GetStringSelection(), "M3");
    EXPECT_TRUE(Shown(Hd::CountersinkGroup));
    EXPECT_FALSE(Shown(Hd::ThreadGroup));
    EXPECT_FALSE(Enabled(Id::EdgeMachining));
    for (int id : {Hd::ConeDiameter, Hd::HoleDiameter, Hd::SinkDepth, Hd::ConeAngle})
        EXPECT_FALSE(Enabled(id)) << id;
    TestSupport::Tick(dialog, Hd::FreeCountersink, true);
    EXPECT_EQ(Box(Hd::CountersinkSize).GetSelection(), wxNOT_FOUND);
    for (int id : {Hd::ConeDiameter, Hd::HoleDiameter, Hd::SinkDepth, Hd::ConeAngle})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(dialog.IsModified());
    // The countersink is in the work copy; the panel's hole still has none.
    EXPECT_EQ(hole->GetCountersunk(), 0);
}

// Countersink and thread exclude each other. The countersink is chosen first so that there is
// something to reset when the thread kind is picked.
TEST_F(HoleDialog, AThreadKindShowsTheThreadGroupAndFixesTheDiameter)
{
    Open();
    TestSupport::Choose(dialog, Hd::Countersink, 1);
    TestSupport::Choose(dialog, Hd::Thread, 5);
    EXPECT_EQ(Box(Hd::ThreadSize).GetCount(), 14u);
    EXPECT_TRUE(Shown(Hd::ThreadGroup));
    EXPECT_FALSE(Shown(Hd::CountersinkGroup));
    EXPECT_EQ(Box(Hd::Countersink).GetSelection(), 0);
    // The thread size determines the diameter, so the field is locked; the free thread below hands
    // it back, together with the pitch.
    EXPECT_FALSE(Enabled(Hd::Diameter));
    EXPECT_FALSE(Enabled(Id::EdgeMachining));
    TestSupport::Tick(dialog, Hd::FreeThread, true);
    EXPECT_TRUE(Enabled(Hd::Diameter));
    EXPECT_TRUE(Enabled(Hd::Pitch));
}

TEST_F(HoleDialog, ClearingTheBlindHoleClearsTheReverseSide)
{
    Open();
    TestSupport::Tick(dialog, Hd::BlindHole, true);
    EXPECT_TRUE(Enabled(Hd::Depth));
    EXPECT_TRUE(Enabled(Hd::ReverseSide));
    // The reverse side becomes available with the blind hole, so it is ticked second. Clearing the
    // blind hole must then remove the tick too, not merely grey it out, or a through hole would
    // keep the setting.
    TestSupport::Tick(dialog, Hd::ReverseSide, true);
    TestSupport::Tick(dialog, Hd::BlindHole, false);
    EXPECT_FALSE(Enabled(Hd::Depth));
    EXPECT_FALSE(Enabled(Hd::ReverseSide));
    EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(dialog, Hd::ReverseSide).GetValue());
}

TEST_F(HoleDialog, InchesChangeTheUnitLabelsButNotTheDegrees)
{
    Open();
    TestSupport::Choose(dialog, Id::Unit, 1);
    EXPECT_EQ(dialog.GetWorkElement()->GetUnitSystem(), 1);
    for (int id = 20101; id <= 20105; ++id)
        EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(dialog, id).GetLabel(), "Zoll") << id;
    // The hole keeps its real size and only the display is converted: 3 mm is about 0.1181 inch.
    // The tolerance leaves room for rounding in the field.
    EXPECT_NEAR(TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Hd::Diameter).GetValue(), 3.0 / 25.4, 1e-4);
    // The label for degrees is looked up by its text among the group's children, since the unit
    // labels checked above have ids and this one is not known by one here.
    bool degrees = false;
    for (wxWindow* child : TestSupport::ControlOf<wxWindow>(dialog, Hd::CountersinkGroup).GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == "Grad")
            degrees = true;
    EXPECT_TRUE(degrees);
}

TEST_F(HoleDialog, TheHelpTopicAndTheType)
{
    // No Open here: topic and type belong to the dialog, not to the element it shows.
    EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_Hole");
    EXPECT_EQ(dialog.GetElementType(), 3);
}

// Every id of a dialog's tables names one of its windows: the element
// dialogs of the table and the tool dialogs on the base, whose work element
// also knows every property their table binds.
void ExpectTablesNameWindows(hvnEditElementDlg& dialog, const wxString& name, bool ownWorkElement)
{
    const auto present = [&](int id) { return dialog.FindWindow(id) != nullptr; };
    // A dialog may have no table, which is a null pointer and passes. Otherwise the rows run up to
    // the id -1.
    if (const PropertyControlRow* table = dialog.GetPropertyControlTable())
        for (const PropertyControlRow* r = table; r->id != -1; ++r) {
            // Ids in the range of the reference point rows need no window of that id, so they are
            // left out here; their property is still checked for the tool dialogs.
            if (r->id < Id::FirstRefPointRow || r->id > Id::LastRefPointRow) {
                EXPECT_TRUE(present(r->id)) << name << ": " << r->id;
            }
            if (ownWorkElement) {
                EXPECT_TRUE(dialog.GetWorkElement()->GetProperty(r->property, true).has_value())
                    << name << ": " << wxString(r->property);
            }
        }
    if (const DependencyRow* table = dialog.GetDependencyTable())
        for (const DependencyRow* r = table; r->ids[0] != -1; ++r)
            for (int i = 0; i < 21 && r->ids[i] != -1; ++i)
                if (r->ids[i] != Id::AllControls) {
                    EXPECT_TRUE(present(r->ids[i])) << name << ": " << r->ids[i];
                }
    if (const VisibilityRow* table = dialog.GetVisibilityTable()) {
        for (const VisibilityRow* r = table; r->ids[0] != -1; ++r)
            for (int i = 0; i < 11 && r->ids[i] != -1; ++i)
                EXPECT_TRUE(present(r->ids[i])) << name << ": " << r->ids[i];
    }
    if (const GridDescriptor* grids = dialog.DoGetGridTables()) {
        for (const GridDescriptor* g = grids; g->gridId != -1; ++g)
            EXPECT_TRUE(present(g->gridId)) << name << ": " << g->gridId;
    }
}

TEST(ElementDialogTables, EveryIdNamesAWindowOfTheDialog)
{
    TestSupport::TestDialogHost host;
    // Provided before the loop makes the dialogs, the one for bolts among them.
    TestSupport::ProvideBoltCatalogue();
    for (const ElementDialogRow& row : ElementDialogRows()) {
        hvnEditElementDlg* dialog =
            row.make(host, nullptr, row.id, row.title, wxDefaultPosition, row.size, ElementDialogStyle(row));
        ExpectTablesNameWindows(*dialog, wxString::Format("type %u", row.type), false);
        ASSERT_NE(dialog->GetWorkElement(), nullptr) << row.type;
        EXPECT_EQ(dialog->GetWorkElement()->GetType(), row.type);
        dialog->Destroy();
    }
    // These dialogs have no row in the table and are made directly. They pass true below, so the
    // properties their table binds are also asked of their work element.
    hvnEditElementDlg* tools[] = {
        new hvnEditKoordDlg(host, nullptr, 10092, "coordinates", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE),
        new hvnChangeSizeDlg(host, nullptr, 10092, "size", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
        new hvnAlignDistributeDlg(host, nullptr, 10102, "align", wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_DIALOG_STYLE),
    };
    for (hvnEditElementDlg* dialog : tools) {
        ExpectTablesNameWindows(*dialog, dialog->GetTitle(), true);
        EXPECT_EQ(dialog->GetWorkElement()->GetType(), 0u);
        dialog->Destroy();
    }
    // Destroy on a dialog only schedules the deletion for idle time, so this comes after the last
    // one, while the host is still alive.
    TestSupport::Settle();
}

// The tables of a dialog as lists: the property rows, then each dependency
// and visibility row up to its -1.
struct DialogTables {
    // Copied as std::wstring so that names are compared by content; the tables hold pointers,
    // which could differ for equal text.
    std::vector<std::pair<int, std::wstring>> properties;
    std::vector<std::vector<int>> dependencies;
    std::vector<std::vector<int>> visibility;
    // Compares the vectors element by element, so the order of rows, and of ids within a row,
    // counts as well.
    bool operator==(const DialogTables&) const = default;
};

// A missing table gives an empty list, the same as a table holding just its end row.
DialogTables TablesOf(const hvnEditElementDlg& dialog)
{
    DialogTables tables;
    if (const PropertyControlRow* table = dialog.GetPropertyControlTable())
        for (const PropertyControlRow* r = table; r->id != -1; ++r)
            tables.properties.emplace_back(r->id, r->property);
    if (const DependencyRow* table = dialog.GetDependencyTable())
        for (const DependencyRow* r = table; r->ids[0] != -1; ++r)
            tables.dependencies.emplace_back(r->ids, std::find(r->ids, r->ids + 21, -1));
    if (const VisibilityRow* table = dialog.GetVisibilityTable())
        for (const VisibilityRow* r = table; r->ids[0] != -1; ++r)
            tables.visibility.emplace_back(r->ids, std::find(r->ids, r->ids + 11, -1));
    return tables;
}

struct ExpectedDialog {
    std::uint32_t type;
    const char* help;
    DialogTables tables;
};

// The drill-hole, bolt and D-hole dialogs bind their controls as their
// documentation lists them.
TEST(ElementDialogTables, HoleBoltAndDHoleDialogsBindTheirDocumentedRows)
{
    TestSupport::TestDialogHost host;
    TestSupport::ProvideBoltCatalogue();
    // The three lists are properties, dependencies and visibility. The property rows explain the
    // ids in the others: {10015, 10009, 10016} ties BlindHole to Depth and ReverseSide, the
    // behaviour the blind hole test drives by hand.
    const ExpectedDialog expected[] = {
        {3,
         "plw_Elements_Milling_Hole",
         {{{10000, L"Diameter"},
           {10013, L"Countersunk"},
           {10014, L"SunkSize"},
           {10002, L"Thread"},
           {10007, L"ThreadSize"},
           {10015, L"BlindHole"},
           {10009, L"Depth"},
           {10004, L"FreeSunk"},
           {10011, L"FreeThread"},
           {10001, L"ConeDia"},
           {10005, L"HoleDia"},
           {10006, L"SinkDepth"},
           {10008, L"ConeAngle"},
           {10012, L"Pitch"},
           {10016, L"ReverseSide"},
           {20320, L"MillAfterwards"},
           {10018, L"HelpElement"}},
          {{10000, 10014, 10007, 10001, 10005, 10006, 10008},
           {10013, 20000},
           {10014, 10000, 10001, 10005, 10006, 10008},
           {10002, 20000},
           {10007, 10012, 10000},
           {10015, 10009, 10016},
           {10004, 10014, 10001, 10005, 10006, 10008},
           {10011, 10007, 10012, 10000},
           {20100, 20000}},
          {{10003, 10004}, {10010, 10011}, {20320, 20320}}}},
        {14,
         "plw_Elements_Special_StudsStandoff",
         {{{10013, L"BoltSystem"},
           {10000, L"BoltType"},
           {10002, L"BoltThread"},
           {10007, L"BoltLength"},
           {10016, L"ReverseSide"},
           {10003, L"DepthOffset"}},
          {{10000, 10013, 10003, 10002, 10007}, {10013, 10003, 10002, 10007}, {10002, 10007}, {20100, 10003}},
          {{10378, 10003}, {10003, 10003}, {20100, 10003}}}},
        {9,
         "plw_Elements_Milling_DHole",
         {{{10001, L"Diameter"},
           {10000, L"Shape"},
           {10002, L"Width"},
           {10005, L"Height"},
           {10003, L"Angle"},
           {20300, L"Tool"},
           {20310, L"AutoTool"},
           {20320, L"MillAfterwards"},
           {10006, L"HelpElement"}},
          {{20310, 20300}, {20100, 10001, 10002, 10005}, {10000, 10005}},
          {{10005, 10005}, {10156, 10005}, {20102, 10005}, {20320, 20320}}}},
    };
    for (const ExpectedDialog& want : expected) {
        // Title, size and window id come from the registered row, so the dialog is made through
        // the table. An unregistered type gives null and ends the test.
        const ElementDialogRow* row = FindElementDialogRow(want.type);
        ASSERT_NE(row, nullptr) << want.type;
        hvnEditElementDlg* dialog =
            row->make(host, nullptr, row->id, row->title, wxDefaultPosition, row->size, ElementDialogStyle(*row));
        EXPECT_EQ(dialog->GetElementType(), static_cast<int>(want.type));
        EXPECT_EQ(dialog->GetHelpTopic(), want.help);
        // A failure names just the type; to find the row that differs, compare the dialog's tables
        // with the list above.
        EXPECT_TRUE(TablesOf(*dialog) == want.tables) << want.type;
        dialog->Destroy();
    }
    TestSupport::Settle();
}

// The engraving and group dialogs, made without element (as on uncoated
// material), bind their controls as their documentation lists them.
TEST(ElementDialogTables, EngravingAndGroupDialogsBindTheirDocumentedRows)
{
    TestSupport::TestDialogHost host;
    // Rows are listed in the order of the dialogs' own tables, as the comparison is
    // order-sensitive. The group dialog has two properties and neither dependencies nor visibility
    // rows, hence the empty lists.
    const ExpectedDialog expected[] = {
        {6,
         "plw_Elements_Engraving_Text",
         {{{10073, L"Text"},
           {10008, L"FHeight"},
           {10007, L"SerialInfo"},
           {10001, L"X-Scale"},
           {10005, L"LineDist"},
           {10006, L"Slant"},
           {10081, L"Font"},
           {10082, L"Color"},
           {10088, L"Align"},
           {10009, L"VAlign"},
           {10003, L"Angle"},
           {20300, L"Tool"},
           {20310, L"AutoTool"},
           {20320, L"MillAfterwards"},
           {10358, L"ReverseSide"},
           {10002, L"HelpElement"},
           {10010, L"ElemEngraving"}},
          {{20310, 20300}, {20100, 10008}, {10008, 20320}, {20300, 10008, 20320}},
          {{20320, 20320}, {10007, 10007}, {10359, 10007}}}},
        {10,
         "plw_Elements_Engraving",
         {{{10005, L"Shape"},
           {10006, L"Fill"},
           {10000, L"Width"},
           {10001, L"Height"},
           {10012, L"Length"},
           {10002, L"CornerR"},
           {10003, L"Angle"},
           {10011, L"Color"},
           {10021, L"LineWidth"},
           {10022, L"LineWTool"},
           {20300, L"Tool"},
           {20310, L"AutoTool"},
           {20320, L"MillAfterwards"},
           {10358, L"ReverseSide"},
           {10093, L"HelpElement"},
           {10015, L"ElemEngraving"}},
          {{20310, 20300, 10022, 10021, 20320},
           {20300, 10021, 20320},
           {10022, 20300, 20310, 10021, 20320},
           {10021, 20300, 20320},
           {10005, 20000},
           {20100, 20000}},
          {{10006, 10000},
           {10012, 10012},
           {10010, 10012},
           {10000, 10000},
           {10014, 10000},
           {10001, 10001},
           {10017, 10001},
           {20101, 10001},
           {10002, 10002},
           {10018, 10002},
           {20102, 10002},
           {20320, 20320}}}},
        {8,
         "plw_Elements_Engraving_HPGL",
         {{{10000, L"File"},
           {20401, L"RefPoint"},
           {10006, L"Angle"},
           {10005, L"Scale"},
           {10194, L"Mirror"},
           {10192, L"RefPen"},
           {10193, L"EngraveRefCross"},
           {20320, L"MillAfterwards"},
           {10358, L"ReverseSide"},
           {10002, L"HelpElement"},
           {10010, L"ElemEngraving"}},
          {{10192, 10193},
           {10000, 20000},
           {20410, 10192, 10193},
           {20401, 10192, 10193},
           {20404, 10192, 10193},
           {20402, 10192, 10193},
           {20405, 10192, 10193},
           {20403, 10192, 10193},
           {20408, 10192, 10193},
           {10158, 20320}},
          {{20320, 20320}}}},
        {1, "plw_Tools_Assistance_GroupsMacros", {{{10218, L"Angle"}, {20401, L"RefPoint"}}, {}, {}}},
    };
    for (const ExpectedDialog& want : expected) {
        const ElementDialogRow* row = FindElementDialogRow(want.type);
        ASSERT_NE(row, nullptr) << want.type;
        hvnEditElementDlg* dialog =
            row->make(host, nullptr, row->id, row->title, wxDefaultPosition, row->size, ElementDialogStyle(*row));
        EXPECT_EQ(dialog->GetElementType(), static_cast<int>(want.type));
        EXPECT_EQ(dialog->GetHelpTopic(), want.help);
        EXPECT_TRUE(TablesOf(*dialog) == want.tables) << want.type;
        dialog->Destroy();
    }
    // TablesOf does not cover grids, so the pen list is checked on a second dialog. The row is
    // used without a null check because the loop above has already ended the test if type 8 is
    // unregistered.
    hvnEditElementDlg* hpgl = FindElementDialogRow(8)->make(host, nullptr, 10052, "hpgl", wxDefaultPosition,
                                                            wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    const GridDescriptor* grids = hpgl->DoGetGridTables();
    ASSERT_NE(grids, nullptr);
    EXPECT_EQ(grids[0].gridId, 10158);
    EXPECT_EQ(std::wstring(grids[0].property), L"PenList");
    EXPECT_EQ(std::wstring(grids[0].columns[0]), L"Color");
    EXPECT_EQ(std::wstring(grids[0].columns[1]), L"Tool");
    // The end row follows at once, so the dialog has exactly one grid. The descriptors are read
    // before Destroy is called.
    EXPECT_EQ(grids[1].gridId, -1);
    hpgl->Destroy();
    TestSupport::Settle();
}

} // namespace
