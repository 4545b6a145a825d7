// The folders the file dialogs were left in, by slot, kept between runs in
// the settings group "/Paths".
#pragma once

#include <map>

#include <wx/string.h>

class wxConfigBase;

class FileDialogFolders {
public:
    // Reads every entry of the group "/Paths" below the root into the map
    // (slot: the number of the entry's name, 0 for a name without one);
    // nothing without a store or without the group, which is not made.
    void Load(wxConfigBase* store);
    // Writes every folder as "/Paths/<slot>"; nothing without a store.
    void Save(wxConfigBase* store) const;
    // The folders by slot: 2 DXF drawings, 3 HPGL files, 4 graphics files;
    // other slots are kept as they were read.
    std::map<int, wxString>& BySlot() { return folders_; }

private:
    std::map<int, wxString> folders_;
};
