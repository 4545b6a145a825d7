/*
 * Reads exported files back with tools from outside the program and reduces each to a few plain
 * figures a test can compare. PDF, SVG and DXF go through command lines, whose paths are quoted
 * before a shell runs them and whose printed text is then parsed; STEP and GLB are read in this
 * process. A reader that fails returns early, leaving the rest of its result at the defaults or
 * half filled, so callers look at the status, the read flag or the problem text before they use
 * the figures. The text helpers at the top serve the command readers and the DXF listing, and the
 * matrix helpers serve the GLB reader.
 */
#include "OutsideReaders.h"

#include "Scripting/McpTestServer.h"

#include "GlbContainer.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

#include <sys/wait.h>

#include <wx/image.h>
#include <wx/log.h>

namespace Tour {

namespace {

// Splits at line feeds and drops one carriage return before each, so files with either line ending
// give the same lines. Empty lines are kept, which the DXF listing needs to stay in step with its
// pairs; a line feed at the very end adds no further line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Splits at each tab and keeps empty fields, so the count tells the shape of a line: "a", tab,
// tab, "b" gives three fields, and an empty line gives one empty field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The number the text starts with, read without the locale (the program
// runs in a German one); 0 when there is none.
double Number(const std::string& text)
{
    double value = 0;
    // For blank text the search finds nothing and returns the largest size; the minimum turns that
    // into the end of the text, so the range is empty and the value stays 0. Whatever follows the
    // number is ignored: "20)" gives 20.
    const char* start = text.data() + std::min(text.find_first_not_of(" \t"), text.size());
    std::from_chars(start, text.data() + text.size(), value);
    return value;
}

// A glTF transform: a 4 x 4 matrix in column order.
using Matrix = std::array<double, 16>;

Matrix Identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The product applies b first and then a. The element at a row and column lies at column * 4 +
// row, and the sums need the product to start out as zeros.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix product{};
    for (std::size_t column = 0; column < 4; ++column)
        for (std::size_t row = 0; row < 4; ++row)
            for (std::size_t k = 0; k < 4; ++k)
                product[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return product;
}

// Moves a point, taken with a fourth coordinate of 1, so that elements 12 to 14 are added as the
// shift. The bottom row is not used, which is right for matrices whose bottom row is 0, 0, 0, 1.
std::array<double, 3> Apply(const Matrix& m, const std::array<double, 3>& p)
{
    return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
            m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
}

// The numbers of an array of the size; none for anything else.
template <std::size_t Size>
std::optional<std::array<double, Size>> Numbers(const rapidjson::Value* value)
{
    if (value == nullptr || !value->IsArray() || value->Size() != Size)
        return std::nullopt;
    std::array<double, Size> numbers{};
    for (rapidjson::SizeType i = 0; i < Size; ++i) {
        // One element that is not a number discards the whole array, so a caller never gets a
        // half-filled one. Whole numbers pass too and are converted.
        if (!(*value)[i].IsNumber())
            return std::nullopt;
        numbers[i] = (*value)[i].GetDouble();
    }
    return numbers;
}

std::optional<std::array<double, 3>> Triple(const rapidjson::Value* value)
{
    return Numbers<3>(value);
}

// The node's own transform: its matrix, else translation x rotation x
// scale.
Matrix NodeMatrix(const rapidjson::Value& node)
{
    const auto member = [&](const char* name) -> const rapidjson::Value* {
        if (!node.IsObject())
            return nullptr;
        const auto found = node.FindMember(name);
        return found == node.MemberEnd() ? nullptr : &found->value;
    };
    if (const auto matrix = Numbers<16>(member("matrix")))
        return *matrix;
    // A part that is absent or malformed takes its neutral value (no shift, no turn, scale 1), so
    // a node with none of them gives the identity.
    const std::array<double, 3> t = Triple(member("translation")).value_or(std::array<double, 3>{0, 0, 0});
    const std::array<double, 4> q = Numbers<4>(member("rotation")).value_or(std::array<double, 4>{0, 0, 0, 1});
    const std::array<double, 3> s = Triple(member("scale")).value_or(std::array<double, 3>{1, 1, 1});
    // The quaternion comes in the order x, y, z, w and must have length 1, since it is not
    // normalised here. The matrix below is written column by column: for a quarter turn about z,
    // with z * z = z * w = 0.5, the first column becomes 0, 1, 0, so the x axis turns onto the y
    // axis.
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    const Matrix rotation = {1 - 2 * (y * y + z * z),
                             2 * (x * y + z * w),
                             2 * (x * z - y * w),
                             0,
                             2 * (x * y - z * w),
                             1 - 2 * (x * x + z * z),
                             2 * (y * z + x * w),
                             0,
                             2 * (x * z + y * w),
                             2 * (y * z - x * w),
                             1 - 2 * (x * x + y * y),
                             0,
                             0,
                             0,
                             0,
                             1};
    const Matrix translation = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, t[0], t[1], t[2], 1};
    const Matrix scale = {s[0], 0, 0, 0, 0, s[1], 0, 0, 0, 0, s[2], 0, 0, 0, 0, 1};
    // Scale acts first, then rotation, then translation, as glTF lays down; in another order the
    // shift itself would be scaled or turned.
    return Multiply(translation, Multiply(rotation, scale));
}

} // namespace

