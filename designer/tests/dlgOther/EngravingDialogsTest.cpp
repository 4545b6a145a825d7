// The three engraving dialogs on a panel: the text engraving's font size in
// its own unit, the serial-number row, the mill-afterwards box by material
// and the rear-side hint; the engraved shape's rows by shape and the line
// width taken from the tool; the HPGL engraving's pen grid from files read
// in through "&Einlesen..." (the file chooser answered), its reference
// cross and its grid sizing. Each also through the edit hook: values
// entered, OK pressed, the element checked, with its picture
// (dialog-text-engraving.png, dialog-engraved-shape.png,
// dialog-hpgl-engraving.png in the screenshot folder). The text engraving's
// preview of the letters and signs of labels typed into it
// (text-engraving-labels.png) and the message naming a letter its font
// cannot draw (dialog-text-engraving-undrawable.png).
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Elements/EditGravItemDlg.h"
#include "dlgOther/Elements/EditHPGLGravurDlg.h"
#include "dlgOther/Elements/EditTextGravurDlg.h"
#include "dlgOther/Elements/EngravingControls.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementProperties.h"
#include "RecordedNotices.h"

#include "CheckedElement.h"
#include "FileChooserSpy.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/grid.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace fs = std::filesystem;
namespace Id = ElementDialogId;
namespace Ec = EngravingControlId;
namespace Tg = TextGravurDialogId;
namespace Gv = GravItemDialogId;
namespace Hg = HPGLGravurDialogId;
using Halvorn::PWCore::GetPropertyInt;
using Halvorn::PWCore::GravurItem;
using Halvorn::PWCore::HPGLGravur;
using Halvorn::PWCore::TextGravur;

namespace {

// The test program's materials: 1 without coating, 10 with coating 1 (on
// which a fine engraving is milled afterwards, and keeps that), 11 with
// coating 2.
constexpr std::int32_t UncoatedMaterial = 1;
constexpr std::int32_t CoatedMaterial = 10;
constexpr std::int32_t SecondCoating = 11;

// The hole panel of the dialog tests on a material, the test host on it.
struct EngravingPanel : TestSupport::HolePanel {
    // The material is set on the outline before any element or dialog exists, so a dialog opened
    // later finds it in place.
    explicit EngravingPanel(std::int32_t material = CoatedMaterial)
    {
        outline->SetMaterial(material);
        host.panel = panel;
    }
    // A new element of the class in the panel, as the canvas places it.
    template <class Kind>
    Kind* Add()
    {
        auto made = std::make_unique<Kind>(panel);
        // Lengths are in thousandths of a millimetre: this is 50 mm across and 25 mm up.
        made->SetPosition({50000, 25000});
        // The panel takes over the element, and the returned pointer is only borrowed, valid as
        // long as the panel keeps the element. The cast back is right because the object was made
        // as a Kind just above.
        return static_cast<Kind*>(panel->AppendElement(std::move(made)));
    }
    TestSupport::TestDialogHost host;
};

// Keeps a dialog open without a modal loop, so that a test can work its controls and look at the
// results line by line. Declare it after the panel it works on: it is then destroyed first, while
// the element is still there.
template <class Dialog>
struct OpenDialog {
    OpenDialog(DialogHost& host, Halvorn::PWCore::Element& element, int id)
        : dialog(new Dialog(host, nullptr, id, "dialog", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
    {
        // The element has to be set first, as the transfer fills the controls from it.
        dialog->SetElement(&element);
        dialog->TransferDataToWindow();
    }
    ~OpenDialog()
    {
        // A dialog is deleted later, in idle time, and so must live on the heap and be closed with
        // Destroy. Settling lets the deletion happen before the panel goes.
        dialog->Destroy();
        TestSupport::Settle();
    }
    Dialog* operator->() { return dialog; }
    Dialog& operator*() { return *dialog; }
    Dialog* dialog;
};

double ValueOf(wxWindow& dialog, int id)
{
    return TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, id).GetValue();
}

// IsShown tells the control's own state and not whether its parents are visible, so this also
// works on a dialog that was never shown. A control that does not exist counts as not shown.
bool Shown(wxWindow& dialog, int id)
{
    wxWindow* window = dialog.FindWindow(id);
    return window != nullptr && window->IsShown();
}

// How often the hint is among the hints.
std::ptrdiff_t Count(const std::vector<std::int32_t>& hints, std::int32_t hint)
{
    return std::count(hints.begin(), hints.end(), hint);
}

void KeepPicture(wxDialog& dialog, const char* name)
{
    dialog.Refresh();
    EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, name)) << name;
}

