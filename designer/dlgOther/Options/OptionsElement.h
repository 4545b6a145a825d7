// The program's options as an element of type 0 that belongs to no panel:
// the view settings new panels start from (settings group "/Options/") and
// the program-wide settings (group "/GlobalOptions/"). Every option is a
// property under its settings key, so that the same key lists drive
// loading, saving and the options dialog, which edits such an element with
// the element dialogs' machinery.
//
// The web-shop login never goes to the settings store: saving keeps it in
// the protected credential store (Other/ShopCredentials.h), and a login of
// earlier versions, read from the old keys "/GlobalOptions/ShopUser" and
// "/GlobalOptions/ShopPass", moves there at the next save.
#pragma once

#include "Other/GlobalSettings.h"
#include "Other/ShopCredentials.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/PanelSettings.h"

#include <array>
#include <optional>
#include <span>

#include <wx/string.h>

class wxConfigBase;

using OptionKeys = std::span<const wchar_t* const>;

// The groups of the settings store, with their slashes.
extern const wxString PanelOptionsGroup;  // "/Options/"
extern const wxString GlobalOptionsGroup; // "/GlobalOptions/"

// The keys of "/Options/" in their loading and saving order: AlignGrid,
// ShowGrid, MinGridDist, GridSizeX, GridSizeY, GridOffsetX, GridOffsetY,
// ShowRef, WireMode, CrossWire, OriginX, OriginY, Units.
extern const std::array<const wchar_t*, 13> PanelOptionKeys;
// The keys of "/GlobalOptions/": Language, MouseWheelMode, AntiAlias,
// CheckUpdates, StandardView, ProductionHelper, UseWebshop, UseWebshopLogin,
// ShopUser, ShopPass.
extern const std::array<const wchar_t*, 10> GlobalOptionKeys;

class TOptionsElement : public Halvorn::PWCore::Element {
public:
    // The defaults: a new panel's settings (grid 0.5 mm, reference points,
    // outline mode and crosshair on, millimetres), a default settings record
    // (no administrator bit) and unit system 0.
    TOptionsElement();
    // The defaults, then the keys of "/Options/" and of "/GlobalOptions/"
    // read from the store.
    explicit TOptionsElement(wxConfigBase& config);
    ~TOptionsElement() override;

    // The descriptor of an option key (letters compared without case):
    // booleans, MinGridDist an integer, the grid and origin lengths in the
    // element's unit system, Units, Language and MouseWheelMode choices of
    // their lists (the languages those whose catalogues the element's
    // record's LocalePath holds), ShopUser and ShopPass texts (ShopPass the password, see
    // GetShopPassword). StandardView and ProductionHelper only in
    // administrator mode of the element's record. ShopUser and ShopPass are
    // read-only unless UseWebshop and UseWebshopLogin are both set, and a
    // read-only one is given only with includeReadOnly. None for any other
    // key.
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override;
    // Applies the descriptor's value to the option of its key: booleans as
    // value != 0 (ProductionHelper keeps the value), numbers, lengths and
    // choices as the value. ShopUser and ShopPass change only the element's
    // login: a new e-mail keeps the password. Any other key changes nothing.
    // True.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override;

    // Reads the listed keys of the group: the integer entry of every option
    // that has a descriptor here (a missing entry, or one outside 32 bits,
    // leaves the option as it is), and for ShopUser and ShopPass the text
    // of the old key as the e-mail and the stored password text.
    void LoadProperties(wxConfigBase& config, const wxString& group, OptionKeys keys);
    // Writes every listed key that has a descriptor here as an integer
    // (booleans 1 or 0, choices their index, lengths in micrometres) and
    // flushes the store. ShopUser and ShopPass are not written: when the
    // list holds either and the element knows its login (see
    // GetShopPassword), the protected store is given that login unless it
    // already holds it (or holds none and the login is empty); storing
    // removes the old keys. A store that cannot be reached or refuses is
    // logged as an error, and nothing changes.
    void SaveProperties(wxConfigBase& config, const wxString& group, OptionKeys keys);
    // SaveProperties of "/Options/" with PanelOptionKeys, and of
    // "/GlobalOptions/" with GlobalOptionKeys.
    void SaveOptions(wxConfigBase& config);
    void SaveGlobalOptions(wxConfigBase& config);

    // The web-shop password: the one set through ShopPass or kept by a
    // change of ShopUser; otherwise the one of ReadShopCredentials over the
    // element's record (the protected entry, or the old stored text read
    // back), empty when that fails or the record holds no login at all.
    wxString GetShopPassword() const;

    Halvorn::PWCore::PanelSettings PanelOptions;
    // A whole copy of the settings record; the callers copy it in and out.
    GlobalSettingsRecord GlobalOptions;

private:
    // The login of the element; none when it is not known.
    std::optional<ShopLogin> CurrentShopLogin() const;
    void StoreShopLogin(wxConfigBase& config);

    // Set once the element's login was changed through its properties.
    std::optional<wxString> shopPassword_;
};

// The options at the main window's start: an element read from the store;
// its panel options become the presets of new panels, and its CheckUpdates,
// AntiAlias and Language go into the program's record (the language only
// when the user chose one: otherwise the one the start-up chose stays).
void LoadProgramOptions(GlobalSettingsRecord& settings, wxConfigBase& config, Halvorn::PWCore::PanelSettings& presets);

// The options at the main window's close: an element of the presets and of
// the program's record, saved with SaveOptions and SaveGlobalOptions.
void SaveProgramOptions(const GlobalSettingsRecord& settings, wxConfigBase& config,
                        const Halvorn::PWCore::PanelSettings& presets);
