/*
 * Draws one PDF page through cairo and lays pages of other PDFs into it with qpdf. Cairo cannot
 * draw a PDF page as such, so each placed template ends the current cairo page, is noted as a
 * step, and drawing goes on in a new run. Finish turns the cairo pages into forms and stacks them
 * with the templates, in the order of the steps, on one composed page. Matrix and clip are kept
 * beside cairo's own, because the templates are placed outside cairo and need both as PDF text.
 * Finish gives up the cairo context, so it must be the last call.
 */
#include "Drawing/PdfPageWriter.h"

#include "Drawing/NumberText.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath> // M_PI: with an older qpdf this file is compiled as C++17
#include <map>
#include <string>
#include <utility>

#include <cairo-pdf.h>
#include <cairo.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace Halvorn {

namespace {

// Cairo hands over the file in pieces, the last of them when the surface is finished, so the
// vector behind the closure must live until then.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Byte 0, the lowest, is used as red: 0xFF0000FF gives 1.0 for index 0 and 0.0 for 1 and 2. The
// top byte is not used for painting; opacity comes from the alphas of the graphics state.
double Channel(std::uint32_t colour, int index)
{
    return ((colour >> (8 * index)) & 0xFFu) / 255.0;
}

// Numbers of the content stream: fixed, six decimals, a point.
std::string Num(double value)
{
    return FixedText(value, 6);
}

// What a fill or stroke paints with. UseSource looks for an image first, then a hatch, then takes
// the plain colour.
struct Source {
    std::uint32_t colour = 0xFF000000u;
    std::int32_t hatch = 0; // 0: plain colour
    double width = 0.1;
    double distance = 2.0;
    // A tiled image instead of colour or hatch.
    std::shared_ptr<cairo_surface_t> image;
    // The size of one tile on the page, independent of the image's pixel count.
    double tileWidth = 0.0, tileHeight = 0.0;
};

// A hatch of the pattern in the colour, its lines of the width at the
// distance.
Source HatchSource(std::int32_t pattern, std::uint32_t colour, double width, double distance)
{
    Source source;
    source.colour = colour;
    source.hatch = pattern;
    source.width = width;
    source.distance = distance;
    return source;
}

// Records one square tile of the hatch and repeats it. The caller owns the returned pattern.
cairo_pattern_t* HatchPattern(const Source& source, double alpha)
{
    const std::int32_t kind = source.hatch;
    const std::uint32_t colour = source.colour;
    // Zero, a negative value and NaN all fall back to 2, since a tile needs a size.
    const double distance = source.distance > 0.0 ? source.distance : 2.0;
    cairo_rectangle_t extents{0, 0, distance, distance};
    cairo_surface_t* tile = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cairo_t* cr = cairo_create(tile);
    cairo_set_source_rgba(cr, Channel(colour, 0), Channel(colour, 1), Channel(colour, 2), alpha);
    cairo_set_line_width(cr, source.width);
    // Kind 3 is an upright cross, any other kind a diagonal one. The upright lines run through the
    // middle of the tile, because on its edge half of their width would be cut off.
    if (kind == 3) {
        cairo_move_to(cr, 0, distance / 2);
        cairo_line_to(cr, distance, distance / 2);
        cairo_move_to(cr, distance / 2, 0);
        cairo_line_to(cr, distance / 2, distance);
    } else {
        // Both diagonals end in the corners, where they meet those of the neighbouring tiles and
        // form unbroken lines.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, distance, distance);
        cairo_move_to(cr, 0, distance);
        cairo_line_to(cr, distance, 0);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The pattern holds a reference of its own to the tile, so this one can be given up.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
}

// An ARGB32 image surface of the straight RGBA raster (first row on top).
cairo_surface_t* ImageSurface(const std::uint8_t* pixels, std::int32_t width, std::int32_t height)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (std::int32_t row = 0; row < height; ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + row * stride);
        for (std::int32_t column = 0; column < width; ++column) {
            const std::uint8_t* p = pixels + 4 * (static_cast<std::size_t>(row) * width + column);
            const std::uint32_t a = p[3];
            // Cairo wants colours already multiplied by alpha. Adding 127 before the division
            // rounds to the nearest value: 200 at alpha 128 is (25600 + 127) / 255 = 100.
            out[column] = a << 24 | (p[0] * a + 127) / 255 << 16 | (p[1] * a + 127) / 255 << 8 | (p[2] * a + 127) / 255;
        }
    }
    // Tells cairo that the pixels were changed behind its back; it pairs with the flush above.
    cairo_surface_mark_dirty(image);
    return image;
}

} // namespace

