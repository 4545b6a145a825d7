/*
 * Builds the solids that machine a panel, extruded from z = 0 downwards, with their edges treated
 * and their faces sorted into the classes of an Image. MakeElementWires turns an element's
 * surfaces into wires; MakeElementBody makes a contour body from each surface's first wire, cuts
 * the prisms of the other wires out of it and collects the results in a compound. Throughout,
 * faces enter the image before an operation changes them, so that the image can follow them.
 * MakeOrientedFace stands apart and makes a single face that looks along a given direction.
 */
#include "Model3D/MachiningBodies.h"

#include "Model3D/EdgeTreatments.h"
#include "Model3D/ShapeQueries.h"
#include "Model3D/ShapeUtilities.h"
#include "Model3D/SurfaceWires.h"
#include "Model3D/WireFaces.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomLProp_SLProps.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// The face is not copied, so the prism's near end is the face itself and its far end the same
// TShape at another location. TopFace and BottomFace rely on this.
TopoDS_Shape Prism(const TopoDS_Shape& face, double depth)
{
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, -depth), false, true).Shape();
}

// The face of the body that is the given face, as the body holds it.
TopoDS_Face TopFace(const TopoDS_Shape& body, const TopoDS_Shape& face)
{
    // IsSame ignores orientation, so the face is found even if the body holds it reversed, and it
    // is returned with the body's orientation.
    for (TopExp_Explorer explorer(body, TopAbs_FACE); explorer.More(); explorer.Next())
        if (explorer.Current().IsSame(face))
            return TopoDS::Face(explorer.Current());
    return TopoDS::Face(face);
}

// The first face of the body on the face's underlying shape at another
// location: the far end of its extrusion.
TopoDS_Face BottomFace(const TopoDS_Shape& body, const TopoDS_Shape& face)
{
    for (TopExp_Explorer explorer(body, TopAbs_FACE); explorer.More(); explorer.Next())
        if (explorer.Current().TShape() == face.TShape() && !explorer.Current().Location().IsEqual(face.Location()))
            return TopoDS::Face(explorer.Current());
    // A null face tells the callers to leave the back unclassed and untreated.
    return TopoDS_Face();
}

bool TreatsOuter(const EdgeKind& edge)
{
    const std::int32_t contours = edge.GetEdge().contours;
    return !edge.IsNoEdge() && (contours == EdgeContours::Outer || contours == EdgeContours::All);
}

// The edge kind an island takes: the element's where it applies to inner
// contours (for all of the island's), else none.
EdgeKind IslandEdge(const EdgeKind& edge)
{
    const std::int32_t contours = edge.GetEdge().contours;
    if (contours != EdgeContours::Inner && contours != EdgeContours::All)
        return EdgeKind();
    // An island is extruded as a prism of its own, where the element's inner contour has become
    // the outer one. Inner therefore has to turn into All, or the treatment would miss the rim; an
    // edge for Outer alone gives an island no treatment.
    EdgeKind island = edge;
    island.GetEdge().contours = EdgeContours::All;
    return island;
}

// Treats the rim edges of the body at the face, the failed treatment's band
// appended to the placed faces.
void Treat(TopoDS_Shape& body, const TopoDS_Face& face, const EdgeKind& edge, std::list<TopoDS_Shape> edges,
           Image& image, std::list<TopoDS_Shape>& placed)
{
    // The body is replaced by the treated one, so a second call for the other side builds on the
    // first.
    TreatedShape treated = ApplyEdgeTreatment(body, face, MakeEdgeTreatmentRequest(edge, std::move(edges)), &image);
    body = treated.shape;
    placed.splice(placed.end(), treated.extraFaces);
}

// Appends the classes and placed faces of the part to the image.
void MergeInto(Image& image, const Image& part)
{
    // The part's shape is not taken over; the caller has to place it itself.
    for (const auto& [faceClass, entry] : part.facesByClass)
        image.AddToClass(faceClass, entry.faces, entry.look);
    image.placedFaces.insert(image.placedFaces.end(), part.placedFaces.begin(), part.placedFaces.end());
}

} // namespace