CommandResult RunCommand(const std::string& commandLine)
{
    CommandResult result;
    // Error output joins the same pipe, so a tool's complaints end up in the output next to its
    // results.
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t got = 0;
    // Reads to the end of the pipe before closing it, so that a command printing more than the
    // pipe holds can finish.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, got);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit status and gives -1, the same as a pipe that could
    // not be opened. A program the shell cannot find gives the shell's own status, 127.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Within single quotes the shell takes every character literally except the single quote itself.
// That one closes the word, adds an escaped quote and opens the word again: it's becomes
// 'it'\''s'.
std::string ShellWord(const std::filesystem::path& path)
{
    std::string word = "'";
    for (const char c : path.string())
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

PdfReading ReadPdf(const std::filesystem::path& pdf, const std::filesystem::path& pagePicture)
{
    PdfReading reading;
    reading.check = RunCommand("qpdf --check " + ShellWord(pdf));
    // pdftoppm appends ".png" to the name it is given, so it gets the picture's path without its
    // extension. The picture's path must therefore end in ".png", or the check for the file below
    // fails.
    std::filesystem::path stem = pagePicture;
    stem.replace_extension();
    // A picture left from an earlier run would otherwise pass for this one's if the rendering
    // wrote nothing.
    std::filesystem::remove(pagePicture);
    reading.render = RunCommand("pdftoppm -png -r 50 -f 1 -l 1 -singlefile " + ShellWord(pdf) + " " + ShellWord(stem));
    if (reading.render.status != 0 || !std::filesystem::exists(pagePicture))
        return reading;
    // The handler is registered once in the process, on first need; wxImage owns it from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    {
        // Keeps wxWidgets from reporting a picture it cannot load, as the result tells it already;
        // the logging comes back at the end of this block.
        const wxLogNull quiet;
        if (!page.LoadFile(wxString::FromUTF8(pagePicture.string()), wxBITMAP_TYPE_PNG))
            return reading;
    }
    reading.pageWidth = page.GetWidth();
    reading.pageHeight = page.GetHeight();
    const unsigned char* rgb = page.GetData();
    const std::size_t pixels = static_cast<std::size_t>(page.GetWidth()) * static_cast<std::size_t>(page.GetHeight());
    std::size_t inked = 0;
    // The data holds three bytes for each pixel. One channel below 240 is enough to count, so pure
    // yellow (255, 255, 0) is ink, while a faint grey of 245 at a smoothed edge is not.
    for (std::size_t i = 0; i < pixels; ++i)
        if (rgb[3 * i] < 240 || rgb[3 * i + 1] < 240 || rgb[3 * i + 2] < 240)
            ++inked;
    reading.inkShare = pixels == 0 ? 0 : static_cast<double>(inked) / static_cast<double>(pixels);
    return reading;
}

SvgReading ReadSvg(const std::filesystem::path& svg)
{
    SvgReading reading;
    reading.check = RunCommand("xmllint --noout " + ShellWord(svg));
    if (reading.check.status != 0)
        return reading;
    // The expression stands in double quotes on the command line, so its own strings must use
    // single quotes. A failed query gives empty text, which the callers below read as 0 or as
    // nothing found.
    const auto query = [&](const std::string& xpath) {
        const CommandResult result = RunCommand("xmllint --xpath \"" + xpath + "\" " + ShellWord(svg));
        return result.status == 0 ? result.output : std::string();
    };
    // Splits an attribute such as "100mm" into 100 and "mm". If no number starts the text, both
    // stay as they were, 0 and empty. The unit also picks up the line end that xmllint prints,
    // hence the trimming.
    const auto length = [&](const char* attribute, double& number, std::string& unit) {
        const std::string text = query(std::string("string(/*/@") + attribute + ")");
        const char* end = text.data() + text.size();
        const auto [rest, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc())
            unit.assign(rest, end);
        while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())))
            unit.pop_back();
    };
    length("width", reading.width, reading.widthUnit);
    length("height", reading.height, reading.heightUnit);
    // SVG elements are in a namespace, so a plain "//path" would match none of them; comparing the
    // local name does.
    reading.paths = static_cast<int>(Number(query("count(//*[local-name()='path'])")));
    // The answer is one text with the transform attributes of all groups in it, which the loop
    // searches for each "translate(". From "translate(10 20)" it takes "10" up to the space and
    // then "20)", where the number ends at the bracket. The order of the shifts is that of the
    // text.
    const std::string transforms = query("//*[local-name()='g']/@transform");
    const std::string mark = "translate(";
    for (std::size_t at = transforms.find(mark); at != std::string::npos; at = transforms.find(mark, at + 1)) {
        const std::size_t x = at + mark.size();
        const std::size_t y = transforms.find(' ', x);
        if (y != std::string::npos)
            reading.shifts.emplace_back(Number(transforms.substr(x, y - x)), Number(transforms.substr(y + 1)));
    }
    return reading;
}

