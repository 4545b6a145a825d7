// The outlines of element surfaces given a defined running direction, and
// the ring of material that an edge treatment of a given width removes along
// one contour. The elements that keep their edge rings in a cache build them
// with these.
#pragma once

#include "Surfaces/SurfaceVar.h"

#include <cstdint>
#include <vector>

namespace Halvorn::PWCore {

// Turns the outlines in place, surface by surface: a composite's outer part
// to positive signed area when flag is set (negative otherwise) and its
// holes the other way; a bounded surface the other way too. An outline is
// judged by the signed area of its linearisation (standard options) and
// never turned when that area is 0; a composite part that is turned becomes
// a bounded surface of its outline run backwards. Throws Halvorn::Error
// "Impl Missing: Tried to build outline of TrackSurface." at a track
// surface; the surfaces before it stay turned.
void OrientSurfaceOutlines(std::vector<Halvorn::SurfaceUnion>& surfaces, bool flag);

// The ring between the part (one outer part or hole) and the part offset by
// width micrometres (positive outwards): when the offset is wider, the
// offset's first surface with the part as its hole; otherwise the part with
// the outer boundaries of all offset surfaces as its holes. When the offset
// vanishes: the whole part for a width other than 0, nothing for width 0.
// Errors of the offset pass.
std::vector<Halvorn::SurfaceUnion> BuildSurfacesFromPaths(std::int32_t width, const Halvorn::MonoSurfaceVar& part);

} // namespace Halvorn::PWCore
