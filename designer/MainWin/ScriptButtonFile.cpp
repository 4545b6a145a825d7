/*
 * Turns a script name into an existing path by trying two folders in order, and reads such a file
 * whole under a size limit.
 */
#include "MainWin/ScriptButtonFile.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace {

wxString InFolder(const wxString& folder, const wxString& script)
{
    wxFileName file(script);
    // An absolute script path ignores the folder, so both lookups test the same file.
    if (file.IsRelative())
        file.MakeAbsolute(folder);
    return file.GetFullPath();
}

} // namespace

wxString FindScriptButtonFile(const wxString& script, const wxString& userFolder, const wxString& applicationFolder)
{
    if (script.empty())
        return wxString();
    for (const wxString& folder : {userFolder, applicationFolder}) {
        const wxString path = InFolder(folder, script);
        if (wxFileName::FileExists(path))
            return path;
    }
    return wxString();
}

bool ReadScriptButtonFile(const wxString& path, wxString& text)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    // Checked before reading; a file of exactly 1048576 bytes still passes.
    if (length < 0 || static_cast<std::size_t>(length) > MaxScriptButtonBytes || !file.Seek(0))
        return false;
    return file.ReadAll(&text, wxConvUTF8);
}
