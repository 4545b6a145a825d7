// The milling engine's B-splines and NURBS in engine units, as input figures
// carry them (knots in typ 23 points, weighted control points in typ 20
// points): evaluation by the Cox-de Boor recursion, adaptive linearisation
// into integer points within a chord tolerance, the circle test, and the
// thread's list through which figures refer to their splines by index.
//
// Knot lists are 1-based: entry 0 is a leading 0 put before the first knot,
// the knots proper follow as entries 1 .. n + k (n control points, order k).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct SplineControlPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double weight = 0.0;
};

class EngineSpline {
public:
    // Records unset, tolerance and order -1, every list empty.
    EngineSpline() = default;

    // Appends the knot var3 / var2 (the leading 0 first when there is no
    // knot yet). Returns the number of knot entries before the call plus one:
    // 1, 3, 4, ... A var2 of 0 counts as the figures' scale 1000.
    std::int32_t AddKnot(const ChainPoint& p);
    // Appends (x, y, 0) with the weight var3 / var2 (var2 0 as for AddKnot);
    // a positive var1 becomes the order. Returns the number of control points.
    std::int32_t AddControlPoint(const ChainPoint& p);

    // The curve point at t, kept in evaluated; with out given, its x and y
    // become the rounded point (nothing else of it changes). A parameter
    // where no weighted basis value is left, or a knot list that does not
    // fit the control points and the order, gives (0, 0, 0). Returns 0.
    std::int32_t Evaluate(double t, FigurePoint* out = nullptr);

    // Fills the output points by an adaptive subdivision of every knot span
    // within the tolerance (units); a repeated call with the stored
    // tolerance keeps the result. 0; -1 when there is no order yet or, with
    // two knots or more, when the knot count is not control count + order.
    // Fewer than two knots give 0 and no point.
    std::int32_t Linearize(std::int32_t tolerance);

    // Whether the closed linearisation (10 points or more) is a circle:
    // 1 with its centre and diameter, 0 when not closed, not round or off
    // the radius by more than the tolerance + 1, -1 for 9 points or fewer.
    // The outputs are written once the box has been measured.
    std::int32_t IsCircle(std::int32_t& centreX, std::int32_t& centreY, std::int32_t& diameter);

    // 1 for a general spline (order other than 4, a weight other than 1, or
    // uneven end multiplicities), 3 for a cubic Bezier curve or a run of
    // cubic pieces with single interior knots, -1 for fewer than two
    // distinct knots. Sets the start and end records; reversed becomes 0.
    std::int32_t Classify();
    // count samples from parameter 0 to the last knot, evenly spaced; the
    // parameter stops beyond 9.0 (the list is then cut to count - 1). A count
    // below 2 leaves the samples empty.
    void Sample(std::int32_t count);

    // Drops the linearisation and the work lists; tolerance -1.
    void ResetLinearization();
    // Also drops the knots and control points; reversed 0.
    void Clear();
    // Swaps the records, reverses the control points and mirrors the knots;
    // -1 when there is no control point or fewer than two knot entries (the
    // other steps are done all the same), else 0.
    std::int32_t Reverse();
    // -1 when there is no control point, else 0.
    std::int32_t ReverseControlPoints();
    // Entry i becomes (last - entry 0) - old entry (last + 1 - i); the
    // leading entry stays. -1 for fewer than two entries, else 0.
    std::int32_t MirrorKnots();
    void Translate(std::int32_t dx, std::int32_t dy);
    void Scale(double f);

    // Control point i rounded (typ 0, the rest unset); (0, 0) with typ -9999
    // outside the control points.
    FigurePoint GetControlPoint(std::int32_t i) const;
    // Output point i; UnsetFigurePoint outside them.
    FigurePoint GetOutputPoint(std::int32_t i) const;
    // A line ChainPoint at output point i (var1 -3000, aux2 and aux3 -1).
    ChainPoint GetOutputChainPoint(std::int32_t i) const;
    // Makes other a fresh spline of the same order, control points and knots.
    void CopyDefinitionTo(EngineSpline& other) const;

    FigurePoint startRecord = UnsetFigurePoint;
    FigurePoint endRecord = UnsetFigurePoint;
    double evaluatedX = 0.0;
    double evaluatedY = 0.0;
    double evaluatedZ = 0.0;
    std::vector<SplineControlPoint> controlPoints;
    std::vector<double> knots;
    std::vector<FigurePoint> outputPoints;
    std::vector<SplineControlPoint> samples;
    std::int32_t tolerance = -1;
    std::int32_t order = -1;
    std::int32_t controlCount = 0;
    std::int32_t outputCount = 0;
    std::uint8_t reversed = 0; // kept for the contour repair

private:
    // Whether the knot list holds the n + k knots the basis reads.
    bool KnotsFit() const;
    void RebuildWeights();
    void RebuildCoordinates(bool keepZ);
    // N and R at x.
    void Basis(double x);
    FigurePoint PointAt(double t);

    std::vector<double> coordinates_;   // x, y, z triples from entry 1 on
    std::vector<double> rationalBasis_; // R, entries 1 .. n
    std::vector<double> weights_;       // a leading 0, then the weights
    std::vector<double> basis_;         // N, entries 1 .. n + k
};

class EngineSplineList {
public:
    EngineSplineList() = default;
    EngineSplineList(const EngineSplineList&) = delete;
    EngineSplineList& operator=(const EngineSplineList&) = delete;

    // A new empty spline at the end: its index and the spline.
    std::pair<std::int32_t, EngineSpline*> Add();
    // A new spline at the end holding the definition of spline; its index.
    std::int32_t AddCopy(const EngineSpline& spline);
    // The spline at index, or none outside the list.
    EngineSpline* GetSpline(std::int32_t index) const;
    // ResetLinearization of every spline.
    void ResetAll();
    // Deletes every spline.
    void Clear();
    std::int32_t Count() const { return static_cast<std::int32_t>(splines_.size()); }

private:
    std::vector<std::unique_ptr<EngineSpline>> splines_;
};

// The calling thread's spline list, which figure points of kind 9 name by
// index; empty on its first use by that thread.
EngineSplineList& EngineSplines();

} // namespace Halvorn::Mirel
