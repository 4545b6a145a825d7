// The panel outline's geometry: its derived sizes and 19-inch
// classification, the blank's surface for rectangles, ellipses and DXF
// contours, the edge bands along the rim, the decoration and the material
// textures.
#include "Panel/Elements/Border.h"

#include "Geometry/Point.h"
#include "IO/MaterialList.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Objects/Contour.h"
#include "Paths/Path.h"
#include "Support/Goof.h"
#include "Support/ImageHandlers.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceTransformation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace Halvorn::PWCore {

namespace {

// The derived contour of a panel outline: a 3 mm tool along the outline at
// full scale, the tool radius left in inner corners.
constexpr std::int32_t OutlineTool = 3000;
// Together with the tool, scale and corner values this forms the key for FindCachedContour.
// ContourSurfaces and GetFileObject must pass the same values, or one would mark a different
// contour from the one the other reads.
constexpr std::int32_t OutlineMode = 4;
constexpr std::int32_t FullScale = 1000;
constexpr std::int32_t ToolRadiusCorners = -1;

// Alpha, red, green and blue from the top byte down, the layout in which UpdateMat builds
// colorValue_.
constexpr std::uint32_t FloodWhite = 0xFFF7F7F7u;
// In thousandths of a degree, like angle_.
constexpr std::int32_t VerticalBrushing = 90000;

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

// The first pair is the image of the x axis, the second that of the y axis, the third the shift. A
// turn by an angle is therefore written (cos, sin, -sin, cos).
Halvorn::Transformation Linear(double a, double b, double c, double d, double e = 0.0, double f = 0.0)
{
    return Halvorn::Transformation::FromAffine(a, b, c, d, e, f);
}

// The first surface of the file's first layer that has one; null without.
const Halvorn::SurfaceUnion* FirstContour(const hvnContour& file)
{
    // The returned pointer looks into the file's own layer, so it holds no longer than the file
    // and its layers do.
    for (const hvnContour::Layer& layer : file.Contours)
        if (!layer.empty())
            return &layer.front();
    return nullptr;
}

// A blank milled from an outline is one region that keeps most of the
// contour's area: what a cutter leaves off it are corners and slits
// narrower than the cutter. Several regions, or one with less than half
// the area, are no blank of it: the engine gave up on the outline (as on a
// coastline of thousands of short zigzag lines, where it left a few
// cutter-sized bits), and the panel would show a speck where its size
// says the whole contour.
bool IsMilledBlankOf(const std::vector<Halvorn::SurfaceUnion>& milled, const Halvorn::SurfaceUnion& contour)
{
    if (milled.size() != 1)
        return false;
    const auto area = [](const Halvorn::SurfaceUnion& surface) {
        return Halvorn::AsSurfaceBase(surface).Area(false, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
    };
    // Absolute values keep the sign of either area out of the comparison. For a contour of 100
    // square millimetres, a region of 50 still passes and one of 49 does not.
    return std::fabs(area(milled.front())) >= 0.5 * std::fabs(area(contour));
}

// 19-inch sizes: rack units and pitch units with their clearances, in mm.
constexpr double RackUnit = 44.45;
constexpr double PitchUnit = 5.08;
constexpr double PanelClearance = 0.85;
constexpr double PlugInClearance = 4.95;
constexpr double PitchClearance = 0.34;
constexpr double PanelWidth = 483.0;
constexpr std::int32_t MostUnits = 100;

} // namespace

// Recomputes everything derived from the outline's settings, and the order matters. A contour
// overwrites width_ and height_, so the classification has to follow the shape branches. UpdateMat
// may change the thickness and resolves the material whose textures are loaded at the end.
void Border::Update()
{
    // Cleared first so that a shape without a file does not keep the offset of an earlier contour.
    contourOffset_ = Position(0, 0);

    const double theta = angle_ * std::numbers::pi / 180000.0;
    const double c = std::cos(theta), s = std::sin(theta);
    // Mirroring is folded into the width: a mirrored outline runs from 0 to -width_ before it is
    // turned.
    const double w = static_cast<double>(width_) * mirrorSign_, h = height_;
    long minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The extremes may start at 0 because the corner (0, 0) stays there under any turn. An outline
    // of 100 x 50 mm turned by 90 degrees spans x from -50000 to 0 and y from 0 to 100000, which
    // gives a size of (50000, 100000) and a reference offset of (50000, 0).
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
        const long tx = Round(x * c - y * s);
        const long ty = Round(x * s + y * c);
        minX = std::min(minX, tx);
        minY = std::min(minY, ty);
        maxX = std::max(maxX, tx);
        maxY = std::max(maxY, ty);
    }
    size_ = Position(maxX - minX, maxY - minY);
    refOffset_ = Position(-minX, -minY);

