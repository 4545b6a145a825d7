// The script collection on disk: copying a script file into the user script
// folder, unpacking a ZIP bundle into it, removing a script or a bundle, and
// the rules the script manager applies to script paths. Errors are reported
// through the toolkit's log; every function gives whether it succeeded.
#pragma once

#include <cstdint>

#include <wx/filename.h>
#include <wx/string.h>

struct GlobalSettingsRecord;
class wxInputStream;

// Copies the file into the user script folder under its own name through a
// replacement file, so that a failed copy leaves an old file of that name
// whole. Refuses a missing source ("Quelldatei existiert nicht"), the file
// itself ("Quell- und Zielpfade sind identisch") and a read-only
// destination; asks before replacing a writable one ("%s überschreiben?"),
// where any answer but Yes gives false. The user script folder is the one
// of the program's settings record.
bool add_single_file(const GlobalSettingsRecord& settings, const wxFileName& source);

// Checks the archive's entries (no absolute, drive, device or ".." names;
// every entry in a folder; "script.pwjs" exactly one folder deep, at least
// once) and only then unpacks every entry into the user script folder
// (folders 0755), each file through a replacement file. The working folder
// is the user script folder meanwhile and the old one again on every way
// out. True when every entry was unpacked. The user script folder is the
// one of the program's settings record.
bool add_bundle_file(const GlobalSettingsRecord& settings, const wxFileName& archive);

// The outcome of checking a bundle's entries without writing anything:
// empty when they pass, else the message to report.
wxString CheckBundleEntries(wxInputStream& archive, const wxString& archivePath);

// Which rule an entry name breaks: 0 none, 1 absolute, bound to a drive or
// device, or with a ".." step; 2 not in a folder; 3 a "script.pwjs" deeper
// than one folder. isFolder for folder entries.
int BrokenBundleRule(const wxString& name, bool isFolder);

// Removes the file, or, for a path ending in a separator, the folder with
// everything in it (links removed as links); stops at the first failure.
bool rm_rf(const wxString& path);

// Whether the path lies in the application script folder of the program's
// settings record or below it: whole path components compared, so a
// sibling "Scripts2" does not count.
bool IsInstallationScript(const GlobalSettingsRecord& settings, const wxString& path);

// The description of a script text for the language index (0 German "#de#",
// 2 French "#fr#", any other "#en#"): of its first ten lines each that holds
// the marker and, at or after it, a colon that is not the text's last
// character gives the rest after the colon without its leading blanks and
// line end, and a line feed.
wxString ScriptDescription(const wxString& text, std::int32_t language);

// The translation of the UTF-8 text.
wxString ScriptUiText(const char* utf8);

// The user script folder of the program's settings record as a folder name.
wxFileName UserScriptFolder(const GlobalSettingsRecord& settings);

// Whether the script entry is a bundle: a folder path without file name.
bool IsBundleEntry(const wxFileName& entry);
// A bundle entry's folder name; empty for a path without folders.
wxString BundleName(const wxFileName& entry);