DxfReading ReadDxf(const std::filesystem::path& dxf)
{
    DxfReading reading;
    // Debian's own interpreter, which python3-ezdxf is installed for (a
    // "python3" earlier on the PATH may be another one).
    reading.run = RunCommand("/usr/bin/python3 " + ShellWord(std::filesystem::path(PW_TEST_DATA_DIR) / "read-dxf.py") +
                             " " + ShellWord(dxf));
    // The output may also hold messages from Python, so just the lines with the expected first
    // word and number of tab-separated fields are taken and others are passed over.
    for (const std::string& line : Lines(reading.run.output)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() == 2 && fields[0] == "LAYER")
            reading.layers.push_back(fields[1]);
        else if (fields.size() == 4 && fields[0] == "ENTITY")
            reading.entities.push_back({fields[1], fields[2], Number(fields[3])});
    }
    return reading;
}

std::vector<DxfEntity> ListDxfEntities(const std::filesystem::path& dxf)
{
    const std::vector<std::string> lines = Lines(McpTest::ReadText(dxf));
    std::vector<DxfEntity> entities;
    bool inEntities = false;
    bool sectionName = false;
    const auto trimmed = [](std::string text) {
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    // A DXF text is a run of line pairs, a group code and then its value, so the loop steps by two
    // and a last line without a partner is left out. The pairs 0 SECTION, 2 ENTITIES, 0 CIRCLE, 8
    // Cut, 40 2.5, 0 ENDSEC give one entity: a CIRCLE on layer Cut with radius 2.5.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::atoi(lines[i].c_str());
        const std::string value = trimmed(lines[i + 1]);
        if (code == 0) {
            // Code 2 names a section just when it follows the section's start; elsewhere it means
            // other things, such as a block's name. Each code 0 sets this flag anew, so it cannot
            // linger from an earlier pair.
            sectionName = value == "SECTION";
            if (value == "ENDSEC")
                inEntities = false;
            else if (inEntities)
                entities.push_back({value, std::string(), 0});
        } else if (code == 2 && sectionName) {
            inEntities = value == "ENTITIES";
            sectionName = false;
        } else if (inEntities && !entities.empty()) {
            // The pairs after an entity's code 0 belong to that entity until the next code 0. Code
            // 40 is a radius for circles and arcs but a text height for texts, hence the check of
            // the type.
            if (code == 8)
                entities.back().layer = value;
            else if (code == 40 && (entities.back().type == "CIRCLE" || entities.back().type == "ARC"))
                entities.back().radius = Number(value);
        }
    }
    return entities;
}

