// The exported files read back by readers that are not the program's own:
// qpdf and pdftoppm for a PDF, xmllint for an SVG, Debian's Python with
// ezdxf for a DXF, OpenCASCADE's STEP reader for a STEP model, and the
// GLB container's header and its JSON chunk read by RapidJSON.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tour {

// What a command line printed (standard output and error) and its exit
// status (-1 when it could not be run).
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& commandLine);

// The path as one word of a shell command line.
std::string ShellWord(const std::filesystem::path& path);

// A PDF file: the report of "qpdf --check" (passed when its status is 0),
// and its first page rendered by pdftoppm at 50 dpi into the picture file
// with the share of its pixels that are not white (0 for a blank page or
// none rendered).
struct PdfReading {
    CommandResult check;
    CommandResult render;
    int pageWidth = 0;
    int pageHeight = 0;
    double inkShare = 0;
};
PdfReading ReadPdf(const std::filesystem::path& pdf, const std::filesystem::path& pagePicture);

// An SVG file: the report of "xmllint --noout" (well-formed when its status
// is 0), and what xmllint finds in it: the drawing's width and height (the
// root's attributes: their numbers and the unit after them), the shifts of its groups ("translate(x y)"
// transforms, one group for each drawn element at its position), and the
// number of its path elements.
struct SvgReading {
    CommandResult check;
    double width = 0;
    double height = 0;
    std::string widthUnit;
    std::string heightUnit;
    std::vector<std::pair<double, double>> shifts;
    int paths = 0;
};
SvgReading ReadSvg(const std::filesystem::path& svg);

// One entity of a DXF drawing: its type and layer, and for circles and
// arcs the radius in the drawing's unit (0 for others).
struct DxfEntity {
    std::string type;
    std::string layer;
    double radius = 0;
    bool operator==(const DxfEntity& other) const = default;
};
// A DXF file as ezdxf reads it (Debian's python3 with the script
// "read-dxf.py" of the tour's data): the layers of the layer table, the
// model space's entities in their order, and what the reader reported (its
// status 0 when it read the file and its audit found no error).
struct DxfReading {
    CommandResult run;
    std::vector<std::string> layers;
    std::vector<DxfEntity> entities;
};
DxfReading ReadDxf(const std::filesystem::path& dxf);
// The entities of the file's ENTITIES section, their types and layers
// (group codes 0 and 8) taken from the text itself: what every reader must
// find.
std::vector<DxfEntity> ListDxfEntities(const std::filesystem::path& dxf);

// A STEP file as OpenCASCADE's reader takes it: whether it was read and
// transferred, the number of solids, their volume (mm³) and the size of
// their bounding box (mm).
struct StepReading {
    bool read = false;
    std::string problem;
    int solids = 0;
    double volume = 0;
    double size[3] = {0, 0, 0};
};
StepReading ReadStep(const std::filesystem::path& step);

// A GLB file: whether its header is that of version 2 ("glTF", the length
// it gives the file's) and its JSON chunk can be read, and the bounds of the
// POSITION accessors of the meshes the scene's nodes show (the accessors'
// own min and max, moved by the nodes' transforms: translation, rotation
// and scale or matrix, through every parent), in the file's unit.
struct GlbReading {
    std::string problem; // empty when header and chunk are sound
    int meshes = 0;
    int positions = 0;
    double min[3] = {0, 0, 0};
    double max[3] = {0, 0, 0};
};
GlbReading ReadGlb(const std::filesystem::path& glb);

} // namespace Tour