// The state behind the writer. It lives on the heap at a fixed address, which matters because
// cairo holds a pointer to its bytes.
struct PdfPageWriter::Impl {
    // One imported page; its index in the list is the handle given to callers. Pages of the same
    // file share one parsed QPDF.
    struct Imported {
        PdfBuffers::PdfDocument document; // keeps the bytes qpdf reads
        std::shared_ptr<QPDF> pdf;
        std::int32_t page = 1;
        Point<double, 0u> size;
    };
    // One step of the finished page: a run of cairo drawing (page index) or
    // a placed template.
    struct Step {
        bool placement = false;
        // For a run the number of its cairo page, for a placement the handle of the template.
        std::int32_t index = 0;
        // This and the fields below record the state at the time of placing, since Finish works
        // after all later changes.
        Matrix matrix{};
        bool crop = false;
        Point<double, 0u> cropMin, cropMax;
        double alpha = 1.0;
        bool multiply = false;
        std::string clip;
    };

    // In points. The height is also what turns y-up page coordinates into cairo's y-down ones.
    double width, height;
    std::vector<std::uint8_t> bytes;
    // Surface and context are null once Finish has released them, which keeps the destructor from
    // doing it again.
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Maps user coordinates to the y-up page, in the order a b c d e f of the PDF operator cm.
    // Cairo's own matrix is this one followed by the flip.
    Matrix ctm{1, 0, 0, 1, 0, 0};
    // The clip as content operators in page coordinates, for the placed
    // templates; saved with the matrix.
    std::string clip;
    // Just matrix and clip are saved here, next to what cairo_save keeps. Line width, dashes,
    // sources, alphas and blend mode are fields of this struct, so RestoreGraphicState leaves them
    // as they are.
    std::vector<std::pair<Matrix, std::string>> saved;
    double lineWidth = 0.2;
    std::vector<double> dashes;
    double dashPhase = 0.0;
    Source stroke, fill;
    double strokeAlpha = 1.0, fillAlpha = 1.0;
    bool multiply = false;
    std::vector<Imported> imported;
    // Handles by the address of the bytes and the page. The copy of the document in Imported keeps
    // those bytes alive, so the address cannot come to mean another file.
    std::map<std::pair<const void*, std::int32_t>, std::int32_t> cache;
    std::map<const void*, std::shared_ptr<QPDF>> documents;
    // Starts with run 0, so what is drawn before the first template has its step.
    std::vector<Step> steps{Step{}};
    std::int32_t runs = 1;

    // Sets cairo's matrix afresh from ctm, so it has to follow each change of ctm. The flip comes
    // last: on a page 800 high with the identity, the point (10, 100) goes to (10, 700) in cairo's
    // space.
    void ApplyMatrix()
    {
        cairo_matrix_t base, own, all;
        cairo_matrix_init(&base, 1, 0, 0, -1, 0, height);
        cairo_matrix_init(&own, ctm[0], ctm[1], ctm[2], ctm[3], ctm[4], ctm[5]);
        cairo_matrix_multiply(&all, &own, &base);
        cairo_set_matrix(cr, &all);
    }