Image MakePrismBody(const TopoDS_Face& face, double depth, const EdgeKind& front, const EdgeKind& back, bool capClasses)
{
    Image image;
    TopoDS_Shape body = Prism(face, depth);
    image.shape = body;
    // Both ends are looked up while the body is still the plain extrusion, whose ends can be told
    // by the TShape they share with the face.
    const TopoDS_Face top = TopFace(body, face);
    const TopoDS_Face bottom = BottomFace(body, face);
    image.AddToClass(capClasses ? FaceClass::FrontPainting : FaceClass::Plain, {top});
    if (!bottom.IsNull())
        image.AddToClass(capClasses ? FaceClass::BackPainting : FaceClass::Plain, {bottom});
    // What is neither end is a side wall.
    image.AddToClass(FaceClass::Plain, FacesNotIn({top, bottom}, body));

    if (!front.IsNoEdge())
        Treat(body, top, front, TranslateToOCC(top, front.GetEdge().contours), image, image.placedFaces);
    if (!back.IsNoEdge() && !bottom.IsNull())
        Treat(body, bottom, back, TranslateToOCC(bottom, back.GetEdge().contours), image, image.placedFaces);

    image.shape = body;
    // Faces of the treated body that no class holds yet, such as those a treatment added, become
    // plain.
    image.AddToClass(FaceClass::Plain, FacesNotIn(image.GetFaces(), body));
    return image;
}

// With an edge to treat, the body is made by way of its negative: a frame with the contour as its
// hole is extruded, the rims of the hole are treated, and MkHoleSolid takes the body from that
// hole. The wire has to lie at z = 0, where the frame is drawn.
Image MakeContourBody(const TopoDS_Wire& wire, double depth, const EdgeKind& front, const EdgeKind& back)
{
    Image image;
    // Without edges the detour through the frame is not needed, and the contour is extruded
    // directly.
    if (front.IsNoEdge() && back.IsNoEdge()) {
        image.shape = Prism(MkFace({wire}, true), depth);
        image.AddToClass(FaceClass::Plain, FacesOf(image.shape));
        return image;
    }

    Bnd_Box box;
    BRepBndLib::Add(wire, box, true);
    // Keeps the frame's outer border clear of the contour and of the widest treatment. Widths are
    // in thousandths of the model's unit: a width of 2000 gives a margin of 12.
    box.Enlarge(10.0 + std::max(front.GetEdge().width, back.GetEdge().width) / 1000.0);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const TopoDS_Wire frame = BRepBuilderAPI_MakePolygon(gp_Pnt(xmin, ymin, 0), gp_Pnt(xmax, ymin, 0),
                                                         gp_Pnt(xmax, ymax, 0), gp_Pnt(xmin, ymax, 0), true)
                                  .Wire();
    const TopoDS_Face frameFace = MkFace({frame, wire}, true);
    TopoDS_Shape frameBody = Prism(frameFace, depth);
    const TopoDS_Face top = TopFace(frameBody, frameFace);
    const TopoDS_Face bottom = BottomFace(frameBody, frameFace);

    std::list<TopoDS_Shape> placed;
    // Only the edges of the hole are passed on, so the frame's own outer edges stay untreated.
    if (TreatsOuter(front))
        Treat(frameBody, top, front, InnerWireEdges(top), image, placed);
    if (TreatsOuter(back) && !bottom.IsNull())
        Treat(frameBody, bottom, back, InnerWireEdges(bottom), image, placed);

    image.shape = MkHoleSolid(frameBody, &image);
    image.placedFaces = std::move(placed);
    image.AddToClass(FaceClass::Plain, FacesOf(image.shape));
    return image;
}

namespace {

// A negative depth means right through the panel. Otherwise the depth is in thousandths of the
// thickness's unit: 5000 gives 5, while -1 in a panel of 19 gives 19.
double CutterDepth(double panelThickness, const ElementShape& shape)
{
    return shape.depth < 0 ? panelThickness : shape.depth / 1000.0;
}

} // namespace

