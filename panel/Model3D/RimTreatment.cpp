#include "Model3D/RimTreatment.h"

#include "Model3D/FaceHistory.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// A face of a plate that the holes take wires from: the face as the solid
// holds it, its copy without those wires and the wires, in face order.
struct StrippedFace {
    TopoDS_Face face;
    TopoDS_Face plain;
    std::vector<TopoDS_Shape> wires;
};

// A plate taken apart for a rim treatment: the solid without its holes,
// the copy of the treated face in it, the holes' faces in the solid's
// order and the faces that gave up wires (the treated face first).
struct HoledPlate {
    TopoDS_Shape plain;
    TopoDS_Face plainFace;
    std::vector<TopoDS_Shape> walls;
    std::vector<StrippedFace> stripped;
};

int WireCount(const TopoDS_Shape& face)
{
    int count = 0;
    for (TopoDS_Iterator wire(face); wire.More(); wire.Next())
        ++count;
    return count;
}

// The only child of the shape, or a null shape when it has none or several.
TopoDS_Shape OnlyChild(const TopoDS_Shape& shape)
{
    TopoDS_Iterator child(shape);
    if (!child.More())
        return {};
    const TopoDS_Shape first = child.Value();
    child.Next();
    return child.More() ? TopoDS_Shape() : first;
}

// The face's copy holding its wires but those of the list.
TopoDS_Face WithoutWires(const TopoDS_Face& face, const std::vector<TopoDS_Shape>& wires)
{
    TopTools_MapOfShape left;
    for (const TopoDS_Shape& wire : wires)
        left.Add(wire);
    BRep_Builder builder;
    TopoDS_Face copy = TopoDS::Face(face.EmptyCopied());
    for (TopoDS_Iterator wire(face); wire.More(); wire.Next())
        if (!left.Contains(wire.Value()))
            builder.Add(copy, wire.Value());
    return copy;
}

// The face's copy with the wires added after its own.
TopoDS_Face WithWires(const TopoDS_Face& face, const std::vector<TopoDS_Shape>& wires)
{
    BRep_Builder builder;
    TopoDS_Face copy = TopoDS::Face(face.EmptyCopied());
    for (TopoDS_Iterator wire(face); wire.More(); wire.Next())
        builder.Add(copy, wire.Value());
    for (const TopoDS_Shape& wire : wires)
        builder.Add(copy, wire);
    return copy;
}