    if (shape_ == BorderShape::Ellipse) {
        // The circumference is taken as pi times the mean of both diameters, exact for a circle
        // and an approximation otherwise: 100 x 50 mm gives 75000 * pi, rounded to 235619. The sum
        // is formed in 64 bits so that adding two large sides cannot overflow.
        const std::int32_t q = static_cast<std::int32_t>((static_cast<long long>(width_) + height_) / 2);
        outlineLength_ = Round(q * std::numbers::pi);
    } else if (shape_ == BorderShape::Contour) {
        if (dxfFile_) {
            contourOffset_ = GetFileRefOffset(*this, refPoint_);
            if (const Halvorn::SurfaceUnion* contour = FirstContour(*dxfFile_)) {
                // The shift works in place, so it is done on a copy and the file's contour stays
                // where it is.
                Halvorn::SurfaceUnion region = *contour;
                region << Halvorn::Point<double, 0u>(contourOffset_.x / 1000.0, contourOffset_.y / 1000.0);
                // The box of the contour itself, mirrored and then turned, replaces the corner box
                // computed above. Surfaces are in millimetres and the fields in thousandths of
                // one, hence the factor 1000.
                const Halvorn::Rect<double, 0u> placed =
                    Halvorn::TransformedSurfacesBoundingBox({region}, Linear(c * mirrorSign_, s * mirrorSign_, -s, c));
                refOffset_ = Position(Round(-1000.0 * placed.Left()), Round(-1000.0 * placed.Bottom()));
                size_ = Position(Round(1000.0 * placed.Width()), Round(1000.0 * placed.Height()));
                // Length, width and height come from the contour as it lies in the file, neither
                // shifted nor turned; size_ alone describes the turned outline.
                const Halvorn::Surface& own = Halvorn::AsSurfaceBase(*contour);
                outlineLength_ = Round(1000.0 * own.Perimeter(true));
                const Halvorn::Rect<double, 0u> box = own.BoundingBox();
                width_ = Round(1000.0 * box.Width());
                height_ = Round(1000.0 * box.Height());
            }
        } else {
            // Without a file the outline gets a nominal size of 1 x 1 mm, while width_, height_
            // and outlineLength_ keep their values.
            refOffset_ = Position(0, 0);
            size_ = Position(1000, 1000);
        }
    } else if (shape_ == BorderShape::Rectangle) {
        // With identical corners the first radius leads and overwrites the other three, so later
        // code can read all four without asking for the flag.
        if (cornerIdentical_)
            cornerR2_ = cornerR3_ = cornerR4_ = cornerR_;
        outlineLength_ = static_cast<std::int32_t>((static_cast<long long>(width_) + height_) * 2);
    }

    Classify19Inch();
    // Negative numbers keep the current material and colour but still resolve them anew against
    // the material list.
    UpdateMat(-1, -1);
    if (HasActiveBevel())
        bevel_->Update();
    // The bounds are relative to the reference point: in the example of 100 x 50 mm turned by 90
    // degrees they run from (-50000, 0) to (0, 100000).
    turnedMin_ = Position(-refOffset_.x, -refOffset_.y);
    turnedMax_ = Position(turnedMin_.x + size_.x, turnedMin_.y + size_.y);
    outerMin_ = turnedMin_;
    outerMax_ = turnedMax_;
    NotifyChanged();
    RebuildSurfaceCache();
    BuildEdgeCaches();
    LoadMaterialTextures();
}

