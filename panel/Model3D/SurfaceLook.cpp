/*
 * Compares the four colour bytes as tuples of references and falls to the specular level only when
 * they tie.
 */
#include "Model3D/SurfaceLook.h"

#include <tuple>

namespace Halvorn::PWCore {

bool operator<(const SurfaceLook& a, const SurfaceLook& b)
{
    const auto bytes = [](const SurfaceLook& look) { return std::tie(look.red, look.green, look.blue, look.alpha); };
    if (bytes(a) != bytes(b))
        return bytes(a) < bytes(b);
    return a.specular < b.specular;
}

} // namespace Halvorn::PWCore