// The solid's holes at the face: the faces reached from the face's wires
// other than the one of the edges, through faces of one wire; a face of
// several wires that they reach gives up the wire they reach it by. None
// when the edges do not lie on one wire of the face, the face has no other
// wire, a hole reaches the edges' wire or gives up another face's outer
// wire, or the solid is not one shell (alone or as the one solid of a
// compound, as a treatment hands it over).
std::optional<HoledPlate> TakeApart(const TopoDS_Shape& shape, const TopoDS_Face& face,
                                    const std::list<TopoDS_Shape>& edges)
{
    const TopoDS_Shape solid = shape.ShapeType() == TopAbs_COMPOUND ? OnlyChild(shape) : shape;
    if (solid.IsNull() || solid.ShapeType() != TopAbs_SOLID)
        return std::nullopt;
    const TopoDS_Shape shell = OnlyChild(solid);
    if (shell.IsNull() || shell.ShapeType() != TopAbs_SHELL)
        return std::nullopt;
    TopoDS_Face held;
    for (TopoDS_Iterator child(shell); child.More() && held.IsNull(); child.Next())
        if (child.Value().IsSame(face))
            held = TopoDS::Face(child.Value());
    if (held.IsNull())
        return std::nullopt;

    TopoDS_Shape rim;
    std::vector<TopoDS_Shape> inner;
    for (TopoDS_Iterator wire(held); wire.More(); wire.Next()) {
        bool holdsEdge = false;
        for (TopExp_Explorer edge(wire.Value(), TopAbs_EDGE); edge.More() && !holdsEdge; edge.Next())
            holdsEdge = edge.Current().IsSame(edges.front());
        if (holdsEdge && rim.IsNull())
            rim = wire.Value();
        else
            inner.push_back(wire.Value());
    }
    if (rim.IsNull() || inner.empty())
        return std::nullopt;
    TopTools_MapOfShape rimEdges;
    for (TopExp_Explorer edge(rim, TopAbs_EDGE); edge.More(); edge.Next())
        rimEdges.Add(edge.Current());
    for (const TopoDS_Shape& edge : edges)
        if (!rimEdges.Contains(edge))
            return std::nullopt;

    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
    TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
    HoledPlate plate;
    plate.stripped.push_back({held, {}, inner});
    TopTools_IndexedMapOfShape walls, strippedFaces;
    strippedFaces.Add(held);
    std::deque<TopoDS_Shape> pending;
    bool apart = true;
    // Enters the face by the edge: a face of one wire becomes a hole's,
    // another gives up the wire of the edge.
    // Per face that gives up wires: its wire of each edge, its outer wire
    // and the wires it gave up, so that a face of many holes is searched
    // once rather than once per hole.
    struct Entered {
        TopTools_DataMapOfShapeShape wireOfEdge;
        TopoDS_Shape outer;
        TopTools_MapOfShape taken;
    };
    std::vector<Entered> entered(1);
    const auto enter = [&](const TopoDS_Shape& next, const TopoDS_Shape& edge) {
        if (next.IsSame(held) || walls.Contains(next))
            return;
        int at = strippedFaces.FindIndex(next);
        if (at == 0) {
            if (WireCount(next) == 1) {
                walls.Add(next);
                pending.push_back(next);
                return;
            }
            Entered record;
            for (TopoDS_Iterator wire(next); wire.More(); wire.Next())
                for (TopExp_Explorer e(wire.Value(), TopAbs_EDGE); e.More(); e.Next())
                    record.wireOfEdge.Bind(e.Current(), wire.Value());
            record.outer = BRepTools::OuterWire(TopoDS::Face(next));
            at = strippedFaces.Add(next);
            plate.stripped.push_back({TopoDS::Face(next), {}, {}});
            entered.push_back(std::move(record));
        }
        Entered& record = entered[static_cast<std::size_t>(at - 1)];
        const TopoDS_Shape* wire = record.wireOfEdge.Seek(edge);
        if (wire == nullptr || wire->IsSame(record.outer)) {
            apart = false;
            return;
        }
        if (record.taken.Add(*wire))
            plate.stripped[static_cast<std::size_t>(at - 1)].wires.push_back(*wire);
    };
    for (const TopoDS_Shape& wire : inner)
        for (TopExp_Explorer edge(wire, TopAbs_EDGE); edge.More(); edge.Next())
            for (const TopoDS_Shape& next : facesOfEdge.FindFromKey(edge.Current()))
                enter(next, edge.Current());
    while (!pending.empty() && apart) {
        const TopoDS_Shape wall = pending.front();
        pending.pop_front();
        for (TopExp_Explorer edge(wall, TopAbs_EDGE); edge.More() && apart; edge.Next()) {
            if (rimEdges.Contains(edge.Current())) {
                apart = false;
                break;
            }
            for (const TopoDS_Shape& next : facesOfEdge.FindFromKey(edge.Current()))
                if (!next.IsSame(wall))
                    enter(next, edge.Current());
        }
    }
    if (!apart)
        return std::nullopt;

    BRep_Builder builder;
    TopoDS_Shape plainShell = shell.EmptyCopied();
    for (StrippedFace& stripped : plate.stripped)
        stripped.plain = WithoutWires(stripped.face, stripped.wires);
    for (TopoDS_Iterator child(shell); child.More(); child.Next()) {
        const TopoDS_Shape& next = child.Value();
        if (walls.Contains(next)) {
            plate.walls.push_back(next);
            continue;
        }
        const int at = strippedFaces.FindIndex(next);
        builder.Add(plainShell, at == 0 ? next : plate.stripped[static_cast<std::size_t>(at - 1)].plain);
    }
    plainShell.Closed(shell.Closed());
    plate.plain = solid.EmptyCopied();
    builder.Add(plate.plain, plainShell);
    plate.plainFace = plate.stripped.front().plain;
    plate.plainFace.Orientation(face.Orientation());
    return plate;
}

// True when every wire lies inside the face, clear of its boundary.
bool LieInside(const TopoDS_Face& face, const std::vector<TopoDS_Shape>& wires)
{
    BRep_Builder builder;
    TopoDS_Compound holes, boundary;
    builder.MakeCompound(holes);
    builder.MakeCompound(boundary);
    for (const TopoDS_Shape& wire : wires) {
        builder.Add(holes, wire);
        TopExp_Explorer vertex(wire, TopAbs_VERTEX);
        if (!vertex.More())
            return false;
        const BRepClass_FaceClassifier inside(face, BRep_Tool::Pnt(TopoDS::Vertex(vertex.Current())),
                                              Precision::Confusion());
        if (inside.State() != TopAbs_IN)
            return false;
    }
    for (TopoDS_Iterator wire(face); wire.More(); wire.Next())
        builder.Add(boundary, wire.Value());
    BRepExtrema_DistShapeShape distance(boundary, holes);
    return distance.IsDone() && distance.Value() > 10 * Precision::Confusion();
}

