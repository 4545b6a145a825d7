// The input part of the milling engine: input figures prepared into the
// figure builder's chains, the corner codes fetched from them, long lines
// subdivided, and the figures built from dimensions (pockets, ring sectors,
// estimate outlines, D-holes, trapezoids, rectangular pockets and slots).
// It works on the engine's work (Engine/Work/EngineWork.h) and keeps the last
// point it took from an input figure.
#pragma once

#include <cstdint>

#include "Engine/Input/PlacementTransform.h"
#include "Engine/Work/EngineWork.h"
#include "Engine/Work/InputPoints.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

class EngineInput : public EngineWorkPart {
public:
    // The part on work (not owned, outliving the part), which it joins.
    explicit EngineInput(EngineWork& work);
    EngineInput(const EngineInput&) = delete;
    EngineInput& operator=(const EngineInput&) = delete;
    ~EngineInput();

    // The copy of the last point copied from an input figure into
    // workFigure; blank after every reset.
    const ChainPoint& LastInputPoint() const { return lastInputPoint_; }
    // The reset's share: lastInputPoint blank.
    void ResetResults() override;

    // Figure preparation (FigurePreparation.cpp).
    // Translates the current chain of input into the engine's point kinds
    // and adds them to the chain under construction of target (none: the
    // builder's chains); markers go to markerPoints, spline definitions to
    // the thread's spline list, a chain that only holds a circular spline
    // becomes an exact four-point circle first. The number of input points
    // processed, or -1 when an arc given by its radius has no centre.
    std::int32_t PrepareFigure(AccessPointVector& input, AccessPPList* target = nullptr);
    // The centre of the arc given by the radius (var1) and variant (var2)
    // of arcPoint from previous to next: into out's x, y and sense (turn
    // +11 or -11; variants 500, 1500, 2500 and those outside -499 .. 3499
    // leave them as they were), out's var1 3, typ 0, dir -1, aux1 93.
    // A chord up to 5 units longer than the diameter takes radius chord/2
    // + 1; a longer one fails: -1 with the #020 text in lastError.
    std::int32_t ArcCentreFromRadius(const ChainPoint& arcPoint, const ChainPoint& previous, const ChainPoint& next,
                                     FigurePoint& out);
    // Closes the chain under construction of workFigure and prepares it
    // into the builder's chains, oriented: the close's 0 or 93, the type
    // when it ran the wanted way already, or -1 (no chain, a failed
    // preparation). orientation receives the linearised chain's type.
    std::int32_t FinishInputChain(std::int32_t* orientation = nullptr);
    // Without input (or with workFigure): prepares every chain of
    // workFigure that is not dropped into the builder's chains; a chain
    // that collapses is marked dropped, one that had to be reversed is
    // reversed in workFigure too and prepared again. 1, or -1 when a
    // preparation failed. With input: chain index of input (-1 all, after
    // emptying workFigure) copied into workFigure and finished; -1, also
    // for an index beyond input's last chain.
    std::int32_t LoadWorkFigure(AccessPointVector* input = nullptr, std::int32_t index = -1);
    // The first form of LoadWorkFigure; a failed preparation ends it quietly.
    void PrepareWorkFigure();

    // Corner fetch (CornerFetch.cpp).
    // Writes into pointRadius of every point of working's current chain
    // that no curve made (aux1 not above 0) the corner code its input point
    // asks for: a line point of input its var1, a curve point -1000, a
    // marker -1000 (markerSeen set), a nose -4000, a point the engine made
    // -1000, an unknown source -4000. 0.
    std::int32_t FetchCorner2(AccessPointVector& input, AccessPPList& working);

    // Line subdivision and circles (LineSubdivision.cpp).
    // Splits every line between two line points of figure that is longer
    // than maxLength (negative: four tool diameters) into equal pieces
    // (whole units, the new points var1 -3000); the number of points added,
    // 0 while the context's mode is 18, negative or has bit 0x1000.
    std::int32_t SubdivideLines(AccessPointVector& figure, std::int32_t maxLength);
    // A full circle about centre as n arcs added to the chain under
    // construction of workFigure, each a rim point (var1 -3000) and the
    // centre (typ 3, var1 -1); n = 2 pi radius / segment (0 or less:
    // 12000), at least 4, from startAngle degrees on. Returns n.
    std::int32_t AddCircleArcs(const FigurePoint& centre, double radius, double segment, double startAngle);