    // Sets operator and source for the next painting. It must run just before that painting, as
    // fill, stroke and text share cairo's one source.
    void UseSource(const Source& source, double alpha)
    {
        cairo_set_operator(cr, multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER);
        if (source.image) {
            // The tiles start at the page origin, whatever the matrix.
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source.image.get());
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_matrix_t base, own, user, toPattern, all;
            cairo_matrix_init(&base, 1, 0, 0, -1, 0, height);
            cairo_matrix_init(&own, ctm[0], ctm[1], ctm[2], ctm[3], ctm[4], ctm[5]);
            cairo_matrix_multiply(&user, &own, &base);
            // Device space (y down) to tile pixels, the first row at the top
            // of each tile in the y-up page.
            const double sx = cairo_image_surface_get_width(source.image.get()) / source.tileWidth;
            const double sy = cairo_image_surface_get_height(source.image.get()) / source.tileHeight;
            // With a tile 10 high, an image of 20 rows and a page 800 high, sy is 2. The page
            // height y = 10 is 790 in device space and becomes 1580 - 1600 = -20, which repeats as
            // row 0, the top of the lowest tile.
            cairo_matrix_init(&toPattern, sx, 0, 0, sy, 0, -height * sy);
            // A pattern matrix starts from user space. Going through device space first cancels
            // the current matrix, which is what pins the tiles to the page.
            cairo_matrix_multiply(&all, &user, &toPattern);
            cairo_pattern_set_matrix(pattern, &all);
            cairo_set_source(cr, pattern);
            cairo_pattern_destroy(pattern);
            return;
        }
        if (source.hatch == 0) {
            cairo_set_source_rgba(cr, Channel(source.colour, 0), Channel(source.colour, 1), Channel(source.colour, 2),
                                  alpha);
            return;
        }
        // The hatch gets no matrix of its own, so its distance and line width scale and turn with
        // the current one, unlike image tiles.
        cairo_pattern_t* pattern = HatchPattern(source, alpha);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
    }

    // Width and dashes reach cairo here, at the moment of stroking, and are therefore measured in
    // the matrix in force then, not in the one at the time they were set.
    void UseStroke()
    {
        UseSource(stroke, strokeAlpha);
        cairo_set_line_width(cr, lineWidth);
        cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), static_cast<int>(dashes.size()), dashPhase);
    }
};

PdfPageWriter::PdfPageWriter(double widthPoints, double heightPoints) : impl_(std::make_unique<Impl>())
{
    impl_->width = widthPoints;
    impl_->height = heightPoints;
    // Cairo writes into the vector through Collect, both while drawing and when the surface is
    // finished.
    impl_->surface = cairo_pdf_surface_create_for_stream(&Collect, &impl_->bytes, widthPoints, heightPoints);
    impl_->cr = cairo_create(impl_->surface);
    if (cairo_status(impl_->cr) != CAIRO_STATUS_SUCCESS)
        throw Error("ArtistPdf: the PDF page could not be created.");
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
    // Painting uses the even-odd rule, so an inner outline cuts a hole whichever way it runs.
    // ClipPath switches the rule for a moment and sets it back.
    cairo_set_fill_rule(impl_->cr, CAIRO_FILL_RULE_EVEN_ODD);
    impl_->ApplyMatrix();
}

// When Finish has not run, destroying the surface still writes the rest of the file into the
// bytes, which exist until after this body.
PdfPageWriter::~PdfPageWriter()
{
    if (impl_->cr)
        cairo_destroy(impl_->cr);
    if (impl_->surface)
        cairo_surface_destroy(impl_->surface);
}

void PdfPageWriter::SaveGraphicState()
{
    // Pushed together with cairo_save, so that both stacks keep the same depth.
    impl_->saved.emplace_back(impl_->ctm, impl_->clip);
    cairo_save(impl_->cr);
}

void PdfPageWriter::RestoreGraphicState()
{
    // A restore without a save is ignored: cairo_restore would put the context into an error state
    // that stops all further drawing.
    if (impl_->saved.empty())
        return;
    impl_->ctm = impl_->saved.back().first;
    impl_->clip = impl_->saved.back().second;
    impl_->saved.pop_back();
    cairo_restore(impl_->cr);
    impl_->ApplyMatrix();
}

