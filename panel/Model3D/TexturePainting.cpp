/*
 * Collects one side of a panel in a 2D drafter, rasterises it on demand and cuts face textures out
 * of the raster. Put restarts the drawing, so each Create has to follow it; both mark the painting
 * dirty, and Finalize works only then. UpdateArea does not mark it dirty, so the area has to be
 * set before the Finalize that is to use it. CropTexture scales by the current area, which must
 * still be the one the raster was made from.
 */
#include "Model3D/TexturePainting.h"

#include "Display/DraftOptions.h"
#include "Drawing/ArtistWx.h"
#include "DynaPdfWrapper/ImageRendering.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceTransformation.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstring>
#include <memory>

#include <wx/graphics.h>

namespace Halvorn::PWCore {

namespace {

struct Bounds {
    double x0, x1, y0, y1;
};

// Sorts the corners, so the code below can rely on x0 <= x1 and y0 <= y1.
Bounds BoundsOf(const Halvorn::Rect<double, 0u>& rect)
{
    return {std::min(rect.first.x, rect.second.x), std::max(rect.first.x, rect.second.x),
            std::min(rect.first.y, rect.second.y), std::max(rect.first.y, rect.second.y)};
}

// Rounded to the nearest integer, halves away from zero, and not below 0.
int PixelsCut(double value)
{
    return std::max(0, static_cast<int>(std::lround(value)));
}

} // namespace

Model3DPainting::Model3DPainting()
    : drafter_([] {
          Halvorn::DraftOptions options;
          options.referenceCrosses = false;
          options.borderOnTop = false;
          return options;
      }())
{
}

double TextureResolution(double width, double height)
{
    // An area of 400 x 300 mm gives about 3.73 pixels per mm, hence 1491 x 1118 pixels of 3 bytes.
    // The cap of 20 takes over below roughly 4,167 square mm.
    return std::min(20.0, std::sqrt(5'000'000.0 / (3.0 * width * height)));
}

void Model3DPainting::Put(const MintingObject& object, const PanelMaterialInfo&)
{
    const Bounds box = BoundsOf(
        Halvorn::TransformedSurfacesBoundingBox(object.drawInfo.shape.surfaces, Halvorn::Transformation::Identity()));
    const Halvorn::Path body(Halvorn::Rect<double, 0u>({box.x0 - 2.0, box.y0 - 2.0}, {box.x1 + 2.0, box.y1 + 2.0}));

    drafter_.Clear();
    ElementDrawInfo info = object.drawInfo;
    // The copy keeps the object's other draw info, but its shape is replaced: only the depth and
    // the plain rectangle remain, so the object's own contour and holes do not show in the body.
    info.shape = ElementShape();
    info.shape.depth = object.drawInfo.shape.depth;
    info.shape.surfaces.push_back(Halvorn::BoundedSurface(body));
    drafter_.PutWithView(info, Attributes());
    dirty_ = true;
}

void Model3DPainting::PutEdge(const MintingObject&, const PanelMaterialInfo&)
{
}

void Model3DPainting::Create(const MintingObject& object)
{
    drafter_.Put(object.drawInfo, Attributes());
    dirty_ = true;
}

MintTypes Model3DPainting::GetMintTypes() const
{
    return {0, 0, 1};
}

void Model3DPainting::UpdateArea(const Halvorn::Rect<double, 0u>& area)
{
    area_ = area;
}

void Model3DPainting::Finalize()
{
    if (!dirty_)
        return;
    const Bounds area = BoundsOf(area_);
    const double w = area.x1 - area.x0, h = area.y1 - area.y0;
    // Written as a negation so that a NaN size also ends here, before it can reach the resolution
    // and the pixel counts.
    if (!(w > 0 && h > 0)) {
        drafter_.Clear();
        raster_ = wxImage();
        dirty_ = false;
        return;
    }
    const double r = TextureResolution(w, h);
    transform_ = Halvorn::DeformationInfo(1e-10, 0.0, r, r, 0.0);
    // Moves the area's lower corner to the origin after scaling: with x0 = -50 and r = 4 the
    // offset is 200, and -50 * 4 + 200 = 0.
    offset_ = {-area.x0 * r, -area.y0 * r};

    const int width = static_cast<int>(std::lround(static_cast<float>(w * r)));
    const int height = static_cast<int>(std::lround(static_cast<float>(h * r)));
    wxImage raster(width, height, true);
    raster.InitAlpha();
    std::memset(raster.GetAlpha(), 255, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    {
        // The context copies its pixels back into the image when it is destroyed, so this block
        // has to close before the raster is stored, and the image has to outlive the context.
        std::unique_ptr<wxGraphicsContext> context(
            wxGraphicsRenderer::GetDefaultRenderer()->CreateContextFromImage(raster));
        Halvorn::ArtistWx artist(*context, {w * r, h * r});
        artist.SetPdfPageRasterizer(Halvorn::PdfImageRasterizer());
        // Taken before Clear empties the drafter. The drawings below are a reference into this
        // object, so it has to live until the loop ends.
        std::any result = drafter_.GetResult();
        drafter_.Clear();
        const auto& drawings = std::any_cast<const Halvorn::DraftedDrawings&>(result);
        artist.SetDeformation(Halvorn::Placement(transform_, offset_));
        for (const auto& [drawing, attributes] : drawings)
            artist.Draw(drawing, attributes.values);
    }
    raster_ = raster;
    dirty_ = false;
}

void LockablePainting::Put(const MintingObject& object, const PanelMaterialInfo& material)
{
    // The mutex is not recursive: a caller that already holds it has to use the inner painting
    // directly, as calling this method would lock it twice.
    const std::lock_guard lock(mutex);
    painting.Put(object, material);
}

void LockablePainting::PutEdge(const MintingObject&, const PanelMaterialInfo&)
{
}

void LockablePainting::Create(const MintingObject& object)
{
    const std::lock_guard lock(mutex);
    painting.Create(object);
}

void LockablePainting::Finalize()
{
    const std::lock_guard lock(mutex);
    painting.Finalize();
}

MintTypes LockablePainting::GetMintTypes() const
{
    // Not forwarded: the inner painting answers {0, 0, 1}.
    return {0, 0, 0};
}

// Takes no lock itself, so for a painting shared through LockablePainting the caller holds the
// mutex during the call.
opencascade::handle<Image_AlienPixMap> CropTexture(const Model3DPainting& painting, const Halvorn::Box& box)
{
    opencascade::handle<Image_AlienPixMap> pixmap = new Image_AlienPixMap();
    const wxImage& raster = painting.GetRaster();
    if (!raster.IsOk())
        return pixmap;
    const int W = raster.GetWidth(), H = raster.GetHeight();
    if (W == 0 || H == 0)
        return pixmap;
    const Bounds area = BoundsOf(painting.GetArea());
    const Bounds cut = BoundsOf(box);
    // Derived from the raster's real size, not from TextureResolution, so the rounding of width
    // and height to whole pixels is allowed for.
    const double sx = W / std::fabs(area.x1 - area.x0), sy = H / std::fabs(area.y1 - area.y0);
    // Each side is cut separately, and a box reaching past the area gives a negative value that
    // PixelsCut turns into 0. With sx = 4, an area from 0 to 300 and a box from 10 to 260, left is
    // 40, right 160 and 1000 of 1200 columns remain.
    const int left = PixelsCut((cut.x0 - area.x0) * sx);
    const int right = PixelsCut((area.x1 - cut.x1) * sx);
    // Row 0 holds the largest y, so the top cut is measured from y1 and the bottom cut from y0.
    const int top = PixelsCut((area.y1 - cut.y1) * sy);
    const int bottom = PixelsCut((cut.y0 - area.y0) * sy);
    const int cw = W - left - right, ch = H - top - bottom;
    if (cw <= 0 || ch <= 0)
        return pixmap;
    // The base class keeps the format asked for (the image library behind
    // the alien pixmap would turn it into BGR).
    pixmap->Image_PixMap::InitTrash(Image_Format_RGB, static_cast<Standard_Size>(cw), static_cast<Standard_Size>(ch));
    const unsigned char* rgb = raster.GetData();
    for (int i = 0; i < ch; ++i) {
        // Skips the cut rows and columns at 3 bytes a pixel: with W = 1200, top = 2 and left = 40,
        // the first row starts at byte 7320. Copying row by row leaves the pixmap free to pad its
        // rows.
        const unsigned char* source = rgb + (static_cast<std::size_t>(top + i) * W + left) * 3;
        std::memcpy(pixmap->ChangeRow(static_cast<Standard_Size>(i)), source, static_cast<std::size_t>(cw) * 3);
    }
    return pixmap;
}

} // namespace Halvorn::PWCore