    // Figures from dimensions (PlanarFigures.cpp), built into workFigure
    // centred on the origin. Rectangle corners are line points asking for
    // the engine's corner radius (var1 -2000).
    // Places p (PlaceChainPoint) and appends it to the chain under
    // construction of workFigure, where it becomes lastInputPoint (Bezier
    // controls, typ 1 and 2, go in with var1 and var2 -1): the chain's
    // point count. A marker (typ 10) goes to markerPoints instead, naming
    // the last point of the chain in aux2: workFigure's chain count.
    std::int32_t AddPlacedPoint(ChainPoint p, const PlacementTransform* transform);
    // The same for p as an arc centre (typ 3).
    std::int32_t AddPlacedArcCentre(ChainPoint p, const PlacementTransform* transform);
    // A point of typ 4 at lastInputPoint (var1 a, var2 1000 with flag, else
    // -1000), which is placed already and so not placed again.
    std::int32_t AddRepeatPoint(std::int32_t a, bool flag, const PlacementTransform* transform);
    // A pocket of outer width a and height b (kind 0 round, a rectangle when
    // a or b leaves less than 90 beside the tool; 1 rectangle; 16 and 17 a
    // round or rectangular pocket with a round island; 18 and 19 the same
    // with a rectangular island of c by d about (e, f)); each point placed
    // with placing, then added with adding. min(a - D, b - D) (D the tool
    // diameter), 2 when an island needed room, -1 with the #090, #091, #092
    // or #099 text in lastError (or none when the offset correction cannot
    // be made room for).
    std::int32_t BuildPlanarFigure(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                   double e, double f, const PlacementTransform* adding,
                                   const PlacementTransform* placing);
    // A curved slot about (cx, cy): inner radius r, width w (grown by 8
    // until it exceeds the tool by 8), opening degrees about direction; a
    // pie sector closed at the centre for r up to 5. 0.
    std::int32_t BuildRingSector(double cx, double cy, double w, double r, double opening, double direction,
                                 const PlacementTransform* transform);
    // The outline of a time estimate in emptied work and spare figures, as
    // a hole: shape 1 a w by h rectangle whose corners from (-w/2, -h/2)
    // round take code2, code3, code4 and code1; shape 0 a circle (w = h) or
    // an ellipse. 0, or -1 with the #391 text in lastError.
    std::int32_t BuildEstimateOutline(std::int32_t shape, std::int32_t w, std::int32_t h, std::int32_t code1,
                                      std::int32_t code2, std::int32_t code3, std::int32_t code4,
                                      const PlacementTransform* transform);

    // Standard holes (StandardHoles.cpp), built into workFigure as an outer
    // chain; a hole the tool can only cut as a slot is one line of
    // chainLines (result 2, nothing added).
    // A hole of diameter c with flats: kind 2 two at x = +-a/2 (a slot when
    // a is the tool diameter and c larger), kinds 3 and 4 also at y = +-b/2
    // (a rectangle when the corners lie inside the circle, a circle when no
    // flat meets it), kinds 0 and 1 one at distance a from the far side
    // (moved by the radius towards phi degrees with shifted 1). 1 built; -1
    // with nothing added for another kind, c 0 or less, a flat beyond the
    // hole, or (kinds 3 and 4, "DBohrung without Points") no point.
    std::int32_t BuildDHole(double a, double b, double c, std::int32_t k, std::int32_t shifted, double phi,
                            const PlacementTransform* transform);
    // A trapezoid of top width a and height b with interior angles c (left)
    // and d (right) in degrees at the top corners; a triangle where the
    // sides meet above the bottom. A height or width of the tool diameter
    // (unless the context's mode is 3) is a slot: the line through the middle, its
    // length in outWidth (outHeight 0) or outHeight (outWidth 0). 1 or 3
    // built (3 when the figure leaves 299 or less beside the tool and no
    // finishing allowance without the context's mode bit 1 asks for 1); 2 slot; -1
    // for an angle of 0, a figure below the tool or corners beyond 32 bits.
    std::int32_t BuildTrapezoid(double a, double b, double c, double d, std::int32_t* outWidth, std::int32_t* outHeight,
                                double rot, const PlacementTransform* transform,
                                const PlacementTransform* slotTransform);
    // A rectangular pocket (kind 0 round, 1) or slot of width d (kind 2)
    // from a fresh computation, turned by rotation degrees: without
    // fromHeight a pocket with the island of a clear cut of size d and the
    // step-over of an odd number of paths of at most step s (1), with it
    // the pocket grown by the tool (2); a slot at most 3 units wider than
    // the tool is one line (2). -1 when the planar check fails, the tool
    // diameter is 0 or less or the step becomes 0 (s 0 gives 1, a negative
    // s half the tool diameter).
    std::int32_t SetUpRectPocket(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t cornerRadius,
                                 std::int32_t s, std::int32_t d, bool fromHeight, double rotation);

private:
    EngineWork& work_;
    ChainPoint lastInputPoint_ = BlankInputPoint;

    // Prepares and closes every chain of workFigure that is not dropped;
    // -1 at the first failed preparation when stopOnFailure, else 1.
    std::int32_t PrepareWorkChains(bool stopOnFailure);
    // Copies chain j of input into the chain under construction of
    // workFigure (markers into markerPoints) and finishes it.
    void CopyInputChain(AccessPointVector& input, std::int32_t j);
    // The spline-circle shortcut of PrepareFigure: when the chain under
    // construction of target is one spline (with at most one line point)
    // that describes a circle, the input chain becomes that circle; true
    // when it did.
    bool ReplaceSplineCircle(AccessPointVector& input, AccessPPList& target);
};

} // namespace Halvorn::Mirel
