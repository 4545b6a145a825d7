// The vector exports of a panel (PDF, SVG, DXF): the panel's outline and
// elements are minted into a 2D drafter and the drafter's drawings, each
// with its attributes, are drawn by the artist of the format. The export
// file is written through a temporary file that takes the target's place
// only when the export is complete, so a failed export leaves the old file
// as it was.
#pragma once

#include "Display/Drafter2dBase.h"
#include "Drawing/Artist.h"
#include "Drawing/ArtistDxf.h"
#include "Drawing/ArtistPdf.h"
#include "Drawing/ArtistSvg.h"
#include "DynaPdfWrapper/ImageRendering.h"
#include "Geometry/Rect.h"
#include "Panel/PanelExportDrawing.h"
#include "Support/Goof.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/string.h>

namespace Halvorn::PWCore {

class Platte;

// What each format's artist needs of the exporter.
template <class ArtistKind>
struct ExportFormat;

template <>
struct ExportFormat<Halvorn::ArtistPdfExporter> {
    static constexpr std::int32_t AttributeMode = 0;
    static constexpr OutlineInput Outline = OutlineInput::WithView;
    static std::unique_ptr<Halvorn::ArtistPdfExporter> Create(wxOutputStream&, const wxString&,
                                                              const Point<double, 0u>& size)
    {
        auto artist = std::make_unique<Halvorn::ArtistPdfExporter>(size);
        artist->SetPdfPageRasterizer(Halvorn::PdfImageRasterizer());
        return artist;
    }
    static void Finish(Halvorn::ArtistPdfExporter& artist, wxOutputStream& out) { artist.WriteTo(out); }
    static std::unique_ptr<Halvorn::ArtistPdfExporter> Open(wxOutputStream& out, const wxString& name,
                                                            const Point<double, 0u>& size)
    {
        auto artist = std::make_unique<Halvorn::ArtistPdfExporter>(out, name, size);
        artist->SetPdfPageRasterizer(Halvorn::PdfImageRasterizer());
        return artist;
    }
    static void Complete(Halvorn::ArtistPdfExporter& artist) { artist.Complete(); }
};

template <>
struct ExportFormat<Halvorn::ArtistSvg> {
    static constexpr std::int32_t AttributeMode = 1;
    static constexpr OutlineInput Outline = OutlineInput::WithView;
    static std::unique_ptr<Halvorn::ArtistSvg> Create(wxOutputStream& out, const wxString& path,
                                                      const Point<double, 0u>& size)
    {
        auto artist = std::make_unique<Halvorn::ArtistSvg>(&out, path, size);
        artist->SetPdfPageRasterizer(Halvorn::PdfImageRasterizer());
        return artist;
    }
    static void Finish(Halvorn::ArtistSvg& artist, wxOutputStream&) { artist.Finish(); }
    static std::unique_ptr<Halvorn::ArtistSvg> Open(wxOutputStream& out, const wxString& name,
                                                    const Point<double, 0u>& size)
    {
        auto artist = std::make_unique<Halvorn::ArtistSvg>(&out, name, size);
        artist->SetPdfPageRasterizer(Halvorn::PdfImageRasterizer());
        return artist;
    }
    static void Complete(Halvorn::ArtistSvg& artist) { artist.Finish(); }
};

template <>
struct ExportFormat<Halvorn::ArtistDxf> {
    static constexpr std::int32_t AttributeMode = 3;
    static constexpr OutlineInput Outline = OutlineInput::Border;
    static std::unique_ptr<Halvorn::ArtistDxf> Create(wxOutputStream& out, const wxString& path,
                                                      const Point<double, 0u>& size)
    {
        return std::make_unique<Halvorn::ArtistDxf>(&out, path, size);
    }
    static void Finish(Halvorn::ArtistDxf& artist, wxOutputStream&) { artist.Finish(); }
    static std::unique_ptr<Halvorn::ArtistDxf> Open(wxOutputStream& out, const wxString& name,
                                                    const Point<double, 0u>& size)
    {
        return std::make_unique<Halvorn::ArtistDxf>(&out, name, size);
    }
    static void Complete(Halvorn::ArtistDxf& artist) { artist.Finish(); }
};

// Runs a whole export file by file: Write replaces the target with the
// complete file, or leaves it as it was and raises.
void WriteExportFile(const wxString& path, const std::function<void(wxOutputStream&)>& write);

// The export of a panel to a file with a drafter of one kind and the artist
// of one format (ArtistPdfExporter, ArtistSvg or ArtistDxf).
template <class DrafterKind, class ArtistKind>
class PanelExporter {
public:
    PanelExporter(std::shared_ptr<const Platte> panel, const wxString& path, DrafterKind drafter)
        : panel_(std::move(panel)), path_(path), drafter_(std::move(drafter))
    {
    }
    // An export onto the output stream (owned), its artist made by
    // NewArtist.
    PanelExporter(std::shared_ptr<const Platte> panel, std::unique_ptr<wxOutputStream> output, DrafterKind drafter)
        : panel_(std::move(panel)), output_(std::move(output)), drafter_(std::move(drafter))
    {
    }
    PanelExporter(const PanelExporter&) = delete;
    PanelExporter& operator=(const PanelExporter&) = delete;
    // Completes the artist's output (errors are logged: a destructor does
    // not throw), then lets go of the drafter, the stream (which closes its
    // file), the path and the panel.
    ~PanelExporter()
    {
        try {
            Finish();
        } catch (const Halvorn::Goof& error) {
            wxLogError("%s", error.Message());
        } catch (const std::exception& error) {
            wxLogError("The export could not be completed: %s", error.what());
        }
    }