// --- text engraving ---

TEST(TextEngravingDialog, ANewEngravingShowsItsSizeInPointsAndConvertsIt)
{
    EngravingPanel document;
    OpenDialog<hvnEditTextGravurDlg> dialog(document.host, *document.Add<TextGravur>(), 10072);
    auto& unit = TestSupport::ControlOf<wxComboBox>(*dialog, Id::Unit);
    auto& size = TestSupport::ControlOf<wxSpinCtrlDbl>(*dialog, Tg::FontSize);
    EXPECT_EQ(unit.GetStringSelection(), "Punkt");
    EXPECT_DOUBLE_EQ(size.GetValue(), 12.0);
    EXPECT_EQ(size.GetDigits(), 2);
    // Twelve points are 12/72 inch = 0.1667 inch = 4.2333 mm, shown as 4.23. The rows are
    // millimetre, inch and point by their place in the unit box, and the last leads back to the
    // starting value.
    const struct {
        int unit;
        double shown;
        int digits;
        double step;
    } cases[] = {{0, 4.23, 2, -0.5}, {1, 0.1667, 4, -0.01}, {2, 12.0, 2, -0.5}};
    for (const auto& c : cases) {
        TestSupport::Choose(*dialog, Id::Unit, c.unit);
        // The tolerance is half of the fourth decimal, so the shown value has to be rounded to its
        // digits: an unrounded 4.2333 would miss 4.23 by 0.0033 and fail.
        EXPECT_NEAR(size.GetValue(), c.shown, 0.00005) << c.unit;
        EXPECT_EQ(size.GetDigits(), c.digits) << c.unit;
        EXPECT_DOUBLE_EQ(size.GetIncrement(), c.step) << c.unit;
    }
    EXPECT_EQ(dialog->GetWorkElement()->GetUnitSystem(), 2) << "the element's unit, not the dialog's";
    // A new engraving chooses its tool automatically, and the tool list is locked as long as that
    // is so.
    EXPECT_TRUE(TestSupport::ControlOf<wxCheckBox>(*dialog, Id::AutoTool).GetValue());
    EXPECT_FALSE(dialog->FindWindow(Id::Tool)->IsEnabled());
}

TEST(TextEngravingDialog, TheSerialRowIsShownInAdministratorModeOnly)
{
    for (const std::int32_t flags : {0, 1}) {
        // The flags are set before the dialog is built and outlive it, as the scope is declared
        // first and so destroyed last in each round.
        const PanelTest::AdminFlagsScope admin(flags);
        EngravingPanel document;
        OpenDialog<hvnEditTextGravurDlg> dialog(document.host, *document.Add<TextGravur>(), 10072);
        EXPECT_EQ(Shown(*dialog, Tg::SerialInfo), flags != 0) << flags;
        EXPECT_EQ(Shown(*dialog, Tg::SerialLabel), flags != 0) << flags;
    }
}

TEST(TextEngravingDialog, MillAfterwardsFollowsTheMaterial)
{
    // Without coating the box is hidden. With coating 1 it is shown but cannot be changed. With
    // coating 2 it can be changed, unless the material is the customer's own.
    const struct {
        std::int32_t material;
        bool customer;
        bool shown;
        bool enabled;
    } cases[] = {
        {UncoatedMaterial, false, false, false},
        {CoatedMaterial, false, true, false},
        {SecondCoating, false, true, true},
        {SecondCoating, true, true, false},
    };
    for (const auto& c : cases) {
        EngravingPanel document(c.material);
        // This must come before the dialog is opened, since the dialog is checked just as it
        // stands after filling its controls.
        document.outline->SetCustomerMat(c.customer);
        // Checks the ground the table stands on: if the test materials lost or gained a coating,
        // the cases below would mean nothing.
        ASSERT_EQ(document.panel->HasMaterialCoating(), c.material != UncoatedMaterial);
        OpenDialog<hvnEditTextGravurDlg> dialog(document.host, *document.Add<TextGravur>(), 10072);
        EXPECT_EQ(Shown(*dialog, Ec::MillAfterwards), c.shown) << c.material << c.customer;
        EXPECT_EQ(dialog->FindWindow(Ec::MillAfterwards)->IsEnabled(), c.enabled) << c.material << c.customer;
    }
}

