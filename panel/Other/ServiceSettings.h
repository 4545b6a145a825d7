// The connection settings of the network services and the addresses of the
// makers' sites, read from "Storage.ini" together with the order-service
// addresses into the program's settings record (GlobalSettingsRecord's
// Services): the time-outs and the certificate authorities of every HTTP(S)
// transfer, the web shop's sales-organisation codes, and the sites that help
// and support pages are opened from.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn {
class IniFile;
}

struct ServiceSettingsRecord {
    // Section "Network", in seconds. A connection that is not made within
    // ConnectTimeout fails; a transfer that moves less than one byte a
    // second for LowSpeedTime is aborted; the order-information request
    // ends after OrderInfoTimeout in any case.
    std::int32_t ConnectTimeout = 10;
    std::int32_t LowSpeedTime = 60;
    std::int32_t OrderInfoTimeout = 60;
    // A file of certificate authorities that the servers' certificates are
    // checked against; empty: the system's store.
    wxString CAFile;

    // Section "Webshop": the web shop's code of the sales organisation for
    // the production sites in the United States, in China, and elsewhere.
    wxString LocationUS;
    wxString LocationCN;
    wxString LocationOther;

    // Section "Help": the web sites of the home and the overseas
    // organisation and their documentation sites, each without the paths
    // that help and support pages append.
    wxString HomeSite;
    wxString OverseasSite;
    wxString HomeDocs;
    wxString OverseasDocs;
};

// The settings of the sections "Network", "Webshop" and "Help" of the storage
// file; a missing key keeps the default of ServiceSettingsRecord, a time-out
// that is no number or below 1 second as well.
ServiceSettingsRecord LoadServiceSettings(const Halvorn::IniFile& storage);

// A copy whose texts share no storage with the record's, for a worker thread
// that keeps it while the record may change on the user-interface thread.
ServiceSettingsRecord DetachedCopy(const ServiceSettingsRecord& settings);
