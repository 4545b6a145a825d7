// The options of a DXF import on the wizard's first page: drawing unit,
// scale, "Zu Ursprung", content, gap closing with its tolerance, open
// contours and the recognition switches. The check and radio boxes are bound
// to the import model's option record by validators; unit, scale, tolerance,
// content and "Zu Ursprung" report every change at once through signals,
// and a one-shot timer batches preview updates.
#pragma once

#include "Import/DxfImportModel.h"
#include "Other/LengthUnits.h"

#include <cstdint>
#include <string>

#include <wx/panel.h>
#include <wx/timer.h>
#include <boost/signals2/signal.hpp>

class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxTextCtrl;

class DxfImportOptionsPanel : public wxPanel {
public:
    // Window ids of the controls the event table tells apart.
    static constexpr wxWindowID ScaleFieldId = 0;
    static constexpr wxWindowID ToleranceFieldId = 1;
    static constexpr wxWindowID CloseGapsId = 2;
    static constexpr wxWindowID ContentId = 3;
    static constexpr wxWindowID ToOriginId = 4;
    // The time from the last StartUpdateTimer to UpdateSignal.
    static constexpr int UpdateDelayMs = 800;

    // The controls over the record (which must outlive the panel); the
    // tolerance field shows the record's tolerance in the display unit (read
    // once) with the decimals 0.1 mm needs there and the unit's short name.
    DxfImportOptionsPanel(wxWindow* parent, Halvorn::ImportOptions& options, const LengthUnit* displayUnit,
                          wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                          const wxString& name = "panel");
    ~DxfImportOptionsPanel() override;

    // Starts the one-shot update timer afresh: UpdateSignal 800 ms after the
    // last call.
    void StartUpdateTimer();

    // The tolerance text of the millimetres in the unit: as many decimals as
    // 0.1 mm needs in it and the unit's symbol ("0.1 mm", "0.00 ''"); a
    // number that is no unit shows millimetres.
    static wxString ToleranceText(double millimetres, LengthUnit unit);

    // The first line of the tolerance field after each change, in the
    // current multibyte encoding (empty when it does not convert).
    boost::signals2::signal<void(const std::string&)> ToleranceTextSignal;
    // The unit choice's selection (-1 none).
    boost::signals2::signal<void(std::int32_t)> UnitSignal;
    // The "Dateiinhalt" selection.
    boost::signals2::signal<void(std::int32_t)> ContentSignal;
    // The new state of "Zu Ursprung".
    boost::signals2::signal<void(bool)> ToOriginSignal;
    // The update timer ran out.
    boost::signals2::signal<void()> UpdateSignal;
    // A scale field was edited; always emitted with true.
    boost::signals2::signal<bool(bool)> ScaleSignal;

    wxChoice* m_unitChoice = nullptr;
    wxTextCtrl* m_scaleFirst = nullptr;
    wxTextCtrl* m_scaleSecond = nullptr;
    wxRadioBox* m_contentRadio = nullptr;
    wxCheckBox* m_toOriginCheck = nullptr;
    wxRadioBox* m_openContoursRadio = nullptr;
    wxCheckBox* m_closeGapsCheck = nullptr;
    wxTextCtrl* m_toleranceText = nullptr;
    wxCheckBox* m_standardElementsCheck = nullptr;
    wxCheckBox* m_referenceCrossesCheck = nullptr;
    wxTimer m_updateTimer;

private:
    void CreateLayout();
    void OnChoice(wxCommandEvent& event);
    void OnRadioBox(wxCommandEvent& event);
    void OnScaleText(wxCommandEvent& event);
    void OnToleranceText(wxCommandEvent& event);
    void OnCloseGapsCheck(wxCommandEvent& event);
    void OnToOriginCheck(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxDECLARE_EVENT_TABLE();
};
