/*
 * Turns a PdfDocument into an open poppler document, with qpdf first rewriting the file when
 * placements are to be drawn as pages. OpenPdfDocument closes the instance, fills its bytes either
 * with a plain copy of the file or with what PlacedPdf composes, and then lets poppler load them.
 * Poppler reads straight from that buffer, so the bytes must stay unchanged for as long as the
 * document is open. The two narrower openers cut the placements down to one and go through the
 * same path. Page sizes are read from the bytes and not from the poppler document.
 */
#include "Drawing/PdfInstance.h"

#include "Paths/PdfPageSizer.h"
#include "Support/Goof.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <poppler-document.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace Halvorn {

// Defaulted here and not in the header because the unique_ptr needs the complete
// poppler::document, which the header just declares.
DynaPDFInstance::DynaPDFInstance() = default;
// Members go in reverse order of declaration, so the document is destroyed before the bytes it
// reads.
DynaPDFInstance::~DynaPDFInstance() = default;
// Moving a vector hands over its buffer at the same address, so the moved document still points at
// its bytes.
DynaPDFInstance::DynaPDFInstance(DynaPDFInstance&&) noexcept = default;
DynaPDFInstance& DynaPDFInstance::operator=(DynaPDFInstance&&) noexcept = default;

std::int32_t DynaPDFInstance::PageCount() const
{
    return document_ ? document_->pages() : 0;
}

// The document goes first, since it reads from the bytes cleared after it.
void DynaPDFInstance::Close()
{
    document_.reset();
    bytes_.clear();
}

namespace {

// Formats a number for a content stream: fixed notation, because PDF has no exponents, and 0 for
// an infinity or NaN, which PDF cannot write.
std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", std::isfinite(value) ? value : 0.0);
    return text;
}

// A rectangle from the origin. A negative side, as a crop wider than the page would give, becomes
// 0.
QPDFObjectHandle Box(double width, double height)
{
    QPDFObjectHandle box = QPDFObjectHandle::newArray();
    box.appendItem(QPDFObjectHandle::newReal(0.0, 6));
    box.appendItem(QPDFObjectHandle::newReal(0.0, 6));
    box.appendItem(QPDFObjectHandle::newReal(std::max(width, 0.0), 6));
    box.appendItem(QPDFObjectHandle::newReal(std::max(height, 0.0), 6));
    return box;
}

// The lower-left corner of the form's box as its matrix places it.
void FormOrigin(QPDFObjectHandle form, double& x, double& y)
{
    const QPDFObjectHandle::Rectangle box = form.getKey("/BBox").getArrayAsRectangle();
    QPDFObjectHandle::Matrix m(1, 0, 0, 1, 0, 0);
    // Without a usable matrix the identity stays, and the result is the box's own corner.
    if (form.getKey("/Matrix").isMatrix())
        m = form.getKey("/Matrix").getArrayAsMatrix();
    x = std::numeric_limits<double>::infinity();
    y = x;
    // All four corners are tried, since a turning matrix can bring any of them to the lower left.
    // With the matrix 0 1 -1 0 0 0 the box 0 0 100 200 gives x = -200 (from its upper corners) and
    // y = 0.
    for (const double px : {box.llx, box.urx})
        for (const double py : {box.lly, box.ury}) {
            x = std::min(x, m.a * px + m.c * py + m.e);
            y = std::min(y, m.b * px + m.d * py + m.f);
        }
}