// Finds the nearest whole number of units for each size and accepts it if that number leads back
// to the size within the tolerance. System 2 needs a fitting height or width, and the one that
// does not fit keeps 0 units. System 1 needs both its height and the full panel width, and is
// tested last so that it overrides.
void Border::Classify19Inch()
{
    const double h = height_ / 1000.0;
    const double w = width_ / 1000.0;
    system19Inch_ = widthUnits19Inch_ = heightUnits19Inch_ = 0;
    // A height of 128.4 mm gives (128.4 + 4.95) / 44.45 = 3 units. At 128.5 mm the nearest number
    // is still 3, but the height is 0.1 mm off and does not count.
    const std::int32_t u = Round((h + PlugInClearance) / RackUnit);
    if (u <= MostUnits && std::fabs(u * RackUnit - PlugInClearance - h) < 0.05) {
        system19Inch_ = 2;
        heightUnits19Inch_ = u;
    }
    // A width of 50.46 mm gives (50.46 + 0.34) / 5.08 = 10 pitch units.
    const std::int32_t v = Round((w + PitchClearance) / PitchUnit);
    if (v <= MostUnits && std::fabs(v * PitchUnit - PitchClearance - w) < 0.05) {
        system19Inch_ = 2;
        widthUnits19Inch_ = v;
    }
    const std::int32_t n = Round((h + PanelClearance) / RackUnit);
    // The slightly wider tolerance lets a height that is off by exactly 0.05 mm pass in spite of
    // floating-point rounding.
    if (n <= MostUnits && std::fabs(n * RackUnit - PanelClearance - h) < 0.0500000005 &&
        std::fabs(w - PanelWidth) < 0.05) {
        system19Inch_ = 1;
        heightUnits19Inch_ = n;
        widthUnits19Inch_ = 0;
    }
}

// Returns the surfaces in the file's coordinates, without contourOffset_ or mirroring; callers
// place them. With firstContour set the derived contour is not looked up at all.
std::vector<Halvorn::SurfaceUnion> Border::ContourSurfaces(bool firstContour) const
{
    if (!dxfFile_)
        return {};
    std::vector<Halvorn::SurfaceUnion> surfaces;
    const Halvorn::SurfaceUnion* contour = FirstContour(*dxfFile_);
    if (!firstContour)
        if (const DerivedContour* derived =
                dxfFile_->FindCachedContour(true, OutlineTool, OutlineMode, FullScale, ToolRadiusCorners)) {
            // Until the file's milled shape exists, and where it is none of
            // the contour, the blank is its first contour.
            if (contour && !derived->Surfaces.empty() && !derived->BlankOfOutline)
                derived->BlankOfOutline = IsMilledBlankOf(derived->Surfaces, *contour);
            // The verdict is kept with the derived contour, so the areas are measured once. With a
            // contour at hand it is unset here only if the derived surfaces are empty; the empty
            // list is then copied and the fallback below takes over.
            if (!contour || derived->BlankOfOutline.value_or(true))
                surfaces = derived->Surfaces;
        }
    if (surfaces.empty() && contour)
        surfaces.push_back(*contour);
    return surfaces;
}

// Marks as in use what the outline draws on: the file, and the derived contour that
// ContourSurfaces prefers. If skipDerivedContour_ is set, or no such contour is cached, the file
// alone is marked.
void Border::GetFileObject()
{
    if (shape_ != BorderShape::Contour || !dxfFile_)
        return;
    dxfFile_->InUse = true;
    if (skipDerivedContour_)
        return;
    if (DerivedContour* derived =
            dxfFile_->FindCachedContour(true, OutlineTool, OutlineMode, FullScale, ToolRadiusCorners))
        derived->InUse = true;
}

