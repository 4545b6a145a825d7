// The main window's recent files: the list kept in the settings store under
// "/RecentFiles/" and shown in the submenu "&Erneut öffnen" of the frame's
// menu bar.
#pragma once

#include "MainWin/RecentFiles.h"

class MainFrame;
class wxString;

class RecentFilesMenu {
public:
    // The menu of the frame's menu bar; the files it opens go to the frame's
    // CmdOpenFile.
    explicit RecentFilesMenu(MainFrame& frame) : frame_(frame) {}

    // Reads the list (at most ten) from the settings store and fills the
    // submenu with those that are there: an entry that names no file (gone,
    // or a folder now) is left out; order references stay.
    void Load();
    // Puts the path at the front, stores the list and fills the submenu
    // again.
    void Add(const wxString& path);
    // Opens the entry of the command id. An entry that names no file any
    // more is not opened: it leaves the list (stored and shown), and one
    // error says why (gone, or a folder). Nothing for an id of no entry.
    void Open(int id);
    const RecentFiles& Files() const { return files_; }

private:
    // Stores the list in "/RecentFiles/" and fills the submenu again.
    void Store();

    MainFrame& frame_;
    RecentFiles files_;
};
