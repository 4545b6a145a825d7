// Help for the windows of the design program: each window names its topic
// ("plw_Elements_Milling_Hole"), and the program's help controller (its
// context owns it and hands it to its windows) opens the topic's page in the user's browser, from the pages installed for the
// user's language or, when there are none, from the makers' documentation
// site. Also the pages with a language in their address and the support
// pages of the production site. Used on the user-interface thread only.
#pragma once

#include <cstdint>

#include <wx/string.h>

struct GlobalSettingsRecord;
struct ServiceSettingsRecord;

class HelpController {
public:
    // Chooses where topic pages come from: "file://" and the folder of the
    // language code's pages (the help folder, "/", the code in lower case,
    // "/") when that folder holds "index.html"; otherwise the documentation
    // site of the services (HomeDocs for the country "DE", else
    // OverseasDocs), "/plw-doc/", the code in lower case and "/". The
    // language code, the country and the services are those of the
    // program's settings (LanguageCode, Country, Services).
    HelpController(const wxString& helpFolder, const wxString& languageCode, const wxString& country,
                   const ServiceSettingsRecord& services);

    // Opens the topic's page in the browser (under the busy cursor); for an
    // empty topic logs the message "Hierfür steht leider keine Hilfe zur
    // verfügung." instead. Whether the browser started is not reported.
    void OpenContext(const wxString& topic) const;

    // The page of the topic: the page base, the topic in lower case and
    // ".htm". The help folder keeps its letter case.
    wxString TopicAddress(const wxString& topic) const;

    const wxString& HelpFolder() const { return helpFolder_; }
    // The address that topic pages are appended to.
    const wxString& PageBase() const { return pageBase_; }

private:
    wxString helpFolder_;
    wxString pageBase_;
};

// The help controller of the program's settings: for the folder DataPath
// followed directly by "Help", with their language code, country and
// services.
HelpController MakeHelpController(const GlobalSettingsRecord& settings);

// The address with every "%lang%" replaced by the language code (the
// LanguageCode of the program's settings) in lower case and every "%LANG%"
// by it in upper case.
wxString FillLanguagePlaceholders(const wxString& address, const wxString& languageCode);

// Opens FillLanguagePlaceholders of the address and the language code in the
// browser; whether the browser started.
bool ReplaceLanguagePlaceholders(const wxString& address, const wxString& languageCode);

// Kinds of support page.
inline constexpr std::int32_t SupportForum = 1;
inline constexpr std::int32_t SupportFaq = 2;

// The support page of the kind for the site code, with its placeholders
// still in it: for "DE01" on the home site (services.HomeSite)
// "/%lang%/support/forum.html" or "/%lang%/support/faq.html", for "US01" on
// the overseas site (services.OverseasSite) "/support/forum/index.html" or
// "/support/faq/index.html". Empty for any other kind or site.
wxString SupportPageAddress(std::int32_t kind, const wxString& site, const ServiceSettingsRecord& services);

// Opens the support page of the kind for the Site and Services of the
// settings through ReplaceLanguagePlaceholders with their LanguageCode;
// nothing when there is none.
void OpenSupportPage(const GlobalSettingsRecord& settings, std::int32_t kind);