// Multiplies onto the current matrix, as cm does in PDF, and does not replace it: m acts first,
// then the old matrix. With a scale of 2 in force, a move by 10 in x gives {2, 0, 0, 2, 20, 0}.
void PdfPageWriter::SetMatrix(const Matrix& m)
{
    const Matrix& c = impl_->ctm;
    // The new matrix is built whole before it is assigned, which matters because c refers to the
    // one being overwritten.
    impl_->ctm = {c[0] * m[0] + c[2] * m[1], c[1] * m[0] + c[3] * m[1],        c[0] * m[2] + c[2] * m[3],
                  c[1] * m[2] + c[3] * m[3], c[0] * m[4] + c[2] * m[5] + c[4], c[1] * m[4] + c[3] * m[5] + c[5]};
    impl_->ApplyMatrix();
}

void PdfPageWriter::SetLineWidth(double width)
{
    impl_->lineWidth = width;
}
void PdfPageWriter::SetDash(double length)
{
    // Cairo uses a single length for dash and gap alike. Zero or less gives a solid line.
    if (length > 0.0)
        impl_->dashes = {length};
    else
        impl_->dashes.clear();
    impl_->dashPhase = 0.0;
}
void PdfPageWriter::SetDashPattern(const std::vector<double>& lengths, double phase)
{
    // cairo refuses negative lengths and all-zero patterns, and a refused
    // dash would spoil everything drawn after it.
    const bool usable = std::none_of(lengths.begin(), lengths.end(), [](double d) { return !(d >= 0.0); }) &&
                        std::any_of(lengths.begin(), lengths.end(), [](double d) { return d > 0.0; });
    // Anything unusable becomes a solid line: {3, -1}, {0, 0}, an empty list, and also NaN, which
    // fails the test for d >= 0.
    impl_->dashes = usable ? lengths : std::vector<double>();
    impl_->dashPhase = usable ? phase : 0.0;
}
void PdfPageWriter::ResetDash()
{
    impl_->dashes.clear();
    impl_->dashPhase = 0.0;
}
void PdfPageWriter::SetStrokeColour(std::uint32_t colour)
{
    // Starting from a fresh Source drops a hatch or image set before, which would otherwise win
    // over the colour.
    impl_->stroke = Source();
    impl_->stroke.colour = colour;
}
void PdfPageWriter::SetFillColour(std::uint32_t colour)
{
    impl_->fill = Source();
    impl_->fill.colour = colour;
}
void PdfPageWriter::SetStrokeHatch(std::int32_t pattern, std::uint32_t colour, double width, double distance)
{
    impl_->stroke = HatchSource(pattern, colour, width, distance);
}
void PdfPageWriter::SetFillHatch(std::int32_t pattern, std::uint32_t colour, double width, double distance)
{
    impl_->fill = HatchSource(pattern, colour, width, distance);
}
void PdfPageWriter::SetFillImage(const std::uint8_t* pixels, std::int32_t width, std::int32_t height, double tileWidth,
                                 double tileHeight)
{
    // Bad input leaves the fill as it was. The negated comparisons also turn away NaN.
    if (!pixels || width <= 0 || height <= 0 || !(tileWidth > 0.0) || !(tileHeight > 0.0))
        return;
    Source source;
    // The pixels are copied into the surface, so the caller's raster is not needed afterwards.
    // Copies of the Source share the surface, and the last one destroys it.
    source.image.reset(ImageSurface(pixels, width, height), &cairo_surface_destroy);
    source.tileWidth = tileWidth;
    source.tileHeight = tileHeight;
    impl_->fill = source;
}

// Nothing is passed to cairo yet: the values are read at each painting and recorded by
// PlaceTemplate.
void PdfPageWriter::SetExtGState(double strokeAlpha, double fillAlpha, bool multiply)
{
    impl_->strokeAlpha = strokeAlpha;
    impl_->fillAlpha = fillAlpha;
    impl_->multiply = multiply;
}

// Cairo transforms a point when it is added, so a later SetMatrix does not move the path built so
// far.
void PdfPageWriter::MoveTo(const Point<double, 0u>& p)
{
    cairo_move_to(impl_->cr, p.x, p.y);
}
void PdfPageWriter::LineTo(const Point<double, 0u>& p)
{
    cairo_line_to(impl_->cr, p.x, p.y);
}

