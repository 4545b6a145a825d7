// A plate's rim treated before its holes and the holes put back gives what
// the treatment of the holed plate gives: the same solid, the same STEP
// file, the same face classes; holes that reach into the treatment are
// left to it.
#include "Model3D/EdgeTreatments.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/RimTreatment.h"
#include "Model3D/ShapeQueries.h"

#include "PanelObjects.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// In millimetres. The plate lies between z = 0 and z = -2.5, so these two heights are what picks
// its top and its bottom face in the calls below.
constexpr double thickness = 2.5;

// A hole through the plate: a circle of the radius, or a square of the
// radius as half its side.
struct Hole {
    double x, y, radius;
    bool square = false;
};

// 60 x 40 mm; rounded: the corner at (60, 40) rounded by 6 mm.
TopoDS_Wire Outline(bool rounded)
{
    // Each edge starts where the one before it ended, as the wire builder can only join an edge
    // that meets the wire so far. The sides run counterclockwise seen from above.
    BRepBuilderAPI_MakeWire wire;
    const auto line = [&](gp_Pnt from, gp_Pnt to) { wire.Add(BRepBuilderAPI_MakeEdge(from, to).Edge()); };
    line({0, 0, 0}, {60, 0, 0});
    if (rounded) {
        line({60, 0, 0}, {60, 34, 0});
        // The arc is given by three points, so its middle one must lie on the circle about (54,
        // 34): 6 * 1.41421 / 2 = 4.2426 puts it at (58.2426, 38.2426), 6 mm from that centre along
        // the diagonal.
        const double bend = 6 * std::numbers::sqrt2 / 2;
        wire.Add(BRepBuilderAPI_MakeEdge(
                     GC_MakeArcOfCircle(gp_Pnt(60, 34, 0), gp_Pnt(54 + bend, 34 + bend, 0), gp_Pnt(54, 40, 0)).Value())
                     .Edge());
        line({54, 40, 0}, {0, 40, 0});
    } else {
        line({60, 0, 0}, {60, 40, 0});
        line({60, 40, 0}, {0, 40, 0});
    }
    line({0, 40, 0}, {0, 0, 0});
    return wire.Wire();
}

// The plate as the panel makes it: one face of the outline with the holes
// as wires, extruded downwards from z = 0.
TopoDS_Shape Plate(bool rounded, const std::vector<Hole>& holes)
{
    BRepBuilderAPI_MakeFace face(Outline(rounded), true);
    for (const Hole& hole : holes) {
        if (hole.square) {
            const double r = hole.radius;
            // The corners go clockwise seen from above, against the outline, so that the face's
            // material lies outside the square.
            face.Add(BRepBuilderAPI_MakePolygon(gp_Pnt(hole.x - r, hole.y - r, 0), gp_Pnt(hole.x - r, hole.y + r, 0),
                                                gp_Pnt(hole.x + r, hole.y + r, 0), gp_Pnt(hole.x + r, hole.y - r, 0),
                                                true)
                         .Wire());
        } else {
            // The axis points down for the same reason: the circle then runs clockwise seen from
            // above, against the outline.
            const gp_Circ circle(gp_Ax2(gp_Pnt(hole.x, hole.y, 0), -gp::DZ()), hole.radius);
            face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire());
        }
    }
    // The last argument has swept surfaces made as planes and cylinders where they are such,
    // instead of as general extrusion surfaces.
    return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, -thickness), false, true).Shape();
}

// The plate's top face in class 1, its bottom face in class 2, the rest in
// class 8.
Image ImageOf(const TopoDS_Shape& plate)
{
    // The image refers to faces of this very plate, so it has to be built from the shape that is
    // then handed to the treatment, not from an equal one.
    Image image;
    const TopoDS_Face top = Solids::FaceAtHeight(plate, 0), bottom = Solids::FaceAtHeight(plate, -thickness);
    image.AddToClass(FaceClass::FrontPainting, {top});
    image.AddToClass(FaceClass::BackPainting, {bottom});
    image.AddToClass(FaceClass::Plain, FacesNotIn({top, bottom}, plate));
    return image;
}

