// The machining time of a chamfer ("Fase") along the chains of the work
// figure: a staircase of contour passes, each farther out and less deep,
// roughed and, with a finishing allowance, finished.
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Timing/EngineTiming.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr const char* invalidChamfer = "#009 invalid depth/width for fase";
constexpr const char* failedPass = "#010 Error in FaseMilling";

double TanDegrees(double degrees)
{
    return std::tan(degrees * std::numbers::pi / 180.0);
}

// The magnitude test is what catches a right angle: the tangent of 90 degrees comes out of the
// library as a huge finite number, not infinity, so isfinite alone would let it through to
// RoundToInt.
bool FitsInt(double v)
{
    return std::isfinite(v) && std::abs(v) < std::numeric_limits<std::int32_t>::max() - 1.0;
}

} // namespace

// Puts the chain types recorded by ChamferTime back before each contour, because preparing a pass
// works on the figure itself. Inside, 0 becomes 2 and 1 becomes 3; outside, the two groups swap,
// so 0 and 2 become 3 while 1 and 3 become 2. Other values, dropped among them, stay. types must
// not be longer than the figure's type list.
void EngineTiming::RestoreChamferTypes(const std::vector<std::int32_t>& types, bool outside)
{
    for (std::size_t k = 0; k < types.size(); ++k) {
        const std::int32_t t = types[k];
        std::int32_t& type = work_.workFigure.type[k];
        if (!outside)
            type = t == 0 ? 2 : t == 1 ? 3 : t;
        else
            type = t == 0 || t == 2 ? 3 : t == 1 || t == 3 ? 2 : t;
    }
    work_.ResetWorkState();
    input_.PrepareWorkFigure();
    // Zero here, since the callers have already worked the allowance into the radius they contour
    // with.
    work_.finishAllowance = 0;
}

// Plans n steps of width f, roughs them from the inside out and, with a finishing allowance,
// finishes them from the outside in, adding up both times. The depth to mill is kept in
// savedDepth, because each step plans with a smaller one.
std::int32_t EngineTiming::ChamferTime()
{
    work_.AttachDevelopmentHelpers();
    MachiningTimeEstimator& e = work_.timeEstimator;
    const std::int32_t a = e.millingDepth;
    e.savedDepth = a;
    std::vector<std::int32_t> types;
    for (std::int32_t k = 0; k < work_.workFigure.Count(); ++k) {
        std::int32_t& type = work_.workFigure.type[static_cast<std::size_t>(k)];
        if ((work_.context.mode & 8) != 0 && (type == 1 || type == 3))
            type = ChainType::dropped;
        if ((work_.context.mode & 16) != 0 && (type == 0 || type == 2))
            type = ChainType::dropped;
        // Recorded after the mode bits have dropped their chains, so that each later restore keeps
        // them dropped.
        types.push_back(type);
    }
    const std::int32_t kind = e.chamferKind;
    const std::int32_t D = work_.toolDiameter;
    const std::int32_t d = work_.finishAllowance;
    const double theta = kind == 1 ? 90.0 - e.chamferAngle / 1000.0 : 45.0;
    // Kind 1 reads chamferAngle as thousandths of a degree and takes the reach from the width left
    // beside the tool. The other kinds use a fixed 45 degrees and read the same field as a length.
    const std::int32_t c = kind == 1 ? (e.chamferWidth - D) / 2 : e.chamferAngle;
    const double width = a * TanDegrees(theta);
    const auto refuse = [this](const char* text, std::int32_t result) {
        work_.lastError = text;
        return result;
    };
    // A width beyond an int (an angle of 90 degrees) has no passes.
    if (!FitsInt(width))
        return refuse(invalidChamfer, -1);
    const std::int32_t w = RoundToInt(width);
    if (a < 0 || w < 0)
        return refuse(invalidChamfer, -1);
    const std::int32_t o = c < w ? RoundToInt(0.75 * c) : c;
    std::int32_t n = 1;
    std::int32_t f = w;
    if (o < w) {
        // Without a step the staircase never reaches the width.
        if (o <= 0)
            return refuse(invalidChamfer, -1);
        // Both divisions round up, so n steps of f cover w with f no larger than o. With a = 2000,
        // 45 degrees, a chamfer width of 4000 and D = 1000: w = 2000, c = 1500, o = 1125, n = 2
        // and f = 1000. The steps then start at 0 and 1000 with depths 2000 and 1000.
        n = (w + o - 1) / o;
        if ((n == 2 && c >= w) || kind == 2)
            n = 1;
        else
            f = (w + n - 1) / n;
    }
    const double slope = TanDegrees(90.0 - theta);
    const auto planDepth = [&](std::int32_t depth) {
        e.millingDepth = depth;
        e.PlanRemainingPasses();
        e.PlanDepthPasses();
        e.millingDepth = e.savedDepth;
        e.toolDiameter = -1;
    };
    // The offset radius reaches PrepareRefined as a tool diameter of twice its size, and the sign
    // is expressed by reverse. D must be back before anything else reads the tool.
    const auto contour = [&](double radius, bool reverse) {
        work_.toolDiameter = static_cast<std::int32_t>(2.0 * std::abs(radius));
        const std::int32_t prepared = development_.PrepareRefined(reverse);
        work_.toolDiameter = D;
        return prepared >= 0 && work_.workingFigure != nullptr;
    };

    std::int64_t total = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t l = i * f;
        RestoreChamferTypes(types, false);
        planDepth(a - RoundToInt(l * slope));
        // With D = 1000 and no allowance, the steps at 0 and 1000 give -500 and 500; only the
        // positive one is contoured in reverse.
        const double u = l - D / 2 - d;
        if (!contour(u, u > 0)) {
            work_.ResetResults();
            return refuse(failedPass, -1);
        }
        const std::int32_t plunge = work_.workingFigure->RoughingTime(work_.context, work_.timeEstimator, 0, -1);
        if (plunge < 0)
            return refuse(failedPass, -1);
        total += plunge;
    }
    if (n > 1)
        RestoreChamferTypes(types, false);
    work_.toolDiameter = D;
    // The last step plus the reach o must come to the full width, with 5 units of slack for
    // rounding; kind 2, a single pass, is exempt.
    if (kind != 2 && f * (n - 1) + o + 5 < w)
        return refuse("#011 Error in FaseMilling", -1);
    if (d <= 0)
        return 1;
    // Finishing repeats the roughing depths but leaves the allowance out of the radius. A radius
    // above zero is handled by swapping the chain types instead of by reverse.
    for (std::int32_t j = n - 1; j >= 0; --j) {
        const std::int32_t F = j * f;
        const std::int32_t H = F - D / 2;
        RestoreChamferTypes(types, H > 0);
        planDepth(a - RoundToInt(F * slope));
        if (!contour(H, false)) {
            work_.ResetResults();
            return refuse(failedPass, -1);
        }
        const std::int32_t path = work_.workingFigure->FinishingTime(work_.context, work_.timeEstimator, 0, -1);
        if (path < 0)
            return refuse(failedPass, path);
        total += path;
    }
    work_.ResetWorkState();
    e.resultTime = static_cast<std::int32_t>(total);
    return e.resultTime;
}

} // namespace Halvorn::Mirel
