/*
 * Creates three docked panes, hands them to the AUI manager and keeps pointers through which they
 * are reached later. Each pane is registered under a fixed name, and the caption and visibility
 * methods find it by that name, so the strings must match those in Create. Changes to a pane's
 * settings show only after the manager's Update: ShowOrderData and SetOrderDataCaption call it
 * themselves, Create and SetCaptions leave it to the caller. Methods that work on the stored
 * pointers need Create to have run first.
 */
#include "MainWin/SidePanes.h"

#include "Macro/MacroSideBar.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/OrderDataPane.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementProperties.h"

#include <algorithm>
#include <utility>

#include <wx/aui/aui.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/splitter.h>

namespace {

// The property pane's least width at the first start, in pixels at 96 dpi.
constexpr int PropertyPaneWidth = 420;

// The property pane's width at the first start: at least the least one,
// and wide enough for the longest labels of the common elements beside
// their widest values in the program's language ("Weiß vollflächig
// unterdrucken", "Werkzeug automatisch wählen"; "Rechteckige Grundplatte",
// "globale Einstellung verwenden"), with the grid's indent, the value
// cell's margins and a scroll bar.
int PropertyPaneStartWidth(const wxWindow& grid)
{
    using Halvorn::PWCore::GetPropertyDisplayName;
    // The texts are measured in the grid's own font and in the language current at the call, so a
    // later change of language does not alter the width.
    int label = 0;
    for (const char* key : {"PrintFloodWhite", "AutoTool", "MillAfterwards", "UseToolR4InnerR"})
        label = std::max(label, grid.GetTextExtent(GetPropertyDisplayName(key)).x);
    int value = 0;
    // Only the part before the first line break counts; a name without one is measured whole.
    for (const char* key : {"BorderShape", "ElemEngraveType"})
        value = std::max(value, grid.GetTextExtent(GetPropertyDisplayName(key).BeforeFirst('\n')).x);
    constexpr int Indent = 30;
    constexpr int ValueMargins = 32;
    constexpr int ScrollBar = 24;
    // Labels of 180 and values of 200 pixels give 180 + 30 + 200 + 32 + 24 = 466, which beats 420
    // at 96 dpi. With 150 and 150 the sum is 386 and the least width stands.
    return std::max(grid.FromDIP(PropertyPaneWidth), label + Indent + value + ValueMargins + ScrollBar);
}

} // namespace

void SidePanes::Create(const GlobalSettingsRecord& settings, std::shared_ptr<MacroFileList> macroFiles,
                       OrderInfo& orderLines, wxWindow& frame, wxAuiManager& aui, DialogHost& dialogs,
                       PlacementCanvasFinder placementCanvas)
{
    // The frame is the parent and destroys the pane windows; the pointers kept here do not own
    // them.
    macros_ = new hvnSdbMacros(settings, std::move(macroFiles), dialogs, std::move(placementCanvas), &frame,
                               WinId::MacroSideBar, wxDefaultPosition, wxDefaultSize, wxSP_3DSASH | wxNO_BORDER);
    // Barred from top and bottom, the pane docks only at the sides. DestroyOnClose(false) makes
    // closing merely hide the window, so the stored pointer stays valid.
    aui.AddPane(macros_, wxAuiPaneInfo()
                             .Name("Macros")
                             .Caption(_("Makroelemente"))
                             .Right()
                             .Layer(2)
                             .Row(0)
                             .Position(0)
                             .BestSize(150, -1)
                             .TopDockable(false)
                             .BottomDockable(false)
                             .DestroyOnClose(false)
                             .Resizable(true));

    orderData_ = new hvnAuftragsdaten(dialogs, orderLines, &frame, WinId::OrderData, wxDefaultPosition, wxDefaultSize,
                                      wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER);
    // Higher layers lie further out, so this pane on layer 1 spans only the space between the side
    // panes on layers 2 and 3. It stays hidden until ShowOrderData.
    aui.AddPane(orderData_, wxAuiPaneInfo()
                                .Name("AuftragsdatenAuiPane")
                                .Caption(_("Auftragsdaten"))
                                .Top()
                                .Layer(1)
                                .Row(0)
                                .Position(0)
                                .BestSize(-1, 100)
                                .DestroyOnClose(false)
                                .Resizable(true)
                                .Hide());

    properties_ =
        new hvnPanelProperty(dialogs, &frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    // The pane has to exist before its width is known, since its grid does the measuring.
    const int paneWidth = PropertyPaneStartWidth(*properties_->GetGrid());
    aui.AddPane(properties_, wxAuiPaneInfo()
                                 .Name("Properties")
                                 .Caption(_("Elementeigenschaften"))
                                 .Left()
                                 .Layer(3)
                                 .Row(0)
                                 .Position(1)
                                 // Wide enough for the labels and values
                                 // side by side.
                                 .BestSize(wxSize(paneWidth, frame.FromDIP(200)))
                                 .MaxSize(wxSize(paneWidth, frame.FromDIP(200)))
                                 .DestroyOnClose(false)
                                 .Resizable(true));
}

// Puts the order-data caption back to its plain form, so one given by SetOrderDataCaption must be
// set again afterwards. The "MeasureValues" pane is not made in Create.
void SidePanes::SetCaptions(wxAuiManager& aui, const wxString& measureCaption) const
{
    aui.GetPane("AuftragsdatenAuiPane").Caption(_("Auftragsdaten"));
    aui.GetPane("Macros").Caption(_("Makroelemente"));
    aui.GetPane("Properties").Caption(_("Elementeigenschaften"));
    aui.GetPane("MeasureValues").Caption(measureCaption);
}

void SidePanes::ShowOrderData(wxAuiManager& aui, bool show, bool administrator) const
{
    aui.GetPane("AuftragsdatenAuiPane").Show(show && administrator);
    aui.Update();
}

void SidePanes::SplitOrderDataInThirds() const
{
    // A client width of 900 gives 300 for both sashes; the inner one counts from the inner
    // splitter's own edge, not from the pane's. The division drops any remainder.
    const int third = orderData_->GetClientSize().GetWidth() / 3;
    orderData_->SetSashPosition(third, true);
    orderData_->GetInnerSplitter()->SetSashPosition(third, true);
}

void SidePanes::SetOrderDataCaption(wxAuiManager& aui, const wxString& caption) const
{
    aui.GetPane("AuftragsdatenAuiPane").Caption(caption);
    aui.Update();
}

void SidePanes::IntroduceMacros(wxWindow& frame) const
{
    // Create passes the frame to the side bar only as its parent window; this call is separate.
    macros_->SetMainWindow(&frame);
}
