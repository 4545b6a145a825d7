/*
 * Makes random linear deformations, either from four free matrix entries or from scales, angle and
 * shear, and multiplies a few of them into one product. All of them share the default tolerance.
 */
#include "Paths/RandomDeformations.h"

#include "Paths/RandomGeometry.h"

namespace Halvorn {

namespace {

double Coefficient()
{
    return RandomDouble(-50.0, 50.0);
}

DeformMatrix RandomMatrix()
{
    DeformMatrix m;
    m.m00 = Coefficient();
    m.m01 = Coefficient();
    m.m10 = Coefficient();
    m.m11 = Coefficient();
    return m;
}

} // namespace

CompositeDeformation RandomCompositeDeformation()
{
    return CompositeDeformation(DefaultDeformationTolerance, RandomMatrix());
}

DeformationInfo RandomDeformationInfo()
{
    // The scales are drawn before the angle although the constructor takes the angle first; the
    // locals keep that draw order.
    const double scaleX = Coefficient();
    const double scaleY = Coefficient();
    const double angle = Coefficient();
    const double shear = Coefficient();
    return DeformationInfo(DefaultDeformationTolerance, angle, scaleX, scaleY, shear);
}

CompositeDeformation RandomDeformationProduct(bool single)
{
    // A single factor skips the count draw, so the two modes use the source differently from the
    // start.
    const int factors = single ? 1 : RandomGeometryDraw() % 3 + 1;
    DeformMatrix product;
    for (int i = 0; i < factors; ++i) {
        const bool rotationShearScale = RandomBool();
        const DeformMatrix factor = rotationShearScale ? RandomDeformationInfo().GetLinearMatrix() : RandomMatrix();
        product = factor * product;
    }
    return CompositeDeformation(DefaultDeformationTolerance, product);
}

} // namespace Halvorn