TEST(TextEngravingDialog, TheRearSideRaisesItsHintOnce)
{
    EngravingPanel document;
    // Recording starts before the dialog opens, so a hint raised already on opening would be
    // counted too.
    const PanelTest::RecordedNotices recorder;
    OpenDialog<hvnEditTextGravurDlg> dialog(document.host, *document.Add<TextGravur>(), 10072);
    TestSupport::Tick(*dialog, Ec::ReverseSide, true);
    // A second, unrelated change with the rear side still ticked. It must not raise the hint
    // again, so the count stays at 1.
    TestSupport::EnterNumber(*dialog, Tg::Slant, 10);
    EXPECT_EQ(Count(recorder.HintNumbers(), 10000), 1);
    const auto& tip = dialog->FindWindow(Ec::ReverseSide)->GetToolTipText();
    EXPECT_TRUE(tip.StartsWith("Bitte beachten Sie, ob das Element gespiegelt werden muss.")) << tip;
}

TEST(TextEngravingDialog, OkThroughTheEditHookStoresTheText)
{
    EngravingPanel document;
    TextGravur* text = document.Add<TextGravur>();
    document.panel->EditHook = [&h = document.host](Halvorn::PWCore::Element& element) {
        return ShowElementDialog(h, element);
    };
    // The three answers in turn: OK without a change gives 0, Cancel gives 2, and OK after a
    // change gives 1.
    std::vector<int> answers;
    const auto edit = [&](const std::function<void(wxDialog&)>& step) {
        // The step has to be in place before the dialog opens, because ShowElementDialog returns
        // only when the dialog has closed. The step therefore has to end by pressing a button.
        TestSupport::ModalRuns runs(step);
        answers.push_back(ShowElementDialog(document.host, *text));
    };
    edit([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetId(), 10072);
        EXPECT_EQ(dialog.GetTitle(), "Eigenschaften der Textgravur");
        EXPECT_EQ(TestSupport::ElementDialog(dialog).GetHelpTopic(), "plw_Elements_Engraving_Text");
        TestSupport::Press(dialog, Id::Ok);
    });
    const std::vector<wxString> before = text->GetLines();
    edit([](wxDialog& dialog) {
        auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, Tg::Text);
        // ChangeValue sends no event, so the text event is sent by hand on the next line for the
        // dialog to notice the change.
        field.ChangeValue("Netz\n230 V");
        TestSupport::SendFrom(field, wxEVT_TEXT);
        TestSupport::Press(dialog, Id::Cancel);
    });
    EXPECT_EQ(text->GetLines(), before) << "cancelled";
    edit([](wxDialog& dialog) {
        auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, Tg::Text);
        field.SetFocus();
        field.ChangeValue("Netz\n230 V");
        // Setting the text from the program leaves the field marked as unmodified. Marking it
        // makes it look like typed text.
        field.MarkDirty();
        TestSupport::SendFrom(field, wxEVT_TEXT);
        TestSupport::EnterNumber(dialog, Tg::Angle, 90);
        // The picture is taken before OK, which closes the dialog.
        KeepPicture(dialog, "dialog-text-engraving.png");
        TestSupport::Press(dialog, Id::Ok);
    });
    EXPECT_EQ(answers, (std::vector<int>{0, 2, 1}));
    // The count is asserted first, because the next line reads the second entry.
    ASSERT_EQ(text->GetLines().size(), 2u);
    EXPECT_EQ(text->GetLines()[1], "230 V");
    // Angles are stored in thousandths of a degree: 90 becomes 90000.
    EXPECT_EQ(text->GetAngle(), 90000);
}

