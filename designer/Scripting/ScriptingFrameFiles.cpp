// The script manager's script files: loading into the editor with the
// description and the read-only state, the question about unsaved text,
// saving, new, delete and rename, changes made by other programs, the
// editor's keys, going to a line, and adding files and bundles.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/GotoLineDlg.h"
#include "Scripting/RenameScriptDlg.h"
#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptingFrameIds.h"

#include "Other/GlobalSettings.h"
#include "Support/FileReplacement.h"

#include "Scripting/Engine/ScriptEngine.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <wx/button.h>
#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// The modification time of the file; the invalid date when it cannot be read.
wxDateTime FileTime(const wxFileName& file)
{
    // Silences wxWidgets' own error message until the function returns; a failure shows only as
    // the invalid date, on which CheckExternalChange asks nothing.
    wxLogNull quiet;
    wxDateTime modified;
    if (!file.GetTimes(nullptr, &modified, nullptr))
        return wxDateTime();
    return modified;
}

// The name the messages give a script: a file's name and extension, a
// bundle's folder name; text without a file is "(Kein Skript)", as the title
// line names it.
wxString ShownName(const wxFileName& script)
{
    if (script.GetFullPath().empty())
        return ScriptUiText("(Kein Skript)");
    // A bundle is held as a folder path, whose file name part is empty, so its name has to come
    // from the folder.
    return IsBundleEntry(script) ? BundleName(script) : script.GetFullName();
}

// The conversion for as long as it lives, the old one back afterwards.
class CurrentConversion {
public:
    // wxConvCurrent is a global pointer and nothing is copied here, so the conversion passed in
    // must outlive this object.
    explicit CurrentConversion(wxMBConv* conversion) : old_(wxConvCurrent) { wxConvCurrent = conversion; }
    ~CurrentConversion() { wxConvCurrent = old_; }
    CurrentConversion(const CurrentConversion&) = delete;
    CurrentConversion& operator=(const CurrentConversion&) = delete;

private:
    wxMBConv* old_;
};

} // namespace

wxString ScriptingFrame::BuildDescription(std::int32_t language) const
{
    const int lines = std::min(editor_->GetLineCount(), 10);
    wxString text;
    for (int line = 0; line < lines; ++line)
        text << editor_->GetLine(line);
    return ScriptDescription(text, language);
}

// The script's path, time, title and description change only after the file has been read; a
// failed load returns before them and leaves the previous script as the current one.
bool ScriptingFrame::LoadScript(const wxString& path)
{
    if (path.empty() || !AskSaveChanges())
        return false;
    // From here there are two paths: file is what is read from disk, path stays the list entry.
    // For the bundle folder "x/demo/" the file is "x/demo/script.pwjs".
    wxFileName file(path);
    if (IsBundleEntry(file))
        file.SetFullName("script.pwjs");
    const bool wasReadOnly = editor_->GetReadOnly();
    // The control refuses text changes while read-only, so the state left by the previous script
    // must be lifted before loading. A failed load puts it back.
    editor_->SetReadOnly(false);
    bool loaded = false;
    {
        // A byte-order mark, else UTF-8, else the 8-bit fallback.
        wxConvAuto automatic;
        // Declared after the conversion it installs, so it is destroyed first and the global never
        // points at a dead object.
        const CurrentConversion conversion(&automatic);
        wxLogNull quiet;
        loaded = file.FileExists() && editor_->LoadFile(file.GetFullPath());
    }
    if (!loaded) {
        wxLogError(ScriptUiText("Konnte %s nicht öffnen."), file.GetFullPath());
        editor_->SetReadOnly(wasReadOnly);
        return false;
    }
    editor_->SetLexer(wxSTC_LEX_CPP);
    // Keeps the entry as given, for a bundle its folder, because the search through the list below
    // and the bundle checks elsewhere compare against that form.
    m_currentScript = wxFileName(path);
    // The time belongs to the file actually read, the same one CheckExternalChange looks at later.
    m_scriptTime = FileTime(file);
    // Must come before UpdateTitle, which would otherwise show the fresh text as modified.
    MarkUnmodified();
    // Editable needs all three: the file exists, the system lets it be written, and it is not one
    // of the installation's own scripts.
    m_scriptEditable =
        file.FileExists() && file.IsFileWritable() && !IsInstallationScript(settings_, file.GetFullPath());
    editor_->SetReadOnly(!m_scriptEditable);
    saveButton_->Enable(false);
    UpdateTitle();
    // Set as a whole, the description shows from its first line.
    const wxString description = BuildDescription(settings_.Language);
    description_->ChangeValue(description.empty() ? ScriptUiText("(Keine Beschreibung)") : description);
    // scriptFiles_ and scriptItems_ run in parallel: position i is the same script in both. A path
    // that is not listed still counts as loaded.
    for (std::size_t i = 0; i < scriptFiles_.size(); ++i) {
        if (scriptFiles_[i].SameAs(m_currentScript)) {
            m_currentIndex = static_cast<std::int32_t>(i);
            // Selecting an item sends the tree's selection events, so the index is set first and a
            // handler already sees the new one.
            if (scriptItems_[i].IsOk())
                tree_->SelectItem(scriptItems_[i]);
            EnableScriptButtons(true);
            break;
        }
    }
    return true;
}

