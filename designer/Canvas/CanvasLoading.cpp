// The canvas's document and its loading: the display name, the order
// identity, the reading of a panel file or of an order line's file, and the
// load errors' messages.
#include "Canvas/CanvasPlatte.h"

#include "Canvas/CanvasHost.h"
#include "Canvas/CanvasLoadHints.h"
#include "Scripting/DesignerScriptSession.h"

#include "dlgOther/Panes/OrderDataPane.h"

#include "Font/EscapeWarning.h"
#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/OrderLine.h"
#include "IO/Orders/OrderReference.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/LoadError.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <memory>
#include <optional>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

// Builds the name from the inside out: file name or placeholder, order prefix around it, then the
// marks. Prefix "P", file "a.x" and a modified panel give "P (a.x)*".
wxString hvnCanvasPlatte::GetDisplayName() const
{
    wxString name = view_->fileName.GetFullName();
    if (name.empty())
        name = _("(Unbenannt)");
    if (!identity_.GetTitlePrefix().empty())
        name = identity_.GetTitlePrefix() + " (" + name + ")";
    if (view_->panel->IsModified())
        name += "*";
    const wxString path = view_->fileName.GetFullPath();
    // The existence test comes first because a missing file also counts as not writable and would
    // be shown as write-protected. Documents with an order prefix do not get this mark.
    if (identity_.GetTitlePrefix().empty() && !path.empty() && wxFileName::FileExists(path) &&
        !wxFileName::IsFileWritable(path))
        name += _(wxString::FromUTF8(" (Schreibgeschützt)"));
    return name;
}

// False in one case: a titled document without order reference whose file exists and is
// write-protected. A missing file counts as savable, since saving creates it.
bool hvnCanvasPlatte::CanSave() const
{
    const wxString path = view_->fileName.GetFullPath();
    return !identity_.GetOrderReference().empty() || path.empty() || identity_.IsUntitled() ||
           !wxFileName::FileExists(path) || wxFileName::IsFileWritable(path);
}

void hvnCanvasPlatte::SetOrderIdentity(const wxString& reference, std::int32_t number, std::int32_t line,
                                       std::int32_t revision, std::int32_t testLevel)
{
    identity_.SetOrder(reference, number, line, revision, testLevel);
}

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
        text = wxString::Format(
            _(wxString::FromUTF8("Die Datei '%s' wurde mit einer neueren Version des Platewrights erzeugt.\nBitte "
                                 "besorgen Sie sich eine aktuellere Version über die in der Infobox angegebenen "
                                 "Quellen.")),
            fileName);
        break;
    case LoadErrorBadData:
        text = wxString::Format(_("Die Datei '%s' ist defekt!"), fileName);
        break;
    case LoadErrorAborted:
        text = _("Abbruch durch Benutzer!");
        break;
    default:
        // Codes without a text of their own show the first message the error carries, or an empty
        // text.
        text = error.Messages().empty() ? wxString() : error.Messages().front();
        break;
    }
    // The text goes in as an argument, not as the format, so a percent sign in a file name stays a
    // plain character.
    wxLogError("%s", text);
}