// A page of the placed size whose content draws the form (page 1 of the
// file) cropped, scaled, mirrored and turned, its box's lower-left corner
// at the origin.
QPDFObjectHandle PlacedPage(QPDF& out, QPDFObjectHandle form, const Point<double, 0u>& pageSize, const PdfPlacement& p)
{
    // The size left after cropping, in points and before scaling: a 200 point wide page cropped by
    // 10 on the left and 30 on the right leaves 160.
    const double w = pageSize.x / MillimetresPerPoint - p.CropRight - p.CropLeft;
    const double h = pageSize.y / MillimetresPerPoint - p.CropTop - p.CropBottom;
    // The mirror negates the x axis before the turn, so it flips the page's own left and right
    // whatever the rotation.
    const double m = p.Mirror ? -1.0 : 1.0;
    const double c = std::cos(p.Rotation);
    const double s = std::sin(p.Rotation);
    // (a, b) is where one unit of x ends up and (cc, d) one unit of y, after mirror, scale and a
    // counter-clockwise turn by Rotation in radians.
    const double a = m * p.ScaleX * c;
    const double b = m * p.ScaleX * s;
    const double cc = -p.ScaleY * s;
    const double d = p.ScaleY * c;
    // The bounding box of the turned window gives both the shift to the origin and the page size.
    // A 100 by 50 window turned a quarter spans x from -50 to 0 and y from 0 to 100, so it is
    // shifted right by 50 onto a 50 by 100 page.
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (const double x : {0.0, w})
        for (const double y : {0.0, h}) {
            minX = std::min(minX, a * x + cc * y);
            maxX = std::max(maxX, a * x + cc * y);
            minY = std::min(minY, b * x + d * y);
            maxY = std::max(maxY, b * x + d * y);
        }
    double ox = 0.0;
    double oy = 0.0;
    FormOrigin(form, ox, oy);
    // In PDF the cm written last acts first on the form. The form is thus moved so that the crop's
    // corner lies at the origin, then clipped to w by h, and scaled and turned after that, which
    // keeps the crop amounts in unscaled points of the source page.
    const std::string content = "q " + Number(a) + " " + Number(b) + " " + Number(cc) + " " + Number(d) + " " +
                                Number(-minX) + " " + Number(-minY) + " cm 0 0 " + Number(w) + " " + Number(h) +
                                " re W n 1 0 0 1 " + Number(-p.CropLeft - ox) + " " + Number(-p.CropBottom - oy) +
                                " cm /Fx Do Q\n";
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    // The name has to match the one the content draws with Do.
    xobjects.replaceKey("/Fx", form);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/MediaBox", Box(maxX - minX, maxY - minY));
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&out, content));
    return out.makeIndirectObject(page);
}

// Fills a gap in the page numbers. It takes the full uncropped page size, unlike a placed page.
QPDFObjectHandle EmptyPage(QPDF& out, const Point<double, 0u>& pageSize)
{
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/MediaBox", Box(pageSize.x / MillimetresPerPoint, pageSize.y / MillimetresPerPoint));
    page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&out, std::string()));
    return out.makeIndirectObject(page);
}

