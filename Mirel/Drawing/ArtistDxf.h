// The DXF artist: writes the styled paths of the drawings as a text DXF
// file (AC1021, millimetres) to an output stream. Paths are filed under
// layers named after the drawing's attribute "layer" (or "LayerContour")
// and the nearest DXF colour index of their stroke colour, and kept until
// Finish writes the whole file: the fixed header, the line types, the
// layers, the fixed blocks, one entity per segment (LINE, CIRCLE, ARC,
// ELLIPSE, SPLINE, LWPOLYLINE) and the fixed objects. Images, image groups
// and labels are ignored. The artist deformation that holds when the file
// is written applies to every path.
#pragma once

#include "Drawing/Artist.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

class wxOutputStream;

namespace Halvorn {

struct DxfLayer {
    wxString name;
    wxString lineTypeName;
    std::int32_t colourIndex = 7;
    double width = 0.1;
};

// Layer names in the order of their UTF-16 code units.
struct Utf16Less {
    bool operator()(const wxString& a, const wxString& b) const;
};

class ArtistDxf : public Artist {
public:
    // Keeps the stream (not owned; it must stay open until the file is
    // finished), the name and the size (neither reaches the file) and
    // registers layer "0" (CONTINUOUS, colour 7, width -3.0). Throws
    // Halvorn::IOError "Null pointer output stream in ArtistDxf
    // constructor." or "Invalid output stream in ArtistDxf constructor.".
    ArtistDxf(wxOutputStream* out, const wxString& name, const Point<double, 0u>& size);
    // Finishes the file unless Finish was called; an error is logged, never
    // thrown.
    ~ArtistDxf() override;

    // Writes the whole file once (later calls do nothing). Throws
    // Halvorn::Error "Unsupported Unipath-Type" for an empty segment, the
    // errors of the curves (an arc of a full turn), and Halvorn::IOError when
    // the stream fails; the stream then holds a shortened file.
    void Finish();

    // Nothing: images are not written.
    void DrawImage(const Printable<PdfImage>&, const Placement&, const DrawingAttributes&) override {}
    // Files a copy of the path under its layer, registering the layer with
    // the path's line type when it is new.
    void DrawPath(const FancyPath& path, const Placement& drawingDeformation,
                  const DrawingAttributes& attributes) override;
    void DrawImageGroup(const PrintableGroup<PdfImage>&, const Placement&, const DrawingAttributes&) override {}
    void DrawLabel(const GraphicalLabel&, const Placement&, const DrawingAttributes&) override {}

    // Inserts or replaces the layer of the name.
    void AddLayer(const wxString& name, const wxString& lineTypeName, std::int32_t colourIndex, double width);
    // The palette index nearest the colour's red, green and blue (sum of the
    // absolute differences; the earlier entry on a tie; alpha not read).
    static std::int32_t NearestColourIndex(std::uint32_t colour);
    // "DASHED" for line style 1, else "CONTINUOUS".
    static wxString LineTypeName(std::int32_t lineStyle);

    const std::map<wxString, DxfLayer, Utf16Less>& GetLayers() const { return layers_; }

private:
    struct DxfPathRecord {
        wxString layerName;
        FancyPath path;
        Placement drawingDeformation;
    };

    bool SelectLayer(const wxString& name);
    void Write(const std::string& text);
    void WriteText(const wxString& text);
    void WriteHeader();
    void WriteLineTypes();
    void WriteLayerTable();
    void WriteEntities();
    void WritePath(const Path& path, const Placement& placement);
    void WriteEntityHead(const char* typeName);
    void WriteLine(const Point<double, 0u>& first, const Point<double, 0u>& second);
    void WriteCircle(const Path::SeqCircle& circle);
    void WriteArc(const Path::SeqArc& arc, const Point<double, 0u>& start);
    void WriteEllipse(const Path::SeqEllipse& ellipse, const Point<double, 0u>& start);
    void WriteSpline(const std::vector<WeightedPoint>& points, const std::vector<double>& knots);
    void WriteLwPolyline(const Point<double, 0u>& start, const Path::SeqPolyline& polyline);
    void WriteVertex(const Point<double, 0u>& point);
    void WriteTail();

    wxOutputStream* out_;
    wxString name_;
    Point<double, 0u> size_;
    double defaultLineWidth_ = 0.1;
    std::int32_t defaultColourIndex_ = 7;
    std::map<wxString, DxfLayer, Utf16Less> layers_;
    std::vector<DxfPathRecord> paths_;
    std::uint32_t handle_ = 0;
    DxfLayer currentLayer_;
    std::int32_t entityColourIndex_ = 7;
    wxString entityLineType_;
    double lineWidth_ = 0.1;
    bool finished_ = false;
    std::string buffer_;
};

} // namespace Halvorn
