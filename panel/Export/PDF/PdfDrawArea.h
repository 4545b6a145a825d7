// The drawing area that turns the 2D display's drawing into the vector
// content of a one-page PDF document held in memory. The raster exports of
// the panel (the TIFF export, the print raster) draw the panel onto one or
// two such areas and render the finished page. Drawing coordinates arrive
// as integer micrometres, the page rectangle in millimetres; the page
// speaks points (micrometres / 352.77777777, millimetres / 0.35277777777).
// The pages of printed graphics are not redrawn but imported from their
// documents and placed as templates.
//
// Numbers reach the page through cairo and qpdf, which write them with a
// decimal point whatever the process locale: the area never touches the
// locale, so that export threads and other areas are left alone.
#pragma once

#include "Display/DrawArea.h"
#include "Geometry/Transformation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvorn {
class PdfDocument;
class PdfPageWriter;
} // namespace Halvorn

class hvnPDFDrawArea : public TDrawArea {
public:
    // The document handle: the page being written, null without one.
    using Handle = Halvorn::PdfPageWriter*;

    // A page waiting to be imported and placed.
    struct PlacedPage {
        // Not owned: the caller's picture holds it while PDFPut runs.
        const Halvorn::PdfDocument* document = nullptr;
        // Micrometres.
        Point position;
        std::int32_t sequence = 0;
        // The page of the document's opened form (placed pages from 2).
        std::int32_t page = 0;
        // Negative while not imported or when the import failed.
        std::int32_t handle = -1;
        bool imported = false;
    };

    // No document, page corners (0, 0), colour output; native curves and
    // device transforms on.
    hvnPDFDrawArea();
    ~hvnPDFDrawArea() override;

    // Nonzero: lines, curves and paths are painted; zero: only while the
    // weigh mode is 3 and the area flags are set. Set before drawing.
    std::int32_t lineOutput = 0;
    // The page is 1 mm larger each way and the drawing shifted by 0.5 mm.
    bool margin = false;
    // The page is clipped to the outline handed to Open; paths the
    // primitives build are then not painted (only printables and placed
    // pages draw inside the clip).
    bool clipToOutline = false;
    // True: paths in their colours; false: black-and-white mask output.
    bool colourOutput = true;
    // For a page that is rendered: a graphic whose render was stopped at a
    // bound before (DynaPdfWrapper/RefusedGraphics.h) is placed as its
    // marked placeholder, its refusal told once; otherwise (an exported
    // file) every graphic is placed as it is.
    bool placeholdersForRefused = false;

    // Stores both corners (millimetres, in either order).
    void SetPageRect(const Halvorn::Rect<double, 0u>& rect) override;
    // Makes the document and its one page from the page rectangle (sizes
    // rounded to micrometres): with margin 1 mm larger each way, the page's
    // origin at the rectangle's lower-left corner (0.5 mm inside it with
    // margin); round caps and joins, line width 0.2 pt; with clipToOutline
    // clipped to the outline paths (mm) under the transformation. The
    // colour is only kept, for CloseDocument. True.
    bool Open(std::uint32_t colour, const std::vector<Halvorn::Path>& outline,
              const Halvorn::Transformation& transformation);
    // The document, null when none is open.
    Handle GetPDF() const { return pdf_.get(); }
    // Drops the document, if any.
    void DeletePDF();
    // Finishes the page and gives the document's bytes; the area then has
    // no document. Empty without one. Throws Halvorn::Error when the
    // document cannot be written.
    std::vector<std::uint8_t> TakePageBytes();
    // Writes the finished document to the file and drops it; whether the
    // file was written. False without a document.
    bool SaveToFile(const std::wstring& fileName);
    // Drops the document and opens a fresh one of the same page, outline
    // and settings.
    void CloseDocument() override;

    // Page size without and with the margin, micrometres.
    // The documents of the graphics placed as they are, in their order.
    const std::vector<const Halvorn::PdfDocument*>& PlacedDocuments() const { return placedDocuments_; }
    std::int32_t GetPageWidth() const { return pageWidth_; }
    std::int32_t GetPageHeight() const { return pageHeight_; }
    std::int32_t GetPageWidthOut() const { return pageWidthOut_; }
    std::int32_t GetPageHeightOut() const { return pageHeightOut_; }
    const std::vector<Halvorn::Path>& GetClipPaths() const { return clipPaths_; }