// Angles are in radians. With y up they grow counter-clockwise, and the clockwise variant runs
// through falling angles. Cairo joins an existing current point to the start of the arc with a
// line.
void PdfPageWriter::Arc(const Point<double, 0u>& centre, double radius, double start, double end, bool clockwise)
{
    if (clockwise)
        cairo_arc_negative(impl_->cr, centre.x, centre.y, radius, start, end);
    else
        cairo_arc(impl_->cr, centre.x, centre.y, radius, start, end);
}

void PdfPageWriter::Circle(const Point<double, 0u>& centre, double radius)
{
    double x = 0, y = 0;
    const bool hasPoint = cairo_has_current_point(impl_->cr);
    if (hasPoint)
        cairo_get_current_point(impl_->cr, &x, &y);
    // Keeps cairo from drawing a line from the current point to the circle's start.
    cairo_new_sub_path(impl_->cr);
    cairo_arc(impl_->cr, centre.x, centre.y, radius, 0.0, 2.0 * M_PI);
    cairo_close_path(impl_->cr);
    // Goes back to the point from before the circle, so that the next LineTo continues from there,
    // in a new subpath.
    if (hasPoint)
        cairo_move_to(impl_->cr, x, y);
}

void PdfPageWriter::Bezier2(const Point<double, 0u>& control, const Point<double, 0u>& end)
{
    // The quadratic as the cubic of the same curve.
    double x0 = 0, y0 = 0;
    cairo_get_current_point(impl_->cr, &x0, &y0);
    // Each inner control point lies two thirds of the way from an end to the quadratic's control
    // point: from (0, 0) over (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    cairo_curve_to(impl_->cr, x0 + 2.0 / 3.0 * (control.x - x0), y0 + 2.0 / 3.0 * (control.y - y0),
                   end.x + 2.0 / 3.0 * (control.x - end.x), end.y + 2.0 / 3.0 * (control.y - end.y), end.x, end.y);
}

