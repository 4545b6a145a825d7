/*
 * Assembles the pages of the DXF import wizard. Each page puts a title band above a splitter, with
 * a path canvas on the left and a second splitter with the page's own controls on the right. The
 * child windows belong to their wx parents, and the pages only keep pointers to them. Construction
 * order matters: a parent is created before its children, and sash positions are read from panels
 * that already have their content. Of the code here, only the options page changes after
 * construction, when it shows or hides its error list and a line of text.
 */
#include "dlgOther/Import/DxfImportPages.h"

#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/ImportLists.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// After the native static text it derives from.
#include <wx/generic/stattextg.h>

namespace {

constexpr long SplitterStyle = wxSP_3DSASH | wxSP_3DBORDER;
constexpr int TitleHeight = 80;

} // namespace

PageTitlePanel::PageTitlePanel(wxWindow* parent, const wxString& title, int height)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    const wxString label = wxGetTranslation(L"DXF-Importassistent") + " - " + title;
    // The generic control draws markup itself and so does not depend on the native label's support
    // for it.
    m_label = new wxGenericStaticText(this, wxID_ANY, label, wxDefaultPosition, wxSize(-1, height), wxST_ELLIPSIZE_END);
    // The size attribute counts in 1024ths of a point, so 24576 is 24 points. The markup is set
    // before the border is worked out, because the label's best size depends on this font.
    m_label->SetLabelMarkup(wxString::Format("<span size=\"%d\">%s</span> ", 24576, label));
    // With a label higher than the band (very large system fonts) the band
    // grows to the label: no negative border.
    const int border = std::max(0, (height - m_label->GetBestSize().y) / 2);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // A best height of 50 in a band of 80 gives a border of (80 - 50) / 2 = 15 on all four sides;
    // a best height of 80 or more gives 0.
    sizer->Add(m_label, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    SetSizer(sizer);
    sizer->Fit(this);
}

PageTitlePanel::~PageTitlePanel() = default;

// One entry for any id catches all the radio buttons, whose command events travel up from the
// static box to this panel.
wxBEGIN_EVENT_TABLE(ReferencePointPanel, wxPanel) EVT_RADIOBUTTON(wxID_ANY, ReferencePointPanel::OnRadio)
    wxEND_EVENT_TABLE()

ReferencePointPanel::ReferencePointPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* boxSizer = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation(L"&Bezugspunkt"));
    m_referenceBox = boxSizer->GetStaticBox();
    // The buttons are children of the static box, not of the panel, which makes them siblings of
    // one another as a radio group requires.
    wxWindow* box = m_referenceBox;
    const auto button = [box](int id, const wxString& label, long style = 0) {
        return new wxRadioButton(box, id, label, wxDefaultPosition, wxDefaultSize, style);
    };
    // Only this button carries wxRB_GROUP; the six created after it join its group, so creation
    // order counts. The same style on a later button would split the choice in two.
    m_upperLeft = button(ReferencePointIds::UpperLeft, "", wxRB_GROUP);
    m_upperRight = button(ReferencePointIds::UpperRight, "");
    m_centre = button(ReferencePointIds::Centre, "");
    m_lowerLeft = button(ReferencePointIds::LowerLeft, "");
    m_lowerRight = button(ReferencePointIds::LowerRight, "");
    m_drawingOrigin = button(ReferencePointIds::DrawingOrigin, wxGetTranslation(L"&Ursprung DXF-Datei"));
    m_referenceCross = button(ReferencePointIds::ReferenceCross, wxGetTranslation(L"&Kreuz in Grafik"));
    // SetValue sends no event, so ChoiceSignal does not report this initial choice; a listener has
    // to assume the centre or read the buttons.
    m_centre->SetValue(true);

    const auto hLine = [box] {
        return new wxStaticLine(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    };
    const auto vLine = [box] {
        return new wxStaticLine(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL);
    };
    // The cells fill row by row: button, line, button; line, centre, line; button, line, button.
    // The four lines form a rectangle with the corner buttons at its ends.
    auto* grid = new wxFlexGridSizer(3, 3, 0, 0);
    grid->Add(m_upperLeft, 0, wxALIGN_CENTER, 0);
    grid->Add(hLine(), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, FromDIP(4));
    grid->Add(m_upperRight, 0, wxALIGN_CENTER, 0);
    grid->Add(vLine(), 0, wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, FromDIP(4));
    grid->Add(m_centre, 0, wxALIGN_CENTER | wxALL, FromDIP(10));
    grid->Add(vLine(), 0, wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, FromDIP(4));
    grid->Add(m_lowerLeft, 0, wxALIGN_CENTER, 0);
    grid->Add(hLine(), 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, FromDIP(4));
    grid->Add(m_lowerRight, 0, wxALIGN_CENTER, 0);
    boxSizer->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(3));
    // Separates the five points of the rectangle from the two choices that refer to the drawing.
    boxSizer->Add(vLine(), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(3));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_drawingOrigin, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(3));
    auto* crossRow = new wxBoxSizer(wxHORIZONTAL);
    crossRow->Add(m_referenceCross, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(3));
    right->Add(crossRow, 0, wxEXPAND, 0);
    boxSizer->Add(right, 0, wxEXPAND | wxALL, FromDIP(3));
    main->Add(boxSizer, 0, wxEXPAND | wxALL, FromDIP(3));

    m_crossList = new ReferenceCrossListCtrl(this, wxID_ANY);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(m_crossList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // Proportion 1 gives the list the height that the group above does not need.
    main->Add(listRow, 1, wxEXPAND, 0);
    SetSizer(main);
    main->Fit(this);
}

