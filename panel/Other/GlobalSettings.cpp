/*
 * Fills a settings record from the user's wxConfig store, the protected shop login, the
 * environment and the price base's INI file. The overload without a store opens the user's file
 * and passes it to the other, which does the reading. IniPath and OrderProgram must be set
 * beforehand, since they decide where the prices are read and whether the web shop can be switched
 * off. Within the load, the administrator flags are settled before the web-shop switch, whose
 * default depends on them.
 */
#include "Other/GlobalSettings.h"

#include "Other/DecimalText.h"
#include "Other/InstallationFolders.h"
#include "Other/ShopCredentials.h"
#include "Support/IniFile.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/utils.h>

const wxString SettingsRoot;
const wxString DefaultInfoURL = "updates.platewright.example/version/info.txt";

wxString AppendAdminInfo(const GlobalSettingsRecord& settings, const wxString& text, const wxString& extra)
{
    return IsAdminMode(settings.AdminFlags) ? text + " " + extra : text;
}

wxDateTime ParseSettingsDate(const wxString& text)
{
    wxDateTime date;
    wxString::const_iterator end;
    // ParseFormat is content with a matching beginning, so the end is compared too: a valid date
    // followed by one more character is refused.
    if (text.empty() || !date.ParseFormat(text, "%Y-%m-%d", wxDateTime(), &end) || end != text.end())
        return wxDateTime();
    return date;
}

namespace {

std::int32_t ReadInt(wxConfigBase& store, const wxString& key, std::int32_t defaultValue)
{
    long value = defaultValue;
    store.Read(SettingsRoot + key, &value, static_cast<long>(defaultValue));
    // The cast does not hold large values at the 32-bit ends as LeadingDecimalValue does.
    return static_cast<std::int32_t>(value);
}

wxString ReadText(wxConfigBase& store, const wxString& key)
{
    return store.Read(SettingsRoot + key, wxString());
}

} // namespace

std::unique_ptr<wxConfigBase> LoadGlobalOptions(GlobalSettingsRecord& settings, std::int32_t adminFlagsOverride)
{
    // The file the toolkit gives the application in its own subfolder, named
    // directly so that the application object's name does not matter.
    auto store = std::make_unique<wxFileConfig>("Platewright", "Halvorn AG",
                                                UserDataFolderOf("Platewright") + "/Platewright.conf", wxString(),
                                                wxCONFIG_USE_LOCAL_FILE);
    LoadGlobalOptions(settings, *store, adminFlagsOverride);
    return store;
}

void LoadGlobalOptions(GlobalSettingsRecord& settings, wxConfigBase& store, std::int32_t adminFlagsOverride)
{
    GlobalSettingsRecord& s = settings;

    s.Language = ReadInt(store, "/GlobalOptions/Language", -1);
    s.ActualPriceDate = ParseSettingsDate(ReadText(store, "/GlobalOptions/ActualPriceDate"));
    // Cleared early, so that an exception from the price base below does not leave an earlier true
    // standing.
    s.PricesOutdated = false;
    s.MouseWheelMode = ReadInt(store, "/GlobalOptions/MouseWheelMode", 0);
    s.StandardView = ReadInt(store, "/GlobalOptions/StandardView", 0) != 0;
    s.ProductionHelper = ReadInt(store, "/GlobalOptions/ProductionHelper", 0);

    // User and password come from the same source as a pair and are never mixed.
    if (const std::optional<ShopLogin> login = LookupProtectedShopLogin()) {
        s.ShopUser = login->email;
        s.ShopPass = login->password;
    } else {
        s.ShopUser = ReadText(store, "/GlobalOptions/ShopUser");
        s.ShopPass = ReadText(store, "/GlobalOptions/ShopPass");
    }

    if (adminFlagsOverride != 0) {
        // The override wins even over flags already set in the record. Without it, non-zero flags
        // stay as they are. A variable that exists but holds no digits gives 0, and the stored
        // Admin value is then not consulted.
        s.AdminFlags = adminFlagsOverride;
    } else if (s.AdminFlags == 0) {
        wxString variable;
        if (wxGetEnv("HVN_PLATEWRIGHT_ADMIN", &variable))
            s.AdminFlags = LeadingDecimalValue(variable);
        else
            s.AdminFlags = ReadInt(store, "/GlobalOptions/Admin", 0);
    }

    {
        const Halvorn::IniFile prices(s.IniPath + "/", "Preise");
        s.Site = prices.GetString("Company", "Standort", "DE01");
        // The file holds thousandths: 1250 gives 1.25, and the default 1000 gives 1.0.
        s.PriceFactor = prices.GetInt("Price", "PreisFaktor", 1000) / 1000.0;
        s.Country = s.Site.Left(2);
        s.PriceDate = ParseSettingsDate(prices.GetString("Company", "Datum", wxString()));
        s.ShopURL = prices.GetString("Company", "ShopURL", wxString());
        s.InfoURL = prices.GetString("Company", "InfoURL", DefaultInfoURL);
        s.WAF = prices.GetString("Company", "WAF", wxString());
    }

    // Prices count as outdated only when both dates are known and the installed one is strictly
    // older; equal dates give false.
    s.PricesOutdated = s.PriceDate.IsValid() && s.ActualPriceDate.IsValid() && s.PriceDate < s.ActualPriceDate;

    // Without an ordering program the web shop is used whatever the store says. With one, the
    // user's choice counts, and a missing entry means on in administrator mode and off otherwise.
    if (s.OrderProgram.empty())
        s.UseWebshop = true;
    else
        s.UseWebshop = ReadInt(store, "/GlobalOptions/UseWebshop", IsAdminMode(s.AdminFlags) ? 1 : 0) != 0;
    s.UseWebshopLogin = ReadInt(store, "/GlobalOptions/UseWebshopLogin", 0) != 0;
}
