// The DXF import wizard: options, element recognition and (when the import
// controller links it) the reference point. It holds the windows and a few
// signals; the controller does the import.
#pragma once

#include "Import/DxfImportModel.h"
#include "Other/LengthUnits.h"

#include <wx/wizard.h>
#include <boost/signals2/signal.hpp>

class DialogHost;

class OptionsPage;
class ElementRecognitionPage;
class ReferencePointPage;

class DxfImportWizard : public wxWizard {
public:
    // The help topic of every page.
    static constexpr const char* HelpTopic = "plw_NewFile_NewFileFromDXF";

    // The three pages over the option record (kept by the caller); the page
    // size from the display that shows the parent (the primary one without
    // a parent): PageSizeFor its client area. The reference-point page is
    // not linked.
    // On the dialogs' host it is handed (which must outlive it).
    DxfImportWizard(DialogHost& host, wxWindow* parent, Halvorn::ImportOptions& options,
                    const LengthUnit* displayUnit = nullptr);
    ~DxfImportWizard() override;

    // Runs modally from the options page: whether the user finished.
    bool Run();

    // The width of the panels right of every page's preview: the widest of
    // the options, the element tree and the reference-point panel, so that
    // the three previews are equally wide and a view handed from page to
    // page shows the same part of the drawing.
    int SidePanelWidth() const;

    // The page size for a display client area: height 0.8 of it rounded,
    // width the smaller of 0.8 of its width rounded and 1.6 of that height
    // truncated.
    static wxSize PageSizeFor(const wxSize& clientArea);

    OptionsPage* m_optionsPage = nullptr;
    ElementRecognitionPage* m_recognitionPage = nullptr;
    ReferencePointPage* m_referencePage = nullptr;

    // On the dialog's initialisation, before the validators fill the controls.
    boost::signals2::signal<void()> InitDialogSignal;
    // After a page was shown.
    boost::signals2::signal<void(wxWizardPage*)> PageShownSignal;
    // The user finished the wizard.
    boost::signals2::signal<void()> FinishedSignal;

private:
    DialogHost* host_ = nullptr;
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPageShown(wxWizardEvent& event);
    void OnFinished(wxWizardEvent& event);
    void OnHelp(wxWizardEvent& event);

    wxDECLARE_EVENT_TABLE();
};
