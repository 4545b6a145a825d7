#include "Paths/Shape2D.h"

#include <sstream>
#include <type_traits>

namespace Halvorn {

template <class T>
std::vector<Path> BasicShape2D<T>::Paths() const
{
    const T& curve = *this;
    if constexpr (std::is_same_v<T, Arc>) {
        Path path(curve.StartPoint());
        path.AppendArc(Path::SeqArc(curve.EndPoint(), curve.Sweep()));
        return {path};
    } else if constexpr (std::is_same_v<T, RoundedRect>) {
        // Path's own rectangle constructor would draw sharp corners.
        return {RoundedRectToPath(curve)};
    } else {
        return {Path(curve)};
    }
}

template <class T>
Rect<double, 0u> BasicShape2D<T>::BoundingBox() const
{
    if constexpr (std::is_same_v<T, RoundedRect>)
        return Rect<double, 0u>(this->first, this->second);
    else
        return T::BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
}

template <class T>
double BasicShape2D<T>::BoxArea() const
{
    const Rect<double, 0u> box = BoundingBox();
    return box.Width() * box.Height();
}

template <class T>
wxString BasicShape2D<T>::ToString() const
{
    std::ostringstream text;
    text << static_cast<const T&>(*this) << "\n" << "Confidence: " << Confidence();
    return wxString::FromUTF8(text.str());
}

template class BasicShape2D<Circle>;
template class BasicShape2D<Arc>;
template class BasicShape2D<Path>;
template class BasicShape2D<RoundedRect>;

} // namespace Halvorn
