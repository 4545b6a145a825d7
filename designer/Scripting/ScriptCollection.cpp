#include "Scripting/ScriptCollection.h"

#include "Other/GlobalSettings.h"
#include "Support/FileReplacement.h"
#include "Support/Goof.h"

#include <memory>
#include <vector>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int BundleFolderPermissions = 0755;

// The working folder for as long as it lives, the old one back afterwards.
class WorkingFolder {
public:
    bool Enter(const wxString& folder)
    {
        old_ = wxGetCwd();
        entered_ = wxSetWorkingDirectory(folder);
        return entered_;
    }
    ~WorkingFolder()
    {
        if (entered_)
            wxSetWorkingDirectory(old_);
    }

private:
    wxString old_;
    bool entered_ = false;
};

// The steps of an entry name, split at either separator.
wxArrayString NameSteps(const wxString& name)
{
    return wxStringTokenize(name, "/\\", wxTOKEN_RET_EMPTY_ALL);
}

// Whether the existing file may not be written: it cannot be opened for
// writing (a toolkit message says why when loud).
bool ExistingFileRefusesWriting(const wxString& path, bool loud)
{
    if (!wxFileExists(path))
        return false;
    std::unique_ptr<wxLogNull> quiet(loud ? nullptr : new wxLogNull);
    wxFile probe;
    return !probe.Open(path, wxFile::write_append);
}

// Thrown by an entry's copy when the archive's data cannot be read to the
// entry's end.
class EntryReadError : public Halvorn::IOError {
public:
    EntryReadError() : Halvorn::IOError("entry data unreadable") {}
};

} // namespace

wxString ScriptUiText(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}

wxFileName UserScriptFolder(const GlobalSettingsRecord& settings)
{
    return wxFileName::DirName(settings.UserScriptPath);
}

bool IsInstallationScript(const GlobalSettingsRecord& settings, const wxString& path)
{
    const wxFileName app(settings.AppScriptPath);
    const wxFileName script(path);
    const wxArrayString appSteps = app.GetDirs();
    const wxArrayString steps = script.GetDirs();
    if (app.GetVolume() != script.GetVolume() || app.IsAbsolute() != script.IsAbsolute() ||
        steps.size() < appSteps.size())
        return false;
    for (std::size_t i = 0; i < appSteps.size(); ++i) {
        if (steps[i] != appSteps[i])
            return false;
    }
    return true;
}

wxString ScriptDescription(const wxString& text, std::int32_t language)
{
    const wxString marker = language == 0 ? "#de#" : language == 2 ? "#fr#" : "#en#";
    wxString description;
    std::size_t start = 0;
    for (int line = 0; line < 10 && start < text.length(); ++line) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == wxString::npos)
            end = text.length();
        else if (text[end] == '\r' && end + 1 < text.length() && text[end + 1] == '\n')
            end += 2;
        else
            end += 1;
        const wxString current = text.substr(start, end - start);
        start = end;
        const std::size_t found = current.find(marker);
        if (found == wxString::npos)
            continue;
        const std::size_t colon = current.find(':', found);
        if (colon == wxString::npos || colon + 1 >= current.length())
            continue;
        wxString rest = current.substr(colon + 1);
        rest.Trim(false);
        while (!rest.empty() && (rest.Last() == '\n' || rest.Last() == '\r'))
            rest.RemoveLast();
        description << rest << "\n";
    }
    return description;
}