ReferencePointPanel::~ReferencePointPanel() = default;

void ReferencePointPanel::OnRadio(wxCommandEvent& event)
{
    // The window id itself is the message, so listeners compare it with ReferencePointIds and each
    // button needs its own id.
    ChoiceSignal(event.GetId());
}

OptionsPage::OptionsPage(wxWizard* wizard, Halvorn::ImportOptions& options, const LengthUnit* displayUnit)
    : wxWizardPageSimple(wizard)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_titlePanel = new PageTitlePanel(this, wxGetTranslation(L"Optionen"), TitleHeight);
    sizer->Add(m_titlePanel, 0, 0, 0);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    m_canvas = new Halvorn::UI::PathCanvas(m_splitter);
    m_innerSplitter = new wxSplitterWindow(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    // The panel's validators point into the options record, so the record has to outlive this page
    // too.
    m_optionsPanel = new DxfImportOptionsPanel(m_innerSplitter, options, displayUnit, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_errorPanel =
        new wxPanel(m_innerSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_errorList = new DXFImportErrorListCtrl(m_errorPanel, wxID_ANY);
    auto* errorSizer = new wxBoxSizer(wxHORIZONTAL);
    errorSizer->Add(m_errorList, 1, wxEXPAND, 0);
    m_errorPanel->SetSizer(errorSizer);

    m_innerSplitter->SetMinimumPaneSize(50);
    m_innerSplitter->SplitHorizontally(m_optionsPanel, m_errorPanel, 0);
    // The sash stands where the options panel's best width is left over on the right: a page 1000
    // wide and a panel 300 wide put it at 700.
    m_splitter->SplitVertically(m_canvas, m_innerSplitter, wizard->GetPageSize().x - m_optionsPanel->GetBestSize().x);
    // Undoes the split made just above, so the page opens with the options alone and the error
    // panel waits, hidden, for a message.
    ShowErrorList(false);
    sizer->Add(m_splitter, 1, wxEXPAND, 0);

    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(L"Größe:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(3));
    m_sizeLabel = new wxStaticText(this, wxID_ANY, wxGetTranslation(L"Static text"));
    sizeRow->Add(m_sizeLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, FromDIP(3));
    sizer->Add(sizeRow, 0, 0, 0);
    m_leftOutLabel = new wxStaticText(this, wxID_ANY, wxString());
    sizer->Add(m_leftOutLabel, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(3));
    // A hidden label takes no room in the sizer; ShowLeftOut brings it back.
    m_leftOutLabel->Hide();
    SetSizer(sizer);
    sizer->Fit(this);
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::ShowErrorList(bool show)
{
    if (show) {
        m_errorPanel->Show();
        // Position 0 puts the sash in the middle. The test keeps a repeated call from splitting
        // again, so a sash the user has moved stays where it is.
        if (!m_innerSplitter->IsSplit())
            m_innerSplitter->SplitHorizontally(m_optionsPanel, m_errorPanel, 0);
    } else {
        m_errorPanel->Hide();
        // Unsplit applies only to a split window; afterwards the options panel fills the whole
        // pane.
        if (m_innerSplitter->IsSplit())
            m_innerSplitter->Unsplit(m_errorPanel);
    }
}

void OptionsPage::ShowLeftOut(const wxString& text)
{
    m_leftOutLabel->SetLabel(text);
    // Empty text hides the line altogether.
    m_leftOutLabel->Show(!text.empty());
    // Showing or hiding a window does not move its neighbours; the new layout makes room for the
    // label or closes the gap.
    Layout();
}

bool OptionsPage::HasErrors() const
{
    // Goes by the rows, not by whether the list is visible, so hiding the list with ShowErrorList
    // does not clear an error.
    return m_errorList->GetItemCount() > 0;
}

void OptionsPage::SetToleranceValid(bool valid)
{
    // Emptying the list first leaves one message however often an invalid value is reported. It
    // also removes any other rows, so a valid tolerance makes HasErrors false.
    m_errorList->DeleteAllItems();
    if (valid) {
        ShowErrorList(false);
        return;
    }
    m_errorList->AppendMessage(
        wxGetTranslation(L"Der eingegebene Toleranzwert ist unzulässig. Zulässige Einheiten: mm, inch"));
    ShowErrorList(true);
}

ElementRecognitionPage::ElementRecognitionPage(wxWizard* wizard) : wxWizardPageSimple(wizard)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_titlePanel = new PageTitlePanel(this, wxGetTranslation(L"Elementerkennung"), TitleHeight);
    sizer->Add(m_titlePanel, 0, 0, 0);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    m_canvas = new Halvorn::UI::PathCanvas(m_splitter);
    m_innerSplitter = new wxSplitterWindow(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    m_elementTreePanel =
        new ElementTreePanel(m_innerSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // Comes before the split below, which asks the panel for its best size.
    m_elementTreePanel->CreateControls();
    m_elementTreePanel->SetMinSize(wxSize(400, 200));
    m_errorPanel =
        new wxPanel(m_innerSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    m_errorList = new DXFImportErrorListCtrl(m_errorPanel, wxID_ANY);
    auto* errorSizer = new wxBoxSizer(wxVERTICAL);
    auto* errorRow = new wxBoxSizer(wxHORIZONTAL);
    errorRow->Add(m_errorList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    errorSizer->Add(errorRow, 1, wxEXPAND, 0);
    m_errorPanel->SetSizer(errorSizer);

    // Unlike on the options page, the error list stays in view from the start, with the sash in
    // the middle.
    m_innerSplitter->SplitHorizontally(m_elementTreePanel, m_errorPanel, 0);
    // A negative position counts from the right edge: with a best width of 400 the sash stands 400
    // pixels from the right, whatever the splitter's width.
    m_splitter->SplitVertically(m_canvas, m_innerSplitter, -m_elementTreePanel->GetBestSize().x);
    sizer->Add(m_splitter, 1, wxEXPAND, 0);
    SetSizer(sizer);
    sizer->Fit(this);
}

ElementRecognitionPage::~ElementRecognitionPage() = default;

ReferencePointPage::ReferencePointPage(wxWizard* wizard) : wxWizardPageSimple(wizard)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_titlePanel = new PageTitlePanel(this, wxGetTranslation(L"Referenzpunktauswahl"), TitleHeight);
    sizer->Add(m_titlePanel, 0, 0, 0);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    m_canvas = new Halvorn::UI::PathCanvas(m_splitter);
    m_container = new wxSplitterWindow(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize, SplitterStyle);
    m_referencePanel = new ReferencePointPanel(m_container);
    // The position is again counted from the right edge, so the reference panel keeps its best
    // width and the canvas gets the rest.
    m_splitter->SplitVertically(m_canvas, m_container, -m_referencePanel->GetBestSize().x);
    sizer->Add(m_splitter, 1, wxEXPAND, 0);
    SetSizer(sizer);
    sizer->Fit(this);
}

ReferencePointPage::~ReferencePointPage() = default;