// Each class's faces by their area and centre, in order.
std::string Classes(const Image& image)
{
    std::ostringstream text;
    // Nine significant digits, for the texts are compared as strings. The order of the faces
    // counts too: two faces swapped within a class make the texts differ.
    text.precision(9);
    for (const auto& [faceClass, faces] : image.facesByClass) {
        text << "class " << faceClass << ':';
        for (const TopoDS_Shape& face : faces.faces) {
            GProp_GProps properties;
            // With no density given, the mass of a surface is its area.
            BRepGProp::SurfaceProperties(face, properties);
            const gp_Pnt centre = properties.CentreOfMass();
            text << ' ' << properties.Mass() << '@' << centre.X() << ',' << centre.Y() << ',' << centre.Z();
        }
        text << '\n';
    }
    return text.str();
}

// What a treatment returned, with the image it was given to work on. After two treatments in a row
// the shape is that of the last, while the image has been through both.
struct Treated {
    TreatedShape shape;
    Image image;
};

// The treatment is a parameter so that both functions get the same plate, face and request.
// Lengths are in thousandths of a millimetre, so a width of 1000 is 1 mm; the value is an angle in
// radians for a chamfer or countersink, but 800 or 900 for a fillet.
template <class Treatment>
Treated Treat(const TopoDS_Shape& plate, double height, int kind, double width, double value, Treatment treatment,
              double depth = 0)
{
    Treated treated{{}, ImageOf(plate)};
    // A second handle on the same solid: the caller's plate stays what it was, can be treated
    // again by the other function and can be compared with the result.
    TopoDS_Shape solid = plate;
    const TopoDS_Face face = Solids::FaceAtHeight(plate, height);
    EdgeTreatmentRequest request;
    request.kind = kind;
    request.width = width;
    request.value = value;
    request.depth = depth;
    // Only the outer wire's edges are asked for; the rims of the holes are not part of the
    // request.
    request.edges = OuterWireEdges(face);
    treated.shape = treatment(solid, face, request, &treated.image);
    return treated;
}

// The front chamfered, then the back of the result as the panel does it: the
// back face taken from the image.
template <class Treatment>
Treated TreatBothRims(const TopoDS_Shape& plate, Treatment treatment)
{
    Treated treated = Treat(plate, 0, EdgeKind::Linear, 1000, std::numbers::pi / 4, treatment);
    TopoDS_Shape solid = treated.shape.shape;
    // This needs the first treatment to have kept the image up to date: the class must still
    // exist, or at() throws, and its first face must belong to the solid treated next.
    const TopoDS_Face back = TopoDS::Face(treated.image.facesByClass.at(FaceClass::BackPainting).faces.front());
    EdgeTreatmentRequest request;
    request.kind = EdgeKind::CounterSink;
    request.width = 600;
    request.value = std::numbers::pi / 3;
    request.edges = OuterWireEdges(back);
    treated.shape = treatment(solid, back, request, &treated.image);
    return treated;
}

} // namespace

