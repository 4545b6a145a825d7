// Small solids, faces and paths for the tests of the 3D geometry, and the
// measures the tests compare (volumes, areas, validity).
#pragma once

#include "Curves/Circle.h"
#include "Geometry/Rect.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

#include <string>

namespace Solids {

using Pt = Halvorn::Point<double, 0u>;

inline double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return properties.Mass();
}

inline double Area(const TopoDS_Shape& shape)
{
    GProp_GProps properties;
    BRepGProp::SurfaceProperties(shape, properties);
    return properties.Mass();
}

inline bool Valid(const TopoDS_Shape& shape)
{
    return BRepCheck_Analyzer(shape, true).IsValid();
}

inline int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    int count = 0;
    for (TopExp_Explorer explorer(shape, kind); explorer.More(); explorer.Next())
        ++count;
    return count;
}

// A box from the corner (x, y, z) of the size.
inline TopoDS_Shape Box(double x, double y, double z, double dx, double dy, double dz)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x, y, z), dx, dy, dz).Shape();
}

// A plate of 20 x 10 x 2 mm, top face at z = 0, with a through hole of the
// radius at (10, 5).
inline TopoDS_Shape PlateWithHole(double radius)
{
    const TopoDS_Shape plate = Box(0, 0, -2, 20, 10, 2);
    const TopoDS_Shape pin = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 5, -3), gp::DZ()), radius, 4).Shape();
    return BRepAlgoAPI_Cut(plate, pin).Shape();
}

// The face of the shape whose centre of mass lies at the height z (the
// first such face).
inline TopoDS_Face FaceAtHeight(const TopoDS_Shape& shape, double z)
{
    for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next()) {
        GProp_GProps properties;
        BRepGProp::SurfaceProperties(explorer.Current(), properties);
        if (std::abs(properties.CentreOfMass().Z() - z) < 1e-9)
            return TopoDS::Face(explorer.Current());
    }
    return TopoDS_Face();
}

// The closed outline of the rectangle, counter-clockwise.
inline Halvorn::Path RectPath(double x0, double y0, double x1, double y1)
{
    return Halvorn::Path(Halvorn::Rect<double, 0u>({x0, y0}, {x1, y1}));
}

// A full circle around the centre, counter-clockwise unless clockwise is set.
inline Halvorn::Path CirclePath(const Pt& centre, double radius, bool clockwise = false)
{
    return Halvorn::Path(Halvorn::Circle(centre, {centre.x + radius, centre.y},
                                         clockwise ? Halvorn::Direction::Negative : Halvorn::Direction::Positive));
}

// The message of the Goof that the call throws, or an empty text.
template <class Call>
std::string GoofMessage(Call call)
{
    try {
        call();
    } catch (const Halvorn::Goof& goof) {
        return goof.Message().ToStdString();
    }
    return {};
}

} // namespace Solids
