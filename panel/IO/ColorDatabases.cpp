/*
 * Looks up, loads and stores special colours in SQLite files, an available and a user one per
 * colour system. ReadColors turns available rows into records, computing their numbers from the
 * names; user rows carry their number with them. loadColors reads the file on each call, while
 * findColorByNumber goes through AvailableColorsOf and its cache. Writers get their database from
 * createOrOpenUserColorsDb, which leaves it open on success for the caller to close, and fill rows
 * through InsertRow. Database errors end in a log entry and a false or partial result.
 */
#include "IO/ColorDatabases.h"

#include "IO/AvailableColorCache.h"
#include "IO/SpecialColorNames.h"
#include "Other/GlobalSettings.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wxsqlite3.h>

namespace Halvorn::PWCore {

namespace {

// The position is the colour system's number and also its index in paths_, so the order must not
// change.
const char* const SystemNames[] = {"RAL_POWDER", "RAL_INFILL", "NCS_INFILL"};

// Guards the array accesses by system number: a negative number cast to size_t would become a huge
// index.
bool IsKnownSystem(std::int32_t colorSystem)
{
    return colorSystem >= 0 && colorSystem <= 2;
}

// The choice of query matters for NCS colours, because ReadColors uses the running row count as
// their id. Without ORDER BY the row order is left to SQLite.
const wxString SelectOrdered = "SELECT * FROM colors ORDER BY id";
const wxString SelectAll = "SELECT * FROM colors";
const wxString DeleteAll = "DELETE FROM colors";
// The encoded number is the primary key, so a second row with the same number is refused; column
// id may repeat.
const wxString CreateTable =
    "CREATE TABLE colors (  id INTEGER NOT NULL,  name TEXT,  avail_coat1 INTEGER,  avail_coat2 INTEGER,  "
    "avail_coat3 INTEGER,  avail_coat4 INTEGER,  colid_coat1 INTEGER,  colid_coat2 INTEGER,  colid_coat3 INTEGER,  "
    "colid_coat4 INTEGER,  rgb0color INTEGER,  color_system INTEGER,  unique_encoded_id INTEGER PRIMARY KEY,  "
    "comment TEXT)";
// The order of the 14 placeholders must match the parameter numbers bound in InsertRow.
const wxString InsertColor =
    "INSERT INTO colors (  id, name, avail_coat1, avail_coat2, avail_coat3, avail_coat4,   colid_coat1, "
    "colid_coat2, colid_coat3, colid_coat4, rgb0color,   color_system, unique_encoded_id, comment) VALUES (?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The leading digits of a name as a number; 0 without digits, INT_MAX for a
// run of digits beyond the 32-bit range.
std::int32_t RalNumberOf(const wxString& name)
{
    const wxString digits = SpecialColors::GetLeadingDigits(name);
    if (digits.empty())
        return 0;
    unsigned long value = 0;
    // Nine digits reach at most 999,999,999 and so fit into 32 bits; a run of ten or more gives
    // INT_MAX whatever its value.
    if (digits.length() > 9 || !digits.ToULong(&value) || value > INT_MAX)
        return INT_MAX;
    return static_cast<std::int32_t>(value);
}

void ReadCoatings(wxSQLite3ResultSet& rows, SpecialColor& color)
{
    // Columns count from 1 and the arrays from 0: avail_coat1 goes to availability[0], avail_coat4
    // to availability[3].
    for (int i = 0; i < 4; ++i) {
        color.availability[static_cast<std::size_t>(i)] = rows.GetInt(wxString::Format("avail_coat%d", i + 1));
        color.colorIds[static_cast<std::size_t>(i)] = rows.GetInt(wxString::Format("colid_coat%d", i + 1));
    }
}

// Writes one colour with the prepared INSERT statement.
void InsertRow(wxSQLite3Statement& insert, const SpecialColor& color, std::int32_t colorSystem, std::int32_t number)
{
    // A statement that has run must be reset before SQLite accepts new bindings, which lets one
    // prepared INSERT serve many colours.
    insert.Reset();
    insert.Bind(1, color.id);
    insert.Bind(2, color.name);
    // Parameters count from 1: the four availabilities take 3 to 6 and the four colour ids 7 to
    // 10.
    for (int i = 0; i < 4; ++i) {
        insert.Bind(3 + i, color.availability[static_cast<std::size_t>(i)]);
        insert.Bind(7 + i, color.colorIds[static_cast<std::size_t>(i)]);
    }
    insert.Bind(11, color.rgb);
    insert.Bind(12, colorSystem);
    // The key is the number passed in, not color.number; the same holds for the system above.
    insert.Bind(13, wxLongLong(number));
    insert.Bind(14, color.description);
    insert.ExecuteUpdate();
}

// Closes the database when it is open. Closing runs after an operation's
// result or failure is known; it reports nothing of its own.
void CloseQuietly(wxSQLite3Database& database)
{
    if (!database.IsOpen())
        return;
    // An exception from Close is dropped here, so that it can neither replace an error already
    // being handled nor turn a finished operation into a failure.
    try {
        database.Close();
    } catch (const wxSQLite3Exception&) {
    }
}

} // namespace

ColorDatabasePaths::ColorDatabasePaths(const GlobalSettingsRecord& settings)
{
    // DirName takes the whole text as a folder, with or without a separator at its end.
    // UserDataPath is joined to the file name as it stands below and must therefore end with a
    // separator.
    wxFileName available = wxFileName::DirName(settings.IniPath);
    available.AppendDir("Colors.d");
    const wxString availableFolder = available.GetPathWithSep();
    for (std::size_t i = 0; i < 3; ++i) {
        // Only the file name is looked up in the catalogue, not the folder. Without an entry
        // wxGetTranslation returns the name unchanged.
        paths_[i] = availableFolder + wxGetTranslation(wxString("AvailableColors_") + SystemNames[i] + ".db");
        paths_[i + 3] = settings.UserDataPath + wxGetTranslation(wxString("UserColors_") + SystemNames[i] + ".db");
    }
}

wxString ColorDatabasePaths::Available(std::int32_t colorSystem) const
{
    return IsKnownSystem(colorSystem) ? paths_[static_cast<std::size_t>(colorSystem)] : wxString();
}

wxString ColorDatabasePaths::User(std::int32_t colorSystem) const
{
    return IsKnownSystem(colorSystem) ? paths_[static_cast<std::size_t>(colorSystem) + 3] : wxString();
}

namespace SpecialColors {

namespace {

// The rows of the query as loadColors describes them, into the set; false
// after logging a database error.
bool ReadColors(const wxString& query, const wxString& databasePath, std::int32_t colorSystem, SpecialColorSet& colors)
{
    wxSQLite3Database database;
    try {
        // Opened read-only, a missing file is an error and is not created as an empty database.
        database.Open(databasePath, wxString(), WXSQLITE_OPEN_READONLY);
        // The result set lives inside the try block, so its statement is finalized before
        // CloseQuietly runs; SQLite refuses to close a connection with statements still pending.
        wxSQLite3ResultSet rows = database.ExecuteQuery(query);
        std::int32_t row = 0;
        while (rows.NextRow()) {
            ++row;
            SpecialColor color;
            color.name = rows.GetString("name");
            color.rgb = rows.GetInt("rgb0color");
            color.colorSystem = colorSystem;
            if (colorSystem == ColorSystem::RAL_POWDER)
                ReadCoatings(rows, color);
            if (colorSystem == ColorSystem::NCS_INFILL) {
                color.id = row;
                color.number = ParseNcs(color.name, ColorSystem::NCS_INFILL);
                color.description = wxGetTranslation(L"NCS Auslegefarbe");
            } else {
                color.id = rows.GetInt("id");
                // The coating index is fixed at 1 here, whatever coatings the row offers.
                // findColorByNumber therefore puts the asked number into its result.
                color.number = CheckRalNumber(RalNumberOf(color.name), colorSystem, 1);
                if (colorSystem == ColorSystem::RAL_INFILL)
                    color.description = wxGetTranslation(L"RAL Auslegefarbe");
            }
            colors.insert(color);
        }
    } catch (const wxSQLite3Exception& e) {
        wxLogError(wxGetTranslation(L"Fehler beim Laden der Datenbank %s: %s"), databasePath, e.GetMessage());
        CloseQuietly(database);
        return false;
    } catch (const std::invalid_argument&) {
        // The notation error is meant for the caller; it is caught only to close the database
        // first.
        CloseQuietly(database);
        throw;
    }
    CloseQuietly(database);
    return true;
}

// The available colours of the system, kept while their file is unchanged,
// each beside the RAL number of its name.
std::shared_ptr<const AvailableColors> AvailableColorsOf(const ColorDatabasePaths& paths, std::int32_t colorSystem)
{
    const wxString path = paths.Available(colorSystem);
    return CachedAvailableColors(path, [&](AvailableColors& available) {
        const bool complete = ReadColors(SelectAll, path, colorSystem, available.colors);
        available.byRal.reserve(available.colors.size());
        // The index holds pointers into the set of the same record, so it is built after the set
        // is filled, and the set must not change afterwards.
        for (const SpecialColor& color : available.colors)
            available.byRal.emplace_back(RalNumberOf(color.name), &color);
        // A stable sort keeps colours with equal RAL numbers in the set's order, which decides the
        // candidate findColorByNumber tries first.
        std::stable_sort(available.byRal.begin(), available.byRal.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // After a database error this is false: the partial colours still serve the current
        // lookup, but the cache does not keep them.
        return complete;
    });
}

} // namespace

SpecialColorSet loadColors(const ColorDatabasePaths&, const wxString& query, const wxString& databasePath,
                           std::int32_t colorSystem)
{
    SpecialColorSet colors;
    // The result is ignored on purpose of the interface: callers get the colours read before an
    // error and cannot tell them from a full set.
    ReadColors(query, databasePath, colorSystem, colors);
    return colors;
}

SpecialColorSet loadAvailableColors(const ColorDatabasePaths& paths, std::int32_t colorSystem)
{
    return loadColors(paths, SelectOrdered, paths.Available(colorSystem), colorSystem);
}

bool findColorByNumber(const ColorDatabasePaths& paths, std::int32_t number, SpecialColor& color)
{
    const std::int32_t colorSystem = GetColorSystem(number);
    if (!IsKnownSystem(colorSystem))
        return false;
    // Holding the shared pointer keeps the colours alive through the search, even if another call
    // replaces or drops the cache entry meanwhile.
    const std::shared_ptr<const AvailableColors> available = AvailableColorsOf(paths, colorSystem);
    if (colorSystem == ColorSystem::NCS_INFILL) {
        // The set is ordered by number within the one system.
        SpecialColor key;
        key.number = number;
        key.colorSystem = colorSystem;
        const auto found = available->colors.find(key);
        if (found == available->colors.end())
            return false;
        color = *found;
        return true;
    }
    std::int32_t ral = 0;
    std::int32_t system = 0;
    std::int32_t coating = 0;
    DecodeRal(number, ral, system, coating);
    // Finds the first entry of the RAL number, and the loop walks on through its equals. With
    // 9004, 9005, 9005, 9010 and 9005 wanted it starts at the second entry, tries the third if the
    // first candidate lacks the coating, and ends at 9010.
    const auto first = std::lower_bound(available->byRal.begin(), available->byRal.end(), ral,
                                        [](const auto& entry, std::int32_t wanted) { return entry.first < wanted; });
    for (auto at = first; at != available->byRal.end() && at->first == ral; ++at) {
        const SpecialColor& candidate = *at->second;
        // The decoded coating is used directly as an index into availability, in the 0 to 3
        // numbering of ReadCoatings. Infill colours skip this test, so their first match wins.
        if (colorSystem == ColorSystem::RAL_POWDER && candidate.availability[static_cast<std::size_t>(coating)] != 1)
            continue;
        // The out record is written only once a candidate has passed, which leaves it untouched on
        // failure.
        color = candidate;
        color.number = number;
        color.colorSystem = colorSystem;
        if (colorSystem == ColorSystem::RAL_POWDER)
            color.description = GetFinishName(coating);
        return true;
    }
    return false;
}

SpecialColorSet getUserSelectedColors(const ColorDatabasePaths& paths, std::int32_t colorSystem)
{
    SpecialColorSet colors;
    const wxString path = paths.User(colorSystem);
    // A user database exists only after something was stored, so a missing file means no selection
    // and is not logged.
    if (path.empty() || !wxFileName::FileExists(path))
        return colors;
    wxSQLite3Database database;
    try {
        database.Open(path, wxString(), WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet rows = database.ExecuteQuery(SelectAll);
        while (rows.NextRow()) {
            SpecialColor color;
            color.id = rows.GetInt("id");
            color.name = rows.GetString("name");
            color.rgb = rows.GetInt("rgb0color");
            color.description = rows.GetString("comment");
            color.colorSystem = colorSystem;
            // InsertRow stored the number as 64 bits; the low 32 bits restore it, negative values
            // included: -1 has the low half 0xFFFFFFFF, which becomes -1 again.
            color.number = static_cast<std::int32_t>(rows.GetInt64("unique_encoded_id").GetLo());
            ReadCoatings(rows, color);
            colors.insert(color);
        }
    } catch (const wxSQLite3Exception& e) {
        wxLogError(wxGetTranslation(L"Fehler beim Laden der Datenbank %s: %s"), path, e.GetMessage());
    }
    CloseQuietly(database);
    return colors;
}

bool createOrOpenUserColorsDb(const ColorDatabasePaths& paths, wxSQLite3Database& database, std::int32_t colorSystem,
                              bool clear)
{
    if (!IsKnownSystem(colorSystem)) {
        wxLogError(wxGetTranslation(L"Unbekanntes Farbsystem: %d"), colorSystem);
        return false;
    }
    const wxString path = paths.User(colorSystem);
    // This must be asked before Open, which creates a missing file; afterwards a new database
    // could not be told from an old one and would get no table.
    const bool existed = wxFileName::FileExists(path);
    try {
        database.Open(path, wxString(), WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        if (!existed)
            database.ExecuteUpdate(CreateTable);
        else if (clear)
            database.ExecuteUpdate(DeleteAll);
    } catch (const wxSQLite3Exception& e) {
        wxLogError(wxGetTranslation(L"Fehler beim Öffnen der Datenbank %s: %s"), path, e.GetMessage());
        CloseQuietly(database);
        return false;
    }
    return true;
}

bool insertUserSelectedColorByNr(const ColorDatabasePaths& paths, std::int32_t number, SpecialColor& color)
{
    // The out record is filled here already, so it holds the colour found even when the write
    // below fails.
    if (!findColorByNumber(paths, number, color)) {
        wxLogError(wxGetTranslation(L"Keine Farbe mit FarbNr=%d gefunden."), number);
        return false;
    }
    const std::int32_t colorSystem = GetColorSystem(number);
    wxSQLite3Database database;
    if (!createOrOpenUserColorsDb(paths, database, colorSystem, false))
        return false;
    try {
        wxSQLite3Statement insert = database.PrepareStatement(InsertColor);
        // A number already in the table violates the primary key; the exception is logged below
        // and the existing row stays.
        InsertRow(insert, color, colorSystem, number);
    } catch (const wxSQLite3Exception& e) {
        wxLogError(wxGetTranslation(L"Fehler beim Schreiben in die Datenbank %s: %s"), paths.User(colorSystem),
                   e.GetMessage());
        CloseQuietly(database);
        return false;
    }
    CloseQuietly(database);
    return true;
}

void insertUserSelectedColors(const ColorDatabasePaths& paths, const SpecialColorSet& colors)
{
    // The pointers refer to the caller's set, which outlives this call. Colours of a system
    // outside 0 to 2 are grouped too but not written.
    std::map<std::int32_t, std::vector<const SpecialColor*>> bySystem;
    for (const SpecialColor& color : colors)
        bySystem[color.colorSystem].push_back(&color);
    for (std::int32_t colorSystem = 0; colorSystem <= 2; ++colorSystem) {
        wxSQLite3Database database;
        // The table is not cleared on opening: that would happen before the transaction starts,
        // and a later failure could not bring the old rows back.
        if (!createOrOpenUserColorsDb(paths, database, colorSystem, false))
            continue;
        try {
            database.ExecuteUpdate("BEGIN TRANSACTION");
            try {
                database.ExecuteUpdate(DeleteAll);
                wxSQLite3Statement insert = database.PrepareStatement(InsertColor);
                // For a system without colours the map yields an empty list, so its table ends up
                // empty. Two colours with the same number make the second insert fail and undo the
                // whole system.
                for (const SpecialColor* color : bySystem[colorSystem])
                    InsertRow(insert, *color, color->colorSystem, color->number);
                database.ExecuteUpdate("COMMIT");
            } catch (const wxSQLite3Exception&) {
                // A failed ROLLBACK is swallowed here so that the throw below passes on the
                // original error, which is the one to be logged.
                try {
                    database.ExecuteUpdate("ROLLBACK");
                } catch (const wxSQLite3Exception&) {
                    // Closing the database rolls back what is left open.
                }
                throw;
            }
        } catch (const wxSQLite3Exception& e) {
            wxLogError(wxGetTranslation(L"Fehler beim Schreiben in die Datenbank %s: %s"), paths.User(colorSystem),
                       e.GetMessage());
        }
        CloseQuietly(database);
    }
}

wxString GetLabelOfNumber(const ColorDatabasePaths& paths, std::int32_t number)
{
    SpecialColor color;
    // The lookup fills a local record, so a RAL_POWDER label is made from the colour with the
    // asked number and its coating's finish.
    return findColorByNumber(paths, number, color) ? GetLabel(color) : wxString();
}

} // namespace SpecialColors
} // namespace Halvorn::PWCore
