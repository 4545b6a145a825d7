#include "Other/ServiceSettings.h"

#include "Support/IniFile.h"

namespace {

std::int32_t Seconds(const Halvorn::IniFile& storage, const wxString& key, std::int32_t defaultValue)
{
    const std::int32_t seconds = storage.GetInt("Network", key, defaultValue);
    return seconds >= 1 ? seconds : defaultValue;
}

} // namespace

ServiceSettingsRecord LoadServiceSettings(const Halvorn::IniFile& storage)
{
    const ServiceSettingsRecord defaults;
    ServiceSettingsRecord s;
    s.ConnectTimeout = Seconds(storage, "ConnectTimeout", defaults.ConnectTimeout);
    s.LowSpeedTime = Seconds(storage, "LowSpeedTime", defaults.LowSpeedTime);
    s.OrderInfoTimeout = Seconds(storage, "OrderInfoTimeout", defaults.OrderInfoTimeout);
    s.CAFile = storage.GetString("Network", "CAFile", wxString());
    s.LocationUS = storage.GetString("Webshop", "LocationUS", wxString());
    s.LocationCN = storage.GetString("Webshop", "LocationCN", wxString());
    s.LocationOther = storage.GetString("Webshop", "LocationOther", wxString());
    s.HomeSite = storage.GetString("Help", "HomeSite", wxString());
    s.OverseasSite = storage.GetString("Help", "OverseasSite", wxString());
    s.HomeDocs = storage.GetString("Help", "HomeDocs", wxString());
    s.OverseasDocs = storage.GetString("Help", "OverseasDocs", wxString());
    return s;
}

ServiceSettingsRecord DetachedCopy(const ServiceSettingsRecord& settings)
{
    ServiceSettingsRecord copy = settings;
    for (wxString* text : {&copy.CAFile, &copy.LocationUS, &copy.LocationCN, &copy.LocationOther, &copy.HomeSite,
                           &copy.OverseasSite, &copy.HomeDocs, &copy.OverseasDocs})
        *text = text->Clone();
    return copy;
}