// The text typed into the dialog's text field as a person types it, key by
// key (a key for every character, UTF-8), the field's text selected first so
// that the typing replaces it; the preview's picture then kept under the
// name and read back.
wxImage TypeTextAndKeepPreview(wxDialog& dialog, const std::string& text, const std::string& name)
{
    auto& field = TestSupport::ControlOf<wxTextCtrl>(dialog, Tg::Text);
    // Ctrl+A selects the old text, so the first typed key replaces it.
    TestSupport::PressKey(&field, GDK_KEY_a, GDK_CONTROL_MASK);
    // The keys go to the top-level window, which passes them on to the control that has the focus.
    GdkWindow* target = gtk_widget_get_window(gtk_widget_get_toplevel(field.GetHandle()));
    // Steps by whole characters and not by bytes: "ß" is two bytes in UTF-8 but must arrive as one
    // key.
    for (const char* c = text.c_str(); *c != '\0'; c = g_utf8_next_char(c))
        TestSupport::Detail::SendKey(target, gdk_unicode_to_keyval(g_utf8_get_char(c)),
                                     static_cast<GdkModifierType>(0));
    // The keys are only queued at this point. Twenty rounds with 10 ms between them give the
    // dialog at least 200 ms to take them in and redraw the preview before the picture is taken.
    for (int i = 0; i < 20; ++i) {
        TestSupport::Settle();
        wxMilliSleep(10);
    }
    const std::string path = std::string(PW_SCREENSHOT_DIR) + "/" + name;
    EXPECT_TRUE(TestSupport::SaveWindowPicture(dialog.FindWindow(Id::Preview), path)) << name;
    // A picture that cannot be read back gives an image that is not Ok, which the caller has to
    // check before reading its pixels.
    return wxImage(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}

// In both shipped fonts, chosen in the dialog, the letters with accents and
// the signs show in the preview (where they were dropped, "Größe €5 µm ±"
// showed as "Gre 5 m" does), and a letter the font cannot draw is named in
// the dialog's message line.
TEST(TextEngravingDialog, TheLettersAndSignsOfLabelsShowAndALetterTheFontCannotDrawIsNamed)
{
    EngravingPanel document;
    OpenDialog<hvnEditTextGravurDlg> dialog(document.host, *document.Add<TextGravur>(), 10072);
    // The other tests leave the dialog hidden. Here it has to be on the screen, as it is to
    // receive keys and draw its preview.
    dialog->Show();
    auto& fonts = TestSupport::ControlOf<wxComboBox>(*dialog, Tg::Font);
    // The file names below tell only two fonts apart. With a third font, two of them would write
    // to the same pictures, so this count and the names have to change together.
    ASSERT_EQ(fonts.GetCount(), 2u);
    for (unsigned font = 0; font < fonts.GetCount(); ++font) {
        TestSupport::Choose(*dialog, Tg::Font, static_cast<int>(font));
        const std::string name = fonts.GetString(font).utf8_string();
        const std::string file = name == "Platewright Stroke" ? "text-engraving-labels" : "text-engraving-labels-roman";
        const wxImage labels = TypeTextAndKeepPreview(*dialog, "Größe €5 µm ±", file + ".png");
        // Confirms that every character reached the element, so a sign absent from the picture
        // could not be blamed on the typing.
        EXPECT_EQ(static_cast<TextGravur*>(dialog->GetWorkElement())->GetLines(),
                  std::vector<wxString>{wxString::FromUTF8("Größe €5 µm ±")})
            << name;
        EXPECT_FALSE(dialog->FindWindow(Id::MessageLine)->IsShown()) << name;
        // The same label without its accented letters and signs. If the font dropped them
        // silently, both previews would look nearly alike.
        const wxImage dropped = TypeTextAndKeepPreview(*dialog, "Gre 5 m", file + "-dropped.png");
        ASSERT_TRUE(labels.IsOk() && dropped.IsOk()) << name;
        // The loop below reads both pictures at the same places, so they must have the same size.
        ASSERT_EQ(labels.GetSize(), dropped.GetSize()) << name;
        // Counts pixels, not colour channels: a pixel that differs in red, green and blue still
        // adds 1.
        int differing = 0;
        for (int y = 0; y < labels.GetHeight(); ++y)
            for (int x = 0; x < labels.GetWidth(); ++x)
                differing += labels.GetRed(x, y) != dropped.GetRed(x, y) ||
                                     labels.GetGreen(x, y) != dropped.GetGreen(x, y) ||
                                     labels.GetBlue(x, y) != dropped.GetBlue(x, y)
                                 ? 1
                                 : 0;
        // More than a hundred pixels must differ, so a few stray ones from the drawing are not
        // enough to pass.
        EXPECT_GT(differing, 100) << name;

        TypeTextAndKeepPreview(*dialog, "Größe 中", file + "-undrawable.png");
        const wxWindow* line = dialog->FindWindow(Id::MessageLine);
        EXPECT_TRUE(line->IsShown()) << name;
        wxString shown = line->GetLabel();
        // The message line breaks its text to fit the dialog. The breaks are turned into blanks so
        // that the comparison does not depend on where they fall.
        shown.Replace("\n", " ");
        EXPECT_EQ(shown.utf8_string(),
                  "Fehler: Die Schriftart \"" + name + "\" kann diese Zeichen nicht gravieren: \"中\" (U+4E2D)");
    }
    // Taken after the loop, so it shows the message for the font chosen last.
    KeepPicture(*dialog, "dialog-text-engraving-undrawable.png");
}

// --- engraved shape ---

TEST(EngravedShapeDialog, ALineShowsTheFormerWidthAsItsLength)
{
    EngravingPanel document;
    GravurItem* shape = document.Add<GravurItem>();
    OpenDialog<hvnEditGravItemDlg> dialog(document.host, *shape, 10090);
    // The places in the shape box are 0 for the line, 1 for the rectangle and 2 for the ellipse.
    // The rectangle comes first here, to enter a width that the line can take over.
    TestSupport::Choose(*dialog, Gv::Shape, 1);
    ASSERT_EQ(TestSupport::ControlOf<wxComboBox>(*dialog, Gv::Shape).GetStringSelection(), "Rechteck");
    TestSupport::EnterNumber(*dialog, Gv::Width, 20);
    const int rectangleRows[] = {Gv::Width,   Gv::WidthLabel,   Gv::Height,      Gv::HeightLabel, Gv::HeightUnit,
                                 Gv::CornerR, Gv::CornerRLabel, Gv::CornerRUnit, Gv::Fill};
    for (const int id : rectangleRows)
        EXPECT_TRUE(Shown(*dialog, id)) << id;
    EXPECT_FALSE(Shown(*dialog, Gv::Length));
    EXPECT_FALSE(Shown(*dialog, Gv::LengthLabel));
    // Remembered to be compared after the rows have changed: hiding and showing them must not
    // shrink the space kept for messages.
    const wxSize messageLine = dialog->FindWindow(Id::MessageLine)->GetMinSize();

    TestSupport::Choose(*dialog, Gv::Shape, 0);
    for (const int id : rectangleRows)
        EXPECT_FALSE(Shown(*dialog, id)) << id;
    EXPECT_TRUE(Shown(*dialog, Gv::Length));
    EXPECT_TRUE(Shown(*dialog, Gv::LengthLabel));
    // The 20 entered as the rectangle's width is now the line's length, though it is shown in
    // another control.
    EXPECT_DOUBLE_EQ(ValueOf(*dialog, Gv::Length), 20.0);
    EXPECT_EQ(dialog->FindWindow(Id::MessageLine)->GetMinSize(), messageLine) << "two lines kept";

    TestSupport::Choose(*dialog, Gv::Shape, 2);
    EXPECT_TRUE(Shown(*dialog, Gv::Width));
    EXPECT_FALSE(Shown(*dialog, Gv::CornerR)) << "an ellipse has no corner radius";
    EXPECT_TRUE(Shown(*dialog, Gv::Fill));
}

TEST(EngravedShapeDialog, TheToolDiameterAndTheAutomaticToolSwitchEachOtherOff)
{
    EngravingPanel document;
    OpenDialog<hvnEditGravItemDlg> dialog(document.host, *document.Add<GravurItem>(), 10090);
    // Both boxes are cleared first, so the test starts with a tool and a line width chosen by
    // hand, whatever a new element begins with.
    TestSupport::Tick(*dialog, Gv::LineWidthTool, false);
    TestSupport::Tick(*dialog, Id::AutoTool, false);
    // A width typed by hand, which has to give way to the tool's diameter once the box is ticked.
    TestSupport::EnterNumber(*dialog, Gv::LineWidth, 1.5);
    TestSupport::Choose(*dialog, Id::Tool, 0);
    TestSupport::Tick(*dialog, Gv::LineWidthTool, true);
    const auto* work = static_cast<const GravurItem*>(dialog->GetWorkElement());
    // The diameter is stored in thousandths of a millimetre and shown in millimetres, hence the
    // division by 1000.
    EXPECT_DOUBLE_EQ(ValueOf(*dialog, Gv::LineWidth), work->GetToolDiameter() / 1000.0);
    EXPECT_FALSE(dialog->FindWindow(Gv::LineWidth)->IsEnabled());
    // Now the other way round: with the automatic choice there is no fixed tool to take a width
    // from, so that box is cleared and the width can be typed again.
    TestSupport::Tick(*dialog, Id::AutoTool, true);
    EXPECT_FALSE(TestSupport::ControlOf<wxCheckBox>(*dialog, Gv::LineWidthTool).GetValue());
    EXPECT_FALSE(dialog->FindWindow(Id::Tool)->IsEnabled());
    EXPECT_TRUE(dialog->FindWindow(Gv::LineWidth)->IsEnabled());
}

TEST(EngravedShapeDialog, MillAfterwardsIsHiddenOnUncoatedMaterial)
{
    for (const std::int32_t material : {UncoatedMaterial, CoatedMaterial}) {
        EngravingPanel document(material);
        OpenDialog<hvnEditGravItemDlg> dialog(document.host, *document.Add<GravurItem>(), 10090);
        EXPECT_EQ(Shown(*dialog, Ec::MillAfterwards), material == CoatedMaterial) << material;
    }
}

TEST(EngravedShapeDialog, OkThroughTheEditHookStoresTheShape)
{
    EngravingPanel document;
    GravurItem* shape = document.Add<GravurItem>();
    const PanelTest::RecordedNotices recorder;
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Eigenschaften des Gravurelementes");
        // Opened through ShowElementDialog the dialog has a fixed size, while OpenDialog above
        // asks for a resizable border itself.
        EXPECT_EQ(dialog.GetWindowStyle() & wxRESIZE_BORDER, 0);
        TestSupport::Choose(dialog, Gv::Shape, 1);
        TestSupport::Tick(dialog, Gv::Fill, true);
        TestSupport::EnterNumber(dialog, Gv::Height, 5);
        TestSupport::Tick(dialog, Ec::ReverseSide, true);
        KeepPicture(dialog, "dialog-engraved-shape.png");
        TestSupport::Press(dialog, Id::Ok);
    });
    EXPECT_EQ(ShowElementDialog(document.host, *shape), 1);
    // The stored shape is not the place in the box: the rectangle is entry 1 there but is stored
    // as 2.
    EXPECT_EQ(shape->GetGravurShape(), 2);
    EXPECT_TRUE(shape->IsFilled());
    // The 5 mm entered, in thousandths of a millimetre.
    EXPECT_EQ(shape->GetHeight(), 5000);
    EXPECT_NE(shape->GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide, 0);
    // The shape's rear-side hint has its own number, different from the 10000 of the text
    // engraving.
    EXPECT_EQ(Count(recorder.HintNumbers(), 10013), 1);
}