StepReading ReadStep(const std::filesystem::path& step)
{
    StepReading reading;
    try {
        STEPControl_Reader reader;
        if (reader.ReadFile(step.string().c_str()) != IFSelect_RetDone) {
            reading.problem = "the STEP reader could not read the file";
            return reading;
        }
        // The transfer builds the shapes from the file that was just read, so it must come after
        // the reading and before the shape is fetched.
        if (reader.TransferRoots() == 0) {
            reading.problem = "the STEP reader transferred no shape";
            return reading;
        }
        // Several transferred roots come back as one compound, so the count, volume and box below
        // cover the whole file. A solid placed twice is counted twice.
        const TopoDS_Shape shape = reader.OneShape();
        for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next())
            ++reading.solids;
        GProp_GProps volume;
        BRepGProp::VolumeProperties(shape, volume);
        // The properties are taken with a density of 1, so the mass is the volume.
        reading.volume = volume.Mass();
        Bnd_Box box;
        // The two flags leave out any triangulation and the shape's tolerances, so the box follows
        // the exact geometry and is not widened by a margin.
        BRepBndLib::AddOptimal(shape, box, false, false);
        double low[3];
        double high[3];
        box.Get(low[0], low[1], low[2], high[0], high[1], high[2]);
        for (int i = 0; i < 3; ++i)
            reading.size[i] = high[i] - low[i];
        // Set last, since OpenCASCADE can throw in any step above; an empty box, for example,
        // throws when its corners are asked for. Counts filled in before such a failure remain,
        // but the flag stays false.
        reading.read = true;
    } catch (const Standard_Failure& failure) {
        reading.problem = std::string("the STEP reader failed: ") + failure.GetMessageString();
    }
    return reading;
}

