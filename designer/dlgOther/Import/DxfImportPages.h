// The pages of the DXF import wizard: each has a title band and, below it, a
// splitter with the preview canvas on the left and the page's panels on the
// right. The options page holds the import options and an error list shown
// on demand, the recognition page the element tree and the recognition
// errors, the reference-point page the choice of the reference point and
// the list of reference crosses.
#pragma once

#include "Import/DxfImportModel.h"
#include "Other/LengthUnits.h"

#include <cstdint>

#include <wx/panel.h>
#include <wx/wizard.h>
#include <boost/signals2/signal.hpp>

class DxfImportOptionsPanel;
class DXFImportErrorListCtrl;
class ElementTreePanel;
class ReferenceCrossListCtrl;
class wxGenericStaticText;
class wxRadioButton;
class wxSplitterWindow;
class wxStaticBox;
class wxStaticText;

namespace Halvorn::UI {
class PathCanvas;
}

// The band on top of every page: "DXF-Importassistent - " and the page's
// title at 24 points, centred in the band's height.
class PageTitlePanel : public wxPanel {
public:
    // The title arrives translated.
    PageTitlePanel(wxWindow* parent, const wxString& title, int height);
    ~PageTitlePanel() override;

    wxGenericStaticText* m_label = nullptr;
};

// The window ids of the reference-point buttons.
namespace ReferencePointIds {
inline constexpr int UpperLeft = 20401;
inline constexpr int UpperRight = 20402;
inline constexpr int Centre = 20403;
inline constexpr int LowerLeft = 20404;
inline constexpr int LowerRight = 20405;
inline constexpr int DrawingOrigin = 20408;
inline constexpr int ReferenceCross = 20410;
} // namespace ReferencePointIds

// The choice of the reference point: five buttons at the corners and the
// centre of a drawn rectangle (the centre on), the drawing's origin and a
// reference cross; below, the list of the recognised crosses.
class ReferencePointPanel : public wxPanel {
public:
    explicit ReferencePointPanel(wxWindow* parent);
    ~ReferencePointPanel() override;

    // The window id of the button the user clicked.
    boost::signals2::signal<void(std::int32_t)> ChoiceSignal;

    wxStaticBox* m_referenceBox = nullptr;
    wxRadioButton* m_upperLeft = nullptr;
    wxRadioButton* m_upperRight = nullptr;
    wxRadioButton* m_centre = nullptr;
    wxRadioButton* m_lowerLeft = nullptr;
    wxRadioButton* m_lowerRight = nullptr;
    wxRadioButton* m_drawingOrigin = nullptr;
    wxRadioButton* m_referenceCross = nullptr;
    ReferenceCrossListCtrl* m_crossList = nullptr;

private:
    void OnRadio(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// "Optionen": the options panel above an error panel (hidden until there are
// messages), the preview on the left, the drawing size below and, when the
// drawing holds what is not taken in, a note on it.
class OptionsPage : public wxWizardPageSimple {
public:
    OptionsPage(wxWizard* wizard, Halvorn::ImportOptions& options, const LengthUnit* displayUnit);
    ~OptionsPage() override;

    // Shows the error panel below the options (the toolkit's sash), or
    // hides it so that the options fill the splitter.
    void ShowErrorList(bool show);
    // Whether the error list holds a row.
    bool HasErrors() const;
    // Clears the error list; a valid tolerance hides it, an invalid one
    // lists the tolerance message and shows it.
    void SetToleranceValid(bool valid);
    // The note on what the drawing holds that is not taken in, below the
    // size; hidden when the text is empty.
    void ShowLeftOut(const wxString& text);

    wxStaticText* m_sizeLabel = nullptr;
    wxStaticText* m_leftOutLabel = nullptr;
    PageTitlePanel* m_titlePanel = nullptr;
    Halvorn::UI::PathCanvas* m_canvas = nullptr;
    DxfImportOptionsPanel* m_optionsPanel = nullptr;
    DXFImportErrorListCtrl* m_errorList = nullptr;
    wxSplitterWindow* m_innerSplitter = nullptr;
    wxPanel* m_errorPanel = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
};

// "Elementerkennung": the element tree above the recognition errors.
class ElementRecognitionPage : public wxWizardPageSimple {
public:
    explicit ElementRecognitionPage(wxWizard* wizard);
    ~ElementRecognitionPage() override;

    PageTitlePanel* m_titlePanel = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    Halvorn::UI::PathCanvas* m_canvas = nullptr;
    wxSplitterWindow* m_innerSplitter = nullptr;
    ElementTreePanel* m_elementTreePanel = nullptr;
    wxPanel* m_errorPanel = nullptr;
    DXFImportErrorListCtrl* m_errorList = nullptr;
};

// "Referenzpunktauswahl": the reference-point panel beside the preview.
class ReferencePointPage : public wxWizardPageSimple {
public:
    explicit ReferencePointPage(wxWizard* wizard);
    ~ReferencePointPage() override;

    PageTitlePanel* m_titlePanel = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    Halvorn::UI::PathCanvas* m_canvas = nullptr;
    // Only the container of the panel: never split.
    wxSplitterWindow* m_container = nullptr;
    ReferencePointPanel* m_referencePanel = nullptr;
};
