/*
 * Splits sweep edges at a point by copying the edge and then trimming copy and original to their
 * pieces. The three splits differ in which piece stays in the original object, and so in what
 * existing pointers to it see afterwards. The range is checked before anything is copied or
 * changed.
 */
#include "Surfaces/ClipEdge.h"

#include "Geometry/Polyline.h"
#include "Offset/TiePath.h"
#include "Support/Goof.h"

namespace Halvorn {

template <class X>
typename ClipEdge<X>::Ptr ClipEdge<X>::CopyOf(const ClipEdge& edge)
{
    return edge.blocks ? edge.blocks->Copy(edge) : std::make_shared<ClipEdge>(edge);
}

template <class X>
void ClipEdge<X>::CheckSplitPoint(const ClipEdge& edge, const Point<double, 0u>& p)
{
    // Written as a negated test so that a NaN y is refused too.
    if (!(p.y >= edge.bottom.y && p.y <= edge.top.y))
        throw Error("ClipEdge error in Split: point out of range");
}

template <class X>
void ClipEdge<X>::BecomeLower(ClipEdge& edge, const Point<double, 0u>& p)
{
    edge.top = p;
    // The vertex belonged to the old top end and does not describe p.
    edge.topInfo.reset();
    edge.UpdateSlope();
}

template <class X>
void ClipEdge<X>::BecomeUpper(ClipEdge& edge, const Point<double, 0u>& p)
{
    edge.bottom = p;
    edge.bottomInfo.reset();
    edge.UpdateSlope();
    edge.side = 0;
    edge.polygon = nullptr;
}

template <class X>
typename ClipEdge<X>::Ptr ClipEdge<X>::SplitOffLower(const Ptr& edge, const Point<double, 0u>& p)
{
    CheckSplitPoint(*edge, p);
    // The copy comes first, since BecomeUpper clears the side and polygon that the lower piece
    // keeps.
    auto lower = CopyOf(*edge);
    BecomeLower(*lower, p);
    BecomeUpper(*edge, p);
    return lower;
}

template <class X>
typename ClipEdge<X>::Ptr ClipEdge<X>::SplitOffUpper(const Ptr& edge, const Point<double, 0u>& p)
{
    CheckSplitPoint(*edge, p);
    auto upper = CopyOf(*edge);
    BecomeUpper(*upper, p);
    BecomeLower(*edge, p);
    return upper;
}

template <class X>
std::pair<typename ClipEdge<X>::Ptr, typename ClipEdge<X>::Ptr> ClipEdge<X>::SplitInTwo(const Ptr& edge,
                                                                                        const Point<double, 0u>& p)
{
    CheckSplitPoint(*edge, p);
    auto lower = CopyOf(*edge);
    auto upper = CopyOf(*edge);
    BecomeLower(*lower, p);
    BecomeUpper(*upper, p);
    return {lower, upper};
}

// The member templates are defined only here, so each path type used needs its instantiation.
template class ClipEdge<Polyline>;
template class ClipEdge<TiePath>;

} // namespace Halvorn