// The plain plate's treated solid with the holes put back, the image
// carried from the holed solid's faces to the result's: the holes' faces,
// then the treated faces in the treatment's order. None when the
// treatment changed a face into other than one face or a hole does not lie
// inside its treated face.
template <class Maker>
std::optional<TopoDS_Shape> PutHolesBack(const HoledPlate& plate, Maker& maker, ImagePtr image)
{
    // The builders hand over a compound of the one solid.
    const TopoDS_Shape& made = maker.Shape();
    const TopoDS_Shape treated = made.ShapeType() == TopAbs_COMPOUND ? OnlyChild(made) : made;
    if (treated.IsNull() || treated.ShapeType() != TopAbs_SOLID)
        return std::nullopt;
    const TopoDS_Shape treatedShell = OnlyChild(treated);
    if (treatedShell.IsNull() || treatedShell.ShapeType() != TopAbs_SHELL)
        return std::nullopt;

    opencascade::handle<ShapeBuild_ReShape> history = new ShapeBuild_ReShape();
    TopTools_IndexedMapOfShape strippedSuccessors;
    std::vector<const StrippedFace*> strippedOf;
    for (const StrippedFace& stripped : plate.stripped) {
        const FaceSuccessors successors = FaceHistory(stripped.plain, maker);
        if (successors.successors.size() != 1)
            return std::nullopt;
        strippedSuccessors.Add(successors.successors.front());
        strippedOf.push_back(&stripped);
    }
    for (TopoDS_Iterator child(plate.plain); child.More(); child.Next())
        for (TopoDS_Iterator face(child.Value()); face.More(); face.Next()) {
            if (std::any_of(plate.stripped.begin(), plate.stripped.end(),
                            [&](const StrippedFace& stripped) { return stripped.plain.IsSame(face.Value()); }))
                continue;
            const FaceSuccessors successors = FaceHistory(face.Value(), maker);
            if (successors.successors.size() != 1)
                return std::nullopt;
            if (!successors.unchanged)
                history->Replace(face.Value(), successors.successors.front());
        }

    std::vector<TopoDS_Shape> faces;
    for (TopoDS_Iterator child(treatedShell); child.More(); child.Next()) {
        const int at = strippedSuccessors.FindIndex(child.Value());
        if (at == 0) {
            faces.push_back(child.Value());
            continue;
        }
        const StrippedFace& stripped = *strippedOf[static_cast<std::size_t>(at - 1)];
        if (child.Value().IsSame(stripped.plain)) {
            faces.push_back(stripped.face);
            continue;
        }
        const TopoDS_Face treatedFace = TopoDS::Face(child.Value());
        if (!LieInside(treatedFace, stripped.wires))
            return std::nullopt;
        const TopoDS_Face holed = WithWires(treatedFace, stripped.wires);
        history->Replace(stripped.face, holed);
        faces.push_back(holed);
    }
    // The holes' faces come first, so that the STEP writer meets their
    // edges in them rather than in the plate's face of every hole, whose
    // bounds it works out anew for each edge it meets there first.
    BRep_Builder builder;
    TopoDS_Shape shell = treatedShell.EmptyCopied();
    for (const TopoDS_Shape& face : plate.walls)
        builder.Add(shell, face);
    for (const TopoDS_Shape& face : faces)
        builder.Add(shell, face);
    shell.Closed(treatedShell.Closed());
    TopoDS_Shape result = treated.EmptyCopied();
    builder.Add(result, shell);
    if (made.ShapeType() == TopAbs_COMPOUND) {
        TopoDS_Shape compound = made.EmptyCopied();
        builder.Add(compound, result);
        result = compound;
    }
    if (image)
        image->UpdateImg(history);
    return result;
}

// The treatment of the plain plate, its holes put back; none when it
// cannot be made so.
template <class Maker, class AddEdges, class... Options>
std::optional<TopoDS_Shape> TreatPlain(const HoledPlate& plate, AddEdges addEdges, ImagePtr image, Options... options)
{
    try {
        Maker maker(plate.plain, options...);
        addEdges(maker);
        maker.Build();
        if (!maker.IsDone() || !BRepCheck_Analyzer(maker.Shape(), true, true).IsValid())
            return std::nullopt;
        return PutHolesBack(plate, maker, image);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

TreatedShape ApplyRimTreatment(TopoDS_Shape& solid, const TopoDS_Face& face, const EdgeTreatmentRequest& request,
                               ImagePtr image)
{
    const double width = request.width, value = request.value;
    const bool chamfer = (request.kind == EdgeKind::Linear || request.kind == EdgeKind::CounterSink) &&
                         std::fabs(value) >= 1e-6 && width > 1;
    const bool fillet = request.kind == EdgeKind::Circular && value > 1 && value <= width;
    const bool stepped = width > 0 && request.depth > 0;
    std::optional<HoledPlate> plate;
    if (!request.edges.empty() && !stepped && (chamfer || fillet))
        plate = TakeApart(solid, face, request.edges);
    if (!plate)
        return ApplyEdgeTreatment(solid, face, request, image);

    std::optional<TopoDS_Shape> treated;
    if (chamfer) {
        treated = TreatPlain<BRepFilletAPI_MakeChamfer>(
            *plate,
            [&](BRepFilletAPI_MakeChamfer& maker) {
                for (const TopoDS_Shape& edge : request.edges)
                    maker.AddDA((width - 1) / 1000, value, TopoDS::Edge(edge), plate->plainFace);
            },
            image);
    } else {
        treated = TreatPlain<BRepFilletAPI_MakeFillet>(
            *plate,
            [&](BRepFilletAPI_MakeFillet& maker) {
                for (const TopoDS_Shape& edge : request.edges)
                    maker.Add((value - 1) / 1000, TopoDS::Edge(edge));
            },
            image, ChFi3d_Rational);
    }
    if (!treated)
        return ApplyEdgeTreatment(solid, face, request, image);
    return {*treated, {}};
}

} // namespace Halvorn::PWCore