// --- HPGL engraving ---

// A folder of the test's own with HPGL files, removed at the end.
struct PlotFolder {
    // The process number and the test's name are part of the folder name, so test programs running
    // side by side do not share a folder.
    PlotFolder()
        : path(fs::temp_directory_path() / ("pw-hpgl-dialog-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // Clears what an earlier run with the same name may have left behind, so a test sees just
        // the files it writes.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~PlotFolder() { fs::remove_all(path); }
    wxString Write(const char* name, const char* commands) const
    {
        // The stream is a temporary and is closed at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path / name) << commands;
        return wxString::FromUTF8((path / name).string());
    }
    wxString Folder() const { return wxString::FromUTF8(path.string()); }
    fs::path path;
};

// Pen 1 draws a reference cross, pens 3 and 7 a line each.
constexpr const char* ThreePens =
    "IN;SP1;PU0,0;PD800,0;PU400,-400;PD400,400;SP3;PU0,1000;PD800,1000;SP7;PU0,2000;PD400,2000;";
// One pen drawing one line: no cross.
constexpr const char* OneLine = "IN;SP2;PU0,0;PD400,0;";

struct HPGLDialog : testing::Test {
    HPGLDialog() : engraving(document.Add<HPGLGravur>()), dialog(document.host, *engraving, 10052) {}
    // Presses the read-in button with the file chooser answered by the given paths. An empty list
    // stands for a chooser that was cancelled.
    void ReadIn(std::initializer_list<wxString> paths)
    {
        // The spy has to exist before the button is pressed and is gone when this method returns,
        // so the folder it was asked for is copied out below.
        PanelTest::FileChooserSpy chooser;
        for (const wxString& path : paths)
            chooser.chosen.Add(path);
        TestSupport::Press(*dialog, Hg::ReadFile);
        askedFolder = chooser.folder;
    }
    std::vector<wxString> RowLabels()
    {
        std::vector<wxString> labels;
        wxGrid* grid = dialog->GetPenGrid();
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            labels.push_back(grid->GetRowLabelValue(r));
        return labels;
    }

    // Members are built in this order, whatever the constructor's list says. The element needs the
    // panel and the dialog needs both, so the dialog stays last among them and is also the first
    // to be closed.
    EngravingPanel document;
    PlotFolder folder;
    HPGLGravur* engraving;
    OpenDialog<hvnEditHPGLGravurDlg> dialog;
    wxString askedFolder;
};

TEST_F(HPGLDialog, AFileReadInGivesOneGridRowPerPen)
{
    EXPECT_EQ(dialog->GetPenGrid()->GetNumberRows(), 0) << "no file yet";
    EXPECT_EQ(TestSupport::ControlOf<wxStaticText>(*dialog, Id::MessageLine).GetLabel(),
              wxString::FromUTF8("Bitte wählen Sie eine Datei aus."));
    // A remembered folder has to reach the chooser as it stands, so a path that no file comes from
    // is enough to prove it.
    document.host.folders[Hg::HPGLFolder] = "/nowhere";
    ReadIn({});
    EXPECT_EQ(askedFolder, "/nowhere");
    EXPECT_FALSE(dialog->IsModified()) << "cancelled";
    ReadIn({folder.Write("pens.plt", ThreePens)});
    // The rows are named by the pens' numbers in the file and not counted through: pen 3 is in row
    // 1 and pen 7 in row 2.
    EXPECT_EQ(RowLabels(), (std::vector<wxString>{"Stift 1", "Stift 3", "Stift 7"}));
    EXPECT_EQ(dialog->GetPenGrid()->GetColLabelValue(0), "Auslegefarbe");
    EXPECT_EQ(dialog->GetPenGrid()->GetColLabelValue(1), "Werkzeug");
    EXPECT_TRUE(dialog->IsModified());
    // The folder of the file just read replaces the remembered one, so the next chooser opens
    // there.
    EXPECT_EQ(document.host.folders[Hg::HPGLFolder], folder.Folder());
    EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(*dialog, Hg::File).GetSelection(), 0);
    EXPECT_TRUE(dialog->FindWindow(Hg::Cross)->IsEnabled()) << "pen 1 draws a cross";
    // The cross can be chosen now, but engraving it is offered only after it has been taken as the
    // reference point, as the lines below show.
    EXPECT_FALSE(dialog->FindWindow(Hg::EngraveRefCross)->IsEnabled());
    // Setting a radio button from the program sends no event, so the event is sent by hand for the
    // dialog to react.
    static_cast<wxRadioButton*>(dialog->FindWindow(Hg::Cross))->SetValue(true);
    TestSupport::SendFrom(*dialog->FindWindow(Hg::Cross), wxEVT_RADIOBUTTON);
    // The dialog works on a copy: the choice is already 15 there while the element still has its
    // old 2, and would keep it on Cancel.
    EXPECT_EQ(GetPropertyInt(*engraving, "RefPoint"), 2) << "the work copy only";
    EXPECT_EQ(GetPropertyInt(*dialog->GetWorkElement(), "RefPoint"), 15);
    EXPECT_TRUE(dialog->FindWindow(Hg::EngraveRefCross)->IsEnabled());
    EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(*dialog, Hg::RefPen).GetStringSelection(), "Stift 1");
}

