// A set of shapes ready for display: textured presentations (prints,
// engravings, faces whose edge treatment failed) and plain shapes grouped by
// their look. A scene is a value; copies share the OpenCASCADE handles of
// the presentations and of the shapes' geometry.
#pragma once

#include "Model3D/SurfaceLook.h"

#include <AIS_ColoredShape.hxx>
#include <AIS_TexturedShape.hxx>
#include <Image_PixMap.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <list>
#include <map>

namespace Halvorn::PWCore {

struct EdgeTextureSource;

class ShapeScene {
public:
    using Presentation = opencascade::handle<AIS_TexturedShape>;

    // The textured presentations in insertion order.
    std::list<Presentation> presentations;
    // The plain shapes of each look, each list in insertion order.
    std::map<SurfaceLook, std::list<TopoDS_Shape>> shapesByLook;
    // The coloured presentations of the plain shapes, made and prepared
    // ahead (PrepareShading in PreparedPresentations.h), or none. Adding,
    // merging or removing plain shapes below drops them; whoever changes
    // shapesByLook directly clears them.
    std::list<opencascade::handle<AIS_ColoredShape>> preparedColoured;

    // Appends the shape to the list of its look, which is made when the look
    // is new.
    void AddPlain(const TopoDS_Shape& shape, const SurfaceLook& look);

    // Appends a textured presentation (a PreparedTexturedShape) of the shape
    // with the look's material;
    // with a pixmap its colour is the texture base colour
    // (TextureBaseColour). An empty pixmap gives a presentation that carries
    // only the material.
    void AddTextured(const opencascade::handle<Image_PixMap>& pixmap, const TopoDS_Shape& shape,
                     const SurfaceLook& look);

    // Appends a presentation of the shape with the invalid-edge texture of
    // the source (the fallback pattern without one) over the look's colour
    // (InvalidEdgeTexture), repeated so that one texture pixel covers 1/80 mm
    // of the shape's box in x and in y.
    void AddInvalidEdge(const TopoDS_Shape& shape, const SurfaceLook& look, const EdgeTextureSource* source);

    // Appends the other scene's presentations, in order, and its shapes to
    // the lists of their looks.
    void Merge(const ShapeScene& other);

    // Removes every presentation and every plain shape that is the shape:
    // same underlying shape, equal location and same orientation. Look
    // groups left empty are erased.
    void RemoveShape(const TopoDS_Shape& shape);

    // A new scene of every shape of the scene moved by first, second and
    // third in this order and healed (PlaceShape). The presentations become
    // presentations of the moved shapes with their pixmaps and the look
    // PlacedLook; the plain shapes keep their looks and order. OpenCASCADE's
    // exceptions pass.
    static ShapeScene Placed(const ShapeScene& scene, const gp_Trsf& first, const gp_Trsf& second,
                             const gp_Trsf& third);

    // The look of placed textured presentations: {0.6; 255, 255, 255, 0}.
    static constexpr SurfaceLook PlacedLook{0.6, 255, 255, 255, 0};
};

// The colour of every presentation that carries a texture: OpenCASCADE's
// named colour number 508, as RGB.
Quantity_Color TextureBaseColour();

} // namespace Halvorn::PWCore
