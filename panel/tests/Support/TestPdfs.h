// PDFs of the printed-graphic tests, made with cairo: a page of a size in
// millimetres with black squares, a raster image drawn one inch wide, and a
// line of text whose font is left out of the file under a given name.
#pragma once

#include "Drawing/ImageToPdf.h"
#include "Drawing/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace PanelTest {

using PdfBytes = std::vector<std::uint8_t>;

inline cairo_status_t AppendPdf(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<PdfBytes*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A square in millimetres from the page's lower-left corner.
struct BlackSquare {
    double x, y, side;
};

// Red, green and blue from 0 to 1.
struct Ink {
    double r = 0, g = 0, b = 0;
};

// A white page of width × height millimetres with the squares in the ink
// (black unless given); with a text, that line in cairo's sans font.
inline PdfBytes PagePdf(double width, double height, const std::vector<BlackSquare>& squares = {},
                        const char* text = nullptr, Ink ink = {})
{
    const double k = 72.0 / 25.4;
    PdfBytes bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&AppendPdf, &bytes, width * k, height * k);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    cairo_set_source_rgb(context, ink.r, ink.g, ink.b);
    for (const BlackSquare& s : squares)
        cairo_rectangle(context, s.x * k, (height - s.y - s.side) * k, s.side * k, s.side * k);
    cairo_fill(context);
    if (text) {
        cairo_select_font_face(context, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, 12);
        cairo_move_to(context, 10, height * k / 2);
        cairo_show_text(context, text);
    }
    cairo_show_page(context);
    cairo_destroy(context);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

// A page of text whose fonts are named the name and carry no font program.
inline PdfBytes TextPdfWithoutFont(const std::string& fontName)
{
    const PdfBytes made = PagePdf(50, 20, {}, "Platewright");
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("text", reinterpret_cast<const char*>(made.data()), made.size());
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        QPDFObjectHandle dict = object.isStream() ? object.getDict() : object;
        if (!dict.isDictionary())
            continue;
        if (dict.getKey("/Type").isNameAndEquals("/FontDescriptor")) {
            for (const char* key : {"/FontFile", "/FontFile2", "/FontFile3"})
                dict.removeKey(key);
            dict.replaceKey("/FontName", QPDFObjectHandle::newName("/" + fontName));
        } else if (dict.getKey("/Type").isNameAndEquals("/Font") && dict.hasKey("/BaseFont")) {
            dict.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + fontName));
        }
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::unique_ptr<Buffer> out(writer.getBuffer());
    return PdfBytes(out->getBuffer(), out->getBuffer() + out->getSize());
}

// A one-inch page showing a grey image of pixels × pixels.
inline PdfBytes ImagePdf(std::int32_t pixels)
{
    Halvorn::RasterImage image;
    image.Width = pixels;
    image.Height = pixels;
    image.Pixels.assign(static_cast<std::size_t>(pixels) * pixels, 0xFF808080u);
    return Halvorn::ImageToPdf(image, 72.0, 72.0);
}

inline Halvorn::PdfDocument LoadPdf(const PdfBytes& bytes)
{
    return Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(bytes), bytes.size());
}

// Writes the PDF to the folder, checks it with qpdf and, with render, keeps
// a picture of its first page beside it; whether qpdf found it sound.
inline bool CheckPdf(const PdfBytes& bytes, const std::filesystem::path& folder, const std::string& name,
                     bool render = false)
{
    const std::filesystem::path pdf = folder / (name + ".pdf");
    std::ofstream(pdf, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (render)
        std::system(
            ("pdftoppm -png -r 72 -singlefile '" + pdf.string() + "' '" + (folder / name).string() + "'").c_str());
    return std::system(("qpdf --check '" + pdf.string() + "' > /dev/null 2>&1").c_str()) == 0;
}

} // namespace PanelTest
