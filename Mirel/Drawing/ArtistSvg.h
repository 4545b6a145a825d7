// The SVG artist: writes an SVG 1.1 document to an output stream while
// drawings are drawn. The constructor writes the prologue (declaration,
// document type, the svg element in millimetres, the description, the two
// fixed hatch patterns and the root group that turns the y axis up);
// every drawing becomes a group with its attributes and transformation,
// every styled path a path element and every image or image group an
// image element with an inline PNG; labels give nothing. The patterns and
// gradients the paths use are written once each, with the end of the
// document, by Finish.
#pragma once

#include "Drawing/Artist.h"
#include "Drawing/ImageRenderer.h"

#include <set>
#include <string>

#include <wx/string.h>

class wxOutputStream;

namespace Halvorn {

class ArtistSvg : public Artist, public ImageRenderer {
public:
    // Checks the stream (not owned; it must stay open until the document
    // is finished), sets the resolution 150 and the page transformation
    // (x, y) -> (x, height - y) and writes the prologue. Throws
    // Halvorn::IOError "Null pointer output stream in ArtistSvg
    // constructor." or "Invalid output stream in ArtistSvg constructor."
    // before writing anything.
    ArtistSvg(wxOutputStream* out, const wxString& sourceName, const Point<double, 0u>& pageSize);
    // Finishes the document unless Finish was called; an error is logged,
    // never thrown.
    ~ArtistSvg() override;

    // Writes the end of the document once (later calls do nothing): the end
    // of the root group, the definitions the paths used and the end of the
    // svg element. Throws Halvorn::IOError when the stream has failed at
    // any point of the document.
    void Finish();

    // One group element around the items: the attributes (escaped) and the
    // transformation of the artist deformation after the drawing's.
    void Draw(const Drawing& drawing, const DrawingAttributes& attributes) override;
    // One image element with the page rendered as PNG; nothing without
    // document bytes or when the renderer gives nothing.
    void DrawImage(const Printable<PdfImage>& image, const Placement& drawingDeformation,
                   const DrawingAttributes& attributes) override;
    // One path element. Throws Halvorn::Error "ArtistSvg::GetStrokeString:
    // Unknown line style: %d" for a line style other than 0, 1, 2 and 4 and
    // "Unsupported Unipath-Type" for an empty segment.
    void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                  const DrawingAttributes& attributes) override;
    // One image element for the whole group.
    void DrawImageGroup(const PrintableGroup<PdfImage>& group, const Placement& drawingDeformation,
                        const DrawingAttributes& attributes) override;
    void DrawLabel(const GraphicalLabel&, const Placement&, const DrawingAttributes&) override {}

    // The transform attribute of a placement: empty for the identity (a
    // translation below 1.19e-5 relative), translate(x y) for a translation,
    // else matrix(a b c d e f) with six decimals.
    static std::string TransformText(const Placement& placement);
    // The path data of one path, each command on its own line after the
    // indentation.
    static std::string PathData(const Path& path, const std::string& indentation);

private:
    void Write(const std::string& text);
    void Write(const wxString& text);
    void WritePrologue(const wxString& sourceName);
    void WriteImage(const RenderedImage& image, const char* opening);
    std::string AttributeText(const DrawingAttributes& attributes) const;
    std::string GetStrokeString(const FancyPath::Style& style);
    std::string GetFillString(const FancyPath::Style& style, const DrawingAttributes& attributes);
    std::string ReverseSideFill(std::uint32_t colour);
    // Whether the identifier is new; it is then taken.
    bool Define(const std::string& id);

    wxOutputStream* out_;
    wxString sourceName_;
    double strokeWidth_ = 0.1;
    bool scaledStroke_ = false;
    double patternSize_ = 0.4;
    double patternLineWidth_ = 0.05;
    std::string definitions_;
    std::set<std::string> defined_;
    bool finished_ = false;
};

} // namespace Halvorn
