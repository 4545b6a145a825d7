#include "dlgOther/Options/OptionsElement.h"

#include <wx/arrstr.h>
#include <wx/filename.h>

#include <iterator>

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PropertyInfo.h"
#include "Support/Goof.h"

#include <cstdint>
#include <limits>

#include <wx/config.h>
#include <wx/log.h>

using Halvorn::PWCore::FormatInt;
using Halvorn::PWCore::GetPropertyDisplayName;
using Halvorn::PWCore::IsKey;
using Halvorn::PWCore::PanelSettings;
using Halvorn::PWCore::PropertyInfo;
namespace PropertyKind = Halvorn::PWCore::PropertyKind;

const wxString PanelOptionsGroup = "/Options/";
const wxString GlobalOptionsGroup = "/GlobalOptions/";

const std::array<const wchar_t*, 13> PanelOptionKeys = {
    L"AlignGrid", L"ShowGrid", L"MinGridDist", L"GridSizeX", L"GridSizeY", L"GridOffsetX", L"GridOffsetY",
    L"ShowRef",   L"WireMode", L"CrossWire",   L"OriginX",   L"OriginY",   L"Units"};

const std::array<const wchar_t*, 10> GlobalOptionKeys = {
    L"Language",         L"MouseWheelMode", L"AntiAlias",       L"CheckUpdates", L"StandardView",
    L"ProductionHelper", L"UseWebshop",     L"UseWebshopLogin", L"ShopUser",     L"ShopPass"};

namespace {

// The languages the choice offers, in the order of their numbers: German,
// the source language, and after it each language whose catalogues the
// message-catalogue folder has, up to the first that it lacks (the number
// of a language is its place in the list).
wxString OfferedLanguages(const wxString& localePath)
{
    static const wchar_t* const folders[] = {L"", L"en_US", L"fr", L"es", L"es_MX", L"zh_CN"};
    const wxArrayString labels = wxSplit(GetPropertyDisplayName(L"LanguageList"), '\n', '\0');
    wxString offered;
    for (std::size_t i = 0; i < labels.size() && i < std::size(folders); ++i) {
        if (i > 0) {
            wxFileName folder = wxFileName::DirName(localePath);
            folder.AppendDir(folders[i]);
            if (!folder.DirExists())
                break;
        }
        offered += (i > 0 ? "\n" : "") + labels[i];
    }
    return offered;
}

} // namespace

namespace {

bool IsShopKey(const wxString& key)
{
    return IsKey(key, L"ShopUser") || IsKey(key, L"ShopPass");
}

// The old settings keys of the web-shop login.
const wxString OldShopUserKey = SettingsRoot + "/GlobalOptions/ShopUser";
const wxString OldShopPassKey = SettingsRoot + "/GlobalOptions/ShopPass";

} // namespace

TOptionsElement::TOptionsElement() : Element(0, std::weak_ptr<Halvorn::PWCore::ElementPanel>())
{
    SetUnitSystem(0);
}

TOptionsElement::TOptionsElement(wxConfigBase& config) : TOptionsElement()
{
    LoadProperties(config, PanelOptionsGroup, PanelOptionKeys);
    LoadProperties(config, GlobalOptionsGroup, GlobalOptionKeys);
}

TOptionsElement::~TOptionsElement() = default;

