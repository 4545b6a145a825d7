// The script manager's tree: the script folders, their entries and bundles,
// the categories, the selection after a rebuild and the title line.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/ScriptCollection.h"

#include "Other/GlobalSettings.h"

#include <algorithm>
#include <mutex>

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/treectrl.h>

namespace {

// The key an entry is sorted by.
wxString SortKey(const wxFileName& entry)
{
    // A file counts by its name without the extension and a bundle by its bundle name, so both
    // kinds mix in one alphabetical order.
    return IsBundleEntry(entry) ? BundleName(entry) : entry.GetName();
}

// The rebuilds' lock, which the thread holding it may take again.
std::recursive_mutex& RebuildLock()
{
    // One lock for the whole program, made at the first call, so the rebuilds of several managers
    // wait for each other too.
    static std::recursive_mutex lock;
    return lock;
}

// The values index folderItems_. Root has to stay first and Tests last, since ReloadScriptList
// expands the folders by counting from User to Tests.
enum FolderItem {
    Root,
    User,
    Plw,
    Demo,
    Office,
    Intern,
    Tests
};

} // namespace

bool CompareScriptEntries(const wxFileName& a, const wxFileName& b)
{
    // Upper and lower case count as the same, so entries differing in nothing else compare equal,
    // and std::sort may leave them in either order.
    return SortKey(a).Lower() < SortKey(b).Lower();
}

// Rebuilds the lists and the tree from the folders. scriptFiles_ and scriptItems_ run in parallel:
// the same index gives an entry and its tree item, and OnTreeSelChanging relies on that.
// m_currentScript outlives the rebuild and serves to find the selected entry again. A folder that
// can't be made or read is logged, and the rebuild goes on without its scripts.
void ScriptingFrame::ReloadScriptList()
{
    const std::lock_guard<std::recursive_mutex> locked(RebuildLock());
    const wxString userPath = settings_.UserScriptPath;
    const wxString userFolder = UserScriptFolder(settings_).GetPath();
    if (wxDirExists(userFolder)) {
        if (!wxFileName::IsDirWritable(userFolder))
            wxLogWarning(ScriptUiText("Skriptverzeichnis %s nicht beschreibbar, es können keine Skripts "
                                      "hinzugefügt werden."),
                         userPath);
    } else if (userFolder.empty() || !wxFileName::Mkdir(userFolder, 0700)) {
        // The user's scripts lie in the user's private data folder.
        wxLogError(ScriptUiText("Skriptverzeichnis %s kann nicht angelegt werden."), userPath);
    }

    // The lists are emptied before the tree, so that a selection event sent while the items are
    // deleted finds no entry and loads no script.
    scriptFiles_.clear();
    scriptItems_.clear();
    m_currentIndex = -1;
    tree_->DeleteAllItems();
    // Set back to invalid ids because the three admin folders may not be made again; the IsOk
    // tests below tell by this which folders exist.
    for (wxTreeItemId& item : folderItems_)
        item = wxTreeItemId();
    folderItems_[Root] = tree_->AddRoot(ScriptUiText("Skripte"));
    folderItems_[User] = tree_->AppendItem(folderItems_[Root], ScriptUiText("Benutzerskripte"));
    folderItems_[Plw] = tree_->AppendItem(folderItems_[Root], ScriptUiText("PLW-Skripte"));
    folderItems_[Demo] = tree_->AppendItem(folderItems_[Root], ScriptUiText("Beispiele"));
    if (IsAdminMode(settings_.AdminFlags)) {
        folderItems_[Office] = tree_->AppendItem(folderItems_[Root], ScriptUiText("Büro"));
        folderItems_[Intern] = tree_->AppendItem(folderItems_[Root], ScriptUiText("Intern"));
        folderItems_[Tests] = tree_->AppendItem(folderItems_[Root], ScriptUiText("Tests"));
    }

    if (!userFolder.empty() && wxFileName::IsDirReadable(userFolder))
        AddScriptsFromFolder(userFolder, false);
    else
        wxLogError(ScriptUiText("Skriptverzeichnis %s kann nicht gelesen werden."), userPath);

    const wxString appFolder = wxFileName::DirName(settings_.AppScriptPath).GetPath();
    // GetPath gives the folder without a closing separator, the form in which the entries' folders
    // are compared with it further down.
    const auto category = [&appFolder](const char* name) {
        wxFileName folder = wxFileName::DirName(appFolder);
        folder.AppendDir(name);
        return folder.GetPath();
    };
    const struct {
        wxString folder;
        FolderItem item;
        bool adminOnly;
    } categories[] = {{category("PLW"), Plw, false},
                      {category("Demo"), Demo, false},
                      {category("Office"), Office, true},
                      {category("Intern"), Intern, true},
                      {category("Tests"), Tests, true}};
    for (const auto& c : categories)
        AddScriptsFromFolder(c.folder, c.adminOnly);

    // Has to come before the items are made: sorting later would break the match between the
    // indices of scriptFiles_ and scriptItems_.
    std::sort(scriptFiles_.begin(), scriptFiles_.end(), CompareScriptEntries);

    // The category folders in the order they are compared with.
    const FolderItem parentOrder[] = {Plw, Demo, Tests, Office, Intern};
    int remembered = -1;
    for (std::size_t i = 0; i < scriptFiles_.size(); ++i) {
        const wxFileName& entry = scriptFiles_[i];
        wxString label;
        if (IsBundleEntry(entry)) {
            const wxFileName main(entry.GetPath(), "script.pwjs");
            if (!main.FileExists()) {
                // A bundle folder without a script.pwjs isn't shown, but it gets an invalid id as
                // a placeholder. Without that, the items after it would point to the wrong files.
                scriptItems_.push_back(wxTreeItemId());
                continue;
            }
            label = SortKey(entry) + " (bundle)";
        } else {
            label = entry.GetFullName();
        }
        // The user's folder is the fallback for an entry whose folder is none of the categories.
        wxTreeItemId parent = folderItems_[User];
        const wxString entryFolder = entry.GetPath();
        for (const FolderItem item : parentOrder) {
            // The result is used without a test for the end, as each item in parentOrder has its
            // row in categories. An item added to the one needs a row in the other.
            const auto match = std::find_if(std::begin(categories), std::end(categories),
                                            [item](const auto& c) { return c.item == item; });
            if (entryFolder == match->folder && folderItems_[item].IsOk()) {
                parent = folderItems_[item];
                break;
            }
        }
        scriptItems_.push_back(tree_->AppendItem(parent, label));
        if (m_currentScript.IsOk() && entry.SameAs(m_currentScript))
            remembered = static_cast<int>(i);
    }

    if (remembered >= 0 && scriptItems_[static_cast<std::size_t>(remembered)].IsOk()) {
        // Set before SelectItem, whose event reaches OnTreeSelChanging: with the index already
        // equal, the script isn't loaded again and unsaved text stays in the editor.
        m_currentIndex = remembered;
        tree_->SelectItem(scriptItems_[static_cast<std::size_t>(remembered)]);
        EnableScriptButtons(true);
    } else {
        EnableScriptButtons(false);
    }
    for (std::size_t item = User; item <= Tests; ++item) {
        if (folderItems_[item].IsOk())
            tree_->ExpandAllChildren(folderItems_[item]);
    }
}

