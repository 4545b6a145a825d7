// The canvas's saving and closing: the save question, saving to the
// document's file (through a temporary file, with a backup), saving under a
// new name, and saving an order document back to its order.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/StatusHint.h"

#include "dlgOther/Common/FileTypeExtension.h"
#include "dlgOther/Common/ReplaceQuestion.h"
#include "dlgOther/Orders/SaveOrderDlg.h"

#include "IO/Orders/OrderFileUpload.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/SaveError.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

using Halvorn::PWCore::Platte;

constexpr std::int32_t OutlineFromContour = 100;

// The messages of severity 3 and more of the top-level elements that are no
// help elements.
bool HasFaultyElements(const Platte& panel)
{
    Halvorn::PWCore::MessageList messages;
    for (const Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr;
         element = element->GetNext()) {
        if ((element->GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0)
            continue;
        messages.Append(element->GetMessages(3));
    }
    return Halvorn::PWCore::HasBlockingMessages(messages);
}

// Whether the user lets the faulty panel be saved: outside administrator
// mode (of the panel's program) never, inside on "yes".
bool FaultyPanelMaySave(const Halvorn::PWCore::Platte& panel)
{
    if (!IsAdminMode(panel.GetProgramSettings().AdminFlags)) {
        wxMessageBox(_("Die Frontplatte kann nicht gespeichert werden da sich auf ihr fehlerhafte Elemente befinden."),
                     _("Fehler"), wxOK | wxICON_ERROR);
        return false;
    }
    return wxMessageBox(_("Auf der Frontplatte befinden sich fehlerhafte Elemente.\nWollen Sie wirklich speichern?"),
                        _("Achtung"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) == wxYES;
}

// The path for the standard library's file functions, in the file system's
// encoding.
std::filesystem::path FsPath(const wxString& path)
{
    return std::filesystem::path(std::string(path.fn_str()));
}

// A fresh backup of the document under the backup's name, the document
// left where it is: a second name (a hard link, or a copy where links are
// not possible) made under a unique name beside it and renamed over the old
// backup. False when it could not be made; the old backup then stays.
bool MakeBackup(const wxFileName& document, const wxFileName& backup)
{
    const wxString fresh = wxFileName::CreateTempFileName(backup.GetFullPath());
    if (fresh.empty())
        return false;
    const std::filesystem::path from = FsPath(document.GetFullPath());
    const std::filesystem::path to = FsPath(fresh);
    std::error_code error;
    std::filesystem::remove(to, error);
    std::filesystem::create_hard_link(from, to, error);
    if (error) {
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    }
    if (!error)
        std::filesystem::rename(to, FsPath(backup.GetFullPath()), error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(to, ignored);
        return false;
    }
    return true;
}

} // namespace

bool hvnCanvasPlatte::AskSaveChanges(int reason)
{
    if (!AskSaveKeepingMark(reason))
        return false;
    view_->panel->ClearModified(false);
    return true;
}

bool hvnCanvasPlatte::AskSaveKeepingMark(int reason)
{
    Platte& panel = *view_->panel;
    if (panel.IsModified()) {
        const wxString caption = reason == EndingProgram ? _("Platewright beenden")
                                 : reason == ClosingFile ? _(wxString::FromUTF8("Datei schließen"))
                                                         : wxString();
        wxString name = view_->fileName.GetFullName();
        if (name.empty())
            name = _("(Unbenannt)");
        const wxString question = _(wxString::FromUTF8("Änderungen speichern in '")) + name + "'?";
        switch (wxMessageBox(question, caption, wxYES_NO | wxCANCEL | wxICON_QUESTION)) {
        case wxYES:
            if (!Save(false))
                return false;
            break;
        case wxNO:
            break;
        default:
            return false;
        }
    }
    return true;
}

bool hvnCanvasPlatte::Save(bool skipCheck)
{
    Platte& panel = *view_->panel;
    Halvorn::PWCore::Border* outline = panel.GetBorder();
    if (outline == nullptr)
        throw Halvorn::Failure("Canvas had no valid panel when trying to save");
    if (!skipCheck && HasFaultyElements(panel) && !FaultyPanelMaySave(panel))
        return false;
    panel.GetSettings().GraphicsInFile = true;
    if (!identity_.GetTitlePrefix().empty())
        return SaveOrder();
    if (outline->GetBorderShape() == OutlineFromContour)
        outline->SetCustomerMat(false);
    if (identity_.IsUntitled())
        return SaveAs();
    return WriteDocumentFile();
}

namespace {

// Why no file can be made at the path: its folder missing or write
// protected, else the system's reason for refusing to create it.
wxString WhyNoFileAt(const wxFileName& file)
{
    const wxString folder = file.GetPath();
    if (!wxFileName::DirExists(folder))
        return wxString::Format(_("Der Ordner '%s' existiert nicht."), folder);
    if (!wxFileName::IsDirWritable(folder))
        return wxString::Format(_(wxString::FromUTF8("Der Ordner '%s' ist schreibgeschützt.")), folder);
    const std::string path(file.GetFullPath().fn_str());
    const bool existed = std::filesystem::exists(FsPath(file.GetFullPath()));
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT, 0666);
    if (descriptor < 0)
        return wxSysErrorMsgStr(errno);
    ::close(descriptor);
    if (!existed)
        ::unlink(path.c_str());
    return _("Die Datei konnte nicht angelegt werden.");
}

// The error of a save that failed: the document's name and the reason.
void LogSaveFailure(const wxFileName& document, const wxString& reason)
{
    wxLogError(_("Die Datei '%s' konnte nicht gespeichert werden: %s"), document.GetFullPath(), reason);
}

} // namespace

