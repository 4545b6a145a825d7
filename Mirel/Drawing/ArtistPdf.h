// The PDF artist: draws the items of drawings onto the one page of a PDF
// document held in memory (styled paths, PDF page images rasterised or
// imported, image groups and labels) and, when finished, leaves the whole
// file in its owner's buffer. Drawing millimetres become points through the
// page scale 2.8346472; every item is placed by one matrix: page
// transformation, artist deformation, drawing deformation, item placement.
#pragma once

#include "Drawing/Artist.h"
#include "Drawing/ImageRenderer.h"
#include "Paths/PdfDocumentBuffer.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

class wxOutputStream;

namespace Halvorn {

// A PDF document held in memory: the shared bytes and their length.
using PdfBuffer = PdfBuffers::PdfDocument;

class PdfPageWriter;

// Points per millimetre of the PDF page.
inline constexpr double PdfPageScale = 2.8346472;

class ArtistPdf : public Artist, public ImageRenderer {
public:
    // The page of the size (millimetres) in a new document; the output must
    // outlive Finish. With rasteriseImages images are rendered at the
    // resolution and inserted as rasters, else their pages are imported.
    ArtistPdf(PdfBuffer& output, const Point<double, 0u>& pageSize, bool rasteriseImages, std::int32_t resolution);
    // Finishes an open document; an error is logged, never thrown.
    ~ArtistPdf() override;

    // Ends the page and puts the whole file into the output (a new array;
    // the old one is released by the output). Once; later calls do nothing.
    // Throws Halvorn::Error when the document cannot be written.
    void Finish();
    bool IsFinished() const { return !page_; }

    // The raster switch: on, pictures are rendered at the resolution and
    // placed opaque; off, their pages are imported (once per document
    // buffer) and placed with their own opacity.
    void SetRasterise(bool rasterise) { rasterise_ = rasterise; }

    // Nothing without document bytes. Throws Halvorn::Error "ArtistPdf: Can
    // not open import buffer of requested pdf." for bytes or a page that
    // cannot be imported.
    void DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                   const DrawingAttributes& attributes) override;
    // Throws Halvorn::Error "ArtistPdf: Unsupported curve type" for an empty
    // segment.
    void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                  const DrawingAttributes& attributes) override;
    // Every image drawn with the group's print values.
    void DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                        const DrawingAttributes& attributes) override;
    void DrawLabel(const GraphicalLabel& label, const Placement& drawingDeformation,
                   const DrawingAttributes& attributes) override;

    // The dash length of a dashed line of the width (millimetres) under the
    // scale k (points per millimetre): max(3 floor(width k), 3).
    static float DashLength(double width, double k);

private:
    // Sets the stroke; false when the path is not stroked.
    bool SetStroke(const FancyPath::Style& style);
    // Stroke and fill and the ext-state; bit 0 stroked, bit 1 filled.
    int SetStyle(const FancyPath::Style& style, std::int32_t blend);
    void AddPath(const Path& path);
    // page transformation after the artist deformation.
    double StrokeScale() const;
    void Require() const;

    PdfBuffer* output_;
    std::unique_ptr<PdfPageWriter> page_;
    bool rasterise_;
    double strokeAlpha_ = 1.0;
    double fillAlpha_ = 1.0;
    bool multiply_ = false;
};

// The buffer of an exporter. A base listed before the artist, so that it is
// made before the artist and destroyed after it: the artist's own
// destructor still finishes into it.
struct ExporterBuffer {
    PdfBuffer exportBuffer_;
};

// The PDF artist of the panel export: owns the buffer it writes to; once
// finished the bytes are written to a stream, by WriteTo or, for an artist
// made on the export's stream, when it is completed or destroyed.
class ArtistPdfExporter : private ExporterBuffer, public ArtistPdf {
public:
    // A page of the size, images rasterised at 72 dots per inch until
    // SetRasterise and SetResolution say otherwise.
    explicit ArtistPdfExporter(const Point<double, 0u>& pageSize);
    // The same, its file going to the output (not owned; it must outlive
    // the artist) under the name (the export file's base name).
    ArtistPdfExporter(wxOutputStream& output, const wxString& name, const Point<double, 0u>& pageSize);
    // Completes an artist made on an output that is not yet written; an
    // error is logged, never thrown.
    ~ArtistPdfExporter() override;

    // Finishes the document and writes all its bytes to the stream; for the
    // artist's own output this is its completion, not repeated by Complete
    // or the destructor. Throws Halvorn::IOError when the stream fails.
    void WriteTo(wxOutputStream& out);
    // Finishes the document and writes it to the artist's output, once;
    // nothing for an artist without one. Throws Halvorn::IOError 'The PDF
    // file "<name>" could not be written completely.' when the stream fails.
    void Complete();
    const PdfBuffer& GetBuffer() const { return exportBuffer_; }
    const wxString& GetName() const { return name_; }

private:
    wxOutputStream* output_ = nullptr;
    wxString name_;
    bool written_ = false;
    // Finish, then all bytes to the stream; false when the stream failed.
    bool FinishInto(wxOutputStream& out);
};

} // namespace Halvorn