TEST_F(HPGLDialog, AFileWithoutCrossLeavesTheCrossDisabled)
{
    ReadIn({folder.Write("line.plt", OneLine)});
    EXPECT_EQ(RowLabels(), (std::vector<wxString>{"Stift 2"}));
    EXPECT_FALSE(dialog->FindWindow(Hg::Cross)->IsEnabled());
}

TEST_F(HPGLDialog, SeveralFilesEnterThePanelAndAnotherFileResetsThePens)
{
    // The first of the files read in becomes the chosen one, which is why three rows are expected
    // and not the one row of the second file.
    ReadIn({folder.Write("pens.plt", ThreePens), folder.Write("line.plt", OneLine)});
    EXPECT_EQ(document.panel->GetHPGLFiles().GetCount(), 2);
    ASSERT_EQ(RowLabels().size(), 3u);
    wxGrid* grid = dialog->GetPenGrid();
    const wxString original = grid->GetCellValue(0, 1);
    // Another tool for pen 1, then the other file and back: the file's own
    // pen table again.
    auto* work = static_cast<HPGLGravur*>(dialog->GetWorkElement());
    // The list is copied, changed and set again as a whole. The value 999 serves as a mark that
    // must be gone later.
    std::vector<Halvorn::PWCore::HPGLPenSetting> pens = work->GetPens();
    pens[0].ToolWidth = 999;
    work->SetPens(pens);
    // Each choice of a file builds the pens anew from that file, so going to the other one and
    // back must drop the mark and show the first tool again.
    TestSupport::Choose(*dialog, Hg::File, 1);
    EXPECT_EQ(RowLabels(), (std::vector<wxString>{"Stift 2"}));
    TestSupport::Choose(*dialog, Hg::File, 0);
    EXPECT_EQ(RowLabels().size(), 3u);
    EXPECT_NE(work->GetPens()[0].ToolWidth, 999);
    EXPECT_EQ(grid->GetCellValue(0, 1), original);
}

