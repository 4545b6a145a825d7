// The colour databases: per colour system one database of the available
// special colours (installation data in "Colors.d" of the configuration
// folder, only read) and one of the user's selected colours (in the user data
// folder, created and written here). Each is an SQLite file with one table
// colors, opened with an empty key for every operation and closed before the
// operation returns; the lookup by number keeps what it read of an available
// database while that file is unchanged. Statements are fixed texts; values enter only through
// bound parameters.
//
// Database errors are logged as errors (translated texts, with source file,
// line and function) and never thrown. What is thrown is the notation error
// (std::invalid_argument, see IO/SpecialColors.h) of an available row
// whose name holds no valid RAL number or NCS notation.
#pragma once

#include "IO/SpecialColors.h"

#include <array>
#include <cstdint>

#include <wx/string.h>

class wxSQLite3Database;
struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

// The six database files: 0 to 2 the available databases of RAL_POWDER,
// RAL_INFILL and NCS_INFILL ("AvailableColors_<system>.db" in the folder
// "Colors.d" of the configuration folder), 3 to 5 the user databases
// ("UserColors_<system>.db" in the user data folder). Each file name passes
// through the message catalogue, so that a catalogue can map it to another.
class ColorDatabasePaths {
public:
    // The six paths from the configuration and user data folders of the
    // record.
    explicit ColorDatabasePaths(const GlobalSettingsRecord& settings);

    const wxString& operator[](std::size_t index) const { return paths_[index]; }
    // The available database of the system; empty for an unknown system.
    wxString Available(std::int32_t colorSystem) const;
    // The user database of the system; empty for an unknown system.
    wxString User(std::int32_t colorSystem) const;

private:
    std::array<wxString, 6> paths_;
};

namespace SpecialColors {

// The colours of the query's rows in the available database at the path, as
// colours of the system: RAL_POWDER rows with availability and colour ids,
// NCS rows numbered by ParseNcs of the name with the row count as id, other
// rows with column id and the RAL number of the name's leading digits at
// coating index 1. A database error is logged ("Fehler beim Laden der
// Datenbank %s: %s") and the colours read so far are returned; a row whose
// name is no valid notation throws its notation error.
SpecialColorSet loadColors(const ColorDatabasePaths& paths, const wxString& query, const wxString& databasePath,
                           std::int32_t colorSystem);

// Every available colour of the system, in the order of column id; an
// unknown system logs the failure of an empty path and gives an empty set.
SpecialColorSet loadAvailableColors(const ColorDatabasePaths& paths, std::int32_t colorSystem);

// The available colour that the number denotes, from its system's database
// as last read (read anew once the file changed, see
// IO/AvailableColorCache.h): NCS by the exact number; RAL by the RAL number, for RAL_POWDER
// only a colour available with the number's coating (its description then
// that coating's finish). The colour found goes to the out record with the
// asked number and system; false (the record untouched) when there is none
// or the system is unknown.
bool findColorByNumber(const ColorDatabasePaths& paths, std::int32_t number, SpecialColor& color);

// The user's selected colours of the system; empty without a user database
// (no error) or for an unknown system.
SpecialColorSet getUserSelectedColors(const ColorDatabasePaths& paths, std::int32_t colorSystem);

// Opens the user database of the system in the database object, creating the
// file and its table when the file is missing; with clear, empties the table
// of an existing file. False after logging "Unbekanntes Farbsystem: %d" or
// "Fehler beim Öffnen der Datenbank %s: %s"; on true the database stays open.
bool createOrOpenUserColorsDb(const ColorDatabasePaths& paths, wxSQLite3Database& database, std::int32_t colorSystem,
                              bool clear);

// Adds the available colour of the number to the user database of its
// system; the out record receives the colour found. False after logging
// "Keine Farbe mit FarbNr=%d gefunden." or "Fehler beim Schreiben in die
// Datenbank %s: %s" (a number the user database holds already, for one).
bool insertUserSelectedColorByNr(const ColorDatabasePaths& paths, std::int32_t number, SpecialColor& color);

// Replaces the rows of each of the three user databases by the set's colours
// of that system, one transaction per system: a system that fails keeps its
// previous rows and the others go on.
void insertUserSelectedColors(const ColorDatabasePaths& paths, const SpecialColorSet& colors);

// GetLabel of the available colour of the number; empty when it is not found.
wxString GetLabelOfNumber(const ColorDatabasePaths& paths, std::int32_t number);

} // namespace SpecialColors
} // namespace Halvorn::PWCore