// The file's pages with the placed ones, written as a new PDF.
std::vector<char> PlacedPdf(const PdfDocument& document)
{
    // Must outlive the writing of the new file: qpdf fetches the data of copied streams from the
    // source when it needs them.
    QPDF source;
    source.setSuppressWarnings(true);
    source.processMemoryFile("graphics file", reinterpret_cast<const char*>(document.GetBytes()),
                             static_cast<std::size_t>(document.GetSize()));
    const std::vector<QPDFPageObjectHelper> sourcePages = QPDFPageDocumentHelper(source).getAllPages();
    if (sourcePages.empty())
        return {};
    QPDF out;
    out.emptyPDF();
    out.setSuppressWarnings(true);
    QPDFPageDocumentHelper pages(out);
    for (const QPDFPageObjectHelper& page : sourcePages)
        pages.addPage(page, false);
    // Taken from the source's page 1, so a placement that replaces page 1 in the output does not
    // change what later placements draw. qpdf expresses a page's own rotation as the form's
    // matrix, which FormOrigin takes into account.
    const QPDFObjectHandle form =
        out.copyForeignObject(QPDFPageObjectHelper(sourcePages.front()).getFormXObjectForPage());
    for (const auto& [number, placement] : document.Placements) {
        if (number < 1)
            continue;
        std::vector<QPDFPageObjectHelper> all = pages.getAllPages();
        // Adds empty pages until the number is at most one past the end. With 2 pages and a
        // placement for page 5, pages 3 and 4 are added here and page 5 is appended below.
        while (all.size() + 1 < static_cast<std::size_t>(number)) {
            pages.addPage(QPDFPageObjectHelper(EmptyPage(out, document.PageSize)), false);
            all = pages.getAllPages();
        }
        const QPDFPageObjectHelper placed(PlacedPage(out, form, document.PageSize, placement));
        // The new page goes in before the old one, which is then removed by its handle. The page
        // count stays the same, so later placements still meet the right numbers.
        if (static_cast<std::size_t>(number) <= all.size()) {
            pages.addPageAt(placed, true, all[static_cast<std::size_t>(number) - 1]);
            pages.removePage(all[static_cast<std::size_t>(number) - 1]);
        } else {
            pages.addPage(placed, false);
        }
    }
    QPDFWriter writer(out);
    writer.setOutputMemory();
    writer.write();
    // getBuffer passes ownership of the buffer to the caller.
    const std::unique_ptr<Buffer> written(writer.getBuffer());
    return std::vector<char>(written->getBuffer(), written->getBuffer() + written->getSize());
}

} // namespace

void OpenPdfDocument(DynaPDFInstance& instance, const PdfDocument& document, bool place)
{
    // Closing first means that each early return below leaves the instance without a document.
    instance.Close();
    // Poppler takes the length as an int, hence the limit.
    if (!document.GetBytes() || document.GetSize() == 0 || document.GetSize() > static_cast<std::uint64_t>(INT_MAX))
        return;
    try {
        if (place && !document.Placements.empty())
            instance.bytes_ = PlacedPdf(document);
        else
            instance.bytes_.assign(reinterpret_cast<const char*>(document.GetBytes()),
                                   reinterpret_cast<const char*>(document.GetBytes()) + document.GetSize());
    } catch (const std::exception&) {
        // Bytes the library cannot read open no document.
        instance.bytes_.clear();
    }
    // Checked again because the composed file can be larger than the one it came from.
    if (instance.bytes_.empty() || instance.bytes_.size() > static_cast<std::size_t>(INT_MAX))
        return;
    instance.document_.reset(
        poppler::document::load_from_raw_data(instance.bytes_.data(), static_cast<int>(instance.bytes_.size())));
    // A document that still needs a password counts as not open. Its bytes stay in the instance,
    // so GetBytes is not empty then.
    if (instance.document_ && instance.document_->is_locked())
        instance.document_.reset();
}

// Renumbers the wanted placement to page 1 in a copy of the document, so that a placement for page
// 7, say, needs no filler pages before it and replaces the file's first page.
void OpenPdfDocumentForKey(DynaPDFInstance& instance, const PdfDocument& document, std::int32_t page)
{
    // Done before the lookup, so that the instance is closed also when the lookup throws.
    instance.Close();
    const auto placement = document.Placements.find(page);
    if (placement == document.Placements.end())
        throw ValueError(wxString::Format("No placement for target page %d", page));
    PdfDocument single = document;
    single.Placements = {{1, placement->second}};
    single.PlacedSizes.clear();
    OpenPdfDocument(instance, single, true);
}

void OpenPdfDocumentFirstPlaced(DynaPDFInstance& instance, const PdfDocument& document)
{
    OpenPdfDocumentForKey(instance, document, 1);
}

Point<double, 0u> GetPdfPageSize(const DynaPDFInstance& instance, std::int32_t page)
{
    const std::vector<char>& bytes = instance.GetBytes();
    // The last argument is false just for page 1, which is measured by its media box, the others
    // by their crop box.
    return PdfPageSizer::PageSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), page, page != 1);
}

} // namespace Halvorn