int BrokenBundleRule(const wxString& name, bool isFolder)
{
    const wxString upper = name.Upper();
    if (name.StartsWith("/") || name.StartsWith("\\"))
        return 1;
    if (upper.length() >= 2 && upper[0] >= 'A' && upper[0] <= 'Z' && upper[1] == ':')
        return 1;
    for (const char* device : {"NUL:", "PRN:", "LPT:", "CON:", "AUX:"}) {
        if (upper.StartsWith(device))
            return 1;
    }
    wxArrayString steps = NameSteps(name);
    for (const wxString& step : steps) {
        if (step == "..")
            return 1;
    }
    // A folder entry's name ends in a separator: its last step is empty.
    if (isFolder && !steps.empty() && steps.Last().empty())
        steps.RemoveAt(steps.size() - 1);
    const std::size_t folderSteps = isFolder ? steps.size() : steps.size() - 1;
    if (steps.empty() || folderSteps == 0)
        return 2;
    if (!isFolder && steps.Last() == "script.pwjs" && steps.size() != 2)
        return 3;
    return 0;
}

wxString CheckBundleEntries(wxInputStream& archive, const wxString& archivePath)
{
    wxZipInputStream zip(archive);
    if (!zip.IsOk())
        return wxString::Format(ScriptUiText("ZIP-Datei %s kann nicht geöffnet werden."), archivePath);
    bool scriptSeen = false;
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        const wxString name = entry->GetName();
        switch (BrokenBundleRule(name, entry->IsDir())) {
        case 1:
            return wxString::Format(wxString::FromUTF8("ZIP-Datei %s enthält absolute Pfadnamen."), archivePath);
        case 2:
            return ScriptUiText("ZIP-Datei enthält Dateien ohne Unterverzeichnis.");
        case 3:
            return wxString::Format(ScriptUiText("%s: zuviele Unterverzeichnisse."), name);
        default:
            break;
        }
        if (!entry->IsDir() && wxFileName(name).GetFullName() == "script.pwjs")
            scriptSeen = true;
    }
    if (!scriptSeen)
        return wxString::Format(ScriptUiText("ZIP-Datei %s enthält keine Datei 'script.pwjs'."), archivePath);
    return wxString();
}

bool add_single_file(const GlobalSettingsRecord& settings, const wxFileName& source)
{
    if (!source.FileExists()) {
        wxLogError(ScriptUiText("Quelldatei existiert nicht"));
        return false;
    }
    wxFileName destination = UserScriptFolder(settings);
    destination.SetFullName(source.GetFullName());
    if (source.SameAs(destination)) {
        wxLogError(ScriptUiText("Quell- und Zielpfade sind identisch"));
        return false;
    }
    if (destination.FileExists() && destination.IsFileWritable()) {
        const int answer = wxMessageBox(wxString::Format(ScriptUiText("%s überschreiben?"), destination.GetFullName()),
                                        ScriptUiText("Datei existiert bereits"), wxYES_NO);
        if (answer != wxYES)
            return false;
    }
    wxFileInputStream in(source.GetFullPath());
    if (!in.IsOk())
        return false;
    // A read-only destination is left alone; the toolkit says why.
    if (ExistingFileRefusesWriting(destination.GetFullPath(), true))
        return false;
    Halvorn::FileReplacement result = Halvorn::FileReplacement::WriteFailed;
    try {
        result = Halvorn::ReplaceFileContents(destination.GetFullPath(), [&](wxOutputStream& out) {
            char block[1024];
            while (!in.Eof()) {
                in.Read(block, sizeof block);
                const size_t count = in.LastRead();
                if (count == 0)
                    break;
                if (out.Write(block, count).LastWrite() != count)
                    return;
            }
            if (in.GetLastError() != wxSTREAM_EOF && in.GetLastError() != wxSTREAM_NO_ERROR)
                throw EntryReadError();
        });
    } catch (const EntryReadError&) {
        // The toolkit's file layer has said why; the old file stays whole.
        return false;
    }
    if (result != Halvorn::FileReplacement::Replaced) {
        wxLogError(ScriptUiText("Fehler beim Schreiben in %s"), destination.GetFullPath());
        return false;
    }
    return true;
}

