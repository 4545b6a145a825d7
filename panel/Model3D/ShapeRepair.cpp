/*
 * Heals and moves shapes, passing each operation's record of changes to the optional face image
 * straight after that operation. The in-place fixers touch the caller's shape and image only when
 * the fixer reports a change, while the placing functions heal unconditionally through one helper.
 * Several moves in a row update the image after each, since a record leads only from that step's
 * input to its output.
 */
#include "Model3D/ShapeRepair.h"

#include "Support/Goof.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <Message_ProgressRange.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_OutOfMemory.hxx>

#include <new>

namespace Halvorn::PWCore {

namespace {

constexpr double healingPrecision = 1e-7;

// A failed allocation may surface as either exception type; both leave the handle null, which the
// test after them turns into one error.
opencascade::handle<ShapeFix_Shape> NewShapeFixer(const TopoDS_Shape& shape)
{
    opencascade::handle<ShapeFix_Shape> fixer;
    try {
        fixer = new ShapeFix_Shape();
    } catch (const std::bad_alloc&) {
    } catch (const Standard_OutOfMemory&) {
    }
    if (fixer.IsNull())
        throw Halvorn::Error("ShapeFix: Error bad alloc");
    fixer->Init(shape);
    fixer->SetPrecision(healingPrecision);
    return fixer;
}

// The shape as the healing gives it back, whether or not it found anything
// to mend; the image, when given, follows the healing.
TopoDS_Shape Healed(const TopoDS_Shape& shape, ImagePtr image)
{
    opencascade::handle<ShapeFix_Shape> fixer = NewShapeFixer(shape);
    fixer->Perform(Message_ProgressRange());
    if (image)
        image->UpdateImg(fixer->Context());
    return fixer->Shape();
}

} // namespace

void FixFace(TopoDS_Face& face, ImagePtr image)
{
    opencascade::handle<ShapeFix_Face> fixer = new ShapeFix_Face();
    fixer->Init(face);
    fixer->SetPrecision(healingPrecision);
    if (!fixer->Perform())
        return;
    face = fixer->Face();
    if (image)
        image->UpdateImg(fixer->Context());
}

void FixShape(TopoDS_Shape& shape, ImagePtr image)
{
    opencascade::handle<ShapeFix_Shape> fixer = NewShapeFixer(shape);
    if (!fixer->Perform(Message_ProgressRange()))
        return;
    shape = fixer->Shape();
    if (image)
        image->UpdateImg(fixer->Context());
}

TopoDS_Shape TransformShape(TopoDS_Shape shape, const gp_Trsf& trsf, ImagePtr image)
{
    if (shape.IsNull())
        return shape;
    // With false as the last argument, a rigid move only gives the shape a new location.
    BRepBuilderAPI_Transform transform(shape, trsf, false);
    TopoDS_Shape moved = transform.Shape();
    if (image)
        image->UpdateImg(transform);
    return moved;
}

TopoDS_Shape PlaceShape(const TopoDS_Shape& shape, const gp_Trsf& first, const gp_Trsf& second, const gp_Trsf& third,
                        ImagePtr image)
{
    TopoDS_Shape placed = TransformShape(shape, first, image);
    placed = TransformShape(placed, second, image);
    placed = TransformShape(placed, third, image);
    // A null shape has passed the three moves unchanged and must not reach the fixer.
    return placed.IsNull() ? placed : Healed(placed, image);
}

TopoDS_Shape PlaceShapeCopy(const TopoDS_Shape& shape, const gp_Trsf& first, const gp_Trsf& second,
                            const gp_Trsf& third)
{
    if (shape.IsNull())
        return shape;
    // The product applies its rightmost factor first, hence the reversed order. With first a shift
    // of 10 along x, second a quarter turn about z and third a shift of 5 along z, the point (1,
    // 0, 0) goes to (11, 0, 0), (0, 11, 0) and (0, 11, 5).
    return Healed(BRepBuilderAPI_Transform(shape, third.Multiplied(second).Multiplied(first), true).Shape(), nullptr);
}

} // namespace Halvorn::PWCore