TEST_F(HPGLDialog, TheGridColumnsShareItsWidthAndNeverGoBelowAPixel)
{
    ReadIn({folder.Write("pens.plt", ThreePens)});
    wxGrid* grid = dialog->GetPenGrid();
    // One width with room for both columns and one too narrow even for the row labels.
    for (const int width : {300, 20}) {
        grid->SetSize(wxSize(width, 120));
        // The dialog is not shown in this test, so the size event is sent by hand and not left to
        // the toolkit.
        wxSizeEvent size(grid->GetSize(), grid->GetId());
        size.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(size);
        EXPECT_EQ(grid->GetColSize(0), grid->GetColSize(1)) << width;
        EXPECT_GE(grid->GetColSize(0), 1) << width;
        if (width == 300) {
            // The width left beside the row labels, less one pixel, is halved, and each column
            // gives up 5 more. With 300 pixels inside and labels of 80 that is (300 - 80 - 1) / 2
            // - 5 = 104. At 20 the same sum would be below zero, and so the least width of one
            // pixel is checked.
            EXPECT_EQ(grid->GetColSize(0), (grid->GetClientSize().x - grid->GetRowLabelSize() - 1) / 2 - 5);
        }
    }
}

TEST(HPGLEngravingOnThePanel, OkStoresTheFileAndItsPens)
{
    EngravingPanel document(UncoatedMaterial);
    PlotFolder folder;
    const wxString plot = folder.Write("pens.plt", ThreePens);
    HPGLGravur* engraving = document.Add<HPGLGravur>();
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Eigenschaften der HPGL-Gravur");
        EXPECT_FALSE(Shown(dialog, Ec::MillAfterwards)) << "uncoated";
        {
            // The spy has a block of its own, so the chooser is answered only for this one press.
            PanelTest::FileChooserSpy chooser;
            chooser.chosen.Add(plot);
            TestSupport::Press(dialog, Hg::ReadFile);
        }
        TestSupport::EnterNumber(dialog, Hg::Scale, 50);
        TestSupport::Tick(dialog, Hg::Mirror, true);
        KeepPicture(dialog, "dialog-hpgl-engraving.png");
        TestSupport::Press(dialog, Id::Ok);
    });
    EXPECT_EQ(ShowElementDialog(document.host, *engraving), 1);
    // Asserted before the pens are looked at, as without a stored file they would tell nothing.
    ASSERT_NE(engraving->GetFile(), nullptr);
    EXPECT_EQ(engraving->GetPens().size(), 3u);
    EXPECT_EQ(GetPropertyInt(*engraving, "Mirror"), 1);
    // The scale is stored in tenths of the entered number: 50 becomes 500.
    EXPECT_EQ(engraving->GetScaleFactor(), 500);
    // Leaves no events of the closed dialog waiting when the panel and the folder go.
    TestSupport::Settle();
}

TEST(HPGLEngravingOnThePanel, CancelKeepsTheElementButTheFilesStayInThePanel)
{
    EngravingPanel document(UncoatedMaterial);
    PlotFolder folder;
    const wxString plot = folder.Write("pens.plt", ThreePens);
    HPGLGravur* engraving = document.Add<HPGLGravur>();
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        {
            // The file is read in for real before Cancel is pressed; only then does the test say
            // anything about what cancelling takes back.
            PanelTest::FileChooserSpy chooser;
            chooser.chosen.Add(plot);
            TestSupport::Press(dialog, Hg::ReadFile);
        }
        TestSupport::Press(dialog, Id::Cancel);
    });
    EXPECT_EQ(ShowElementDialog(document.host, *engraving), 2);
    EXPECT_EQ(engraving->GetFile(), nullptr);
    // Reading in puts the file into the panel at once and not into the dialog's work copy, so
    // Cancel drops the element's choice but leaves the file there.
    EXPECT_EQ(document.panel->GetHPGLFiles().GetCount(), 1);
    TestSupport::Settle();
}

} // namespace