bool ScriptingFrame::LoadScriptAt(int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge number. With 3 entries,
    // 0 to 2 are valid.
    if (index < 0 || static_cast<std::size_t>(index) >= scriptFiles_.size())
        return false;
    return LoadScript(scriptFiles_[static_cast<std::size_t>(index)].GetFullPath());
}

bool ScriptingFrame::AskSaveChanges()
{
    if (!editor_->GetModify())
        return true;
    if (!AskSaveKeepingMark())
        return false;
    // After "No" this is what gives the text up: it stays in the editor but no longer counts as
    // modified, so a following LoadScript does not ask a second time.
    MarkUnmodified();
    saveButton_->Enable(false);
    UpdateTitle();
    return true;
}

bool ScriptingFrame::AskSaveKeepingMark()
{
    if (!editor_->GetModify())
        return true;
    const int answer =
        wxMessageBox(wxString::Format(ScriptUiText("%s geändert, speichern?"), ShownName(m_currentScript)),
                     ScriptUiText("Skript geändert"), wxYES_NO | wxCANCEL);
    if (answer == wxCANCEL)
        return false;
    // A save that failed keeps the text: the caller must not replace it.
    return answer != wxYES || SaveScript();
}

bool ScriptingFrame::SaveScript()
{
    // Unmodified text succeeds without touching the file, so its time on disk stays as it was.
    if (!editor_->GetModify())
        return true;
    // Text that was never loaded from a file has no path; the empty one makes SaveAsScript ask for
    // it.
    if (!m_currentScript.IsOk())
        return SaveAsScript(wxString());
    return SaveAsScript(CurrentScriptFile().GetFullPath());
}