std::optional<PropertyInfo> TOptionsElement::GetProperty(const wxString& key, bool includeReadOnly) const
{
    const PanelSettings& p = PanelOptions;
    const GlobalSettingsRecord& g = GlobalOptions;
    const auto boolean = [](const wchar_t* name, bool value) { return PropertyInfo(name, value, wxString()); };
    const auto length = [this](const wchar_t* name, long value) {
        return PropertyInfo(name, PropertyKind::LengthValue, static_cast<std::int32_t>(value),
                            FormatInt(GetUnitSystem()), wxString());
    };
    const auto choice = [](const wchar_t* name, std::int32_t value, const wchar_t* list) {
        return PropertyInfo(name, PropertyKind::IndexChoice, value, GetPropertyDisplayName(list), wxString());
    };
    const bool admin = IsAdminMode(g.AdminFlags);

    std::optional<PropertyInfo> info;
    bool readOnly = false;
    if (IsKey(key, L"AlignGrid"))
        info = boolean(L"AlignGrid", p.GridOn);
    else if (IsKey(key, L"ShowGrid"))
        info = boolean(L"ShowGrid", p.GridView);
    else if (IsKey(key, L"ShowRef"))
        info = boolean(L"ShowRef", p.ViewOrg);
    else if (IsKey(key, L"WireMode"))
        info = boolean(L"WireMode", p.WireMode);
    else if (IsKey(key, L"CrossWire"))
        info = boolean(L"CrossWire", p.CrossWire);
    else if (IsKey(key, L"MinGridDist"))
        info = PropertyInfo(L"MinGridDist", PropertyKind::IntegerValue, p.GridMinDiff, wxString(), wxString());
    else if (IsKey(key, L"GridSizeX"))
        info = length(L"GridSizeX", p.GridSize.x);
    else if (IsKey(key, L"GridSizeY"))
        info = length(L"GridSizeY", p.GridSize.y);
    else if (IsKey(key, L"GridOffsetX"))
        info = length(L"GridOffsetX", p.GridOffset.x);
    else if (IsKey(key, L"GridOffsetY"))
        info = length(L"GridOffsetY", p.GridOffset.y);
    else if (IsKey(key, L"OriginX"))
        info = length(L"OriginX", p.Origin.x);
    else if (IsKey(key, L"OriginY"))
        info = length(L"OriginY", p.Origin.y);
    else if (IsKey(key, L"Units"))
        info = choice(L"Units", p.Units, L"UnitsList");
    else if (IsKey(key, L"Language"))
        info = PropertyInfo(L"Language", PropertyKind::IndexChoice, g.Language, OfferedLanguages(g.LocalePath),
                            wxString());
    else if (IsKey(key, L"MouseWheelMode"))
        info = choice(L"MouseWheelMode", g.MouseWheelMode, L"MouseWheelList");
    else if (IsKey(key, L"AntiAlias"))
        info = boolean(L"AntiAlias", g.AntiAlias);
    else if (IsKey(key, L"CheckUpdates"))
        info = boolean(L"CheckUpdates", g.CheckUpdates);
    else if (IsKey(key, L"UseWebshop"))
        info = boolean(L"UseWebshop", g.UseWebshop);
    else if (IsKey(key, L"UseWebshopLogin"))
        info = boolean(L"UseWebshopLogin", g.UseWebshopLogin);
    else if (IsKey(key, L"StandardView") && admin)
        info = boolean(L"StandardView", g.StandardView);
    else if (IsKey(key, L"ProductionHelper") && admin)
        info = boolean(L"ProductionHelper", g.ProductionHelper != 0);
    else if (IsShopKey(key)) {
        readOnly = !(g.UseWebshop && g.UseWebshopLogin);
        if (IsKey(key, L"ShopUser"))
            info = PropertyInfo(L"ShopUser", PropertyKind::TextValue, g.ShopUser, wxString());
        else
            info = PropertyInfo(L"ShopPass", PropertyKind::TextValue, GetShopPassword(), wxString());
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

bool TOptionsElement::SetProperty(const PropertyInfo& descriptor)
{
    PanelSettings& p = PanelOptions;
    GlobalSettingsRecord& g = GlobalOptions;
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"AlignGrid"))
        p.GridOn = value != 0;
    else if (IsKey(key, L"ShowGrid"))
        p.GridView = value != 0;
    else if (IsKey(key, L"ShowRef"))
        p.ViewOrg = value != 0;
    else if (IsKey(key, L"WireMode"))
        p.WireMode = value != 0;
    else if (IsKey(key, L"CrossWire"))
        p.CrossWire = value != 0;
    else if (IsKey(key, L"MinGridDist"))
        p.GridMinDiff = value;
    else if (IsKey(key, L"GridSizeX"))
        p.GridSize.x = value;
    else if (IsKey(key, L"GridSizeY"))
        p.GridSize.y = value;
    else if (IsKey(key, L"GridOffsetX"))
        p.GridOffset.x = value;
    else if (IsKey(key, L"GridOffsetY"))
        p.GridOffset.y = value;
    else if (IsKey(key, L"OriginX"))
        p.Origin.x = value;
    else if (IsKey(key, L"OriginY"))
        p.Origin.y = value;
    else if (IsKey(key, L"Units"))
        p.Units = value;
    else if (IsKey(key, L"Language"))
        g.Language = value;
    else if (IsKey(key, L"MouseWheelMode"))
        g.MouseWheelMode = value;
    else if (IsKey(key, L"AntiAlias"))
        g.AntiAlias = value != 0;
    else if (IsKey(key, L"CheckUpdates"))
        g.CheckUpdates = value != 0;
    else if (IsKey(key, L"StandardView"))
        g.StandardView = value != 0;
    else if (IsKey(key, L"ProductionHelper"))
        g.ProductionHelper = value;
    else if (IsKey(key, L"UseWebshop"))
        g.UseWebshop = value != 0;
    else if (IsKey(key, L"UseWebshopLogin"))
        g.UseWebshopLogin = value != 0;
    else if (IsKey(key, L"ShopUser")) {
        // The password is taken while the old e-mail still reads it back.
        if (!shopPassword_)
            shopPassword_ = GetShopPassword();
        g.ShopUser = descriptor.text;
    } else if (IsKey(key, L"ShopPass")) {
        shopPassword_ = descriptor.text;
    }
    return true;
}

