#include "Display/Display2D.h"

#include <map>

namespace Halvorn {

PWCore::MintTypes Display2D::GetMintTypes() const
{
    static const std::map<std::int32_t, PWCore::MintTypes> byType = {
        {0, {0, 0, 1}}, {1, {0, 0, 1}}, {2, {1, 0, 1}}, {3, {0, 0, 1}}, {4, {0, 0, 1}}, {5, {2, 0, 3}}, {6, {0, 0, 1}}};
    return byType.at(drawingType_);
}

void Display2D::SetViewTransform(const Point<long, 3u>& offset, const Point<long, 3u>& origin,
                                 std::int32_t windowHeight, double scale)
{
    viewOffset_ = offset;
    viewOrigin_ = origin;
    windowHeight_ = windowHeight;
    viewScale_ = scale;
}

} // namespace Halvorn
