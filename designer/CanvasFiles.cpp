// The canvas's document: its name, loading the panel file, the save
// question, saving (with a temporary file and a backup) and saving under a
// new name.
#include "CanvasPlatte.h"

#include "CanvasLoadHints.h"
#include "MainWin.h"
#include "PriceFrame.h"
#include "StatusHint.h"

#include "dlgOther/ReportStillToCome.h"

#include "IO/Orders/OrderReference.h"
#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/SaveError.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"
#include "Support/Goof.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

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
        // A faulty help element is skipped, so it cannot block saving.
        if ((element->GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0)
            continue;
        messages.Append(element->GetMessages(3));
    }
    return Halvorn::PWCore::HasBlockingMessages(messages);
}

// Whether the user lets the faulty panel be saved: outside administrator
// mode never, inside on "yes".
bool FaultyPanelMaySave()
{
    if (!IsAdminMode()) {
        wxMessageBox(_("Die Frontplatte kann nicht gespeichert werden da sich auf ihr fehlerhafte Elemente befinden."),
                     _("Fehler"), wxOK | wxICON_ERROR);
        return false;
    }
    return wxMessageBox(_("Auf der Frontplatte befinden sich fehlerhafte Elemente.\nWollen Sie wirklich speichern?"),
                        _("Achtung"), wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION) == wxYES;
}

} // namespace

// Builds the name from the inside out: the file name or a placeholder, the order prefix before it,
// then the marks. A changed a.plw with the prefix "000123_002" shows as "000123_002 (a.plw)*".
wxString hvnCanvasPlatte::GetDisplayName() const
{
    wxString name = view_->fileName.GetFullName();
    if (name.empty())
        name = _("(Unbenannt)");
    if (!titlePrefix_.empty())
        name = titlePrefix_ + " (" + name + ")";
    if (view_->panel->IsModified())
        name += "*";
    const wxString path = view_->fileName.GetFullPath();
    // The write-protection mark needs an existing file and no prefix, so a document without a file
    // does not carry it.
    if (titlePrefix_.empty() && !path.empty() && wxFileName::FileExists(path) && !wxFileName::IsFileWritable(path))
        name += _(" (Schreibgeschützt)");
    return name;
}

// False in one case: a titled document without an order reference whose file exists and is
// write-protected. Save does not call this; WriteDocumentFile tests the protection again.
bool hvnCanvasPlatte::CanSave() const
{
    const wxString path = view_->fileName.GetFullPath();
    return !orderReference_.empty() || path.empty() || untitled_ || !wxFileName::FileExists(path) ||
           wxFileName::IsFileWritable(path);
}

void hvnCanvasPlatte::SetOrderIdentity(const wxString& reference, std::int32_t number, std::int32_t line,
                                       std::int32_t revision, std::int32_t testLevel)
{
    orderReference_ = reference;
    orderNumber_ = number;
    orderLine_ = line;
    orderRevision_ = revision;
    orderTestLevel_ = testLevel;
    titlePrefix_ = wxString::Format("%06d_%03d", number, line);
    if (revision >= 0)
        titlePrefix_ += wxString::Format("#%02d", revision);
}

// Picks the user's message by the error code; a code without its own text shows the first message
// the error carries, or an empty text if it carries none.
void hvnCanvasPlatte::ProcessTLoadError(const Halvorn::PWCore::TLoadError& error, const wxString& fileName)
{
    using namespace Halvorn::PWCore;
    wxString text;
    switch (error.GetCode()) {
    case LoadErrorNotReadable:
        text = wxString::Format(_("Kann die Datei '%s' nicht finden."), fileName);
        break;
    case LoadErrorNotPanelFile:
        text = wxString::Format(_("Die Datei '%s' ist keine Frontplatte."), fileName);
        break;
    case LoadErrorUnknownVersion:
        text = wxString::Format(_("Die Datei '%s' wurde mit einer neueren Version des Platewrights erzeugt.\nBitte "
                                  "besorgen Sie sich eine aktuellere Version über die in der Infobox angegebenen "
                                  "Quellen."),
                                fileName);
        break;
    case LoadErrorBadData:
        text = wxString::Format(_("Die Datei '%s' ist defekt!"), fileName);
        break;
    case LoadErrorAborted:
        text = _("Abbruch durch Benutzer!");
        break;
    default:
        text = error.Messages().empty() ? wxString() : error.Messages().front();
        break;
    }
    // The text goes in as an argument, since a percent sign in the file name would otherwise be
    // read as a format.
    wxLogError("%s", text);
}