// Builds the blank in millimetres in the outline's own frame: mirroring and the contour's offset
// are applied, the turn by angle_ is not. An undefined shape, an ellipse without width and a
// contour without surfaces give an empty list.
std::vector<Halvorn::SurfaceUnion> Border::GetSurfaces() const
{
    const double ms = mirrorSign_;
    if (shape_ == BorderShape::Ellipse) {
        // The width is the divisor of the vertical scale below.
        if (width_ <= 0)
            return {};
        // A circle as wide as the ellipse is drawn from two half turns, touching both axes, and
        // then scaled vertically by height over width: for 100 x 50 mm a circle of radius 50 is
        // pressed to half its height. The halving is done in whole numbers, so an odd width loses
        // its last half unit.
        const double r = (width_ / 2) / 1000.0;
        Halvorn::Path path(Halvorn::Point<double, 0u>(0.0, r));
        path.ArcAround(-std::numbers::pi, {r, r});
        path.ArcAround(-std::numbers::pi, {r, r});
        return {Halvorn::TransformSurface(Linear(ms, 0.0, 0.0, static_cast<double>(height_) / width_),
                                          Halvorn::BoundedSurface(path))};
    }
    if (shape_ == BorderShape::Rectangle) {
        const double w = width_ / 1000.0, h = height_ / 1000.0;
        const double r1 = cornerR_ / 1000.0, r2 = cornerR2_ / 1000.0, r3 = cornerR3_ / 1000.0, r4 = cornerR4_ / 1000.0;
        // The path starts behind the corner at (w, h) and runs anticlockwise. Radius 1 belongs to
        // the corner at the origin, 2 to (w, 0), 3 to (w, h) and 4 to (0, h), the same pairing
        // that DoValidate checks side by side.
        Halvorn::Path path(Halvorn::Point<double, 0u>(w - r3, h));
        const auto arc = [&path](double radius, const Halvorn::Point<double, 0u>& to) {
            // With a radius of 0 the two lines already meet in the corner and there is no arc to
            // draw.
            if (radius != 0.0)
                path.ArcToRadius(radius, to, 0, Halvorn::Direction::Positive);
        };
        path.LineTo({r4, h});
        arc(r4, {0.0, h - r4});
        path.LineTo({0.0, r1});
        arc(r1, {r1, 0.0});
        path.LineTo({w - r2, 0.0});
        arc(r2, {w, r2});
        path.LineTo({w, h - r3});
        arc(r3, {w - r3, h});
        Halvorn::SurfaceUnion surface = Halvorn::BoundedSurface(path.Reversed());
        if (mirrorSign_ == -1)
            surface = Halvorn::TransformSurface(Linear(-1.0, 0.0, 0.0, 1.0), surface);
        return {surface};
    }
    if (shape_ == BorderShape::Contour) {
        std::vector<Halvorn::SurfaceUnion> surfaces = ContourSurfaces(false);
        if (surfaces.empty())
            return {};
        // The blank is one surface; further ones that ContourSurfaces may return are dropped.
        surfaces.resize(1);
        Halvorn::SurfaceUnion& surface = surfaces.front();
        // The shift has to come before the mirroring, so that the offset is mirrored too.
        // GetEdgeCacheDeformation places the edges by the same rule.
        surface << Halvorn::Point<double, 0u>(contourOffset_.x / 1000.0, contourOffset_.y / 1000.0);
        surface = Halvorn::TransformSurface(Linear(ms, 0.0, 0.0, 1.0), surface);
        return surfaces;
    }
    return {};
}

// For a contour the result stays in the file's coordinates, and GetEdgeCacheDeformation supplies
// the placement. Rectangles and ellipses arrive already placed. Other shapes throw here, whereas
// GetSurfaces returns an empty list for them.
std::vector<Halvorn::SurfaceUnion> Border::GetOutline() const
{
    if (shape_ == BorderShape::Rectangle || shape_ == BorderShape::Ellipse)
        return GetSurfaces();
    if (shape_ == BorderShape::Contour)
        return ContourSurfaces(false);
    throw Halvorn::Error("Border: undefined BorderType in GetSurfacesForEdgeCreation");
}

std::int32_t Border::GetBevelDepth(bool back) const
{
    return -Element::GetBevelDepth(back);
}

