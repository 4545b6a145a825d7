// The canvas's exports: drawings (DXF, SVG, PDF), 3D models (STEP, GLB),
// the raw TIFF raster of administrators, and the XML exchange file out and
// in.
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/FileTypeExtension.h"
#include "dlgOther/Common/ReplaceQuestion.h"

#include "Canvas/CanvasHost.h"
#include "Exchange/PlwxFile.h"
#include "View3D/StartModelExport.h"
#include "dlgOther/Printing/PdfExportDlg.h"

#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dTechnical.h"
#include "Export/PanelExporter.h"
#include "Other/GlobalSettings.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/PanelExportDrawing.h"
#include "Panel/Platte.h"
#include "Panel/RasterTiffFile.h"
#include "Support/Goof.h"

#include <exception>
#include <functional>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>

namespace {

// Writes the drawing of the panel by the drafter and artist to the path;
// the configuration sets the artist's options first. The file is replaced
// only when all of it was written.
template <class Drafter, class Artist>
void WriteDrawing(const std::shared_ptr<Halvorn::PWCore::Platte>& panel, const wxString& path, Drafter drafter,
                  const std::function<void(Artist&)>& configure)
{
    using namespace Halvorn::PWCore;
    // The page supplies both the size the artist is created with and the shift applied to the
    // drawing, so the two belong together.
    const ExportPage page = ExportPageOf(*panel);
    WriteExportFile(path, [&](wxOutputStream& out) {
        // The order matters: the artist is created on the stream, gets the shift and its options,
        // receives the drawing, and only then is the format finished. Options set after the export
        // would come too late for what is already drawn.
        std::unique_ptr<Artist> artist = ExportFormat<Artist>::Create(out, path, page.size);
        artist->SetDeformation(Halvorn::Placement(page.shift));
        configure(*artist);
        PanelExporter<Drafter, Artist>::Export(drafter, *artist, panel.get());
        ExportFormat<Artist>::Finish(*artist, out);
    });
}

// Takes the options by value and changes just the reference crosses, so the rest of the preset
// passed in is kept.
Halvorn::DraftOptions WithReferencePoints(Halvorn::DraftOptions options, bool referencePoints)
{
    options.referenceCrosses = referencePoints;
    return options;
}

// The raw raster's TIFF image beside it: the extension "tif" in place of
// "rawtiff", else ".tif" appended, so that it never takes the raw file's
// name.
wxString TiffImageName(const wxString& rawPath)
{
    // "plate.rawtiff" gives "plate.tif" and "plate" gives "plate.tif", while "plate.tiff" gives
    // "plate.tiff.tif". ExportWrittenFiles and ExportTo both call this, so the name asked about is
    // the name written.
    wxFileName file(rawPath);
    if (file.GetExt().Lower() == "rawtiff")
        file.SetExt("tif");
    else
        file.SetFullName(file.GetFullName() + ".tif");
    return file.GetFullPath();
}

// The export types in the order of the dialog's filter, whose index is the
// kind: the extension each writes, another extension that is the type's own
// too ("step"), the export's name (translated where it is shown) and
// whether only administrators have the type.
struct ExportType {
    // Also the position in the file dialog's filter, since Export uses the filter index as the
    // kind.
    int kind;
    const char* extension;
    // Null where the type has no second extension, so it must be tested before use.
    const char* alias;
    const char* name;
    bool administratorsOnly;
};

// The order has to match the filter strings in ExportFilter and the values of the kinds. The
// extensions must be in lower case, because IsOwnExtension lowers only the typed one. The names
// are merely marked for translation here.
constexpr ExportType ExportTypes[] = {
    {hvnCanvasPlatte::ExportDxf, "dxf", nullptr, wxTRANSLATE("DXF-Export"), false},
    {hvnCanvasPlatte::ExportSvg, "svg", nullptr, wxTRANSLATE("SVG-Export"), false},
    {hvnCanvasPlatte::ExportPdf, "pdf", nullptr, wxTRANSLATE("PDF-Export"), false},
    {hvnCanvasPlatte::ExportStep, "stp", "step", wxTRANSLATE("STEP-Export"), false},
    {hvnCanvasPlatte::ExportGlb, "glb", nullptr, wxTRANSLATE("GLB-Export"), false},
    {hvnCanvasPlatte::ExportTiff, "rawtiff", nullptr, wxTRANSLATE("TIFF-Export"), true},
};

bool IsOwnExtension(const ExportType& type, const wxString& extension)
{
    const wxString lower = extension.Lower();
    return lower == type.extension || (type.alias != nullptr && lower == type.alias);
}

// Searches by the kind's value rather than by position and returns null for a kind not in the
// table, which callers must handle.
const ExportType* ExportTypeOfKind(int kind)
{
    for (const ExportType& type : ExportTypes)
        if (type.kind == kind)
            return &type;
    return nullptr;
}

void LogExportFailure(const wxString& path, const wxString& reason)
{
    wxLogError(_("Die Datei '%s' konnte nicht exportiert werden: %s"), path, reason);
}

} // namespace

