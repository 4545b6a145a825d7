/*
 * Creates the controls of the import options and passes edits on by two paths. Check and radio
 * boxes carry validators that point into the caller's option record, so their values move when the
 * window's data is transferred. Unit, scale and tolerance have no such binding; their handlers
 * emit signals as soon as the user changes something. The constructor creates the controls first
 * and then lets CreateLayout place them, since the layout uses the stored pointers. The update
 * timer runs apart from both paths and is started only through StartUpdateTimer.
 */
#include "dlgOther/Import/DxfImportOptionsPanel.h"

#include <cfloat>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valnum.h>

namespace {

wxFloatingPointValidator<double> ScaleValidator()
{
    // With a null value pointer the validator filters what is typed but stores nothing. It allows
    // three decimals and drops trailing zeros, so 1.500 becomes 1.5. The range admits every finite
    // number, zero and negative ones included.
    wxFloatingPointValidator<double> validator(3, nullptr, wxNUM_VAL_NO_TRAILING_ZEROES);
    validator.SetRange(-DBL_MAX, DBL_MAX);
    return validator;
}

} // namespace

// Both scale fields share one id, so a single entry serves them.
wxBEGIN_EVENT_TABLE(DxfImportOptionsPanel, wxPanel) EVT_CHOICE(wxID_ANY, DxfImportOptionsPanel::OnChoice)
    EVT_RADIOBOX(DxfImportOptionsPanel::ContentId, DxfImportOptionsPanel::OnRadioBox)
        EVT_TEXT(DxfImportOptionsPanel::ScaleFieldId, DxfImportOptionsPanel::OnScaleText)
            EVT_TEXT(DxfImportOptionsPanel::ToleranceFieldId, DxfImportOptionsPanel::OnToleranceText)
                EVT_CHECKBOX(DxfImportOptionsPanel::CloseGapsId, DxfImportOptionsPanel::OnCloseGapsCheck)
                    EVT_CHECKBOX(DxfImportOptionsPanel::ToOriginId, DxfImportOptionsPanel::OnToOriginCheck)
                        wxEND_EVENT_TABLE()

wxString DxfImportOptionsPanel::ToleranceText(double millimetres, LengthUnit unit)
{
    // GetUnitInfo is asked only for a unit the table holds; any other number becomes millimetres
    // first.
    if (GetUnitTable().count(unit) == 0)
        unit = UnitMillimeter;
    const UnitInfo& info = GetUnitInfo(unit);
    // FormatValue shows round(-log10(precision x resolution)) decimals: this
    // precision gives those of 0.1 mm in the unit.
    const double precision = FromMillimeters(unit, 0.1) / info.resolution;
    // The resolution cancels out of that product, which leaves 0.1 mm expressed in the unit: 0.1
    // in millimetres gives 1 decimal, and about 0.0039 in inches gives 2.4, rounded to 2 decimals.
    return FormatValue(unit, millimetres, UnitSuffixSymbol, precision);
}

DxfImportOptionsPanel::DxfImportOptionsPanel(wxWindow* parent, Halvorn::ImportOptions& options,
                                             const LengthUnit* displayUnit, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    // UnitSignal reports the position in this list, 0 for millimetres and 1 for inches, not a
    // LengthUnit value.
    wxArrayString units;
    units.Add("mm");
    units.Add(GetUnitName(UnitInch, false));
    m_unitChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, units, 0);

    m_scaleFirst =
        new wxTextCtrl(this, ScaleFieldId, "1", wxDefaultPosition, wxDefaultSize, wxTE_CENTRE, ScaleValidator());
    m_scaleSecond =
        new wxTextCtrl(this, ScaleFieldId, "1", wxDefaultPosition, wxDefaultSize, wxTE_CENTRE, ScaleValidator());

    // The validator keeps the address of the field, not a copy. The box takes the record's state
    // at TransferDataToWindow, and the record takes the box's state at TransferDataFromWindow.
    m_toOriginCheck = new wxCheckBox(this, ToOriginId, wxGetTranslation(L"Zu Ursprung"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxGenericValidator(&options.MoveToOrigin));
    // The row number is what goes into ImportMode and out through ContentSignal: 0 whole panel, 1
    // outline only, 2 inner contours only. Reordering the rows changes their meaning.
    wxArrayString contents;
    contents.Add(wxGetTranslation(L"Gesamte Frontplatte"));
    contents.Add(wxGetTranslation(L"Nur Plattenkontur"));
    contents.Add(wxGetTranslation(L"Nur Innenkonturen"));
    m_contentRadio = new wxRadioBox(this, ContentId, wxGetTranslation(L"Dateiinhalt"), wxDefaultPosition, wxDefaultSize,
                                    contents, 1, wxRA_SPECIFY_COLS, wxGenericValidator(&options.ImportMode));
    m_closeGapsCheck = new wxCheckBox(this, CloseGapsId, wxGetTranslation(L"Lücken schließen"), wxDefaultPosition,
                                      wxDefaultSize, 0, wxGenericValidator(&options.CloseGaps));

    // A null display unit means millimetres.
    LengthUnit unit = UnitMillimeter;
    if (displayUnit != nullptr)
        unit = *displayUnit;
    // This field has no validator, because its text holds a unit as well as a number; the class
    // itself never writes GapTolerance, it only reports the text.
    m_toleranceText = new wxTextCtrl(this, ToleranceFieldId, ToleranceText(options.GapTolerance, unit),
                                     wxDefaultPosition, wxDefaultSize, wxTE_CENTRE);

    // OpenContours receives the row number: 0 imports them as auxiliary elements, 1 ignores them.
    wxArrayString openContours;
    openContours.Add(wxGetTranslation(L"Als Hilfselemente importieren"));
    openContours.Add(wxGetTranslation(L"Ignorieren"));
    m_openContoursRadio =
        new wxRadioBox(this, wxID_ANY, wxGetTranslation(L"Offene Konturen"), wxDefaultPosition, wxDefaultSize,
                       openContours, 1, wxRA_SPECIFY_COLS, wxGenericValidator(&options.OpenContours));
    m_standardElementsCheck =
        new wxCheckBox(this, wxID_ANY, wxGetTranslation(L"Standardelemente erkennen"), wxDefaultPosition, wxDefaultSize,
                       0, wxGenericValidator(&options.RecogniseStandardElements));
    m_referenceCrossesCheck =
        new wxCheckBox(this, wxID_ANY, wxGetTranslation(L"Referenzkreuze erkennen"), wxDefaultPosition, wxDefaultSize,
                       0, wxGenericValidator(&options.RecogniseCrosses));

    CreateLayout();

    // SetOwner has to come before Bind: it gives the timer the id by which Bind picks out its
    // events.
    m_updateTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &DxfImportOptionsPanel::OnTimer, this, m_updateTimer.GetId());
}

