// PDFs written by hand for the renderer's work budget: pages of 200 x 200
// points that draw far more than their content's length shows (through
// glyph procedures, functions, pattern steps, meshes) or a great deal of
// content, each construct on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace WorkTest {

// A stream object of the dictionary's entries and the data.
inline std::string Stream(const std::string& entries, const std::string& data)
{
    return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// A PDF of one page of 200 x 200 points: object 1 the catalogue, 2 the page
// tree, 3 the page (its resources and further entries), 4 its content, and
// the further objects from 5 on, with a cross-reference table.
inline std::vector<std::uint8_t> Pdf(const std::string& resources, const std::string& content,
                                     const std::vector<std::string>& more = {}, const std::string& pageEntries = "")
{
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << " +
                                            resources + " >> /Contents 4 0 R " + pageEntries + " >>",
                                        Stream("", content)};
    objects.insert(objects.end(), more.begin(), more.end());
    std::string pdf = "%PDF-1.7\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return std::vector<std::uint8_t>(pdf.begin(), pdf.end());
}

// A page of `objects` objects of content: end-path operators that draw
// nothing, and one square.
inline std::vector<std::uint8_t> ContentObjects(std::size_t objects)
{
    std::string content = "0 0 1 1 re f\n";
    content.reserve(2 * objects + content.size());
    for (std::size_t i = 0; i < objects; ++i)
        content += "n\n";
    return Pdf("", content);
}

// A page of `clips` clipping triangles, each narrowing the clip a little,
// and `fills` squares over the whole page inside them: a few thousand
// drawing steps whose every fill is tested against every clipping path, a
// render far beyond any deadline of a preview.
inline std::vector<std::uint8_t> ClipStack(int clips, int fills)
{
    std::string content;
    for (int i = 0; i < clips; ++i) {
        const int d = i % 50;
        content += "0 " + std::to_string(d) + " m 200 " + std::to_string(d / 2) + " l " + std::to_string(100 + d) +
                   " 200 l h W n\n";
    }
    for (int i = 0; i < fills; ++i)
        content += std::to_string(i % 2) + " g 0 0 200 200 re f\n";
    return Pdf("", content);
}

// A chain of forms, objects `first` on, each drawing the next twice,
// `levels` deep (2^(levels - 1) drawings of the last, a square).
inline std::vector<std::string> FormChain(int first, int levels)
{
    std::vector<std::string> objects;
    for (int level = 0; level < levels; ++level) {
        const int next = first + level + 1;
        objects.push_back(level + 1 < levels
                              ? Stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /XObject << /X " +
                                           std::to_string(next) + " 0 R >> >>",
                                       "/X Do /X Do")
                              : Stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", "0 0 10 10 re f"));
    }
    return objects;
}

// A page drawing a chain of forms `levels` deep.
inline std::vector<std::uint8_t> NestedForms(int levels)
{
    return Pdf("/XObject << /X 5 0 R >>", "/X Do", FormChain(5, levels));
}

// A Type 3 font (object 5) whose glyph "a" draws form 7, and a chain of
// forms from 7 on `levels` deep.
inline std::vector<std::string> GlyphDrawingFormChain(int levels)
{
    std::vector<std::string> objects = {
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
        "/CharProcs << /a 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 "
        "/Widths [1000] /Resources << /XObject << /X 7 0 R >> >> >>",
        Stream("/Resources << /XObject << /X 7 0 R >> >>", "1000 0 d0 q 0.01 0 0 0.01 0 0 cm /X Do Q")};
    const std::vector<std::string> forms = FormChain(7, levels);
    objects.insert(objects.end(), forms.begin(), forms.end());
    return objects;
}

// A page setting a soft mask whose group sets the next twice, `levels`
// deep: the one construct whose drawing the raster output cannot decline.
inline std::vector<std::uint8_t> SoftMaskChain(int levels)
{
    std::vector<std::string> objects;
    for (int level = 0; level < levels; ++level) {
        const int state = 5 + 2 * level;
        objects.push_back("<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G " + std::to_string(state + 1) +
                          " 0 R >> >>");
        const bool last = level + 1 == levels;
        objects.push_back(Stream("/Type /XObject /Subtype /Form /BBox [0 0 200 200] /Group << /S /Transparency /CS "
                                 "/DeviceGray >> /Resources << /ExtGState << /S " +
                                     std::to_string(last ? state : state + 2) + " 0 R >> >>",
                                 last ? "1 g 0 0 10 10 re f" : "/S gs /S gs 1 g 0 0 10 10 re f"));
    }
    return Pdf("/ExtGState << /S 5 0 R >>", "/S gs 0 0 10 10 re f", objects);
}