// Reads the panel in three stages: resolving the name to a path, reading the file under LoadScope,
// then bringing view, panes and host up to date. False means that a load error was reported; the
// identity, and possibly the file name, have changed by then. The quiet flag leaves out the
// progress display, while errors and warnings still appear.
bool hvnCanvasPlatte::Load(const wxString& name, bool quiet)
{
    using namespace Halvorn::PWCore;
    const std::shared_ptr<Platte> panel = view_->panel;
    identity_.BecomePlainFile();
    // While this is set OnMouseEvent returns early, so no tool works on a panel that is half read.
    updatesSuppressed_ = true;
    panel->GetEscapeWarning().Clear();
    if (!quiet)
        ProgressBegin(ProgramSettings(), _("Lade Datei: ") + name, 0, 0, nullptr);
    // The progress display closes and the canvas paints again however the
    // read ends, also when an error other than a load error passes on.
    struct LoadScope {
        LoadScope(const GlobalSettingsRecord& settings, bool quiet, bool& suppressed)
            : settings(settings), quiet(quiet), suppressed(suppressed)
        {
        }
        const GlobalSettingsRecord& settings;
        bool quiet;
        // A reference to the canvas's own flag, so that the destructor resets that flag and not a
        // copy.
        bool& suppressed;
        ~LoadScope()
        {
            if (!quiet)
                ProgressEnd(settings);
            suppressed = false;
        }
    };
    // Held in an optional so that it can be ended before the function does; an error that passes
    // on ends it during unwinding.
    std::optional<LoadScope> scope;
    scope.emplace(ProgramSettings(), quiet, updatesSuppressed_);

    bool loaded = true;
    bool orderRetrieved = false;
    Element* first = nullptr;
    PanelInfoBlock block{};
    try {
        // The value -1 means not given. When the name is no order reference, the path stays the
        // name itself.
        std::int32_t order = -1;
        std::int32_t line = -1;
        std::int32_t testLevel = 0;
        std::int32_t revision = -1;
        wxString filePart;
        wxString path = name;
        wxString externalFolder;
        if (ParseOrderReference(name, &order, &line, &filePart, &testLevel, &revision)) {
            // A reference without a file part needs the order's lines to find its file; one with a
            // file part names the file itself, sends no request and leaves orderRetrieved false.
            if (filePart.empty()) {
                // The window's order lines; a canvas of no window asks for
                // this load alone. A failed request leaves no lines: the
                // line is not found.
                OrderInfo ownLines;
                OrderInfo* hostLines = host_ != nullptr ? host_->OrderLines() : nullptr;
                OrderInfo& info = hostLines != nullptr ? *hostLines : ownLines;
                try {
                    const GlobalSettingsRecord& settings = GetPanel()->GetProgramSettings();
                    orderRetrieved = info.Retrieve(order, testLevel, settings.OrderInfoScript, settings.Services);
                } catch (const Halvorn::NotAvailableError& error) {
                    wxLogDebug("%s", Halvorn::JoinTexts(error, "\n"));
                }
                const OrderLine* found = info.Lines() ? info.FindLine(line) : nullptr;
                // The host's lines can still be those of an earlier order after a failed request,
                // so number and test level are compared with the reference before the line is
                // used.
                if (found == nullptr || info.OrderNumber() != order || info.TestLevel() != testLevel)
                    throw TLoadError(LoadErrorNotReadable);
                path = found->GetString("filename_win");
                externalFolder = found->GetString("externaldir_win");
            } else {
                path = filePart;
            }
            // Reached once the path is known, so a failed lookup leaves the document with the
            // plain-file identity set at the start.
            SetOrderIdentity(name, order, line, revision, testLevel);
            wxFileName file(path);
            // The revision goes between name and extension, with at least two digits: "part.abc"
            // with revision 3 becomes "part#03.abc". Revision 0 gives "#00"; a negative one leaves
            // the name as it is.
            if (revision >= 0)
                file.SetName(file.GetName() + wxString::Format("#%02d", revision));
            path = file.GetFullPath();
        }
        view_->fileName = wxFileName(path);
        view_->documentName = view_->fileName.GetName();
        // Set on every load that gets this far, also to the empty string, so that the folder of an
        // earlier order line does not stay with the panel.
        panel->SetExternalFilesFolder(externalFolder);
        first = panel->LoadFromFile(view_->fileName.GetFullPath(), block);
        // A file without elements or without outline cannot be a panel.
        if (first == nullptr || panel->GetBorder() == nullptr)
            throw TLoadError(LoadErrorBadData);
    } catch (const TLoadError& error) {
        ProcessTLoadError(error, name);
        loaded = false;
    }

    // Ended for success and failure alike before the rest runs, so the progress display is gone
    // when the zoom, the repaint and the question below come.
    scope.reset();
    if (!loaded)
        return false;

    // The info block filled by LoadFromFile is applied after the read has succeeded; a failed load
    // returns before it.
    Platte::ApplyPanelInfo(*panel, block, true);
    panel->UpdateGraphicItems();
    // In administrator mode the StandardView setting replaces these view settings of the panel,
    // whatever they were before.
    if (IsAdminMode(ProgramSettings().AdminFlags) && ProgramSettings().StandardView) {
        PanelSettings& settings = panel->GetSettings();
        settings.WireMode = false;
        settings.ViewOrg = true;
        settings.GridView = false;
        settings.CrossWire = true;
        settings.ShowHelpElements = true;
        settings.HelpElementsOnly = false;
    }
    // Not null here: a file without an outline was turned into a load error above.
    Border* outline = panel->GetBorder();
    outline->RebuildSurfaceCache();
    if (host_ != nullptr) {
        host_->UpdatePageTitle(this);
        host_->SetFrameTitle(GetDisplayName());
        // An order document reappears in the recent files as its reference.
        host_->AddRecentFile(identity_.GetOrderReference().empty() ? view_->fileName.GetFullPath()
                                                                   : identity_.GetOrderReference());
    }
    // Follows the changes made to the panel by the loading itself, so that they do not count as
    // the user's. The correction further down sets the mark again.
    panel->ClearModified(true);
    if (!outline->GetReplacedMaterialName().empty())
        wxLogWarning(_("Das Material '%s' wurde aus dem Lieferprogramm genommen. Das Material dieser Platte wurde "
                       "durch das Material '%s' ersetzt."),
                     outline->GetReplacedMaterialName(), outline->GetMaterialName());
    if (!outline->GetReplacedColorName().empty())
        wxLogWarning(_("Die Materialfarbe '%s' wurde aus dem Lieferprogramm genommen. Die Farbe dieser Platte wurde "
                       "durch die Farbe '%s' ersetzt."),
                     outline->GetReplacedColorName(), outline->GetColorName());
    if (HasBlockingMessages(panel->ValidateWithThickness(panel->GetThickness(), false)))
        wxLogWarning("%s", _("Auf der Frontplatte befinden sich Elemente mit Fehlern!\n\nBitte korrigieren Sie diese "
                             "Fehler vor einer Bestellung.\n\nDie betroffenden Elemente finden Sie in der "
                             "Meldungsliste."));

    Refresh(false);
    ZoomToPanel();
    ZoomToPanel();
    UpdateStatusText();
    UpdatePropertyPane(true);
    if (host_ != nullptr)
        host_->UpdateCommandStates();
    UpdateOrderDataPane();
    ShowLoadHints(*panel);
    // The pane follows when this load requested the order successfully; a plain file or a
    // reference with its own file part leaves the pane alone.
    if (IsAdminMode(ProgramSettings().AdminFlags) && orderRetrieved && host_ != nullptr &&
        host_->GetOrderDataPane() != nullptr)
        host_->GetOrderDataPane()->LoadOrder();

    // The question stands last in the condition, so it appears only in administrator mode for a
    // panel that has fine engravings and no customer material.
    if (IsAdminMode(ProgramSettings().AdminFlags) && panel->GetFineEngravingCount() > 0 &&
        !panel->IsCustomerMaterial() &&
        wxMessageBox(_(wxString::FromUTF8("Auf der Frontplatte werden Elemente entgegen der Vorgabe nicht "
                                          "nachträglich gefräst. Soll dies korrigiert werden?")),
                     _(wxString::FromUTF8("Nachträglich Fräsen")), wxYES_NO) == wxYES) {
        for (Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
            element->UpdateForMaterial(true);
        // The corrected elements differ from the file, so the panel counts as modified again.
        panel->SetModified();
    }
    if (IsAdminMode(ProgramSettings().AdminFlags))
        ShowAdministratorLoadHints(*panel);
    // Comes last, after any correction, so the script session receives the panel in its final
    // state, under the file name without extension.
    if (const std::shared_ptr<DesignerScriptSession> session = host_ != nullptr ? host_->GetScriptSession() : nullptr)
        session->SetScriptFrontpanel(panel, view_->fileName.GetName(), this);
    return true;
}