void TOptionsElement::LoadProperties(wxConfigBase& config, const wxString& group, OptionKeys keys)
{
    for (const wchar_t* key : keys) {
        const wxString entry = SettingsRoot + group + key;
        if (IsShopKey(key)) {
            // The login of earlier versions: the e-mail and the stored text
            // of the password as they are.
            wxString text;
            if (!config.Read(entry, &text))
                continue;
            (IsKey(key, L"ShopUser") ? GlobalOptions.ShopUser : GlobalOptions.ShopPass) = text;
            shopPassword_.reset();
            continue;
        }
        std::optional<PropertyInfo> info = GetProperty(key, true);
        if (!info)
            continue;
        long value = 0;
        if (!config.Read(entry, &value) || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            continue;
        info->SetInt(static_cast<std::int32_t>(value));
        SetProperty(*info);
    }
}

void TOptionsElement::SaveProperties(wxConfigBase& config, const wxString& group, OptionKeys keys)
{
    bool login = false;
    for (const wchar_t* key : keys) {
        if (IsShopKey(key)) {
            login = true;
            continue;
        }
        const std::optional<PropertyInfo> info = GetProperty(key, true);
        if (!info)
            continue;
        const wxString entry = SettingsRoot + group + key;
        if (info->kind == PropertyKind::TextValue)
            config.Write(entry, info->text);
        else
            config.Write(entry, static_cast<long>(info->GetInt()));
    }
    config.Flush();
    if (login)
        StoreShopLogin(config);
}

void TOptionsElement::SaveOptions(wxConfigBase& config)
{
    SaveProperties(config, PanelOptionsGroup, PanelOptionKeys);
}

void TOptionsElement::SaveGlobalOptions(wxConfigBase& config)
{
    SaveProperties(config, GlobalOptionsGroup, GlobalOptionKeys);
}

wxString TOptionsElement::GetShopPassword() const
{
    const std::optional<ShopLogin> login = CurrentShopLogin();
    return login ? login->password : wxString();
}

std::optional<ShopLogin> TOptionsElement::CurrentShopLogin() const
{
    if (shopPassword_)
        return ShopLogin{GlobalOptions.ShopUser, *shopPassword_};
    // A record without e-mail and stored text holds no login: the protected
    // entry, when there is one, is not this element's to answer for.
    if (GlobalOptions.ShopUser.empty() && GlobalOptions.ShopPass.empty())
        return std::nullopt;
    try {
        return ReadShopCredentials(GlobalOptions);
    } catch (const Halvorn::Goof&) {
        return std::nullopt;
    }
}

void TOptionsElement::StoreShopLogin(wxConfigBase& config)
{
    const std::optional<ShopLogin> login = CurrentShopLogin();
    if (!login)
        return;
    const std::optional<ShopLogin> stored = LookupProtectedShopLogin();
    if (stored ? stored->email == login->email && stored->password == login->password
               : login->email.empty() && login->password.empty())
        return;
    try {
        StoreShopCredentials(GlobalOptions, &config, login->email, login->password);
    } catch (const Halvorn::Error& error) {
        wxLogError("%s", error.Message());
        return;
    }
    GlobalOptions.ShopUser = login->email;
    GlobalOptions.ShopPass = login->password;
    shopPassword_ = login->password;
    // The store may be another than the program's, which storing cleaned.
    config.DeleteEntry(OldShopUserKey, false);
    config.DeleteEntry(OldShopPassKey, false);
    config.Flush();
}

void LoadProgramOptions(GlobalSettingsRecord& settings, wxConfigBase& config, PanelSettings& presets)
{
    const TOptionsElement options(config);
    presets = options.PanelOptions;
    settings.CheckUpdates = options.GlobalOptions.CheckUpdates;
    settings.AntiAlias = options.GlobalOptions.AntiAlias;
    // A language never chosen was chosen at the start-up from the system's
    // (InitLanguage): the options show it, and the close stores it.
    if (options.GlobalOptions.Language >= 0)
        settings.Language = options.GlobalOptions.Language;
}

void SaveProgramOptions(const GlobalSettingsRecord& settings, wxConfigBase& config, const PanelSettings& presets)
{
    TOptionsElement options;
    options.PanelOptions = presets;
    options.GlobalOptions = settings;
    options.SaveOptions(config);
    options.SaveGlobalOptions(config);
}