bool hvnCanvasPlatte::WriteDocumentFile()
{
    using Halvorn::PWCore::PlwSaveError;
    Platte& panel = *view_->panel;
    const wxFileName document = view_->fileName;
    wxFileName temporary = document;
    temporary.SetExt("$$$");
    wxFileName backup = document;
    backup.SetExt("bak");
    wxString detail;
    bool written = false;
    try {
        Halvorn::PWCore::PanelInfoBlock block{};
        Platte::FillPanelInfo(panel, block, true);
        const bool exists = document.FileExists();
        if (exists && !document.IsFileWritable()) {
            detail = _(wxString::FromUTF8("Datei ist schreibgeschützt."));
            throw PlwSaveError(Halvorn::PWCore::SaveErrorShortWrite);
        }
        wxString archive;
        panel.SaveToFile(temporary.GetFullPath(), &block, archive, false, true);
        written = true;
        // The document stays in place until the new content takes its name:
        // the backup is a second name of it (or a copy), and a backup that
        // cannot be made only costs the fresh ".bak".
        if (exists && !MakeBackup(document, backup))
            wxLogWarning("%s", _(wxString::FromUTF8("Die Datei wurde gespeichert. Allerdings wurde dabei keine "
                                                    "aktuelle .BAK-Datei erzeugt, da die alte nicht gelöscht werden "
                                                    "konnte.")));
        // The temporary file holds the only copy of the new content: it
        // stays where it is when it cannot take the document's name.
        std::error_code error;
        std::filesystem::rename(FsPath(temporary.GetFullPath()), FsPath(document.GetFullPath()), error);
        if (error) {
            detail = wxString::Format(_("Der neue Inhalt steht in '%s', er konnte die Datei nicht ersetzen: %s"),
                                      temporary.GetFullPath(), wxString::FromUTF8(error.message()));
            throw PlwSaveError(Halvorn::PWCore::SaveErrorCannotCreate);
        }
    } catch (const PlwSaveError& error) {
        // The writer tells only that it failed: the reason is looked for
        // here, so that the message names the file and why.
        if (detail.empty())
            detail = error.GetCode() == Halvorn::PWCore::SaveErrorCannotCreate
                         ? WhyNoFileAt(temporary)
                         : _(wxString::FromUTF8("Die Datei konnte nicht vollständig geschrieben werden."));
        LogSaveFailure(document, detail);
        // The writer marked the panel saved: it is not.
        if (written)
            panel.SetModified();
        return false;
    } catch (const Halvorn::Error& error) {
        // Any other failure of the writer is reported as well: passed on, it
        // would end the program with the document unsaved. The document
        // file is untouched at this point.
        if (temporary.FileExists())
            wxRemoveFile(temporary.GetFullPath());
        LogSaveFailure(document, Halvorn::JoinTexts(error, "\n"));
        if (written)
            panel.SetModified();
        return false;
    }
    identity_.SetUntitled(false);
    SetStatusHint(host_, _("Datei wurde gespeichert."), *wxBLACK);
    if (host_ != nullptr) {
        host_->UpdatePageTitle(this);
        host_->SetFrameTitle(GetDisplayName());
    }
    return true;
}