wxString hvnCanvasPlatte::ExportFilter(bool administrator)
{
    wxString filter = _("DXF-Dateien (*.dxf)|*.dxf|SVG-Dateien (*.svg)|*.svg|PDF-Dateien (*.pdf)|*.pdf|STEP-Dateien "
                        "(*.stp)|*.stp|GLB-Dateien (*.glb)|*.glb");
    // The administrators' type stands last, so the other types keep the same filter index with and
    // without it.
    if (administrator)
        filter = _("DXF-Dateien (*.dxf)|*.dxf|SVG-Dateien (*.svg)|*.svg|PDF-Dateien (*.pdf)|*.pdf|STEP-Dateien "
                   "(*.stp)|*.stp|GLB-Dateien (*.glb)|*.glb|TIFF-Dateien (*.rawtiff)|*.rawtiff");
    return filter;
}

// Gives the chosen name an extension of its type. For STEP, both "stp" and "step" count as the
// type's own; an unknown kind leaves the name as it is.
wxString hvnCanvasPlatte::ExportFileName(const wxString& chosen, int kind)
{
    const ExportType* type = ExportTypeOfKind(kind);
    if (type == nullptr)
        return chosen;
    std::vector<wxString> own{type->extension};
    if (type->alias != nullptr)
        own.emplace_back(type->alias);
    return WithOwnExtension(chosen, own);
}

// A known typed extension outweighs the filter: "plate.svg" under the DXF filter is exported as
// SVG. Anything else keeps the chosen kind, as does "plate.rawtiff" typed by someone who is not an
// administrator.
int hvnCanvasPlatte::ExportKindOfName(const wxString& typed, int chosenKind, bool administrator)
{
    const wxString extension = wxFileName(typed).GetExt();
    for (const ExportType& type : ExportTypes)
        if (IsOwnExtension(type, extension) && (administrator || !type.administratorsOnly))
            return type.kind;
    return chosenKind;
}

// Must list what ExportTo writes for the kind, because the question about replacing is asked from
// this list. The TIFF export writes two files, the raw raster and the image beside it.
std::vector<wxString> hvnCanvasPlatte::ExportWrittenFiles(const wxString& path, int kind)
{
    if (kind == ExportTiff)
        return {path, TiffImageName(path)};
    return {path};
}