bool ScriptingFrame::SaveAsScript(const wxString& path)
{
    wxString name = path;
    if (name.empty()) {
        wxFileDialog dialog(this, ScriptUiText("Skript speichern"), UserScriptFolder(settings_).GetPath(),
                            IsBundleEntry(m_currentScript) ? wxString() : m_currentScript.GetFullName(), "*.pwjs",
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        name = dialog.GetPath();
    }
    // A read-only file is not replaced behind its back.
    bool written = !(wxFileExists(name) && !wxFileName::IsFileWritable(name));
    // Skipped for an existing read-only file, which then ends in the same error message as a
    // failed write.
    if (written) {
        const wxString text = editor_->GetText();
        // The bytes are UTF-8 with no byte-order mark added here; LoadScript's automatic
        // conversion reads them back as UTF-8. The length comes from the buffer, so a zero
        // character does not cut the text short.
        written = Halvorn::ReplaceFileContents(name, [&text](wxOutputStream& out) {
                      const wxScopedCharBuffer bytes = text.utf8_str();
                      out.Write(bytes.data(), bytes.length());
                  }) == Halvorn::FileReplacement::Replaced;
    }
    // Returns before the mark, the path and the time change, so the text stays modified and
    // AskSaveKeepingMark can tell its caller to stop.
    if (!written) {
        wxLogError(ScriptUiText("Konnte %s nicht speichern."), name);
        return false;
    }
    MarkUnmodified();
    saveButton_->Enable(false);
    m_currentScript = wxFileName(name);
    // Taken again after writing; with the old time, the window's own save would look like a change
    // by another program.
    m_scriptTime = FileTime(m_currentScript);
    UpdateTitle();
    // The two differ only when the name came from the dialog; such a file may be new to the list.
    if (name != path)
        ReloadScriptList();
    return true;
}

void ScriptingFrame::OnButtonSaveClick(wxCommandEvent&)
{
    SaveScript();
}

void ScriptingFrame::OnButtonSaveAsClick(wxCommandEvent&)
{
    SaveAsScript(wxString());
}

void ScriptingFrame::OnButtonScriptNewClick(wxCommandEvent&)
{
    // Takes the first free number: with Unbenannt1 and Unbenannt3 present, the new file is
    // Unbenannt2. The loop ends there whether or not the file could be created.
    for (int n = 1; n <= 9999; ++n) {
        wxFileName candidate = UserScriptFolder(settings_);
        candidate.SetFullName(wxString::Format("Unbenannt%d.pwjs", n));
        if (candidate.FileExists())
            continue;
        wxFile file;
        if (file.Open(candidate.GetFullPath(), wxFile::write)) {
            file.Close();
            // The list is rebuilt before loading so that LoadScript finds the new file in it and
            // can select it.
            ReloadScriptList();
            LoadScript(candidate.GetFullPath());
        }
        return;
    }
    // Reached only when all 9999 names are taken.
    wxLogError(ScriptUiText("Fehler Dateinamenerzeugung"));
}

void ScriptingFrame::OnButtonDeleteClick(wxCommandEvent&)
{
    if (!m_currentScript.IsOk())
        return;
    const wxString shown = ShownName(m_currentScript);
    if (IsInstallationScript(settings_, m_currentScript.GetFullPath())) {
        wxMessageBox(wxString::Format(ScriptUiText("Das Skript %s gehört zur Platewright-Installation und kann nicht "
                                                   "entfernt werden."),
                                      shown),
                     ScriptUiText("Fehler beim Löschen"), wxOK);
        return;
    }
    if (wxMessageBox(wxString::Format(ScriptUiText("Skript %s löschen?"), shown), ScriptUiText("Löschen bestätigen"),
                     wxYES_NO) != wxYES)
        return;
    // The position has to be found before deleting, while the list still holds the script. A
    // script that is not listed is not deleted.
    int last = -1;
    for (std::size_t i = 0; i < scriptFiles_.size(); ++i) {
        if (scriptFiles_[i].SameAs(m_currentScript))
            last = static_cast<int>(i);
    }
    if (last < 0)
        return;
    if (!rm_rf(m_currentScript.GetFullPath()))
        return;
    // A copy of the neighbour's path, because ReloadScriptList rebuilds the vector. From A, B, C,
    // deleting B goes on to C and deleting C goes back to B; a sole entry has no neighbour.
    std::optional<wxFileName> next;
    if (static_cast<std::size_t>(last) + 1 < scriptFiles_.size())
        next = scriptFiles_[static_cast<std::size_t>(last) + 1];
    else if (last > 0)
        next = scriptFiles_[static_cast<std::size_t>(last) - 1];
    ReloadScriptList();
    if (!next)
        return;
    // Searched by path, since positions may have moved in the rebuilt list.
    for (std::size_t i = 0; i < scriptFiles_.size(); ++i) {
        if (scriptFiles_[i].SameAs(*next)) {
            LoadScriptAt(static_cast<int>(i));
            return;
        }
    }
}

void ScriptingFrame::OnButtonRenameClick(wxCommandEvent&)
{
    if (!m_currentScript.IsOk())
        return;
    if (IsInstallationScript(settings_, m_currentScript.GetFullPath())) {
        wxMessageBox(wxString::Format(ScriptUiText("Das Skript %s gehört zur Platewright-Installation und kann nicht "
                                                   "umbenannt werden."),
                                      ShownName(m_currentScript)),
                     ScriptUiText("Fehler beim Umbenennen"), wxOK);
        return;
    }
    const bool bundle = IsBundleEntry(m_currentScript);
    // A file's name is offered without its extension, which SetName keeps below: "alt.pwjs"
    // renamed to "neu" becomes "neu.pwjs".
    const wxString oldName = bundle ? ShownName(m_currentScript) : m_currentScript.GetName();
    wxString newName;
    {
        RenameScriptDlg dialog(this, ScriptManagerIds::RenameDialog, ScriptUiText("Skriptdatei umbenennen"),
                               wxDefaultPosition, wxSize(400, 187),
                               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog.m_oldName->SetValue(oldName);
        dialog.m_newName->SetValue(oldName);
        dialog.m_newName->SetFocus();
        dialog.SetInitialSize(dialog.GetBestSize());
        if (dialog.ShowModal() != wxID_OK)
            return;
        newName = dialog.m_newName->GetValue();
    }
    if (newName.empty() || newName == oldName)
        return;
    wxFileName target = m_currentScript;
    if (bundle) {
        // A bundle's name is its last folder, so that folder is exchanged: "x/alt/" becomes
        // "x/neu/".
        target.RemoveLastDir();
        target.AppendDir(newName);
    } else {
        target.SetName(newName);
    }
    if (target.FileExists()) {
        const int answer =
            wxMessageBox(wxString::Format(ScriptUiText("%s existiert bereits, überschreiben?"), target.GetFullName()),
                         ScriptUiText("Datei existiert"), wxYES_NO);
        if (answer != wxYES)
            return;
    }
    if (!wxRenameFile(m_currentScript.GetFullPath(), target.GetFullPath(), true))
        return;
    // Set before the rebuild, which selects the loaded script again and must look for it under its
    // new name.
    m_currentScript = target;
    ReloadScriptList();
}

void ScriptingFrame::CheckExternalChange()
{
    // The flag stops the handlers that the message box itself sets off from asking again; the
    // editor is null until the controls exist.
    if (!m_currentScript.IsOk() || checkingExternalChange_ || editor_ == nullptr)
        return;
    checkingExternalChange_ = true;
    const wxFileName file = CurrentScriptFile();
    if (file.FileExists()) {
        const wxDateTime changed = FileTime(file);
        // Only a strictly later time asks; an equal, older or unreadable one counts as unchanged.
        if (changed.IsValid() && m_scriptTime.IsValid() && changed > m_scriptTime) {
            const wxString dropped =
                editor_->GetModify() ? ScriptUiText(" (Änderungen im Editor werden verworfen)") : wxString();
            const int answer = wxMessageBox(
                wxString::Format(ScriptUiText("%s wurde extern geändert, neu laden%s?"), file.GetFullName(), dropped),
                ScriptUiText("Datei geändert"), wxYES_NO);
            if (answer == wxYES) {
                // Without this, LoadScript would ask whether to save the very text the user has
                // just agreed to drop.
                MarkUnmodified();
                saveButton_->Enable(false);
                LoadScript(m_currentScript.GetFullPath());
            }
        }
    }
    checkingExternalChange_ = false;
}

void ScriptingFrame::OnGotoLine(int line)
{
    long number = line;
    if (number == 0) {
        GotoLineDlg dialog(this, ScriptManagerIds::GotoLineDialog, ScriptUiText("Gehe zu Zeile"), wxDefaultPosition,
                           wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog.m_line->SetValue(wxString::Format("%ld", static_cast<long>(editor_->GetCurrentLine()) + 1));
        dialog.m_line->SetFocus();
        // Cancel leaves the caret where it is.
        if (dialog.ShowModal() != wxID_OK)
            return;
        number = ReadLineNumber(dialog.m_line->GetValue(), number);
    }
    // Back to counting from 0: 12 becomes 11, and zero or less gives the first line. The limit is
    // applied before the cast so a huge number cannot overflow int; the control itself stops at
    // the last line.
    editor_->GotoLine(number <= 0 ? 0 : static_cast<int>(std::min<long>(number - 1, INT32_MAX)));
}

void ScriptingFrame::OnEditorChar(wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if ((event.AltDown() || event.MetaDown()) && (code == 'G' || code == 'g')) {
        OnGotoLine(0);
        return;
    }
    const wxChar character = event.GetUnicodeKey();
    // Ctrl+S can arrive as the control character 19, S being the 19th letter, or as the letter
    // itself, so both forms are accepted.
    if (event.ControlDown() && (character == 19 || character == 'S' || character == 's' || code == 19)) {
        SaveScript();
        return;
    }
    if (code == WXK_F2 || code == WXK_EXECUTE) {
        RunSelectedScript();
        return;
    }
    // Passes every other key on to the editor; the shortcuts above return without this, so they do
    // not type a character as well.
    event.Skip();
}

void ScriptingFrame::OnButtonScriptAddClick(wxCommandEvent&)
{
    wxString path;
    {
        wxFileDialog dialog(this, ScriptUiText("Skriptdatei in Sammlung kopieren"),
                            wxStandardPaths::Get().GetDocumentsDir(), wxString(), "*.pwjs;*.zip", wxFD_OPEN);
        if (dialog.ShowModal() != wxID_OK)
            return;
        path = dialog.GetPath();
    }
    if (path.empty())
        return;
    const wxFileName file(path);
    // The extension is compared in lower case, so "DEMO.ZIP" is taken as a bundle too; anything
    // else is added as a single script.
    const bool added =
        file.GetExt().Lower() == "zip" ? add_bundle_file(settings_, file) : add_single_file(settings_, file);
    if (added)
        ReloadScriptList();
}
