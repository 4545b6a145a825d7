/*
 * Gathers what is to be displayed along two paths: textured shapes become presentations at once,
 * while plain shapes are only filed under their look. The coloured presentations prepared from the
 * plain shapes are valid just as long as those lists stay unchanged, so the methods that alter the
 * lists of an existing scene clear them. Changes to textured presentations leave them alone.
 */
#include "Model3D/ShapeScene.h"

#include "Model3D/EdgeTextures.h"
#include "Model3D/LookMaterial.h"
#include "Model3D/PreparedPresentations.h"
#include "Model3D/ShapeRepair.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <algorithm>

namespace Halvorn::PWCore {

namespace {

// Texture pixels per millimetre of the invalid-edge texture.
constexpr double invalidEdgeDensity = 80.0;

} // namespace

Quantity_Color TextureBaseColour()
{
    return Quantity_Color(static_cast<Quantity_NameOfColor>(508));
}

void ShapeScene::AddPlain(const TopoDS_Shape& shape, const SurfaceLook& look)
{
    shapesByLook[look].push_back(shape);
    preparedColoured.clear();
}

void ShapeScene::AddTextured(const opencascade::handle<Image_PixMap>& pixmap, const TopoDS_Shape& shape,
                             const SurfaceLook& look)
{
    Presentation presentation = new PreparedTexturedShape(shape);
    presentation->SetMaterial(MaterialOfLook(look));
    // Without a pixmap no colour is set, so that the look's material alone decides the appearance.
    if (!pixmap.IsNull())
        presentation->SetColor(TextureBaseColour());
    presentation->SetTexturePixMap(pixmap);
    presentations.push_back(presentation);
}

void ShapeScene::AddInvalidEdge(const TopoDS_Shape& shape, const SurfaceLook& look, const EdgeTextureSource* source)
{
    // The look enters only through the pixmap; no material is set on this presentation.
    const opencascade::handle<Image_PixMap> pixmap = InvalidEdgeTexture(look, source);
    Presentation presentation = new PreparedTexturedShape(shape);
    presentation->SetColor(TextureBaseColour());
    presentation->SetTexturePixMap(pixmap);
    Bnd_Box box;
    BRepBndLib::Add(shape, box, true);
    double width = 0.0, height = 0.0;
    // A shape without extent leaves the box void, and Get would throw on it; width and height then
    // stay 0.
    if (!box.IsVoid()) {
        double xmin, ymin, zmin, xmax, ymax, zmax;
        box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        width = xmax - xmin;
        height = ymax - ymin;
    }
    // Texture repeats across the box: 40 mm at 80 pixels per millimetre are 3200 pixels, so a
    // pixmap 320 pixels wide repeats 10 times. The lower bound keeps the factor above zero when
    // the box has no width. The extent in z plays no part.
    const double repeatU = std::max(1e-5, width * invalidEdgeDensity / static_cast<double>(pixmap->Width()));
    const double repeatV = std::max(1e-5, height * invalidEdgeDensity / static_cast<double>(pixmap->Height()));
    presentation->SetTextureRepeat(true, repeatU, repeatV);
    presentations.push_back(presentation);
}

void ShapeScene::Merge(const ShapeScene& other)
{
    // The handles are copied, not the presentations, so both scenes refer to the same objects
    // afterwards.
    presentations.insert(presentations.end(), other.presentations.begin(), other.presentations.end());
    // Prepared presentations survive a merge that brings no looks. Those of the other scene are
    // not taken over in either case.
    if (!other.shapesByLook.empty())
        preparedColoured.clear();
    for (const auto& [look, shapes] : other.shapesByLook) {
        std::list<TopoDS_Shape>& mine = shapesByLook[look];
        mine.insert(mine.end(), shapes.begin(), shapes.end());
    }
}

void ShapeScene::RemoveShape(const TopoDS_Shape& shape)
{
    presentations.remove_if([&](const Presentation& p) { return p->Shape().IsEqual(shape); });
    for (auto group = shapesByLook.begin(); group != shapesByLook.end();) {
        const auto removed = group->second.remove_if([&](const TopoDS_Shape& s) { return s.IsEqual(shape); });
        if (removed != 0)
            preparedColoured.clear();
        // Erasing yields the next group, so the iterator advances exactly once either way. A group
        // that was already empty before the call stays, because nothing was removed from it.
        group = removed != 0 && group->second.empty() ? shapesByLook.erase(group) : std::next(group);
    }
}

ShapeScene ShapeScene::Placed(const ShapeScene& scene, const gp_Trsf& first, const gp_Trsf& second,
                              const gp_Trsf& third)
{
    ShapeScene placed;
    for (const Presentation& presentation : scene.presentations)
        placed.AddTextured(presentation->TexturePixMap(),
                           PlaceShape(presentation->Shape(), first, second, third, nullptr), PlacedLook);
    for (const auto& [look, shapes] : scene.shapesByLook) {
        // The lists are filled directly rather than through AddPlain; the new scene has no
        // prepared presentations that would need clearing.
        std::list<TopoDS_Shape>& moved = placed.shapesByLook[look];
        for (const TopoDS_Shape& shape : shapes)
            moved.push_back(PlaceShape(shape, first, second, third, nullptr));
    }
    return placed;
}

} // namespace Halvorn::PWCore
