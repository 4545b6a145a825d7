// Message catalogues for tests that translate in their own process: the
// compiled "<folder>/<language>/LC_MESSAGES/<domain>.mo" files, without the
// application object that the toolkit's own loader needs.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/translation.h>

namespace TestSupport {

class FolderCatalogueLoader : public wxTranslationsLoader {
public:
    FolderCatalogueLoader(const wxString& folder, std::vector<wxString> languages)
        : folder_(folder), languages_(std::move(languages))
    {
    }
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override
    {
        const wxString file = folder_ + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
        return wxFileExists(file) ? wxMsgCatalog::CreateFromFile(file, domain) : nullptr;
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        wxArrayString languages;
        for (const wxString& language : languages_)
            languages.Add(language);
        return languages;
    }

private:
    wxString folder_;
    std::vector<wxString> languages_;
};

// Makes the domain's catalogue of the language in the folder the process's
// only translations; false when it cannot be loaded.
inline bool UseCatalogue(const wxString& folder, const wxString& language, const wxString& domain)
{
    auto* translations = new wxTranslations;
    translations->SetLoader(new FolderCatalogueLoader(folder, {language}));
    translations->SetLanguage(language);
    const bool loaded = translations->AddCatalog(domain, wxLANGUAGE_GERMAN);
    wxTranslations::Set(translations);
    return loaded;
}

} // namespace TestSupport
