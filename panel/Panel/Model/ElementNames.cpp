/*
 * Turns numbers into display names by looking them up in fixed tables of German texts and passing
 * the match through the message catalogues. Element types, undo steps and repeatable actions share
 * one search that translates on each call and answers an unknown number with an empty string.
 * Categories instead go through a map filled once with translated texts, and an unknown number
 * there throws, so callers must pass a valid category.
 */
#include "Panel/Model/ElementNames.h"

#include <stdexcept>
#include <unordered_map>

#include <wx/translation.h>

namespace Halvorn::PWCore {

namespace {

struct NamedNumber {
    std::int32_t number;
    const wchar_t* name;
};

// The numbers have gaps (15 is followed by 60 and 100), so entries are found by comparing the
// number, never by using it as an index.
constexpr NamedNumber TypeNames[] = {
    {0, L"Fehler!!!"},
    {1, L"Gruppe"},
    {2, L"Rahmen"},
    {3, L"Bohrung"},
    {4, L"Rechteckiger Durchbruch"},
    {5, L"Planfläche"},
    {6, L"Text Gravur"},
    {7, L"Bibliothekselement"},
    {8, L"HPGL-Gravur"},
    {9, L"D-Bohrung"},
    {10, L"Gravurelement"},
    {11, L"Schlitzkreis"},
    {12, L"Makro Element"},
    {13, L"Freikontur"},
    {14, L"Gewindebolzen/-buchse"},
    {15, L"Grafik-Element (Druck)"},
    {60, L"Kantenbearbeitung"},
    {100, L"HPGL-Datei"},
};

constexpr NamedNumber UndoNames[] = {
    {1, L"Einfügen"},
    {2, L"Systembohrungen"},
    {3, L"Verschieben"},
    {4, L"Drehen"},
    {5, L"Bearbeiten"},
    {6, L"Löschen"},
    {7, L"Ausrichten/Verteilen"},
    {8, L"Spiegeln"},
    {9, L"Gruppieren"},
    {10, L"Gruppe auflösen"},
    {11, L"Einfügen"},
    {12, L"Größe ändern"},
    {13, L"Werkzeuganpassung"},
    {14, L"Multi-DXF-Kontur einfügen"},
};

constexpr NamedNumber RepeatNames[] = {
    {1, L"Einfügen"},
    {2, L"Verschieben"},
    {3, L"Drehen"},
};

constexpr NamedNumber CategoryNames[] = {
    {0, L"Unkategorisiert"},
    {1, L"Bohrungen"},
    {2, L"Gewinde"},
    {3, L"Rechteck-Durchbrüche"},
    {4, L"Planflächen"},
    {5, L"Freiform-Elemente"},
    {6, L"Hilfselemente"},
    {7, L"Offene Konturen"},
    {8, L"Selbstüberschneidend"},
    {9, L"Überschneidungen"},
    {10, L"Zu klein zum Fräsen"},
    {11, L"Kreuze"},
};

template <std::size_t N>
wxString Translated(const NamedNumber (&table)[N], std::int32_t number)
{
    // The first entry with the number wins. Type 60 gives the translated "Kantenbearbeitung",
    // while 20 matches nothing and falls through to the empty string.
    for (const NamedNumber& entry : table)
        if (entry.number == number)
            return wxGetTranslation(entry.name);
    return wxString();
}

} // namespace

wxString GetElementTypeName(std::int32_t type)
{
    return Translated(TypeNames, type);
}

wxString GetUndoActionName(std::int32_t kind)
{
    return Translated(UndoNames, kind);
}

wxString GetRepeatActionName(std::int32_t action)
{
    return Translated(RepeatNames, action);
}

wxString GetElementCategoryName(std::int32_t category)
{
    // Built by the first caller (the initialisation of a local static is
    // safe against concurrent first calls); later calls only look up.
    static const std::unordered_map<std::int32_t, wxString> names = [] {
        // The texts are translated while the map is filled, so the message catalogues must be
        // loaded before the first call.
        std::unordered_map<std::int32_t, wxString> table;
        for (const NamedNumber& entry : CategoryNames)
            table.emplace(entry.number, wxGetTranslation(entry.name));
        return table;
    }();
    const auto found = names.find(category);
    if (found == names.end())
        throw std::out_of_range("unordered_map::at");
    return found->second;
}

} // namespace Halvorn::PWCore
