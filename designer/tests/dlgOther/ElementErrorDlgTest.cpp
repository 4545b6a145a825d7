// The element error dialog, run modally as its callers run it (the steps of
// each test run inside its modal loop): its texts and compact form, the
// opened message pane, the frame around the selected message's elements
// with its pulse (with a picture of it at its widest), and messages only.
#include "dlgOther/Panes/ElementErrorDlg.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PlatteViewPanel.h"

#include "Support/Goof.h"

#include "MessagePanel.h"
#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/WindowLayout.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include <wx/collpane.h>
#include <wx/image.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <gtk/gtk.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::MessageList;
using TestSupport::ModalRuns;

namespace {

using Rgb = std::array<int, 3>;
const Rgb Cyan{0, 255, 255};

struct ElementErrorDialog : testing::Test, TestSupport::MessagePanel {
    ElementErrorDialog()
        : dialog(host, nullptr, 10238, wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen"), wxDefaultPosition,
                 wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL |
                     wxCLIP_CHILDREN)
    {
        messages.push_back(About({left, right}, 3, "zu nah beieinander"));
        messages.push_back(About({middle}, 3, "mitte"));
    }

    // Opens the message pane as a click on it does, and gives the size the
    // dialog has then. The pane's opening (and the dialog's answer to it)
    // happens within the call; the size GTK gives the window comes later,
    // and without a window manager the toolkit's own fitting to the opened
    // pane, asked for just before, may still overtake it.
    wxSize OpenPane()
    {
        gtk_expander_set_expanded(GTK_EXPANDER(dialog.GetMessagePane()->GetHandle()), TRUE);
        const wxSize opened = dialog.GetSize();
        EXPECT_TRUE(TestSupport::WaitForLayout(
            dialog.GetPanelView()->IsShown() ? static_cast<wxWindow*>(dialog.GetPanelView()) : dialog.GetErrorList()));
        return opened;
    }

    // Selects the list's row as the user does.
    void SelectRow(long row)
    {
        dialog.GetErrorList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        TestSupport::Settle();
    }

    // The picture of the panel view with the frame at the pulse, saved
    // under the name: the pulse is stepped there (the view's own timer
    // runs too, so a picture taken after another step is taken again).
    wxImage PictureAtPulse(int width, const std::string& name)
    {
        hvnPlatteViewPanel* view = dialog.GetPanelView();
        wxTimer stepper;
        for (int attempt = 0; attempt < 5; ++attempt) {
            wxTimerEvent tick(stepper);
            for (int i = 0; i < 40 && view->GetPulse() != width; ++i)
                view->ProcessWindowEvent(tick);
            wxImage image = ViewPicture(name);
            if (view->GetPulse() == width)
                return image;
        }
        ADD_FAILURE() << "the pulse did not stay at " << width;
        return wxImage();
    }