ElementWires MakeElementWires(double panelThickness, const MintingObject& element)
{
    const ElementShape& shape = element.drawInfo.shape;
    ElementWires wires;
    // An element of zero depth has no wires; MakeElementBody tests the same depth and returns an
    // empty compound for it.
    if (CutterDepth(panelThickness, shape) <= 0)
        return wires;
    // One orientation for all surfaces of the element, counter-clockwise as soon as either side
    // treats the outer contour.
    const WireOrientation orientation = TreatsOuter(shape.front) || TreatsOuter(shape.back)
                                            ? WireOrientations::CounterClockwise
                                            : WireOrientations::Clockwise;
    for (const Halvorn::SurfaceUnion& surface : shape.surfaces)
        wires.push_back(MkWires(surface, orientation));
    return wires;
}

// The wires are those of MakeElementWires, one list for each surface: the first wire is the outer
// contour, the rest are islands. No list may be empty, as its front is read unchecked.
Image MakeElementBody(double panelThickness, const MintingObject& element, const ElementWires& surfaceWires)
{
    const ElementShape& shape = element.drawInfo.shape;
    const EdgeKind front = shape.front, back = shape.back;
    const double depth = CutterDepth(panelThickness, shape);

    Image image;
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    if (depth > 0) {
        for (const std::list<TopoDS_Wire>& wires : surfaceWires) {
            const Image outer = MakeContourBody(wires.front(), depth, front, back);
            MergeInto(image, outer);
            TopoDS_Shape body = outer.shape;
            if (wires.size() > 1) {
                const EdgeKind islandFront = IslandEdge(front), islandBack = IslandEdge(back);
                TopTools_ListOfShape arguments, tools;
                arguments.Append(body);
                for (auto island = std::next(wires.begin()); island != wires.end(); ++island) {
                    // Cap classes are off, so the island's ends count as plain faces and not as
                    // painted ones.
                    const Image islandBody =
                        MakePrismBody(MkFace({*island}, true), depth, islandFront, islandBack, false);
                    // Merged before the cut, so that UpdateImg can carry the island's faces over
                    // to the walls they leave in the body.
                    MergeInto(image, islandBody);
                    tools.Append(islandBody.shape);
                }
                // All islands of a surface go into one cut as its tools, so the image has to be
                // updated only once.
                BRepAlgoAPI_Cut cut;
                cut.SetArguments(arguments);
                cut.SetTools(tools);
                cut.Build();
                body = cut.Shape();
                image.UpdateImg(cut);
            }
            builder.Add(compound, body);
        }
    }
    image.shape = compound;
    return image;
}

// For callers that have no use for the wires themselves.
Image MakeElementBody(double panelThickness, const MintingObject& element)
{
    return MakeElementBody(panelThickness, element, MakeElementWires(panelThickness, element));
}

TopoDS_Face MakeOrientedFace(const Halvorn::SurfaceUnion& surface, const gp_Dir& direction)
{
    std::list<TopoDS_Wire> wires = MkWires(surface, WireOrientations::AsDrawn);
    TopoDS_Face face = MkFace(wires, true);

    double umin, umax, vmin, vmax;
    BRepTools::UVBounds(face, umin, umax, vmin, vmax);
    // Samples the normal at one corner of the parameter range, which is enough for a flat face. It
    // is the normal of the surface and takes no account of the face's orientation flag.
    GeomLProp_SLProps properties(BRep_Tool::Surface(face), umin, vmin, 1, 0.01);
    // For the direction (0, 0, 1), a normal of (0, 0, -1) gives -1, so every wire is turned and
    // the face built anew. Where the normal is undefined, the face stays as drawn.
    if (properties.IsNormalDefined() && properties.Normal().Dot(direction) < 0) {
        for (TopoDS_Wire& wire : wires)
            wire = ReversedWire(wire);
        face = MkFace(wires, true);
    }

    // Only the outer wire is closed. The face already built does not change with it; the closed
    // wire takes effect only in the rebuild below.
    ShapeFix_Wire closure(wires.front(), face, 1e-7);
    closure.FixClosed(-1.0);
    wires.front() = closure.Wire();

    if (!face.Closed()) {
        // The first wire bounds the new face and the others are added as its holes, so the order
        // of the list matters.
        BRepBuilderAPI_MakeFace maker(TopoDS::Wire(wires.front().Reversed()), false);
        for (auto wire = std::next(wires.begin()); wire != wires.end(); ++wire)
            maker.Add(TopoDS::Wire(wire->Reversed()));
        face = maker.Face();
    }
    return face;
}

} // namespace Halvorn::PWCore