BorderEdgeKey Border::GetEdgeCacheKey(std::int32_t width) const
{
    switch (shape_) {
    case BorderShape::Rectangle:
        return {width, shape_, width_, height_, cornerR_, cornerR2_, cornerR3_, cornerR4_, 0};
    case BorderShape::Ellipse:
        return {width, shape_, width_, height_, 0, 0, 0, 0, 0};
    case BorderShape::Contour:
        // Width and height are left at 0 because Update derives them from the file, whose identity
        // stands for them. Offset and mirroring are applied afterwards by the deformation.
        return {width, shape_, 0, 0, 0, 0, 0, 0, FileIdentity(dxfFile_)};
    default:
        throw Halvorn::Error("Border: border-type not implemented for bevel creation.");
    }
}

Halvorn::Placement Border::GetEdgeCacheDeformation() const
{
    // Rectangles and ellipses come mirrored from GetSurfaces already.
    if (shape_ != BorderShape::Contour)
        return Halvorn::Placement();
    // Shifts first and mirrors second, written as one transformation. With an offset of 10 mm and
    // mirroring, a point at x = 5 goes to -5 - 10 = -15.
    return Linear(mirrorSign_, 0.0, 0.0, 1.0, mirrorSign_ * contourOffset_.x / 1000.0, contourOffset_.y / 1000.0);
}

void Border::AdjustEdge(ElementShape& shape) const
{
    shape.depth = thickness_;
}

ElementDecoration Border::GetDecoration() const
{
    if (!GetPanel())
        return {};
    // Flood white takes precedence over textures, which are then not handed out even if loaded.
    if (printFloodWhite_)
        return std::vector<std::uint64_t>{FloodWhite, colorValue_};
    if (!textures_.empty())
        return DecorationColoursAndImages{DecorationImageMap(textures_.begin(), textures_.end()), {colorValue_}};
    return std::vector<std::uint64_t>{colorValue_};
}

void Border::LoadMaterialTextures()
{
    const MaterialInfo* material = CurrentMaterial();
    const wxString texture = material ? material->Textur : wxString();
    // The brushing direction is part of the key because the images are stored already turned; a
    // new direction needs a fresh load.
    const wxString key = wxString::Format("%s:%i", texture, brushDir_);
    if (key == textureKey_ || texture.empty())
        return;
    textures_.clear();
    // wxImage can read and write PNG only once a handler for it is registered.
    UseImageHandler(wxBITMAP_TYPE_PNG);

    wxString folder = GetProgramSettings().DataPath;
    if (!folder.empty() && !folder.EndsWith("/"))
        folder += "/";
    folder += "mattexture/";
    wxArrayString files;
    if (wxDir::Exists(folder))
        wxDir::GetAllFiles(folder, &files, texture + "*.png", wxDIR_FILES);
    // Two names can yield the same number, and the later file then replaces the earlier one.
    // Sorting makes that choice independent of the order in which the directory lists its files.
    files.Sort();
    for (const wxString& path : files) {
        const wxString rest = wxFileName(path).GetFullName().Mid(texture.length());
        // The number follows the texture's name: for a texture "Steel", "Steel12.png" leaves
        // "12.png" and gives 12, while "Steel.png" leaves ".png" and gives 0.
        const std::int32_t number = std::atoi(rest.utf8_str().data());
        wxImage image;
        {
            // Silences wxWidgets' own messages for this block, so an unreadable image does not
            // bring up an error for the user.
            wxLogNull quiet;
            if (!image.LoadFile(path, wxBITMAP_TYPE_PNG) || !image.IsOk())
                continue; // a texture that does not load is left out
        }
        if (brushDir_ == VerticalBrushing)
            image = image.Rotate90(true);
        // The image, turned or not, is encoded as PNG again because textures_ holds file bytes and
        // not pixels.
        wxMemoryOutputStream out;
        if (!image.SaveFile(out, wxBITMAP_TYPE_PNG))
            continue;
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(out.GetSize());
        out.CopyTo(bytes->data(), bytes->size());
        textures_[number] = std::move(bytes);
    }
    // Set last, so that a load cut short by an exception is tried again at the next update. A
    // missing folder also counts as loaded, with no textures.
    textureKey_ = key;
}

} // namespace Halvorn::PWCore