// Finds out the file, its kind and the options by dialogs and hands them to ExportTo or
// StartModelExport. It returns true on every path, also after a cancel or a failed export, so the
// result says nothing about a file having been written.
bool hvnCanvasPlatte::Export()
{
    const bool administrator = IsAdminMode(ProgramSettings().AdminFlags);
    // The name offered with the first type's extension, which follows the
    // type the user chooses. The dialog does not ask about replacing: the
    // file written may have another name than the one typed, and the
    // question names every file that would be replaced.
    wxFileDialog dialog(nullptr, _("Export"), view_->fileName.GetPath(wxPATH_GET_VOLUME),
                        view_->fileName.GetName() + ".dxf", ExportFilter(administrator), wxFD_SAVE | wxFD_CHANGE_DIR,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    std::vector<wxString> extensions;
    for (const ExportType& type : ExportTypes)
        extensions.emplace_back(type.extension);
    FollowFileTypeWithExtension(dialog, extensions);
    if (dialog.ShowModal() != wxID_OK)
        return true;
    // The kind is settled first, since the final name depends on it, and the question about
    // replacing needs that final name.
    const int kind = ExportKindOfName(dialog.GetPath(), dialog.GetFilterIndex(), administrator);
    const wxString path = ExportFileName(dialog.GetPath(), kind);
    const ExportType* type = ExportTypeOfKind(kind);
    if (type == nullptr ||
        !MayReplaceFiles(ExportWrittenFiles(path, kind), _("Export"), nullptr, wxGetTranslation(type->name)))
        return true;
    ExportChoices choices;
    switch (kind) {
    case ExportDxf:
    case ExportSvg: {
        // Escape or the close box ends the export, as Cancel does elsewhere.
        const int answer = wxMessageBox(_("Sollen die Bezugspunkte mit exportiert werden?"),
                                        wxGetTranslation(type->name), wxYES_NO | wxICON_QUESTION, nullptr);
        if (answer != wxYES && answer != wxNO)
            return true;
        choices.referencePoints = answer == wxYES;
        break;
    }
    case ExportPdf: {
        PdfExportDlg options(this, 10000, _("PDF erstellen"), wxDefaultPosition, wxSize(600, 300),
                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        // These starting values are set before the dialog is shown: 300 for the resolution, no
        // raster and no reference points. What the user leaves there is read back after OK.
        options.SetResolution(300);
        options.SetRaster(false).SetReferencePoints(false);
        if (options.ShowModal() != PdfExportDlg::OkId)
            return true;
        choices.resolution = options.GetResolution();
        choices.referencePoints = options.GetReferencePoints();
        choices.rasterise = options.GetRasterise();
        break;
    }
    case ExportStep:
    case ExportGlb: {
        // The host's list keeps the program open while the export runs and
        // is joined at its exit; a canvas on its own lets it run unlisted.
        CanvasHost* host = host_;
        // 3D models take a path of their own and do not pass through ExportTo. The panel is handed
        // over as a shared pointer, and the last argument tells STEP from GLB.
        StartModelExport(host != nullptr ? &host->ExportDialogs() : nullptr,
                         host != nullptr ? host->HostWindow() : nullptr, GetPanel(), path, kind == ExportStep);
        return true;
    }
    case ExportTiff: {
        // Tests the right once more at the export itself, apart from the filter and the typed
        // extension.
        if (!administrator)
            return true;
        // "No" means the view file, so the comparison is with wxNO.
        choices.viewFile = wxMessageBox(_("Ja = Export als Druckdatei, Nein = Export als Ansichtsdatei. "
                                          "Ausgabedatei wird gerastert"),
                                        _("TIFF-Export"), wxYES_NO | wxICON_QUESTION, nullptr) == wxNO;
        const long resolution = wxGetNumberFromUser(_(wxString::FromUTF8("DPI-Wert für Ausgabe")),
                                                    wxString::Format(_("DPI-Wert? (100 - %d)"), 1200), _("DPI-Wert"),
                                                    300, 100, 1200, nullptr);
        // A cancelled query gives no resolution: nothing is rendered.
        if (resolution < 100)
            return true;
        // The number query allows at most 1200, so the narrowing loses nothing.
        choices.resolution = static_cast<std::int32_t>(resolution);
        break;
    }
    default:
        return true;
    }
    ExportTo(path, kind, choices);
    return true;
}

// Writes the file without asking anything and returns whether it succeeded. Only DXF, SVG, PDF and
// TIFF are handled; STEP and GLB fall to the default and give false, as Export sends them to
// StartModelExport.
bool hvnCanvasPlatte::ExportTo(const wxString& path, int kind, const ExportChoices& choices)
{
    // This shared pointer keeps the panel alive for the whole export.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = GetPanel();
    try {
        switch (kind) {
        case ExportDxf:
            // DXF is drawn by the technical drafter with its own preset, while SVG and PDF use the
            // natural drafter with the default options.
            WriteDrawing<Halvorn::Drafter2dTechnical, Halvorn::ArtistDxf>(
                panel, path,
                Halvorn::Drafter2dTechnical(
                    WithReferencePoints(Halvorn::DraftOptions::Technical(), choices.referencePoints)),
                [](Halvorn::ArtistDxf&) {});
            return true;
        case ExportSvg:
            WriteDrawing<Halvorn::Drafter2dNatural, Halvorn::ArtistSvg>(
                panel, path,
                Halvorn::Drafter2dNatural(WithReferencePoints(Halvorn::DraftOptions(), choices.referencePoints)),
                [](Halvorn::ArtistSvg& artist) { artist.SetResolution(300); });
            return true;
        case ExportPdf:
            WriteDrawing<Halvorn::Drafter2dNatural, Halvorn::ArtistPdfExporter>(
                panel, path,
                Halvorn::Drafter2dNatural(WithReferencePoints(Halvorn::DraftOptions(), choices.referencePoints)),
                [&](Halvorn::ArtistPdfExporter& artist) {
                    artist.SetRasterise(choices.rasterise);
                    artist.SetResolution(choices.resolution);
                });
            return true;
        case ExportTiff: {
            std::size_t byteCount = 0;
            std::int32_t width = 0;
            std::int32_t height = 0;
            // Besides the raster, the call fills in the width and height that the TIFF image needs
            // below.
            const std::optional<std::vector<std::uint8_t>> raster = panel->ExportToTIFF(
                choices.viewFile, panel->GetEngravingColor() == 2, choices.resolution, byteCount, width, height);
            // No raster: the panel library has said why.
            if (!raster)
                return false;
            // The raw file is written first and the image second. If the image fails, the result
            // is false although the raw file is already there.
            if (!Halvorn::PWCore::WriteRawRaster(path, *raster)) {
                LogExportFailure(path, _("Die Datei kann nicht geschrieben werden."));
                return false;
            }
            const wxString image = TiffImageName(path);
            if (!Halvorn::PWCore::WriteTiffFile(image, *raster, width, height, choices.resolution)) {
                // Names the image rather than the chosen path, so the message points at the file
                // that failed.
                LogExportFailure(image, _("Die Datei kann nicht geschrieben werden."));
                return false;
            }
            return true;
        }
        default:
            return false;
        }
    } catch (const Halvorn::Goof& error) {
        // Goof has a handler of its own for its Message text. After either handler, control goes
        // on to the false at the end, so these exceptions do not leave the method.
        LogExportFailure(path, error.Message());
    } catch (const std::exception& error) {
        LogExportFailure(path, wxString::FromUTF8(error.what()));
    }
    return false;
}

// Here the dialog itself may ask about overwriting, because the path it returns is used unchanged,
// unlike in Export.
bool hvnCanvasPlatte::ExportXml()
{
    wxFileDialog dialog(nullptr, _("Als XML exportieren"), view_->fileName.GetPath(wxPATH_GET_VOLUME), wxString(),
                        PlwxFileFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return false;
    return ExportXmlTo(dialog.GetPath());
}

bool hvnCanvasPlatte::ExportXmlTo(const wxString& path)
{
    // The file format takes a list of panels; this canvas writes a list holding just its own.
    if (WritePlwxFile(path, {GetPanel()}))
        return true;
    LogExportFailure(path, _("Die Datei kann nicht geschrieben werden."));
    return false;
}

bool hvnCanvasPlatte::ImportXml()
{
    wxFileDialog dialog(nullptr, _("XML laden"), view_->fileName.GetPath(wxPATH_GET_VOLUME), wxString(),
                        PlwxFileFilter(), wxFD_OPEN | wxFD_CHANGE_DIR, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return false;
    return ImportXmlFrom(dialog.GetPath());
}

// Reads the panels of the file, takes the first into this canvas and opens a page for each further
// one. The canvas keeps its panel if reading fails or the file holds no panels.
bool hvnCanvasPlatte::ImportXmlFrom(const wxString& path)
{
    wxString errorText;
    wxString warningText;
    PlwxPanels panels;
    if (!ReadPlwxFile(ProgramSettings(), path, errorText, warningText, &panels)) {
        wxLogError("%s", errorText);
        return false;
    }
    // Warnings are logged but do not stop the import; only a failed read does.
    if (!warningText.empty())
        wxLogWarning("%s", warningText);
    if (panels.empty())
        return false;
    AdoptPanel(panels.front());
    // With three panels in the file, the first is adopted above and two pages are added here. A
    // canvas without host has nowhere to put the others and takes only the first.
    for (std::size_t i = 1; i < panels.size(); ++i) {
        if (host_ == nullptr)
            break;
        host_->AddCanvasPage(wxString(), true, panels[i]);
        // Marks the further panels as modified, as AdoptPanel does for the first one.
        panels[i]->SetModified();
    }
    return true;
}

// Replaces the canvas's panel, moves the observer and the edit hook over to the new one and brings
// the view up to date. The panel must not be null, as it is used directly.
void hvnCanvasPlatte::AdoptPanel(const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    Halvorn::PWCore::Platte& old = *view_->panel;
    // The old panel is released from this canvas before the pointer is replaced. The replacement
    // may drop its last owner, so the reference must not be used after that, and a panel still
    // held elsewhere no longer calls back here.
    old.RemoveObserver(&observer_);
    old.EditHook = nullptr;
    view_->panel = panel;
    // The hook holds a reference to the canvas's dialog host, not a copy, so it must not be called
    // once that host is gone.
    panel->EditHook = [&dialogs = dialogs_](Halvorn::PWCore::Element& element) {
        return ShowElementDialog(dialogs, element);
    };
    panel->AddObserver(&observer_);
    identity_.SetUntitled(true);
    UpdateSelectionFrame(true);
    InvalidatePanelPicture();
    // Marked only after the observer is attached, so a notice the panel gives about it can reach
    // this canvas.
    panel->SetModified();
    ZoomToPanel();
    PanelChanged();
}
