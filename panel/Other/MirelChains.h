// The strokes of pen drawings as chains of the milling engine's input
// figure, the compact text of those chains that the SVG engraving font
// keeps for its glyph outlines, and the release of the engine's figure
// registry at program exit.
#pragma once

#include "Figures/AccessPointVector.h"
#include "Paths/PenPartList.h"

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The chain types of the engine.
namespace ChainType {
inline constexpr std::int32_t Outer = 0;
inline constexpr std::int32_t Inner = 1;
inline constexpr std::int32_t Open = 4;
inline constexpr std::int32_t Closed = 5;
} // namespace ChainType

// Appends the stroke as one chain of the type: the start of every part,
// then the points its kind adds (radius arcs Typ 5 with the absolute radius
// in Var1 and 1 in Var2 for a negative one; centre arcs Typ 300 at the
// centre with the negated direction, a full circle as two half arcs;
// Bezier controls Typ 2; splines their knots and control points, the
// chain's splines numbered from 10 (SplineIds); a
// quadratic Bezier as the cubic of the same curve). Each step writes only
// its own fields of the running point. Open types (above 1) end with the
// last end point; closed ones do not repeat the start, start at level 0
// without parent, and an inner chain after an outer first chain gets level
// 1 and parent 0.
void AppendContourChain(Halvorn::Mirel::AccessPointVector& chains, const Halvorn::PenStroke& stroke,
                        std::int32_t chainType);

// "C" per chain, then "Typ,x,y,Var1;" per point; empty without chains.
wxString ChainsToText(Halvorn::Mirel::AccessPointVector& chains);

// The text of every stroke as an open chain of its own, concatenated.
wxString ContoursToText(const Halvorn::PenPartList& contours);

} // namespace Halvorn::PWCore