// Appends the folder's direct entries to scriptFiles_, unsorted and without going deeper. A
// missing folder adds nothing, and an admin folder is passed over outside admin mode.
void ScriptingFrame::AddScriptsFromFolder(const wxString& folder, bool adminOnly)
{
    if (adminOnly && !IsAdminMode(settings_.AdminFlags))
        return;
    wxDir dir;
    {
        // Silences wxWidgets' own message when the folder can't be opened. The inner block ends
        // the silence before the entries are read.
        wxLogNull quiet;
        if (!wxDirExists(folder) || !dir.Open(folder))
            return;
    }
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name)) {
        wxFileName path = wxFileName::DirName(folder);
        path.SetFullName(name);
        if (wxDirExists(path.GetFullPath())) {
            // Each subfolder is taken as a possible bundle, written as a folder without a file
            // name; ReloadScriptList looks later whether it holds a script.
            scriptFiles_.push_back(wxFileName::DirName(path.GetFullPath()));
        } else if (path.GetExt().Lower() == "pwjs") {
            scriptFiles_.push_back(path);
        }
    }
}

void ScriptingFrame::EnableScriptButtons(bool enable)
{
    startButton_->Enable(enable);
    // The colour depends on the enabled state, so it is painted after Enable.
    PaintStartButton();
    renameButton_->Enable(enable);
    deleteButton_->Enable(enable);
}

void ScriptingFrame::UpdateTitle()
{
    wxString name;
    // Example of a full title: a changed file that may not be edited reads "calc.pwjs [verändert]
    // [nur lesen]". A bundle shows the full path of its script.pwjs instead, because that file
    // name is the same in every bundle.
    if (m_currentScript.GetFullPath().empty())
        name = ScriptUiText("(Kein Skript)");
    else if (!IsBundleEntry(m_currentScript))
        name = m_currentScript.GetFullName();
    else
        name = CurrentScriptFile().GetFullPath();
    const wxString modified = editor_->GetModify() ? wxString::FromUTF8(" [verändert]") : wxString();
    const wxString readOnly = m_scriptEditable ? wxString() : ScriptUiText(" [nur lesen]");
    titleLabel_->SetLabel(wxString::Format("%s%s%s", name, modified, readOnly));
}

void ScriptingFrame::MarkUnmodified()
{
    // From this state on GetModify gives false; the text and the undo steps remain.
    editor_->SetSavePoint();
}

void ScriptingFrame::OnEditorModified(wxStyledTextEvent& event)
{
    // Undoing back to the save point makes GetModify false again, so the button can also be
    // switched off here.
    saveButton_->Enable(editor_->GetModify());
    UpdateTitle();
    event.Skip();
}

void ScriptingFrame::OnTreeSelChanging(wxTreeEvent& event)
{
    const auto found = std::find(scriptItems_.begin(), scriptItems_.end(), event.GetItem());
    // Folder items aren't in scriptItems_ and load nothing. The IsOk test is needed because the
    // placeholders of incomplete bundles are invalid ids and would equal an event's invalid item.
    if (found != scriptItems_.end() && event.GetItem().IsOk()) {
        const int index = static_cast<int>(found - scriptItems_.begin());
        if (index != m_currentIndex)
            LoadScript(scriptFiles_[static_cast<std::size_t>(index)].GetFullPath());
    }
    event.Skip();
}

wxFileName ScriptingFrame::CurrentScriptFile() const
{
    // Works on a copy, so m_currentScript stays the entry as listed: a bundle folder "calc" gives
    // "calc/script.pwjs", a single script its own path.
    wxFileName file = m_currentScript;
    if (IsBundleEntry(file))
        file.SetFullName("script.pwjs");
    return file;
}
