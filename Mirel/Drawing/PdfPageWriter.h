// One PDF page built in memory, in the operations the PDF artist calls:
// graphics state and matrices, styles (colours, dashes, hatches, alpha and
// the multiplying blend mode), paths and their painting, raw images,
// imported pages of other documents placed as reusable form XObjects with
// a crop box, and turned text. Coordinates are points with y up from the
// lower left corner of the page. cairo draws every run of items between
// two imported pages as a page of its own; at the end qpdf turns these
// runs and the imported pages into form XObjects and writes the one page
// that places them in drawing order, with uncompressed content.
#pragma once

#include "Geometry/Point.h"
#include "Paths/PdfDocumentBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace Halvorn {

class PdfPageWriter {
public:
    // x' = a x + c y + e, y' = b x + d y + f.
    using Matrix = std::array<double, 6>;

    // The page of the size in points; round caps and joins, line width 0.2.
    PdfPageWriter(double widthPoints, double heightPoints);
    ~PdfPageWriter();
    PdfPageWriter(const PdfPageWriter&) = delete;
    PdfPageWriter& operator=(const PdfPageWriter&) = delete;

    void SaveGraphicState();
    void RestoreGraphicState();
    // Concatenates the matrix to the current one: coordinates given later
    // are mapped by it until the state saved before is restored.
    void SetMatrix(const Matrix& matrix);

    // Styles; widths and dash lengths in points.
    void SetLineWidth(double width);
    void SetDash(double length);
    // Dashes of the lengths in turn, starting the phase into them. Lengths
    // that cairo cannot dash with (a negative one, or none above 0) give a
    // solid line.
    void SetDashPattern(const std::vector<double>& lengths, double phase);
    void ResetDash();
    // Colours with red in the lowest byte; alpha comes from the ext-state.
    void SetStrokeColour(std::uint32_t colour);
    void SetFillColour(std::uint32_t colour);
    // A hatch of lines of the width, the distance apart (points; 0.1 and 2
    // unless given), in the colour: pattern 3 crosses horizontal and
    // vertical lines, 5 diagonal ones.
    void SetStrokeHatch(std::int32_t pattern, std::uint32_t colour, double width = 0.1, double distance = 2.0);
    void SetFillHatch(std::int32_t pattern, std::uint32_t colour, double width = 0.1, double distance = 2.0);
    // Fills with the 32-bit raster (red, green, blue, alpha; the first row
    // on top) repeated in tiles of the size (points) from the page origin.
    void SetFillImage(const std::uint8_t* pixels, std::int32_t width, std::int32_t height, double tileWidth,
                      double tileHeight);
    // The alphas (0 to 1) and whether colours multiply (blend mode 6).
    void SetExtGState(double strokeAlpha, double fillAlpha, bool multiply);

    // Path construction.
    void MoveTo(const Point<double, 0u>& point);
    void LineTo(const Point<double, 0u>& point);
    // The arc of the circle from the start to the end angle (radians),
    // counter-clockwise or, with clockwise, the other way round.
    void Arc(const Point<double, 0u>& centre, double radius, double start, double end, bool clockwise);
    // A full circle as a closed sub-path; the current point stays.
    void Circle(const Point<double, 0u>& centre, double radius);
    void Bezier2(const Point<double, 0u>& control, const Point<double, 0u>& end);
    void Bezier3(const Point<double, 0u>& control1, const Point<double, 0u>& control2, const Point<double, 0u>& end);
    // Closes the current sub-path with a line to its start.
    void ClosePath();
    // Painting the path: closed and filled (even-odd), also stroked with
    // stroke; StrokePath strokes it open; EndPath drops it unpainted.
    void FillPath(bool stroke);
    void StrokePath();
    void EndPath();
    // Narrows the clip to the inside of the path (non-zero winding) and
    // drops the path. The clip holds for drawing and placed templates until
    // the graphic state saved before is restored.
    void ClipPath();

    // A 32-bit raster (red, green, blue, alpha; the first row on top) in
    // the rectangle of the current matrix, painted with the fill alpha.
    void InsertRawImage(const std::uint8_t* pixels, std::int32_t width, std::int32_t height, double x, double y,
                        double w, double h);

    // The page (counted from 1) of the document as a template handle; the
    // writer keeps the document's bytes while it lives. Throws
    // Halvorn::Error "ArtistPdf: Can not open import buffer of requested
    // pdf." when the bytes are no PDF or the page does not exist.
    std::int32_t ImportPage(const PdfBuffers::PdfDocument& document, std::int32_t page);
    // The template's width and height in points.
    Point<double, 0u> TemplateSize(std::int32_t handle) const;
    // Places the template at the current matrix with the fill alpha: its
    // lower left corner at the origin, at its natural size; with a crop
    // (width and height above 1e-10, points in the page's own coordinates)
    // only that part, its lower left corner at the origin.
    void PlaceTemplate(std::int32_t handle, const Point<double, 0u>& cropMin, const Point<double, 0u>& cropMax);

    // The font of the face (falls back to what fontconfig offers), the
    // numeric weight, slant and the size in units of the current matrix.
    void SetFont(const wxString& face, std::int32_t weight, bool italic, double size);
    double TextWidth(const wxString& text);
    // How far the font reaches below the baseline, positive.
    double Descent();
    // The text with its baseline starting at the point, turned by the angle
    // (degrees, counter-clockwise), in the fill colour.
    void WriteAngleText(const wxString& text, double angle, double x, double y);

    // The finished one-page document. Throws Halvorn::Error when it cannot
    // be written.
    std::vector<std::uint8_t> Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Halvorn