// Reads a panel file into the canvas's existing panel and then brings the view, the main window
// and the panes up to date. False means that none of the steps after the read were done; warnings
// about replaced materials or faulty elements still count as success.
bool hvnCanvasPlatte::Load(const wxString& name, bool quiet)
{
    using namespace Halvorn::PWCore;
    const std::shared_ptr<Platte> panel = view_->panel;
    orderReference_.clear();
    titlePrefix_.clear();
    untitled_ = false;
    updatesSuppressed_ = true;
    if (!quiet)
        ProgressBegin(_("Lade Datei: ") + name, 0, 0, nullptr);

    bool loaded = true;
    Element* first = nullptr;
    PanelInfoBlock block{};
    std::int32_t order = -1;
    std::int32_t line = -1;
    if (ParseOrderReference(name, &order, &line, nullptr, nullptr, nullptr)) {
        // Orders come with the order server's documents.
        ReportStillToCome(wxString::FromUTF8("Das Öffnen von Auftragspositionen"));
        loaded = false;
    } else {
        // The view takes the name before reading and keeps it when reading fails.
        view_->fileName = wxFileName(name);
        view_->documentName = view_->fileName.GetName();
        try {
            first = panel->LoadFromFile(view_->fileName.GetFullPath(), block);
        } catch (const TLoadError& error) {
            ProcessTLoadError(error, name);
            loaded = false;
        }
    }

    if (!quiet)
        ProgressEnd();
    // The progress display and the suppression end before the failure return, so a failed load
    // leaves neither switched on.
    updatesSuppressed_ = false;
    // A read that gives no first element counts as failed too, without a message from here.
    if (!loaded || first == nullptr)
        return false;

    Platte::ApplyPanelInfo(*panel, block, true);
    panel->UpdateGraphicItems();
    if (IsAdminMode() && GlobalSettings.StandardView) {
        PanelSettings& settings = panel->GetSettings();
        settings.WireMode = false;
        settings.ViewOrg = true;
        settings.GridView = false;
        settings.CrossWire = true;
        settings.ShowHelpElements = true;
        settings.HelpElementsOnly = false;
    }
    Border* outline = panel->GetBorder();
    if (outline != nullptr)
        outline->RebuildSurfaceCache();
    if (TheMainFrame != nullptr) {
        TheMainFrame->UpdatePageTitle(this);
        TheMainFrame->SetFrameTitle(GetDisplayName());
        // An order document reappears in the recent files as its reference.
        TheMainFrame->AddRecentFile(orderReference_.empty() ? view_->fileName.GetFullPath() : orderReference_);
    }
    // Changes marked by the steps above do not count as edits. The correction at the end of the
    // method comes later and sets the mark again, so that AskSaveChanges can ask about it.
    panel->ClearModified(true);
    if (outline != nullptr && !outline->ReplacedMaterialName.empty())
        wxLogWarning(_("Das Material '%s' wurde aus dem Lieferprogramm genommen. Das Material dieser Platte wurde "
                       "durch das Material '%s' ersetzt."),
                     outline->ReplacedMaterialName, outline->MaterialName);
    if (outline != nullptr && !outline->ReplacedColorName.empty())
        wxLogWarning(_("Die Materialfarbe '%s' wurde aus dem Lieferprogramm genommen. Die Farbe dieser Platte wurde "
                       "durch die Farbe '%s' ersetzt."),
                     outline->ReplacedColorName, outline->ColorName);
    if (HasBlockingMessages(panel->ValidateWithThickness(panel->GetThickness(), false)))
        wxLogWarning("%s", _("Auf der Frontplatte befinden sich Elemente mit Fehlern!\n\nBitte korrigieren Sie diese "
                             "Fehler vor einer Bestellung.\n\nDie betroffenden Elemente finden Sie in der "
                             "Meldungsliste."));

    Refresh(false);
    ZoomToPanel();
    ZoomToPanel();
    UpdateStatusText();
    UpdatePropertyPane(true);
    if (TheMainFrame != nullptr)
        TheMainFrame->UpdateCommandStates();
    UpdateOrderDataPane();
    ShowLoadHints(*panel);

    if (IsAdminMode() && panel->GetFineEngravingCount() > 0 && !panel->IsCustomerMaterial() &&
        wxMessageBox(_(wxString::FromUTF8("Auf der Frontplatte werden Elemente entgegen der Vorgabe nicht "
                                          "nachträglich gefräst. Soll dies korrigiert werden?")),
                     _(wxString::FromUTF8("Nachträglich Fräsen")), wxYES_NO) == wxYES) {
        for (Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
            element->UpdateForMaterial(true);
        panel->SetModified();
    }
    return true;
}

// True tells the caller to go on. Cancel, a closed question and a save that failed or was called
// off return false before the modified mark is cleared.
bool hvnCanvasPlatte::AskSaveChanges(int reason)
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
    // Reached after "no" as well: the discarded changes no longer count, and a second call does
    // not ask again.
    panel.ClearModified(false);
    return true;
}