    // A new artist of the format on the exporter's stream: the page of the
    // panel's extents, named after the path's base name (no folder, no
    // extension), its deformation the translation of the extents' lower
    // left corner to the origin. The previous artist is completed and
    // destroyed once the new one is in place; when the new one cannot be
    // made its error passes on and the previous one stays. Throws
    // Halvorn::RuntimeError for a null panel or an exporter without stream.
    void NewArtist(const std::shared_ptr<const Platte>& panel, const wxString& path)
    {
        if (!panel)
            throw Halvorn::RuntimeError("Error in PanelExporter::Export : Panel must not be null.");
        if (!output_)
            throw Halvorn::RuntimeError("PanelExporter: there is no output stream for the artist.");
        const ExportPage page = ExportPageOf(*panel);
        std::unique_ptr<ArtistKind> artist =
            ExportFormat<ArtistKind>::Open(*output_, wxFileName(path).GetName(), page.size);
        artist->SetDeformation(Placement(page.shift));
        path_ = path;
        std::swap(artist_, artist);
        // artist, the previous one, completes its output as it goes.
    }

    // Mints the exporter's panel into its drafter and draws the result with
    // its artist. Throws Halvorn::RuntimeError before NewArtist, and what
    // Export throws.
    void Export()
    {
        if (!artist_)
            throw Halvorn::RuntimeError("PanelExporter: there is no artist; NewArtist makes one.");
        Export(drafter_, *artist_, panel_.get());
    }

    // Completes the artist's output and destroys the artist, then flushes
    // the stream. Throws Halvorn::IOError naming the output when the stream
    // fails; the artist is gone either way. Nothing without an artist.
    void Finish()
    {
        if (!artist_)
            return;
        const std::unique_ptr<ArtistKind> artist = std::move(artist_);
        ExportFormat<ArtistKind>::Complete(*artist);
        output_->Sync();
        if (output_->GetLastError() != wxSTREAM_NO_ERROR)
            throw Halvorn::IOError("The export file \"" + path_ + "\" could not be written completely.");
    }

    // The artist made by NewArtist, or null.
    ArtistKind* GetArtist() { return artist_.get(); }

    // Mints the panel into the drafter and draws its result.
    static void Export(DrafterKind& drafter, Halvorn::Artist& artist, const Platte* panel)
    {
        ExportPanel(drafter, artist, panel, ExportFormat<ArtistKind>::AttributeMode, ExportFormat<ArtistKind>::Outline);
    }

    // Writes the export file: an artist on the file's stream with the page
    // of the outline extents and their lower left corner at the origin,
    // the export, the artist's finish; the target is replaced only when all
    // of it succeeded. Throws what Export throws, the artist's errors and
    // Halvorn::IOError when the file cannot be written.
    void DoExport()
    {
        if (!panel_)
            throw Halvorn::RuntimeError("Error in PanelExporter::Export : Panel must not be null.");
        const ExportPage page = ExportPageOf(*panel_);
        WriteExportFile(path_, [&](wxOutputStream& out) {
            std::unique_ptr<ArtistKind> artist = ExportFormat<ArtistKind>::Create(out, path_, page.size);
            artist->SetDeformation(Placement(page.shift));
            Export(drafter_, *artist, panel_.get());
            ExportFormat<ArtistKind>::Finish(*artist, out);
        });
    }

    DrafterKind& GetDrafter() { return drafter_; }

private:
    // Destroyed from the bottom up: the artist first, the panel last.
    std::shared_ptr<const Platte> panel_;
    wxString path_;
    std::unique_ptr<wxOutputStream> output_;
    DrafterKind drafter_;
    std::unique_ptr<ArtistKind> artist_;
};

} // namespace Halvorn::PWCore
