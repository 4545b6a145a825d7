// The program's language for a test: its catalogues and the toolkit's in
// English, or none (German, the source texts), as the start-up sets them.
// For test programs that define PW_LOCALES_DIR.
#pragma once

#include "Panel/Model/Bevel.h"

#include <clocale>

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace TestSupport {

// The program's catalogues (and the toolkit's) in the language for the
// object's lifetime; German uses none. The C library's locale and LANGUAGE
// follow, as the program's start sets them: GTK's own buttons follow them,
// and the texts kept once per language are kept by them.
class ProgramLanguage {
public:
    explicit ProgramLanguage(bool english)
    {
        auto* translations = new wxTranslations;
        translations->SetLanguage(english ? wxLANGUAGE_ENGLISH_US : wxLANGUAGE_GERMAN);
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(PW_LOCALES_DIR);
        translations->AddStdCatalog();
        if (english)
            for (const char* domain : {"HalvornLib", "MirelEngine", "PWLib", "Platewright"})
                translations->AddCatalog(domain, wxLANGUAGE_GERMAN);
        // The test program has no translations of its own to keep.
        wxTranslations::Set(translations);
        std::setlocale(LC_ALL, english ? "en_US.UTF-8" : "de_DE.UTF-8");
        wxSetEnv("LANGUAGE", english ? "en_US" : "de_DE");
        // The edge shapes' labels are built again in the language.
        Halvorn::PWCore::Bevel::ResetShapeChoiceLabels();
    }
    // The untranslated program in the C locale again.
    ~ProgramLanguage()
    {
        wxTranslations::Set(nullptr);
        std::setlocale(LC_ALL, "C");
        wxUnsetEnv("LANGUAGE");
        Halvorn::PWCore::Bevel::ResetShapeChoiceLabels();
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;
};

} // namespace TestSupport