TEST(RimTreatmentTest, GivesWhatTheTreatmentOfTheHoledPlateGives)
{
    const double angle = std::numbers::pi / 4;
    // Circles and a square apart from the rim, one of them near the rounded
    // corner; a circle whose wall runs through the chamfer.
    const std::vector<Hole> apart = {{7, 5, 1.5}, {23, 31, 2, true}, {41, 12, 1.25}, {53.5, 33.5, 1.5}};
    std::vector<Hole> cutting = apart;
    // This circle spans y = 0.4 to 1.4, and the 1 mm chamfer ends at y = 1 on the front face, so
    // the two cross. The rim at y = 0 itself stays whole.
    cutting.push_back({30, 0.9, 0.5});
    struct Case {
        const char* name;
        bool rounded;
        std::vector<Hole> holes;
        // Chooses the face whose rim is treated: 0 for the front, -thickness for the back.
        double height;
        int kind;
        double width, value;
    };
    const Case cases[] = {
        {"chamfer, sharp corners", false, apart, 0, EdgeKind::Linear, 1000, angle},
        {"chamfer, a rounded and sharp corners", true, apart, 0, EdgeKind::Linear, 1000, angle},
        {"countersink at the back", true, apart, -thickness, EdgeKind::CounterSink, 700, std::numbers::pi / 3},
        {"fillet", true, apart, 0, EdgeKind::Circular, 1000, 800},
        {"chamfer meeting a hole", false, cutting, 0, EdgeKind::Linear, 1000, angle},
        {"chamfer meeting a hole at a rounded corner", true, cutting, 0, EdgeKind::Linear, 1000, angle},
    };
    for (const Case& c : cases) {
        // Both treatments start from this one plate, so a difference between the results comes
        // from the treatments alone.
        const TopoDS_Shape plate = Plate(c.rounded, c.holes);
        const Treated old = Treat(plate, c.height, c.kind, c.width, c.value, ApplyEdgeTreatment);
        const Treated fast = Treat(plate, c.height, c.kind, c.width, c.value, ApplyRimTreatment);
        const TopoDS_Shape& solid = fast.shape.shape;
        // A null solid ends the whole test here, as the measurements below need a shape; the other
        // checks let the remaining cases run.
        ASSERT_FALSE(solid.IsNull()) << c.name;
        EXPECT_TRUE(Solids::Valid(solid)) << c.name;
        // Handing back the untouched plate is allowed, but only where the other treatment does so
        // as well.
        EXPECT_EQ(solid.IsSame(plate), old.shape.shape.IsSame(plate)) << c.name;
        EXPECT_EQ(fast.shape.extraFaces.size(), old.shape.extraFaces.size()) << c.name;
        EXPECT_NEAR(Solids::Volume(solid), Solids::Volume(old.shape.shape), 1e-9) << c.name;
        for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
            EXPECT_EQ(Solids::Count(solid, kind), Solids::Count(old.shape.shape, kind)) << c.name << ' ' << kind;
        // Stricter than volume and counts: the written files also depend on the geometry and on
        // the order in which the solid holds its parts.
        EXPECT_EQ(StepFiles::Content(solid), StepFiles::Content(old.shape.shape)) << c.name;
        EXPECT_EQ(Classes(fast.image), Classes(old.image)) << c.name;
    }

    // The second rim is worked on the result of the first, so this also shows that the solid and
    // image left by one treatment are fit for another.
    const TopoDS_Shape plate = Plate(true, apart);
    const Treated old = TreatBothRims(plate, ApplyEdgeTreatment);
    const Treated fast = TreatBothRims(plate, ApplyRimTreatment);
    EXPECT_TRUE(Solids::Valid(fast.shape.shape));
    EXPECT_NEAR(Solids::Volume(fast.shape.shape), Solids::Volume(old.shape.shape), 1e-9);
    EXPECT_EQ(StepFiles::Content(fast.shape.shape), StepFiles::Content(old.shape.shape));
    EXPECT_EQ(Classes(fast.image), Classes(old.image));
}

TEST(RimTreatmentTest, PlatesWithoutHolesStepsAndWideFilletsAreTreatedAsBefore)
{
    const TopoDS_Shape plain = Plate(true, {});
    const TopoDS_Shape holed = Plate(false, {{20, 15, 1.5}});
    struct Case {
        const char* name;
        TopoDS_Shape plate;
        int kind;
        double width, value, depth;
    };
    // In turn: nothing to put back, a fillet value of 900 on a width of only 500, and a depth
    // other than 0. Just agreement between the two treatments is expected, in the file and in the
    // classes.
    const Case cases[] = {
        {"no holes", plain, EdgeKind::Linear, 1000, std::numbers::pi / 4, 0},
        {"a fillet wider than the edge", holed, EdgeKind::Circular, 500, 900, 0},
        {"a step with a chamfer", holed, EdgeKind::Linear, 1000, std::numbers::pi / 4, 400},
    };
    for (const Case& c : cases) {
        const Treated old = Treat(c.plate, 0, c.kind, c.width, c.value, ApplyEdgeTreatment, c.depth);
        const Treated fast = Treat(c.plate, 0, c.kind, c.width, c.value, ApplyRimTreatment, c.depth);
        EXPECT_EQ(StepFiles::Content(fast.shape.shape), StepFiles::Content(old.shape.shape)) << c.name;
        EXPECT_EQ(Classes(fast.image), Classes(old.image)) << c.name;
    }
}