wxString hvnCanvasPlatte::AskSaveFileName()
{
    // A document that has no file yet offers its page's name ("Unbenannt1.plw",
    // an imported drawing's name), in the folder it came from, if any.
    // The dialog does not ask about replacing: the file is saved as a panel
    // file (".plw" in place of another extension or added), and the
    // question names the file that would be replaced.
    wxFileDialog dialog(nullptr, _("Speichern unter"), view_->fileName.GetPath(), view_->fileName.GetFullName(),
                        _("Frontplatten (*.plw)|*.plw|Alle Dateien (*.*)|*"), wxFD_SAVE | wxFD_CHANGE_DIR,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    const wxString path = WithOwnExtension(dialog.GetPath(), {"plw"});
    return MayReplaceFiles({path}, _("Speichern unter")) ? path : wxString();
}

bool hvnCanvasPlatte::SaveAs()
{
    const wxString path = AskSaveFileName();
    if (path.empty())
        return false;
    const wxFileName previousName = view_->fileName;
    const DocumentIdentity previousIdentity = identity_;
    // Saved under a new name, an order document becomes a plain file.
    identity_.BecomePlainFile();
    const wxString previousDocumentName = view_->documentName;
    view_->fileName = wxFileName(path);
    view_->documentName = view_->fileName.GetName();
    if (Save(previousIdentity.IsUntitled())) {
        if (host_ != nullptr)
            host_->AddRecentFile(view_->fileName.GetFullPath());
        return true;
    }
    view_->fileName = previousName;
    view_->documentName = previousDocumentName;
    identity_ = previousIdentity;
    return false;
}

bool hvnCanvasPlatte::SaveOrder()
{
    if (identity_.GetOrderRevision() >= 0) {
        wxLogError("%s",
                   _(wxString::FromUTF8("Ältere Versionen einer Auftragsdatei können nicht gespeichert werden!")));
        return false;
    }
    wxString reason;
    if (!AskSaveReason(reason))
        return false;
    Platte& panel = *view_->panel;
    const wxString folder = wxFileName::GetTempDir() + wxFileName::GetPathSeparator();
    const wxString panelFile = wxFileName::CreateTempFileName(folder + "PLWSave");
    const wxString graphicsTemporary = wxFileName::CreateTempFileName(folder + "GraphFiles");
    // The writer empties the archive's path when it writes none.
    wxString graphicsFile = graphicsTemporary;
    const auto removeTemporaries = [&] {
        for (const wxString& path : {panelFile, graphicsTemporary})
            if (!path.empty() && wxFileName::FileExists(path))
                wxRemoveFile(path);
    };
    if (panelFile.empty()) {
        wxLogError(_(wxString::FromUTF8("Fehler beim Öffnen der Datei: '%s'.")), wxString());
        removeTemporaries();
        return false;
    }
    panel.GetSettings().GraphicsInFile = false;
    try {
        Halvorn::PWCore::PanelInfoBlock block{};
        Platte::FillPanelInfo(panel, block, true);
        panel.SaveToFile(panelFile, &block, graphicsFile, false, true);
    } catch (const Halvorn::PWCore::PlwSaveError& error) {
        wxLogError(error.GetCode() == Halvorn::PWCore::SaveErrorCannotCreate
                       ? _(wxString::FromUTF8("Fehler beim Öffnen der Datei: '%s'."))
                       : _("Fehler beim Schreiben der Datei: '%s'."),
                   wxString());
        removeTemporaries();
        panel.SetModified();
        return false;
    }
    const bool withGraphics = panel.GetGraphFiles().CountExternal() > 0 && !graphicsFile.empty();
    const wxString reply =
        UploadOrderFiles(panel.GetProgramSettings().UploadScript, panel.GetProgramSettings().Services, panelFile,
                         identity_.GetOrderReference(), reason, wxGetUserId(), identity_.GetOrderTestLevel(),
                         withGraphics ? graphicsFile : wxString());
    removeTemporaries();
    if (wxString(reply).Trim(true) == "OK") {
        if (withGraphics)
            panel.GetGraphFiles().MarkExternalStored();
        SetStatusHint(host_, _("Datei wurde gespeichert."), *wxBLACK);
        return true;
    }
    wxLogError("%s", _("Fehler beim Speichern: ") + reply);
    // The writer marked the panel saved: the order did not take it.
    panel.SetModified();
    return false;
}

bool hvnCanvasPlatte::AskSaveReason(wxString& reason)
{
    hvnSaveOrderDlg dialog(nullptr, 10241, _("Auftragsdatei speichern"), wxDefaultPosition, wxSize(266, 184),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.GetNameLabel()->SetLabel(GetDisplayName());
    dialog.GetReasonField()->SetFocus();
    if (dialog.ShowModal() != hvnSaveOrderDlg::OkId)
        return false;
    reason = dialog.GetReasonField()->GetValue();
    return true;
}
