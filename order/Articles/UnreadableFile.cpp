/*
 * Moves an unusable file out of the way by renaming it and words the message about it.
 * ReportUnreadableFile joins the two: the path returned by the renaming, empty on failure, decides
 * how the message ends.
 */
#include "Articles/UnreadableFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

wxString SetUnreadableFileAside(const wxString& path)
{
    // Silences the wxWidgets messages of a failed rename. It ends with this function, so the
    // warning that ReportUnreadableFile logs afterwards still appears.
    const wxLogNull quiet;
    if (!wxFileName::FileExists(path))
        return wxString();
    // Only the first free name is tried; when all 99 names are taken, nothing is renamed.
    for (int k = 1; k < 100; ++k) {
        const wxString aside = path + ".unreadable" + (k == 1 ? wxString() : wxString::Format("-%d", k));
        if (wxFileName::Exists(aside))
            continue;
        return wxRenameFile(path, aside, false) ? aside : wxString();
    }
    return wxString();
}

wxString UnreadableFileMessage(const wxString& path, const wxString& setAside)
{
    const wxString start =
        wxString::Format(wxGetTranslation(wxString::FromUTF8(
                             "Die Datei \"%s\" konnte nicht gelesen werden: sie ist beschädigt oder unvollständig.")),
                         path);
    if (setAside.empty())
        return start + " " + wxGetTranslation(wxString::FromUTF8("Das Programm arbeitet ohne sie weiter."));
    return start + " " +
           wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                "Sie wurde als \"%s\" beiseitegelegt, und das Programm arbeitet ohne sie weiter.")),
                            setAside);
}

void ReportUnreadableFile(const wxString& path)
{
    const wxString aside = SetUnreadableFileAside(path);
    wxLogWarning("%s", UnreadableFileMessage(path, aside));
}