TEST(RimTreatmentTest, AChamferedPanelTakesItsHolesAndThoseMeetingTheChamferAfterwards)
{
    // 0.5 mm at 45 degrees at the front, at the back too or a countersink of
    // 0.3 mm at 60 degrees; the hole at (99.2, 40) cuts the chamfers and the
    // wall, the one at (30, 1.9) reaches into the chamfers only.
    struct At {
        double x, y, radius;
    };
    // On the 100 x 50 mm plate the fourth hole reaches x = 100.7, beyond the rim. The last one
    // spans y = 0.4 to 3.4: it enters the 0.5 mm chamfer by 0.1 mm and leaves the wall at y = 0
    // alone.
    const At holes[] = {{20, 25, 2.5}, {61, 12, 1.5}, {80, 44, 1}, {99.2, 40, 1.5}, {30, 1.9, 1.5}};
    std::list<MintingObject> elements;
    for (const At& hole : holes)
        elements.push_back(PanelObjects::Hole({hole.x, hole.y}, hole.radius));
    const EdgeKind chamfer = LinearEdge(0, EdgeContours::Outer, 500, 0, std::numbers::pi / 4);
    struct Case {
        const char* name;
        EdgeKind back;
    };
    // A default EdgeKind leaves the back without a treatment.
    const Case cases[] = {
        {"front", EdgeKind()},
        {"front and back", chamfer},
        {"front and countersunk back", CounterSinkEdge(0, EdgeContours::Outer, 300, 0, std::numbers::pi / 3)},
    };
    for (const Case& c : cases) {
        MintingObject outline = PanelObjects::Outline(100, 50, 2000);
        outline.drawInfo.shape.front = chamfer;
        outline.drawInfo.shape.back = c.back;
        PanelAssembly assembly;
        assembly.Assemble(outline, {}, elements);
        // Five holes go in and two are queued, those that meet the chamfer; the three apart from
        // the rim do not wait for a cut.
        EXPECT_EQ(assembly.elementQueue.size(), 2u) << c.name;
        // One call with -1 has to work off the whole queue, which the count of uncut elements then
        // confirms.
        EXPECT_TRUE(assembly.CutNextBatch(-1)) << c.name;
        EXPECT_EQ(assembly.uncutElements, 0u) << c.name;

        // The reference: the same treated outline without elements, from which all five holes are
        // cut in a single Boolean.
        PanelAssembly plain;
        plain.Assemble(outline, {}, {});
        TopTools_ListOfShape arguments, tools;
        arguments.Append(plain.solid);
        // Each cylinder runs from z = -3 to z = 1 and so passes the 2 mm plate by 1 mm on either
        // side. Ends level with a face would give the Boolean coinciding planes.
        for (const At& hole : holes)
            tools.Append(
                BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(hole.x, hole.y, -3), gp::DZ()), hole.radius, 4).Shape());
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.Build();
        ASSERT_TRUE(cut.IsDone()) << c.name;
        EXPECT_TRUE(Solids::Valid(assembly.solid)) << c.name;
        EXPECT_NEAR(Solids::Volume(assembly.solid), Solids::Volume(cut.Shape()), 1e-6) << c.name;
        // Equal volumes would not reveal a face or edge left split by cutting in several steps;
        // the counts do.
        EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_FACE), Solids::Count(cut.Shape(), TopAbs_FACE)) << c.name;
        EXPECT_EQ(Solids::Count(assembly.solid, TopAbs_EDGE), Solids::Count(cut.Shape(), TopAbs_EDGE)) << c.name;
        // Each face of the finished solid must be found in the image, including the walls made by
        // the queued cuts.
        EXPECT_TRUE(FacesNotIn(assembly.faceImage.GetFaces(), assembly.solid).empty()) << c.name;
        EXPECT_TRUE(assembly.faceImage.GetInvalidEdgeFaces().empty()) << c.name;
        // The hole over the rim notches the front and back but must not split them, so each class
        // still holds a single face.
        EXPECT_EQ(assembly.faceImage.main.facesByClass.at(FaceClass::FrontPainting).faces.size(), 1u) << c.name;
        EXPECT_EQ(assembly.faceImage.main.facesByClass.at(FaceClass::BackPainting).faces.size(), 1u) << c.name;
    }
}
