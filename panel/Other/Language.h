// The user-interface language: chosen from the stored language index and the
// system's language, it sets the process's one toolkit locale and tells the
// toolkit where the message catalogues lie. Runs once at start-up, after
// LoadGlobalOptions; a language chosen later takes effect at the next start.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxLocale;
struct GlobalSettingsRecord;

// What InitLanguage chose for an index and a system language: the catalogue
// code, the toolkit language and the language index to store (-1: leave the
// record's Language as it is).
struct LanguageChoice {
    wxString code;
    int toolkitLanguage = 0;
    std::int32_t index = -1;
};

// The choice for the index (0 German, 1 English, 2 French, 3 Spanish,
// 4 Latin-American Spanish, 5 Chinese) on a system whose language is the
// toolkit language systemLanguage. Any other index chooses from the system's
// language: Chinese, French, German, Latin-American Spanish and Spanish each
// have their catalogue, every other language gets English of the United
// States; -2 prefers English to Chinese and Spanish, and -3 keeps the system's
// own language for the toolkit when there is no catalogue for it.
LanguageChoice ChooseLanguage(std::int32_t index, int systemLanguage);

// Chooses the language for the index (see ChooseLanguage, with the system's
// language), sets the record's LanguageCode (and Language for an automatic
// choice), registers the record's LocalePath as a catalogue folder and gives
// a new locale initialised with the chosen language, which the program's
// context owns: the toolkit's current locale until it is deleted. A
// language the system lacks is replaced by the first available regional
// variant of it (German, French, Mexican Spanish), else silently by German,
// French or Spanish without region or, for every other language, English of
// the United States; LanguageCode keeps the chosen code. The environment's
// LANGUAGE becomes the locale's language, so that the texts of the
// libraries below the toolkit (the buttons of its message boxes) follow it.
std::unique_ptr<wxLocale> InitLanguage(GlobalSettingsRecord& settings, std::int32_t index);

// Adds the catalogues of the domains to the locale, in order. Their keys are
// the German texts of the programs, so that German needs none and every
// other language (English too) takes the catalogue of its own, where there
// is one. Nothing without a locale (null).
void AddProgramCatalogues(wxLocale* locale, std::initializer_list<const char*> domains);

// The names (without folder and extension) of the files below the folder,
// its subfolders included, whose extension is "mo" in any letter case, sorted
// by character code (upper case first); hidden files are left out, a name
// found twice is given twice, a missing folder gives none.
std::vector<wxString> FindUserCatalogs(const wxString& folder);

// Adds the user's catalogues (FindUserCatalogs of the record's UserDataPath
// + "locale", which becomes a catalogue folder too) to the locale, in order,
// with English of the United States as their source language. Nothing
// without a locale (null).
void InitLocale(wxLocale* locale, const GlobalSettingsRecord& settings);