DxfImportOptionsPanel::~DxfImportOptionsPanel()
{
    // Cancels a pending shot so that no tick reaches a panel being destroyed.
    m_updateTimer.Stop();
}

void DxfImportOptionsPanel::CreateLayout()
{
    auto* main = new wxBoxSizer(wxVERTICAL);

    auto* dxfBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation(L"DXF-Optionen"));
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(L"Einheiten:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(m_unitChoice, 0, wxEXPAND | wxALL, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(L"Maßstab:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    scaleRow->Add(m_scaleFirst, 1, wxEXPAND | wxALL, 5);
    scaleRow->Add(new wxStaticText(this, wxID_ANY, ":"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    scaleRow->Add(m_scaleSecond, 1, wxEXPAND | wxALL, 5);
    grid->Add(scaleRow, 0, wxEXPAND, 0);
    dxfBox->Add(grid, 0, wxEXPAND, 0);
    dxfBox->Add(m_toOriginCheck, 0, wxEXPAND | wxALL, 5);
    dxfBox->Add(m_contentRadio, 0, wxEXPAND | wxALL, 5);
    main->Add(dxfBox, 0, wxEXPAND | wxALL, 10);

    auto* importBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation(L"Importoptionen"));
    auto* gapGrid = new wxFlexGridSizer(2, 0, 0);
    gapGrid->Add(m_closeGapsCheck, 0, wxALL, 5);
    // An empty cell beside the check box, so that the tolerance label starts the next row.
    gapGrid->Add(0, 0);
    gapGrid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(L"Toleranzwert:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
    gapGrid->Add(m_toleranceText, 0, wxALL, 5);
    importBox->Add(gapGrid, 0, 0, 0);
    importBox->Add(m_openContoursRadio, 0, wxEXPAND | wxALL, 5);
    importBox->Add(m_standardElementsCheck, 0, wxALL, 5);
    importBox->Add(m_referenceCrossesCheck, 0, wxALL, 5);
    main->Add(importBox, 0, wxEXPAND | wxALL, 10);

    SetSizer(main);
    // OptionsPage places its splitter sash by this panel's best size, which comes from the sizer
    // set here.
    main->Fit(this);
}

void DxfImportOptionsPanel::StartUpdateTimer()
{
    // Starting a running timer restarts it: calls at 0 and 500 ms give one UpdateSignal, at 1300
    // ms.
    m_updateTimer.Start(UpdateDelayMs, wxTIMER_ONE_SHOT);
}

void DxfImportOptionsPanel::OnChoice(wxCommandEvent&)
{
    UnitSignal(m_unitChoice->GetSelection());
}

void DxfImportOptionsPanel::OnRadioBox(wxCommandEvent&)
{
    // Listeners get the new row here, while ImportMode changes only at the next data transfer.
    ContentSignal(m_contentRadio->GetSelection());
}

void DxfImportOptionsPanel::OnScaleText(wxCommandEvent&)
{
    // The signal names neither the field nor its number; a listener has to read both scale fields
    // itself.
    ScaleSignal(true);
}

void DxfImportOptionsPanel::OnToleranceText(wxCommandEvent&)
{
    const wxString line = m_toleranceText->GetLineText(0);
    const wxScopedCharBuffer narrow = line.mb_str(*wxConvCurrent);
    // The null test matters because a std::string must not be built from a null pointer.
    ToleranceTextSignal(narrow.data() != nullptr ? std::string(narrow.data(), narrow.length()) : std::string());
    // The modified flag is cleared only after the listeners have run.
    m_toleranceText->DiscardEdits();
}

void DxfImportOptionsPanel::OnCloseGapsCheck(wxCommandEvent&)
{
    m_toleranceText->Enable(m_closeGapsCheck->GetValue());
}

void DxfImportOptionsPanel::OnToOriginCheck(wxCommandEvent&)
{
    ToOriginSignal(m_toOriginCheck->GetValue());
}

void DxfImportOptionsPanel::OnTimer(wxTimerEvent&)
{
    UpdateSignal();
}