// Runs the checks, then writes the file, or goes through SaveAs for an untitled document. SaveAs
// calls back with untitled_ cleared, so the second pass can reach WriteDocumentFile. skipCheck
// leaves out the question about faulty elements, but not the need for an outline.
bool hvnCanvasPlatte::Save(bool skipCheck)
{
    Platte& panel = *view_->panel;
    Halvorn::PWCore::Border* outline = panel.GetBorder();
    // A panel without an outline breaks a precondition, so it throws, while a refusal by the user
    // returns false.
    if (outline == nullptr)
        throw Halvorn::Failure("Canvas had no valid panel when trying to save");
    if (!skipCheck && HasFaultyElements(panel) && !FaultyPanelMaySave())
        return false;
    panel.GetSettings().GraphicsInFile = true;
    if (!titlePrefix_.empty()) {
        ReportStillToCome(_("Auftragsdatei speichern"));
        return false;
    }
    if (outline->Shape == OutlineFromContour)
        outline->CustomerMat = false;
    if (untitled_)
        return SaveAs();
    return WriteDocumentFile();
}

// Saves in steps that keep a complete file on disk throughout: the panel for a.plw is written to
// a.$$$, the old a.plw becomes a.bak, and a.$$$ then takes the name a.plw. Failures are logged
// here and returned as false.
bool hvnCanvasPlatte::WriteDocumentFile()
{
    using Halvorn::PWCore::PlwSaveError;
    Platte& panel = *view_->panel;
    const wxFileName document = view_->fileName;
    wxFileName temporary = document;
    // The temporary file lies in the document's folder, so the last step is a plain rename and not
    // a copy between drives.
    temporary.SetExt("$$$");
    wxFileName backup = document;
    backup.SetExt("bak");
    wxString detail;
    try {
        Halvorn::PWCore::PanelInfoBlock block{};
        Platte::FillPanelInfo(panel, block, true);
        const bool exists = document.FileExists();
        // Asked explicitly, since renaming a write-protected file can succeed and would replace
        // it.
        if (exists && !document.IsFileWritable()) {
            detail = _(wxString::FromUTF8("Datei ist schreibgeschützt."));
            throw PlwSaveError(Halvorn::PWCore::SaveErrorShortWrite);
        }
        wxString archive;
        // The new content is complete before the old file is touched, so a failure of the writer
        // leaves the document as it was.
        panel.SaveToFile(temporary.GetFullPath(), &block, archive, false, true);
        if (exists) {
            // An old backup has to go first. If it cannot be deleted, the document itself is
            // removed to free its name, and the save goes on without a new backup.
            if (!backup.FileExists() || wxRemoveFile(backup.GetFullPath())) {
                if (!wxRenameFile(document.GetFullPath(), backup.GetFullPath(), true)) {
                    wxRemoveFile(temporary.GetFullPath());
                    throw PlwSaveError(Halvorn::PWCore::SaveErrorCannotCreate);
                }
            } else if (!wxRemoveFile(document.GetFullPath())) {
                wxRemoveFile(temporary.GetFullPath());
                throw PlwSaveError(Halvorn::PWCore::SaveErrorCannotCreate);
            } else {
                wxLogWarning("%s", _("Die Datei wurde gespeichert. Allerdings wurde dabei keine aktuelle .BAK-Datei "
                                     "erzeugt, da die alte nicht gelöscht werden konnte."));
            }
        }
        // The temporary file now holds the only copy of the new content: it
        // stays where it is when it cannot take the document's name.
        if (!wxRenameFile(temporary.GetFullPath(), document.GetFullPath(), true)) {
            // The message names the temporary file, so the user can find the new content.
            detail = temporary.GetFullPath();
            throw PlwSaveError(Halvorn::PWCore::SaveErrorCannotCreate);
        }
    } catch (const PlwSaveError& error) {
        const wxString format = error.GetCode() == Halvorn::PWCore::SaveErrorCannotCreate
                                    ? _(wxString::FromUTF8("Fehler beim Öffnen der Datei: '%s'."))
                                    : _("Fehler beim Schreiben der Datei: '%s'.");
        wxLogError(format, detail);
        return false;
    } catch (const Halvorn::Error& error) {
        // Any other failure of the writer is reported as well: passed on, it
        // would end the program with the document unsaved. The document
        // file is untouched at this point.
        if (temporary.FileExists())
            wxRemoveFile(temporary.GetFullPath());
        wxLogError(_("Fehler beim Schreiben der Datei: '%s'."), Halvorn::JoinTexts(error, "\n"));
        return false;
    }
    untitled_ = false;
    SetStatusHint(_("Datei wurde gespeichert."), *wxBLACK);
    if (TheMainFrame != nullptr) {
        TheMainFrame->UpdatePageTitle(this);
        TheMainFrame->SetFrameTitle(GetDisplayName());
    }
    return true;
}

