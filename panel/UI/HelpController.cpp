/*
 * Turns help topics and support requests into addresses and opens them in the browser. The
 * HelpController constructor settles once whether topics come from installed pages or from a
 * documentation site, and later calls append the topic to that base. Support pages take another
 * path: a table lookup gives an address, its language placeholders are filled, and the same
 * launcher opens it.
 */
#include "UI/HelpController.h"

#include "Other/GlobalSettings.h"
#include "Other/ServiceSettings.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// Opens the address in the default browser, under the busy cursor where
// there is a user interface.
bool OpenInBrowser(const wxString& address)
{
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (app != nullptr && app->IsGUI()) {
        // The busy cursor lasts until the end of this block, so it covers the launch call; without
        // a GUI application it is not created.
        const wxBusyCursor busy;
        return wxLaunchDefaultBrowser(address);
    }
    return wxLaunchDefaultBrowser(address);
}

} // namespace

HelpController::HelpController(const wxString& helpFolder, const wxString& languageCode, const wxString& country,
                               const ServiceSettingsRecord& services)
    : helpFolder_(helpFolder)
{
    const wxString language = languageCode.Lower();
    const wxString pageFolder = helpFolder_ + "/" + language + "/";
    if (wxFileName::FileExists(pageFolder + "index.html")) {
        pageBase_ = "file://" + pageFolder;
    } else {
        const wxString& site = country == "DE" ? services.HomeDocs : services.OverseasDocs;
        pageBase_ = site + "/plw-doc/" + language + "/";
    }
}

wxString HelpController::TopicAddress(const wxString& topic) const
{
    return pageBase_ + topic.Lower() + ".htm";
}

void HelpController::OpenContext(const wxString& topic) const
{
    if (topic.empty()) {
        wxLogMessage("%s", _(L"Hierfür steht leider keine Hilfe zur verfügung."));
        return;
    }
    OpenInBrowser(TopicAddress(topic));
}

HelpController MakeHelpController(const GlobalSettingsRecord& settings)
{
    // No separator is added: the DataPath "/data/" gives "/data/Help", while "/data" would give
    // "/dataHelp".
    return HelpController(settings.DataPath + "Help", settings.LanguageCode, settings.Country, settings.Services);
}

wxString FillLanguagePlaceholders(const wxString& address, const wxString& languageCode)
{
    wxString filled = address;
    // Replace is case-sensitive, so the two placeholders need a call each: for "de",
    // "%lang%/%LANG%" becomes "de/DE".
    filled.Replace("%lang%", languageCode.Lower());
    filled.Replace("%LANG%", languageCode.Upper());
    return filled;
}

bool ReplaceLanguagePlaceholders(const wxString& address, const wxString& languageCode)
{
    return OpenInBrowser(FillLanguagePlaceholders(address, languageCode));
}

wxString SupportPageAddress(std::int32_t kind, const wxString& site, const ServiceSettingsRecord& services)
{
    struct Row {
        std::int32_t kind;
        const char* site;
        bool home;
        const char* path;
    };
    static const Row rows[] = {
        {SupportForum, "DE01", true, "/%lang%/support/forum.html"},
        {SupportForum, "US01", false, "/support/forum/index.html"},
        {SupportFaq, "DE01", true, "/%lang%/support/faq.html"},
        {SupportFaq, "US01", false, "/support/faq/index.html"},
    };
    for (const Row& row : rows) {
        if (row.kind == kind && site == row.site)
            return (row.home ? services.HomeSite : services.OverseasSite) + row.path;
    }
    return wxString();
}

void OpenSupportPage(const GlobalSettingsRecord& settings, std::int32_t kind)
{
    const wxString address = SupportPageAddress(kind, settings.Site, settings.Services);
    // The "US01" addresses hold no placeholder and pass through the filling unchanged.
    if (!address.empty())
        ReplaceLanguagePlaceholders(address, settings.LanguageCode);
}