void PdfPageWriter::Bezier3(const Point<double, 0u>& c1, const Point<double, 0u>& c2, const Point<double, 0u>& end)
{
    cairo_curve_to(impl_->cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

void PdfPageWriter::ClosePath()
{
    cairo_close_path(impl_->cr);
}

void PdfPageWriter::FillPath(bool stroke)
{
    // Closes the outline, so that the stroke also draws the side back to the start.
    cairo_close_path(impl_->cr);
    impl_->UseSource(impl_->fill, impl_->fillAlpha);
    if (!stroke) {
        cairo_fill(impl_->cr);
        return;
    }
    // Keeps the path for the stroke, which then uses it up. The stroke comes second and lies on
    // top.
    cairo_fill_preserve(impl_->cr);
    impl_->UseStroke();
    cairo_stroke(impl_->cr);
}

void PdfPageWriter::StrokePath()
{
    impl_->UseStroke();
    cairo_stroke(impl_->cr);
}

// Drops the path without painting it; clip and matrix stay.
void PdfPageWriter::EndPath()
{
    cairo_new_path(impl_->cr);
}

// Clips in two places: in cairo for what it draws, and as PDF operators for the templates Finish
// places.
void PdfPageWriter::ClipPath()
{
    cairo_t* cr = impl_->cr;
    // The path in page coordinates (y up) for the placed templates.
    cairo_matrix_t page;
    cairo_matrix_init(&page, 1, 0, 0, -1, 0, impl_->height);
    // Cairo returns a path in the user space of the current matrix, so with just the flip set the
    // points come out in page coordinates. The path itself does not move.
    cairo_set_matrix(cr, &page);
    cairo_path_t* path = cairo_copy_path(cr);
    impl_->ApplyMatrix();
    std::string text;
    const auto point = [&](const cairo_path_data_t& p) { text += Num(p.point.x) + " " + Num(p.point.y) + " "; };
    // Each element is a header followed by its points, and the header's length counts both: 2 for
    // a move or line, 4 for a curve, 1 for a close. A path that could not be copied adds no
    // points.
    for (int i = 0; path->status == CAIRO_STATUS_SUCCESS && i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        switch (data->header.type) {
        case CAIRO_PATH_MOVE_TO:
            point(data[1]);
            text += "m ";
            break;
        case CAIRO_PATH_LINE_TO:
            point(data[1]);
            text += "l ";
            break;
        case CAIRO_PATH_CURVE_TO:
            point(data[1]);
            point(data[2]);
            point(data[3]);
            text += "c ";
            break;
        case CAIRO_PATH_CLOSE_PATH:
            text += "h ";
            break;
        }
    }
    cairo_path_destroy(path);
    // Appended to the earlier clips, since in PDF each W narrows the clip in force, as cairo_clip
    // does.
    impl_->clip += text + "W n\n";
    // W clips by the nonzero winding rule, so cairo must use it here too, or runs and templates
    // would be clipped differently.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void PdfPageWriter::InsertRawImage(const std::uint8_t* pixels, std::int32_t width, std::int32_t height, double x,
                                   double y, double w, double h)
{
    if (width <= 0 || height <= 0)
        return;
    cairo_surface_t* image = ImageSurface(pixels, width, height);
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_set_operator(cr, impl_->multiply ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER);
    // Starts at the upper left corner and flips y, so that row 0 is on top. An image of 200 by 100
    // pixels drawn 100 by 50 at (10, 20) starts at y = 70, and its last row ends at 70 - 100 * 0.5
    // = 20.
    cairo_translate(cr, x, y + h);
    cairo_scale(cr, w / width, -h / height);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint_with_alpha(cr, impl_->fillAlpha);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// Parses a file at its first import and finds each page of it by the cache afterwards, so asking
// again for the same page gives the same handle.
std::int32_t PdfPageWriter::ImportPage(const PdfBuffers::PdfDocument& document, std::int32_t page)
{
    const auto key = std::make_pair(static_cast<const void*>(document.data.get()), page);
    if (const auto found = impl_->cache.find(key); found != impl_->cache.end())
        return found->second;
    try {
        // A reference into the map, which creates an empty entry for a new file. The handlers
        // below erase it when parsing or the page lookup fails.
        std::shared_ptr<QPDF>& pdf = impl_->documents[key.first];
        if (!pdf) {
            auto parsed = std::make_shared<QPDF>();
            parsed->setSuppressWarnings(true);
            parsed->processMemoryFile("image", reinterpret_cast<const char*>(document.data.get()), document.size);
            pdf = parsed;
        }
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(*pdf).getAllPages();
        if (page < 1 || page > static_cast<std::int32_t>(pages.size()))
            throw Error("ArtistPdf: Can not open import buffer of requested pdf.");
        // qpdf falls back to the crop box and then the media box for a page without a trim box.
        const QPDFObjectHandle::Rectangle box = pages[page - 1].getTrimBox().getArrayAsRectangle();
        impl_->imported.push_back({document, pdf, page, {box.urx - box.llx, box.ury - box.lly}});
    } catch (const Error&) {
        // Pages imported earlier from the file hold their own share of the parsed document and
        // stay usable; the next import parses the file anew.
        impl_->documents.erase(key.first);
        throw;
    } catch (const std::exception&) {
        impl_->documents.erase(key.first);
        throw Error("ArtistPdf: Can not open import buffer of requested pdf.");
    }
    const auto handle = static_cast<std::int32_t>(impl_->imported.size()) - 1;
    impl_->cache[key] = handle;
    return handle;
}

Point<double, 0u> PdfPageWriter::TemplateSize(std::int32_t handle) const
{
    // at() throws std::out_of_range for a handle that ImportPage did not give.
    return impl_->imported.at(handle).size;
}

// Draws nothing yet. It records the state for Finish and starts a new run, which keeps the order
// of drawing.
void PdfPageWriter::PlaceTemplate(std::int32_t handle, const Point<double, 0u>& cropMin,
                                  const Point<double, 0u>& cropMax)
{
    Impl::Step step;
    step.placement = true;
    step.index = handle;
    step.matrix = impl_->ctm;
    // A crop without width or height stands for the whole page.
    step.crop = std::fabs(cropMax.x - cropMin.x) > 1e-10 && std::fabs(cropMax.y - cropMin.y) > 1e-10;
    // The corners may come in any order: (5, 9) and (1, 2) are stored as (1, 2) and (5, 9).
    step.cropMin = {std::min(cropMin.x, cropMax.x), std::min(cropMin.y, cropMax.y)};
    step.cropMax = {std::max(cropMin.x, cropMax.x), std::max(cropMin.y, cropMax.y)};
    step.alpha = impl_->fillAlpha;
    step.multiply = impl_->multiply;
    step.clip = impl_->clip;
    impl_->steps.push_back(step);
    // What follows goes to a run of its own, above the placed page.
    cairo_show_page(impl_->cr);
    Impl::Step run;
    // The number equals the index of the cairo page that begins here: after the first template the
    // steps are run 0, the template, run 1.
    run.index = impl_->runs++;
    impl_->steps.push_back(run);
}

void PdfPageWriter::SetFont(const wxString& face, std::int32_t weight, bool italic, double size)
{
    // Cairo's simple font interface knows two weights, so 600 and above is bold and anything below
    // normal. The font belongs to cairo's state and goes back with RestoreGraphicState.
    cairo_select_font_face(impl_->cr, face.utf8_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(impl_->cr, size);
}

double PdfPageWriter::TextWidth(const wxString& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(impl_->cr, text.utf8_str(), &extents);
    // The advance and not the inked width, so trailing spaces count and texts can be set one after
    // another.
    return extents.x_advance;
}

double PdfPageWriter::Descent()
{
    cairo_font_extents_t extents;
    cairo_font_extents(impl_->cr, &extents);
    // The depth below the baseline as a positive number, in the units of the font size.
    return extents.descent;
}

void PdfPageWriter::WriteAngleText(const wxString& text, double angle, double x, double y)
{
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The angle is in degrees, counter-clockwise on the y-up page, and the text turns about (x,
    // y), the start of its baseline.
    cairo_rotate(cr, angle * M_PI / 180.0);
    cairo_scale(cr, 1.0, -1.0); // glyphs upright in the y-up page
    impl_->UseSource(impl_->fill, impl_->fillAlpha);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, text.utf8_str());
    cairo_restore(cr);
}

std::vector<std::uint8_t> PdfPageWriter::Finish()
{
    // The context goes first, then finishing the surface makes cairo write the end of the file.
    // The bytes are complete just after that, and the status must be read before the surface is
    // destroyed.
    cairo_destroy(impl_->cr);
    impl_->cr = nullptr;
    cairo_surface_finish(impl_->surface);
    const cairo_status_t status = cairo_surface_status(impl_->surface);
    cairo_surface_destroy(impl_->surface);
    impl_->surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(wxString("ArtistPdf: the PDF page could not be written: ") + cairo_status_to_string(status));
    try {
        QPDF pdf;
        pdf.processMemoryFile("page", reinterpret_cast<const char*>(impl_->bytes.data()), impl_->bytes.size());
        QPDFPageDocumentHelper document(pdf);
        std::vector<QPDFPageObjectHelper> pages = document.getAllPages();
        // With a single run no template was placed, and cairo's page is written as it is.
        if (impl_->runs > 1) {
            QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
            QPDFObjectHandle states = QPDFObjectHandle::newDictionary();
            for (std::size_t i = 0; i < pages.size(); ++i)
                xobjects.replaceKey("/R" + std::to_string(i), pages[i].getFormXObjectForPage());
            // Each imported page is copied into the file once, however often it is placed.
            std::map<std::int32_t, QPDFObjectHandle> templates;
            std::string content;
            std::size_t placed = 0;
            for (const Impl::Step& step : impl_->steps) {
                if (!step.placement) {
                    // cairo leaves out an empty last page.
                    if (static_cast<std::size_t>(step.index) < pages.size())
                        content += "q /R" + std::to_string(step.index) + " Do Q\n";
                    continue;
                }
                if (!templates.count(step.index)) {
                    const Impl::Imported& source = impl_->imported[step.index];
                    QPDFPageObjectHelper page = QPDFPageDocumentHelper(*source.pdf).getAllPages()[source.page - 1];
                    templates[step.index] = pdf.copyForeignObject(page.getFormXObjectForPage());
                }
                // Numbered by placement and not by handle, since two placements of one template
                // can differ in crop, alpha and blend mode.
                const std::string name = std::to_string(placed++);
                QPDFObjectHandle inner = QPDFObjectHandle::newDictionary();
                inner.replaceKey("/T", templates[step.index]);
                QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
                resources.replaceKey("/XObject", inner);
                std::string box, shift;
                if (step.crop) {
                    // The wrapping form's box does the cropping. A crop from (10, 20) to (60, 50)
                    // gives the box 0 0 50 30 and a shift by -10 -20, so the crop's lower-left
                    // corner lands at the origin of the placing matrix.
                    box = "[0 0 " + Num(step.cropMax.x - step.cropMin.x) + " " + Num(step.cropMax.y - step.cropMin.y) +
                          "]";
                    shift = "1 0 0 1 " + Num(-step.cropMin.x) + " " + Num(-step.cropMin.y) + " cm ";
                } else {
                    box = templates[step.index].getDict().getKey("/BBox").unparse();
                }
                QPDFObjectHandle outer = QPDFObjectHandle::newStream(&pdf, shift + "/T Do\n");
                outer.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
                outer.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
                outer.getDict().replaceKey("/BBox", QPDFObjectHandle::parse(box));
                outer.getDict().replaceKey("/Resources", resources);
                xobjects.replaceKey("/O" + name, outer);
                // The opacity and blend mode recorded at placing, chosen by gs before the form is
                // drawn.
                states.replaceKey("/G" + name,
                                  QPDFObjectHandle::parse("<< /Type /ExtGState /ca " + Num(step.alpha) + " /CA " +
                                                          Num(step.alpha) + " /BM /" +
                                                          (step.multiply ? "Multiply" : "Normal") + " >>"));
                const Matrix& m = step.matrix;
                // The clip is in page coordinates and so must come before the cm. The q and Q keep
                // clip, state and matrix from reaching the next step.
                content += "q " + step.clip + "/G" + name + " gs " + Num(m[0]) + " " + Num(m[1]) + " " + Num(m[2]) +
                           " " + Num(m[3]) + " " + Num(m[4]) + " " + Num(m[5]) + " cm /O" + name + " Do Q\n";
            }
            QPDFObjectHandle pageResources = QPDFObjectHandle::newDictionary();
            pageResources.replaceKey("/XObject", xobjects);
            pageResources.replaceKey("/ExtGState", states);
            // A new page: the run forms read their pages' contents when the
            // file is written, so no run page may be given the new content.
            QPDFObjectHandle composed = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            composed.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
            composed.replaceKey("/MediaBox", pages[0].getObjectHandle().getKey("/MediaBox"));
            composed.replaceKey("/Resources", pageResources);
            composed.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
            document.addPage(QPDFPageObjectHelper(composed), false);
            // The run pages leave the page list, but their forms keep what they draw in the file.
            for (const QPDFPageObjectHelper& page : pages)
                document.removePage(page);
        }
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Together with the decode level this writes streams in plain form where their filters are
        // general ones such as Flate; image filters such as DCT stay.
        writer.setCompressStreams(false);
        writer.setDecodeLevel(qpdf_dl_generalized);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return std::vector<std::uint8_t>(buffer->getBuffer(), buffer->getBuffer() + buffer->getSize());
    } catch (const std::exception& error) {
        throw Error(wxString("ArtistPdf: the PDF page could not be written: ") + error.what());
    }
}

} // namespace Halvorn