    void Circle(const Point& centre, std::int32_t radius) override;
    // An arc around the centre from the current point; one whose end lies
    // within 1e-6 µm of the centre is a line.
    void Arc(const Point& target, const Point& centre, std::int32_t direction) override;
    void Rectangle(const Point& a, const Point& b, std::int32_t radius) override;
    void MoveTo(const Point& point) override;
    // Without line output (see lineOutput) ends the path unpainted.
    void LineTo(const Point& point) override;
    void LineRelative(const Point& offset) override;
    void CubicBezier(const Point& target, const Point& control1, const Point& control2) override;
    void QuadraticBezier(const Point& target, const Point& control) override;
    void BeginOutput() override {}
    // Imports the graphic's page from its document and places it at the
    // placement's translation (mm) plus the picture's offset (µm). A page
    // that cannot be imported logs "PDF Export Bild: konnte nicht eingefügt
    // werden." and the drawing goes on.
    void PDFPut(const Halvorn::PWCore::DecorationGraphic& picture, const Halvorn::Transformation& placement,
                std::int32_t flags, std::int32_t mode) override;
    void ResetLineWidth() override;
    void SetLineWidth(std::int32_t width) override;
    void SetLineColor(const Color& colour) override;
    void SetFillColor(const Color& colour) override;
    void SetFillStyle(std::int32_t style) override;
    // 100 solid, 101 dashes "2 2", 105 the user dashes, 112 a hatched
    // stroke.
    void SetLineStyle(std::int32_t style) override;
    void SetDashPattern(const DashPattern& dashes) override;
    // Paints the path built by the primitives (mask colours without
    // colourOutput) and ends it.
    void FlushPath() override;
    // The paths (mm) under the deformation, filled when asked and the fill
    // colour is not the no-fill word 0xFFFFFF (white, alpha 0), stroked
    // unless the line colour is that word.
    void DrawPrintable(const std::vector<Halvorn::Path>& paths, const Halvorn::DeformationInfo& deformation,
                       bool fill) override;
    void BeginPage() override {}
    void EndPage() override {}
    // Fills with pattern image 100, tinted with the colour key and turned in
    // quarter turns; nothing at any other angle, without that image or with
    // an empty one.
    void SetPatternFill(const PatternImages& patterns, double angle) override;

    // Saves the graphic state and sets the area's matrix and post-offset.
    virtual void PushTransform();
    virtual void PopTransform();

    // The path (mm) under the transformation as page path: lines, arcs,
    // circles, Bezier curves, NURBS as lines and arcs, elliptical arcs as
    // lines. Throws Halvorn::Error "Unsupported Surface-Type" for a segment
    // of no kind; what was sent before stays.
    void EmitPath(const Halvorn::Path& path, const Halvorn::Transformation& transformation);

private:
    // The placeholder of a graphic refused at a bound, at the position
    // (micrometres) in the picture's size; its refusal told once.
    void PutPlaceholder(const Halvorn::PWCore::DecorationGraphic& picture, const Point& position);
    bool Painting() const;
    void ImportPlacedPages();
    void InsertEnhancedPages();
    void ReapplyDrawingState();
    void SendFillColour();
    void SendClip();
    void PrepareForLine();

    std::vector<Halvorn::Path> clipPaths_;
    Halvorn::Transformation deformation_;
    std::int32_t pageWidth_ = 0;
    std::int32_t pageHeight_ = 0;
    bool movePending_ = false;
    std::vector<const Halvorn::PdfDocument*> placedDocuments_;
    Halvorn::Point<double, 0u> pendingMove_;
    std::int32_t pageWidthOut_ = 0;
    std::int32_t pageHeightOut_ = 0;
    double lineWidthPt_ = 0.2;
    std::int32_t placedCount_ = 0;
    std::unique_ptr<Halvorn::PdfPageWriter> pdf_;
    std::vector<PlacedPage> placedPages_;
    std::uint32_t openColour_ = 0;
    Halvorn::Point<double, 0u> pageCorner1_;
    Halvorn::Point<double, 0u> pageCorner2_;
};

// The dash bytes as page text: the numbers separated by one space ("3 2").
std::string DashText(const TDrawArea::DashPattern& dashes);