// An untitled document opens the dialog without folder or name. The dialog itself asks before
// overwriting, and OK makes the chosen folder the program's working directory. Cancel gives an
// empty string, which SaveAs takes as called off.
wxString hvnCanvasPlatte::AskSaveFileName()
{
    wxFileDialog dialog(
        nullptr, _("Speichern unter"), untitled_ ? wxString() : view_->fileName.GetPath(),
        untitled_ ? wxString() : view_->fileName.GetFullName(), _("Frontplatten (*.plw)|*.plw|Alle Dateien (*.*)|*"),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR, wxDefaultPosition, wxDefaultSize, "filedlg");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// Takes over the new name first, because Save writes to the view's file name, and puts the names,
// untitled_ and the prefix back when Save returns false.
bool hvnCanvasPlatte::SaveAs()
{
    const wxString path = AskSaveFileName();
    if (path.empty())
        return false;
    const wxFileName previousName = view_->fileName;
    const bool previousUntitled = untitled_;
    const wxString previousPrefix = titlePrefix_;
    // With untitled_ still set Save would open this dialog again, and with a prefix it would take
    // the order branch.
    untitled_ = false;
    titlePrefix_.clear();
    const wxString previousDocumentName = view_->documentName;
    view_->fileName = wxFileName(path);
    view_->documentName = view_->fileName.GetName();
    // An untitled document that came here from Save has already passed the question about faulty
    // elements, so it is not asked twice.
    if (Save(previousUntitled)) {
        if (TheMainFrame != nullptr)
            TheMainFrame->AddRecentFile(view_->fileName.GetFullPath());
        return true;
    }
    view_->fileName = previousName;
    view_->documentName = previousDocumentName;
    untitled_ = previousUntitled;
    titlePrefix_ = previousPrefix;
    return false;
}

// Zero also stands for a calculation that gave no result, and no window opens then. Otherwise the
// calculation fills the html text for the window, and its total is returned after ShowPrice.
double hvnCanvasPlatte::ShowPriceWindow()
{
    wxString html;
    const wxString fileName = view_->fileName.GetFullName();
    const std::unique_ptr<Halvorn::PWCore::TPreis> calculation = view_->panel->CalculatePrice(&html, fileName);
    if (!calculation)
        return 0;
    hvnPriceFrame frame(this);
    frame.ShowPrice(html, fileName);
    return calculation->PriceTotal;
}
