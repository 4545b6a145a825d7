// The list of the panel files opened or saved last, most recent first, as
// the main window shows it in "&Erneut öffnen" and keeps it in the settings
// store ("File0" is the most recent file).
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class wxConfigBase;
class wxMenu;

class RecentFiles {
public:
    // The command id of the first entry; entry i has FirstId + i.
    static constexpr int FirstId = 20600;

    // Sets the largest number of entries kept; a longer list is cut at its
    // end.
    void SetMaximum(int maximum);
    int GetMaximum() const { return maximum_; }

    // Moves the path to the front (an equal text, compared exactly, is
    // removed first), then drops entries beyond the maximum.
    void Add(const wxString& path);
    // Takes the entries of an equal text (compared exactly) off the list;
    // whether there was one.
    bool Remove(const wxString& path);
    // Takes every entry off for which gone is true.
    void RemoveIf(const std::function<bool(const wxString&)>& gone);

    // Writes the entries as "File0", "File1", ... into the configuration's
    // current group, then deletes the values of the following names as long
    // as they exist (stopping at the first name that is neither a value nor
    // a group), and flushes the configuration.
    void Save(wxConfigBase& config) const;

    // Reads "File0", "File1", ... from the configuration's current group
    // until the first empty or missing value, keeping at most the maximum.
    void Load(wxConfigBase& config);

    // Empties the submenu and puts in one item per entry: id FirstId + i,
    // label "&1: <path>" ... "&9: <path>", "1&0: <path>", then "11: <path>"
    // and so on without mnemonic.
    void FillMenu(wxMenu& menu) const;

    // The path of the entry with the command id; empty when there is none.
    wxString GetFile(int id) const;

    const std::vector<wxString>& Entries() const { return entries_; }

private:
    void Trim();

    int maximum_ = 10;
    std::vector<wxString> entries_;
};