// A page setting a soft mask `count` times and filling a square in each.
inline std::vector<std::uint8_t> SoftMasks(std::size_t count)
{
    std::string content;
    for (std::size_t i = 0; i < count; ++i)
        content += "/S gs 0 0 10 10 re f\n";
    return Pdf("/ExtGState << /S 5 0 R >>", content,
               {"<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 6 0 R >> >>",
                Stream("/Type /XObject /Subtype /Form /BBox [0 0 200 200] /Group << /S /Transparency /CS /DeviceGray "
                       ">>",
                       "1 g 0 0 10 10 re f")});
}

// A page drawing `count` times a form of one square.
inline std::vector<std::uint8_t> FormDrawings(std::size_t count)
{
    std::string content;
    for (std::size_t i = 0; i < count; ++i)
        content += "/X Do\n";
    return Pdf("/XObject << /X 5 0 R >>", content,
               {Stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", "0 0 10 10 re f")});
}

// A page stroking one path of `segments` line segments.
inline std::vector<std::uint8_t> PathSegments(std::size_t segments)
{
    std::string content = "10 10 m\n";
    for (std::size_t i = 0; i < segments; ++i)
        content += std::to_string(10 + (i % 180)) + " " + std::to_string(10 + (i % 2) * 5) + " l\n";
    return Pdf("", content + "S");
}

// A page of an inline grey image of `rows` rows of 8 pixels.
inline std::vector<std::uint8_t> ImageRows(std::size_t rows)
{
    return Pdf("", "q 200 0 0 200 0 0 cm BI /W 8 /H " + std::to_string(rows) + " /CS /G /BPC 8 ID\n" +
                       std::string(rows * 8, '\x80') + "\nEI Q");
}

// A page with `count` annotations, each appearing as a square.
inline std::vector<std::uint8_t> Annotations(std::size_t count)
{
    std::string annotations = "/Annots [";
    std::vector<std::string> objects = {Stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", "0 0 10 10 re f")};
    for (std::size_t i = 0; i < count; ++i) {
        annotations += " " + std::to_string(6 + i) + " 0 R";
        objects.push_back("<< /Type /Annot /Subtype /Square /Rect [10 10 20 20] /AP << /N 5 0 R >> >>");
    }
    return Pdf("", "", objects, annotations + " ]");
}

// A page showing `glyphs` glyphs of a Type 3 font whose glyph draws a chain
// of forms `levels` deep (2^(levels - 1) forms at the bottom).
inline std::vector<std::uint8_t> Type3Glyphs(std::size_t glyphs, int levels)
{
    return Pdf("/Font << /F1 5 0 R >>", "BT /F1 1 Tf 0 0 Td (" + std::string(glyphs, 'a') + ") Tj ET",
               GlyphDrawingFormChain(levels));
}

// A page filled by a function shading whose calculator function runs
// `operators` operators for each sample.
inline std::vector<std::uint8_t> FunctionShading(std::size_t operators)
{
    std::string code = "{ ";
    for (std::size_t i = 0; i < operators / 2; ++i)
        code += "dup pop ";
    code += "pop pop 0.5 }";
    return Pdf("/Shading << /Sh 5 0 R >>", "/Sh sh",
               {"<< /ShadingType 1 /ColorSpace /DeviceGray /Domain [0 1 0 1] /Matrix [200 0 0 200 0 0] "
                "/Function 6 0 R >>",
                Stream("/FunctionType 4 /Domain [0 1 0 1] /Range [0 1]", code)});
}

// A page filled with a tiling pattern whose cell is `step` points square.
inline std::vector<std::uint8_t> TilingStep(double step)
{
    const std::string s = std::to_string(step);
    return Pdf("/Pattern << /P 5 0 R >>", "/Pattern cs /P scn 0 0 200 200 re f",
               {Stream("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 " + s + " " + s + "] /XStep " + s +
                           " /YStep " + s + " /Resources << >>",
                       "0 0 " + s + " " + s + " re f")});
}

// A page filled by a lattice mesh of `rows` x `columns` vertices (two
// triangles a cell), a byte for each coordinate and colour.
inline std::vector<std::uint8_t> LatticeMesh(int rows, int columns)
{
    std::string data;
    data.reserve(static_cast<std::size_t>(rows) * columns * 3);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            data += static_cast<char>(255 * c / (columns - 1));
            data += static_cast<char>(255 * r / (rows - 1));
            data += static_cast<char>(255 * (r + c) / (rows + columns - 2));
        }
    return Pdf("/Shading << /Sh 5 0 R >>", "/Sh sh",
               {Stream("/ShadingType 5 /ColorSpace /DeviceGray /BitsPerCoordinate 8 /BitsPerComponent 8 "
                       "/VerticesPerRow " +
                           std::to_string(columns) + " /Decode [0 200 0 200 0 1]",
                       data)});
}

// A calculator function of one input that runs `operators` operators.
inline std::string Calculator(std::size_t operators)
{
    std::string code = "{ ";
    for (std::size_t i = 0; i < operators / 2; ++i)
        code += "dup pop ";
    return Stream("/FunctionType 4 /Domain [0 1] /Range [0 1]", code + "}");
}

// A page filling a square of `pixels` points (its side rounded) with the
// shading (object 5), the further objects from 6 on.
inline std::vector<std::uint8_t> ShadingInSquare(std::size_t pixels, const std::string& shading,
                                                 const std::vector<std::string>& more)
{
    std::size_t side = 1;
    while ((side + 1) * (side + 1) <= pixels)
        ++side;
    std::vector<std::string> objects = {shading};
    objects.insert(objects.end(), more.begin(), more.end());
    const std::string s = std::to_string(side);
    return Pdf("/Shading << /Sh 5 0 R >>", "q 0 0 " + s + " " + s + " re W n /Sh sh Q", objects);
}

// Radial and axial shadings over the whole page through a calculator
// function of 40 operators, in a square of `pixels` points.
inline std::vector<std::uint8_t> RadialShading(std::size_t pixels)
{
    return ShadingInSquare(pixels,
                           "<< /ShadingType 3 /ColorSpace /DeviceGray /Coords [100 100 0 100 100 150] "
                           "/Function 6 0 R /Extend [true true] >>",
                           {Calculator(40)});
}

inline std::vector<std::uint8_t> AxialShading(std::size_t pixels)
{
    return ShadingInSquare(
        pixels,
        "<< /ShadingType 2 /ColorSpace /DeviceGray /Coords [0 0 200 200] /Function 6 0 R /Extend [true true] >>",
        {Calculator(40)});
}

// A mesh of two triangles covering the page whose corners carry a parameter
// that a calculator function of 300 operators makes a colour at every
// pixel, in a square of `pixels` points.
inline std::vector<std::uint8_t> ParameterisedMesh(std::size_t pixels)
{
    const std::string data = {'\x00', '\x00', '\x00', '\xff', '\x00', '\x7f',
                              '\x00', '\xff', '\x7f', '\xff', '\xff', '\xff'};
    return ShadingInSquare(pixels,
                           Stream("/ShadingType 5 /ColorSpace /DeviceGray /BitsPerCoordinate 8 /BitsPerComponent 8 "
                                  "/VerticesPerRow 2 /Decode [0 200 0 200 0 1] /Function 6 0 R",
                                  data),
                           {Calculator(300)});
}

// A patch mesh of one patch covering the page whose corners carry a
// parameter made a colour by a calculator function of 300 operators, in a
// square of `pixels` points.
inline std::vector<std::uint8_t> ParameterisedPatches(std::size_t pixels)
{
    // A flag, the twelve points of a square (a byte each coordinate), the
    // parameters of its four corners.
    std::string data(1, '\x00');
    const int points[12][2] = {{0, 0},     {0, 85},    {0, 170},  {0, 255}, {85, 255}, {170, 255},
                               {255, 255}, {255, 170}, {255, 85}, {255, 0}, {170, 0},  {85, 0}};
    for (const auto& point : points) {
        data += static_cast<char>(point[0]);
        data += static_cast<char>(point[1]);
    }
    data += std::string{'\x00', '\x55', '\xaa', '\xff'};
    return ShadingInSquare(pixels,
                           Stream("/ShadingType 6 /ColorSpace /DeviceGray /BitsPerCoordinate 8 /BitsPerComponent 8 "
                                  "/BitsPerFlag 8 /Decode [0 200 0 200 0 1] /Function 6 0 R",
                                  data),
                           {Calculator(300)});
}

// A page showing `glyphs` glyphs of a Type 3 font whose one glyph fills a
// square and declares its box (d1), so that the raster output draws it once
// and takes it from its cache after.
inline std::vector<std::uint8_t> CachedType3Glyphs(std::size_t glyphs)
{
    return Pdf("/Font << /F1 5 0 R >>", "BT /F1 4 Tf 0 0 Td (" + std::string(glyphs, 'a') + ") Tj ET",
               {"<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
                "/CharProcs << /a 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 "
                "/LastChar 97 /Widths [0] /Resources << >> >>",
                Stream("", "0 0 0 0 750 750 d1 0 0 750 750 re f")});
}

} // namespace WorkTest