    // The picture of the panel view, saved under the name.
    wxImage ViewPicture(const std::string& name)
    {
        std::filesystem::create_directories(PW_SCREENSHOT_DIR);
        const std::string path = std::string(PW_SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(TestSupport::SaveWindowPicture(dialog.GetPanelView(), path));
        wxImage image;
        image.LoadFile(path, wxBITMAP_TYPE_PNG);
        return image;
    }

    static Rgb Pixel(const wxImage& image, int x, int y)
    {
        return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }

    // The box of the element in window pixels of the view.
    wxRect ScreenBox(const Element& element) const
    {
        const Element::Position at = element.GetPosition();
        const Element::Position offset = element.GetRefOffset();
        const Element::Position size = element.GetSize();
        const Element::Position lowerLeft = panel->ToScreen({at.x - offset.x, at.y - offset.y});
        const Element::Position upperRight = panel->ToScreen({at.x - offset.x + size.x, at.y - offset.y + size.y});
        return wxRect(wxPoint(static_cast<int>(lowerLeft.x), static_cast<int>(upperRight.y)),
                      wxPoint(static_cast<int>(upperRight.x), static_cast<int>(lowerLeft.y)));
    }

    MessageList messages;
    TestSupport::StoreDialogHost host{nullptr};
    ElementErrorDlg dialog;
};

TEST_F(ElementErrorDialog, SaysWhetherTheWholeChangeWasRefused)
{
    const struct {
        bool whole;
        const char* text;
    } cases[] = {
        {true, "Die Änderungen führen zu Fehlern bei den unten aufgeführten Elementen und konnten daher nicht "
               "durchgeführt werden."},
        {false, "Die Änderungen führen zu Fehlern bei den unten aufgeführten Elementen und konnten daher bei diesen "
                "nicht durchgeführt werden."},
    };
    for (const auto& c : cases) {
        wxString text;
        wxString title;
        bool collapsed = false;
        bool picture = false;
        wxSize size;
        ModalRuns runs([&](wxDialog&) {
            text = dialog.GetMessageText()->GetLabel();
            text.Replace("\n", " ");
            title = dialog.GetTitle();
            collapsed = dialog.GetMessagePane()->IsCollapsed();
            picture = dialog.GetWarningPicture()->GetBitmap().IsOk();
            size = dialog.GetSize();
        });
        EXPECT_EQ(dialog.ShowErrors(messages, *panel, c.whole, false), wxID_OK);
        EXPECT_EQ(text, wxString::FromUTF8(c.text));
        EXPECT_EQ(title, "Achtung");
        EXPECT_TRUE(collapsed);
        EXPECT_TRUE(picture);
        // The compact form: much smaller than the opened dialog.
        EXPECT_LT(size.y, dialog.FromDIP(300)) << size.y;
    }
}

TEST_F(ElementErrorDialog, OpeningTheListMakesTheDialog800By600)
{
    wxSize opened;
    bool listShown = false;
    ModalRuns runs([&](wxDialog&) {
        opened = OpenPane();
        listShown = dialog.GetErrorList()->IsShownOnScreen();
    });
    dialog.ShowErrors(messages, *panel, true, false);
    EXPECT_EQ(opened, dialog.FromDIP(wxSize(800, 600)));
    EXPECT_TRUE(listShown);
}

TEST_F(ElementErrorDialog, FramesTheBoxOfAllElementsOfTheSelectedMessage)
{
    wxRect marked;
    wxRect leftBox;
    wxRect rightBox;
    wxImage widest;
    wxImage other;
    wxRect otherMarked;
    int otherPulse = -1;
    ModalRuns runs([&](wxDialog&) {
        OpenPane();
        SelectRow(0);
        hvnPlatteViewPanel* view = dialog.GetPanelView();
        EXPECT_TRUE(view->IsActive());
        marked = view->GetMarkerRect();
        leftBox = ScreenBox(*left);
        rightBox = ScreenBox(*right);
        widest = PictureAtPulse(10, "designer-element-error-frame");
        // Another message: its frame, going on from the pulse the first
        // had reached, and nothing left of the first frame.
        SelectRow(1);
        otherMarked = view->GetMarkerRect();
        other = ViewPicture("designer-element-error-other-frame");
        otherPulse = view->GetPulse();
    });
    dialog.ShowErrors(messages, *panel, true, false);

    // One box around both holes, a pixel outside each side of it.
    EXPECT_TRUE(marked.Contains(leftBox.Inflate(1))) << marked.x << "," << marked.y;
    EXPECT_TRUE(marked.Contains(rightBox.Inflate(1)));
    EXPECT_LE(marked.width, rightBox.GetRight() - leftBox.GetLeft() + 3);
    EXPECT_GT(marked.width, 5 * leftBox.width);

    ASSERT_TRUE(widest.IsOk());
    const int middleY = marked.y + marked.height / 2;
    EXPECT_EQ(Pixel(widest, marked.x - 10, middleY), Cyan);
    EXPECT_EQ(Pixel(widest, marked.GetRight() + 10, middleY), Cyan);
    EXPECT_NE(Pixel(widest, marked.x, middleY), Cyan);

    ASSERT_TRUE(other.IsOk());
    EXPECT_NE(Pixel(other, marked.x - 10, middleY), Cyan);
    EXPECT_NE(Pixel(other, marked.GetRight() + 10, middleY), Cyan);
    EXPECT_GE(otherPulse, 8);
    EXPECT_EQ(Pixel(other, otherMarked.x - otherPulse, otherMarked.y + otherMarked.height / 2), Cyan);
}

TEST_F(ElementErrorDialog, WithMessagesOnlyThereIsNoPanelAndNoMarking)
{
    int columns = 0;
    bool viewShown = true;
    bool active = true;
    wxSize opened;
    ModalRuns runs([&](wxDialog&) {
        opened = OpenPane();
        columns = dialog.GetErrorList()->GetColumnCount();
        viewShown = dialog.GetPanelView()->IsShown();
        SelectRow(0);
        active = dialog.GetPanelView()->IsActive();
    });
    dialog.ShowErrors(messages, *panel, true, true);
    EXPECT_EQ(columns, 1);
    EXPECT_FALSE(viewShown);
    EXPECT_FALSE(active);
    EXPECT_EQ(opened, dialog.FromDIP(wxSize(800, 600)));
}

TEST_F(ElementErrorDialog, AMessageWhoseElementIsGoneIsThrownBeforeAnythingShows)
{
    messages.back().elementIds = {12345};
    ModalRuns runs;
    EXPECT_THROW(dialog.ShowErrors(messages, *panel, true, false), Halvorn::RuntimeError);
    EXPECT_TRUE(runs.dialogs.empty());
}

TEST_F(ElementErrorDialog, HelpLeavesTheDialogOpen)
{
    bool open = false;
    ModalRuns runs([&](wxDialog&) {
        wxWindow* help = dialog.FindWindow(wxID_HELP);
        ASSERT_NE(help, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
        click.SetEventObject(help);
        help->ProcessWindowEvent(click);
        TestSupport::Settle();
        open = dialog.IsModal();
    });
    dialog.ShowErrors(messages, *panel, true, false);
    EXPECT_TRUE(open);
}

} // namespace