namespace {

// Unpacks one entry below the folder; false after its message.
bool UnpackEntry(wxZipInputStream& zip, const wxZipEntry& entry, const wxString& folder)
{
    const wxString name = entry.GetName();
    const wxString folderPart = entry.IsDir() ? name : wxFileName(name).GetPath();
    if (!folderPart.empty() &&
        !wxFileName::Mkdir(folder + "/" + folderPart, BundleFolderPermissions, wxPATH_MKDIR_FULL)) {
        wxLogError(ScriptUiText("Verzeichnis %s kann nicht angelegt werden."), folderPart);
        return false;
    }
    if (entry.IsDir())
        return true;
    const wxString target = folder + "/" + name;
    if (wxDirExists(target) || ExistingFileRefusesWriting(target, false)) {
        wxLogError(ScriptUiText("Datei %s kann nicht angelegt werden."), name);
        return false;
    }
    Halvorn::FileReplacement result = Halvorn::FileReplacement::WriteFailed;
    try {
        result = Halvorn::ReplaceFileContents(target, [&zip](wxOutputStream& out) {
            out.Write(zip);
            if (zip.GetLastError() != wxSTREAM_EOF)
                throw EntryReadError();
        });
    } catch (const EntryReadError&) {
        wxLogError(ScriptUiText("Fehler beim Lesen von Datei %s aus ZIP-Datei."), name);
        return false;
    }
    if (result == Halvorn::FileReplacement::RenameFailed) {
        wxLogError(ScriptUiText("Datei %s kann nicht angelegt werden."), name);
        return false;
    }
    if (result != Halvorn::FileReplacement::Replaced) {
        wxLogError(ScriptUiText("Fehler beim Schreiben von %s."), name);
        return false;
    }
    return true;
}

} // namespace

bool IsBundleEntry(const wxFileName& entry)
{
    return entry.GetName().empty() && entry.GetExt().empty();
}

wxString BundleName(const wxFileName& entry)
{
    return entry.GetDirCount() > 0 ? entry.GetDirs().Last() : wxString();
}

bool add_bundle_file(const GlobalSettingsRecord& settings, const wxFileName& archive)
{
    const wxString folder = UserScriptFolder(settings).GetPath();
    WorkingFolder working;
    if (!working.Enter(folder))
        return false;
    const wxString archivePath = archive.GetFullPath();
    wxFileInputStream file(archivePath);
    if (!file.IsOk())
        return false;
    {
        const wxString refusal = CheckBundleEntries(file, archivePath);
        if (!refusal.empty()) {
            wxLogError("%s", refusal);
            return false;
        }
    }
    if (!file.IsSeekable()) {
        wxLogError("%s: not seekable", archivePath);
        return false;
    }
    file.Reset();
    if (file.SeekI(0) == wxInvalidOffset) {
        wxLogError("%s: not seekable", archivePath);
        return false;
    }
    wxZipInputStream zip(file);
    if (!zip.IsOk()) {
        wxLogError(ScriptUiText("ZIP-Datei %s kann nicht geöffnet werden."), archivePath);
        return false;
    }
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        if (!UnpackEntry(zip, *entry, folder))
            return false;
    }
    return true;
}

bool rm_rf(const wxString& path)
{
    if (!wxFileName::IsPathSeparator(path.empty() ? wxUniChar(0) : path.Last()))
        return wxRemoveFile(path);
    wxDir dir;
    {
        wxLogNull quiet;
        dir.Open(path);
    }
    if (!dir.IsOpened()) {
        wxLogError(ScriptUiText("Kann Verzeichnis %s nicht öffnen."), path);
        return false;
    }
    wxString name;
    std::vector<wxString> names;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    dir.Close();
    for (const wxString& entry : names) {
        const wxString full = path + entry;
        struct stat status;
        const bool folder = ::lstat(full.fn_str(), &status) == 0 && S_ISDIR(status.st_mode);
        if (!rm_rf(folder ? full + "/" : full))
            return false;
    }
    return wxFileName::Rmdir(path);
}
