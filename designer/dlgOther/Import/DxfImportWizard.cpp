/*
 * Assembles the wizard's three pages, passes its events on as signals and gives the page previews
 * one common width. Construction links the options page and the recognition page in both
 * directions and leaves the reference page out of that chain. Run starts at the options page; when
 * a page is shown, listeners hear of it before its splitter is adjusted.
 */
#include "dlgOther/Import/DxfImportWizard.h"

#include "UI/HelpController.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include <algorithm>
#include <cmath>

#include <wx/display.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

wxBEGIN_EVENT_TABLE(DxfImportWizard, wxWizard) EVT_INIT_DIALOG(DxfImportWizard::OnInitDialog)
    EVT_WIZARD_PAGE_SHOWN(wxID_ANY, DxfImportWizard::OnPageShown)
        EVT_WIZARD_FINISHED(wxID_ANY, DxfImportWizard::OnFinished) EVT_WIZARD_HELP(wxID_ANY, DxfImportWizard::OnHelp)
            wxEND_EVENT_TABLE()

wxSize DxfImportWizard::PageSizeFor(const wxSize& clientArea)
{
    // The height caps the width: a 1920 x 1040 area gives height 832 and width min(1536, 1331) =
    // 1331, while 1000 x 1040 gives 800 x 832.
    const int height = static_cast<int>(std::lround(clientArea.y * 0.8));
    const int width = std::min(static_cast<int>(std::lround(clientArea.x * 0.8)), static_cast<int>(height * 1.6));
    return wxSize(width, height);
}

DxfImportWizard::DxfImportWizard(DialogHost& host, wxWindow* parent, Halvorn::ImportOptions& options,
                                 const LengthUnit* displayUnit)
    : host_(&host)
{
    // Must precede Create, which builds the button row and would otherwise leave out the help
    // button.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
    Create(parent, wxID_ANY, wxGetTranslation(L"DXF-Importassistent"), wxNullBitmap, wxDefaultPosition,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);

    int index = parent != nullptr ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    // Without this, the -1 for a parent on no display would become a huge index in the cast below.
    if (index == wxNOT_FOUND)
        index = 0;
    SetPageSize(PageSizeFor(wxDisplay(static_cast<unsigned>(index)).GetClientArea().GetSize()));

    m_optionsPage = new OptionsPage(this, options, displayUnit);
    m_recognitionPage = new ElementRecognitionPage(this);
    m_optionsPage->SetNext(m_recognitionPage);
    m_recognitionPage->SetPrev(m_optionsPage);
    m_referencePage = new ReferencePointPage(this);

    GetPageAreaSizer()->Add(m_optionsPage, 0, 0, 0);
    GetPageAreaSizer()->Add(m_recognitionPage, 0, 0, 0);
    GetPageAreaSizer()->Add(m_referencePage, 0, 0, 0);
}

DxfImportWizard::~DxfImportWizard() = default;

bool DxfImportWizard::Run()
{
    return RunWizard(m_optionsPage);
}

void DxfImportWizard::OnInitDialog(wxInitDialogEvent& event)
{
    // Skip lets the dialog's own handler fill the controls after this one returns, so listeners
    // can still change the data here.
    InitDialogSignal();
    event.Skip();
}

int DxfImportWizard::SidePanelWidth() const
{
    return std::max({m_optionsPage->m_optionsPanel->GetBestSize().x,
                     m_recognitionPage->m_elementTreePanel->GetBestSize().x,
                     m_referencePage->m_referencePanel->GetBestSize().x});
}

// Listeners run first, so what they change in the panels counts in the width. A negative sash
// position is measured from the right edge: best widths of 310, 280 and 330 give the shown page a
// right pane of about 330.
void DxfImportWizard::OnPageShown(wxWizardEvent& event)
{
    PageShownSignal(event.GetPage());
    // A narrower preview than the page before cut off the right of a
    // drawing fitted there, with no scroll bar to reach it.
    for (wxSplitterWindow* splitter :
         {m_optionsPage->m_splitter, m_recognitionPage->m_splitter, m_referencePage->m_splitter})
        if (event.GetPage() == splitter->GetParent())
            splitter->SetSashPosition(-SidePanelWidth(), true);
}

void DxfImportWizard::OnFinished(wxWizardEvent&)
{
    FinishedSignal();
}

void DxfImportWizard::OnHelp(wxWizardEvent& event)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext(HelpTopic);
    event.Skip();
}
