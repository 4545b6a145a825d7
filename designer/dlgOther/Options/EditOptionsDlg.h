// The options dialog ("Einstellungen"): the view settings of the current
// panel or of the defaults for new panels (page "Ansicht"), the program-wide
// settings (page "Oberfläche") and the 3D display options (page
// "3D-Ansicht"). It edits a TOptionsElement on the element dialog base, so
// that every control is bound to its option key by the base's tables; the
// values reach the program only after OK, when EditOptions applies and saves
// them itself.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/PanelSettings.h"

#include <functional>

class wxCheckBox;
class wxFlexGridSizer;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class TOptionsElement;

namespace Halvorn::PWCore {
class DisplayOptions3D;
struct Win3DOptions;
} // namespace Halvorn::PWCore

namespace OptionsDialogId {
inline constexpr int Dialog = 10161;
inline constexpr int MacroFiles = 10184;
inline constexpr int ResetMessages = 10014;
inline constexpr int ResetToDefaults = 10174;
inline constexpr int AsDefault = 10175;
inline constexpr int Language = 10173;
inline constexpr int Units = 10172;
inline constexpr int UseWebshop = 10059;
inline constexpr int UseWebshopLogin = 10447;
inline constexpr int ShopUser = 10015;
inline constexpr int ShopPass = 10016;
inline constexpr int MacroFilesDialog = 10198;
} // namespace OptionsDialogId

class hvnEditOptionsDlg : public hvnEditElementDlg {
public:
    // Makes the 3D display options panel of the page; it may throw, and the
    // page then stays empty. An empty maker makes the real panel.
    using Options3DMaker = std::function<Halvorn::PWCore::DisplayOptions3D*(wxWindow* parent)>;

    // Members and Init only; Create does the rest.
    hvnEditOptionsDlg();
    // The dialog made by Create, its 3D panel by the maker.
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditOptionsDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& position, const wxSize& size, long style, Options3DMaker maker = {});
    // The base's Create with a fresh options element, the controls (the 3D
    // panel by the maker), the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style, Options3DMaker maker = {});
    void CreateControls();

    // Runs the dialog on the panel's options (null: the defaults for new
    // panels), the program's settings record (the web-shop box shown only
    // when it names the ordering program) and the 3D windows' record. True
    // after OK, when the 3D options (handed to applyToViews as well, which
    // applies them to the open 3D views; none: to none), the panel options
    // (and, with "als Vorgabe" or without panel, the defaults and
    // "/Options/"), the options of "/GlobalOptions/" were applied and saved
    // (in the record only those, its other values left as they are by then);
    // false after any other end, with nothing changed.
    bool EditOptions(Halvorn::PWCore::PanelSettings* panelOptions, Halvorn::PWCore::PanelSettings& defaults,
                     GlobalSettingsRecord& globals, Halvorn::PWCore::Win3DOptions& options3D,
                     const std::function<void(const Halvorn::PWCore::Win3DOptions&)>& applyToViews = {});

    // A new TOptionsElement with its default values, nothing loaded.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    wxString GetHelpTopic() const override { return "plw_Setup_Config"; }

    // The work element.
    TOptionsElement& Options() const;
    // The 3D display options panel; null when its making failed.
    Halvorn::PWCore::DisplayOptions3D* Options3D() const { return options3D_; }
    wxCheckBox* AsDefaultBox() const { return asDefault_; }

    void OnLanguageSelected(wxCommandEvent& event);
    void OnMacroFiles(wxCommandEvent& event);
    void OnResetMessages(wxCommandEvent& event);
    void OnResetToDefaults(wxCommandEvent& event);

private:
    wxCheckBox* useWebshop_ = nullptr;
    wxStaticText* mailLabel_ = nullptr;
    wxTextCtrl* mail_ = nullptr;
    wxStaticText* passwordLabel_ = nullptr;
    wxTextCtrl* password_ = nullptr;
    wxPanel* page3D_ = nullptr;
    wxFlexGridSizer* page3DSizer_ = nullptr;
    wxCheckBox* asDefault_ = nullptr;
    Halvorn::PWCore::DisplayOptions3D* options3D_ = nullptr;
    // The maker of the 3D panel the dialog was made with.
    Options3DMaker options3DMaker_;
    // Whether the 3D panel shows the program's options: only then does OK
    // take them over.
    bool options3DShown_ = false;
    Halvorn::PWCore::PanelSettings defaults_{};

    wxDECLARE_DYNAMIC_CLASS(hvnEditOptionsDlg);
    wxDECLARE_EVENT_TABLE();
};