GlbReading ReadGlb(const std::filesystem::path& glb)
{
    GlbReading reading;
    const TestSupport::GlbContainer container = TestSupport::ReadGlbFile(glb);
    reading.problem = container.problem;
    if (!reading.problem.empty())
        return reading;
    const rapidjson::Document& json = container.json;
    const auto member = [](const rapidjson::Value& object, const char* name) -> const rapidjson::Value* {
        if (!object.IsObject())
            return nullptr;
        const auto found = object.FindMember(name);
        return found == object.MemberEnd() ? nullptr : &found->value;
    };
    const rapidjson::Value* meshes = member(json, "meshes");
    const rapidjson::Value* accessors = member(json, "accessors");
    if (meshes == nullptr || !meshes->IsArray() || accessors == nullptr || !accessors->IsArray()) {
        reading.problem = "no meshes or accessors";
        return reading;
    }
    // The bounds start inside out, so the first point sets both ends. They mean something only
    // once a position has been counted; on the early returns below they still hold these extremes.
    for (int i = 0; i < 3; ++i) {
        reading.min[i] = std::numeric_limits<double>::max();
        reading.max[i] = std::numeric_limits<double>::lowest();
    }
    // Counts the meshes in the file, whether or not a node shows them, unlike the positions, which
    // are counted each time a node shows them.
    reading.meshes = static_cast<int>(meshes->Size());
    const rapidjson::Value* nodes = member(json, "nodes");
    if (nodes == nullptr || !nodes->IsArray()) {
        reading.problem = "no nodes";
        return reading;
    }
    // Extends the bounds by the mesh's position accessors, moved by the
    // transform.
    const auto addMesh = [&](const rapidjson::Value& mesh, const Matrix& transform) {
        const rapidjson::Value* primitives = member(mesh, "primitives");
        if (primitives == nullptr || !primitives->IsArray())
            return;
        for (const rapidjson::Value& primitive : primitives->GetArray()) {
            const rapidjson::Value* attributes = member(primitive, "attributes");
            const rapidjson::Value* position = attributes != nullptr ? member(*attributes, "POSITION") : nullptr;
            // The index comes from the file, so it is checked against the accessors before use; a
            // primitive without a usable position is passed over and the others still count.
            if (position == nullptr || !position->IsUint() || position->GetUint() >= accessors->Size())
                continue;
            const rapidjson::Value& accessor = (*accessors)[position->GetUint()];
            const std::optional<std::array<double, 3>> low = Triple(member(accessor, "min"));
            const std::optional<std::array<double, 3>> high = Triple(member(accessor, "max"));
            if (!low || !high)
                continue;
            ++reading.positions;
            // All eight corners of the accessor's box are moved, since a rotation can make any of
            // them the outermost. The bits of the number choose low or high: 5 is binary 101, so
            // high x, low y, high z. Turned by a quarter about z, a box from (0, 0, 0) to (2, 1,
            // 0) spans -1 to 0 in x and 0 to 2 in y. At slanted angles the bounds can be larger
            // than the mesh itself.
            for (int corner = 0; corner < 8; ++corner) {
                const std::array<double, 3> moved = Apply(transform, {(corner & 1) != 0 ? (*high)[0] : (*low)[0],
                                                                      (corner & 2) != 0 ? (*high)[1] : (*low)[1],
                                                                      (corner & 4) != 0 ? (*high)[2] : (*low)[2]});
                for (int i = 0; i < 3; ++i) {
                    reading.min[i] = std::min(reading.min[i], moved[static_cast<std::size_t>(i)]);
                    reading.max[i] = std::max(reading.max[i], moved[static_cast<std::size_t>(i)]);
                }
            }
        }
    };
    // Walks the node and its children (at most 64 deep).
    const std::function<void(rapidjson::SizeType, const Matrix&, int)> walk = [&](rapidjson::SizeType index,
                                                                                  const Matrix& parent, int depth) {
        // The depth limit also ends the walk when a node is listed among its own descendants,
        // which would otherwise recurse without end.
        if (index >= nodes->Size() || depth > 64)
            return;
        const rapidjson::Value& node = (*nodes)[index];
        // The parent stands on the left, so a point is moved by the node's own transform first and
        // then by those of its ancestors.
        const Matrix transform = Multiply(parent, NodeMatrix(node));
        const rapidjson::Value* mesh = member(node, "mesh");
        if (mesh != nullptr && mesh->IsUint() && mesh->GetUint() < meshes->Size())
            addMesh((*meshes)[mesh->GetUint()], transform);
        if (const rapidjson::Value* children = member(node, "children"); children != nullptr && children->IsArray())
            for (const rapidjson::Value& child : children->GetArray())
                if (child.IsUint())
                    walk(child.GetUint(), transform, depth + 1);
    };
    const rapidjson::Value* scenes = member(json, "scenes");
    const rapidjson::Value* chosen = member(json, "scene");
    // A file that names no scene is read by its first one.
    const rapidjson::SizeType scene = chosen != nullptr && chosen->IsUint() ? chosen->GetUint() : 0;
    const rapidjson::Value* roots =
        scenes != nullptr && scenes->IsArray() && scene < scenes->Size() ? member((*scenes)[scene], "nodes") : nullptr;
    if (roots == nullptr || !roots->IsArray()) {
        reading.problem = "no scene with nodes";
        return reading;
    }
    for (const rapidjson::Value& root : roots->GetArray())
        if (root.IsUint())
            walk(root.GetUint(), Identity(), 0);
    // Nodes without any usable mesh would leave the bounds inside out, so this is reported as a
    // problem too.
    if (reading.positions == 0)
        reading.problem = "no POSITION accessor with bounds";
    return reading;
}

} // namespace Tour
