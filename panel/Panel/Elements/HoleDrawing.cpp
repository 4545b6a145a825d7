// The drill hole's thread symbol and its cross-section drawing.
#include "Panel/Elements/Hole.h"

#include "Drawing/FancyPath.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/Path.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

namespace {

using P = Halvorn::Point<double, 0u>;

constexpr std::uint32_t Black = 0xff000000u;
constexpr std::uint32_t NoFill = 0x00ffffffu;
// Millimetres, like every coordinate in this drawing; the element's own lengths are micrometres
// and are divided by 1000 first.
constexpr double FaceOverhang = 5.0;

Halvorn::DrawingItem Item(Halvorn::Path path, const Halvorn::FancyPath::Style& style)
{
    const Halvorn::Transformation identity;
    return Halvorn::FancyPath({std::move(path)}, style, identity);
}

Halvorn::Path Line(const P& a, const P& b)
{
    Halvorn::Path path(a);
    path.LineTo(b);
    return path;
}

// One step of a wall profile: a line to the target, or a quarter arc to it
// about the centre.
struct Step {
    P target;
    bool arc = false;
    // Read only when arc is set; To leaves it at the default point.
    P centre;
};

// The profile on the right (x >= 0) or its mirror image on the left.
Halvorn::Path Profile(const P& start, const std::vector<Step>& steps, bool left)
{
    // Mirroring negates each x and also reverses the sense of rotation. The steps run from top to
    // bottom, so the arcs turn counter-clockwise on the right and must turn the other way on the
    // left; with the same direction the left rounding would take the long way round.
    const double s = left ? -1.0 : 1.0;
    Halvorn::Path path(P(s * start.x, start.y));
    for (const Step& step : steps) {
        const P target(s * step.target.x, step.target.y);
        if (step.arc)
            path.ArcToCenter(target, P(s * step.centre.x, step.centre.y),
                             left ? Halvorn::Direction::Negative : Halvorn::Direction::Positive);
        else
            path.LineTo(target);
    }
    return path;
}

Step To(const P& target)
{
    return Step{target, false, P()};
}

// The chamfer from the wall to the face: a quarter arc for a rounding
// (shape above 99), else a line.
Step Chamfer(const P& target, const P& centre, std::int32_t shape)
{
    // Shape 99 still gives a straight chamfer, shape 100 an arc. The centre is passed in both
    // cases and ignored for the line.
    return Step{target, shape > 99, centre};
}

} // namespace

std::unique_ptr<ElementSymbol> Hole::GetSymbol(std::int32_t drawingType) const
{
    if (drawingType != 1 || thread_ == 0)
        return nullptr;
    std::uint32_t colour = Black;
    // The help flag is tested first, so it decides the colour when both flags are set.
    if (flags_ & ElementFlags::HelpElement)
        colour = 0xffa35229u;
    else if (flags_ & ElementFlags::MillAfterwards)
        colour = 0xff0000ffu;
    // The integer halving drops an odd micrometre, as CircleSurface's callers do: 3001 gives 1500
    // and a radius of 1.5 mm.
    const double r = (diameter_ / 2) / 1000.0;
    Halvorn::Path arc(P(r, 0.0));
    arc.ArcAround(3.0 * std::numbers::pi / 2.0, P(0.0, 0.0));
    Halvorn::Drawing drawing;
    drawing.Append(Item(std::move(arc), Halvorn::FancyPath::Style{0, 1, colour, NoFill, -1.0}));
    return std::make_unique<DrawingSymbol>(std::move(drawing));
}

ElementDrawInfo Hole::GetTechnicalDrawInfo(std::int32_t, std::int32_t) const
{
    ElementDrawInfo info;
    info.groupDepth = -1;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel) {
        // The symbol is an empty drawing, not a null pointer, so info.symbol is set on this path
        // too.
        info.symbol = std::make_unique<DrawingSymbol>(Halvorn::Drawing());
        return info;
    }
    const std::int32_t thickness = panel->GetThickness();
    const double T = thickness / 1000.0;
    // The panel's mid-plane is y = 0: the front face lies at o, the back face at -o.
    const double o = T / 2.0;
    const double depth = depth_ / 1000.0;
    const bool countersunk = countersunk_ != 0;
    std::int32_t backDiameter = diameter_;
    if (countersunk)
        backDiameter = CountersinkDiameterAtDepth(thickness);
    else if (thread_ != 0)
        backDiameter = coreDiameter_;
    // Half the width of the bore where it ends. A cone cut off by the panel leaves a wider
    // opening: cone diameter 10000, no flat sink, 90 degrees and a 2000 panel give 6000, so t is 3
    // mm.
    const double t = backDiameter / 1000.0 / 2.0;

    // A blind hole as deep as the panel or deeper is drawn as a through hole, without a bottom
    // line. The reverse-side flag counts only for a hole that really ends inside.
    const bool through = !blindHole_ || depth_ >= thickness;
    const bool fromBack = !through && (flags_ & ElementFlags::ReverseSide) != 0;
    // With a 10 mm panel and depth 4 mm the bottom lies at y = 1 when drilled from the front and
    // at y = -1 from the back.
    const double bottom = through ? -o : (fromBack ? -o + depth : o - depth);

    const bool bevel = HasActiveBevel();
    std::int32_t sf = 0, sb = 0;
    double df = 0.0, db = 0.0, wf = 0.0, wb = 0.0;
    if (bevel) {
        sf = bevel_->GetFrontShape();
        sb = bevel_->GetBackShape();
        df = bevel_->GetFrontDepth() / 1000.0;
        db = bevel_->GetBackDepth() / 1000.0;
        wf = BevelWidthFromDepth(sf, bevel_->GetFrontDepth()) / 1000.0;
        wb = BevelWidthFromDepth(sb, bevel_->GetBackDepth()) / 1000.0;
    }

    const double cr = coneDia_ / 2.0 / 1000.0;
    const double sd = sinkDepth_ / 1000.0;
    double k = coneDepth_ / 1000.0;
    const std::int32_t end = blindHole_ ? std::min(depth_, thickness) : thickness;
    // The cone is shortened to end where the hole or the panel ends. The sum is taken in 64 bits
    // because two large stored values could overflow 32. If the end lies within the flat sink, k
    // turns negative and yc still falls on the end depth.
    if (sinkDepth_ + static_cast<std::int64_t>(coneDepth_) > end && end >= 0)
        k = (end - sinkDepth_) / 1000.0;
    const double yc = o - sd - k;

    P start;
    std::vector<Step> steps;
    // From the back the profile starts at the hole's bottom and runs down to the back face. The
    // front edge values apply there, because that is the face the hole opens on, and the
    // countersink heights are the front ones negated.
    if (fromBack) {
        start = P(t, -o + depth);
        if (bevel) {
            steps.push_back(To(P(t, -o + df)));
            steps.push_back(Chamfer(P(t + wf, -o), P(t + wf, -o + df), sf));
        } else if (countersunk) {
            steps.push_back(To(P(t, -yc)));
            steps.push_back(To(P(cr, -(o - sd))));
            steps.push_back(To(P(cr, -o)));
        } else {
            steps.push_back(To(P(t, -o)));
        }
    } else {
        if (bevel && df != 0.0)
            start = P(t + wf, o);
        else if (countersunk)
            start = P(cr, o);
        else
            start = P(t, o);
        if (bevel) {
            if (df != 0.0)
                steps.push_back(Chamfer(P(t, o - df), P(t + wf, o - df), sf));
            // Only a through hole has a back edge to chamfer; a blind one runs straight to its
            // bottom.
            if (db != 0.0 && through) {
                steps.push_back(To(P(t, -o + db)));
                steps.push_back(Chamfer(P(t + wb, -o), P(t + wb, -o + db), sb));
                steps.push_back(To(P(t, -o)));
            } else {
                steps.push_back(To(P(t, bottom)));
            }
        } else if (countersunk) {
            steps.push_back(To(P(cr, o - sd)));
            steps.push_back(To(P(t, yc)));
            steps.push_back(To(P(t, bottom)));
        } else {
            steps.push_back(To(P(t, bottom)));
        }
    }

    const Halvorn::FancyPath::Style outline{0, 1, Black, NoFill, -1.0};
    const Halvorn::FancyPath::Style threadLine{1, 1, Black, NoFill, -1.0};
    std::vector<Halvorn::DrawingItem> items;
    items.push_back(Item(Line(P(-(t + FaceOverhang), o), P(t + FaceOverhang, o)), outline));
    items.push_back(Item(Line(P(-(t + FaceOverhang), -o), P(t + FaceOverhang, -o)), outline));
    if (!through)
        items.push_back(Item(Line(P(-t, bottom), P(t, bottom)), outline));
    // The thread lines stand at the nominal radius, outside the wall, which is drawn at the core
    // radius: diameter 6000 with core 5000 gives lines at 3 mm and walls at 2.5 mm. In a blind
    // hole they stop 0.5 mm or 0.508 mm above the bottom, depending on the unit system, and a
    // cross line closes them.
    if (thread_ != 0) {
        double length = T;
        if (!through)
            length = (depth_ - (unitSystem_ == 0 ? 500 : 508)) / 1000.0;
        const double rn = diameter_ / 2.0 / 1000.0;
        const double from = fromBack ? -o : o;
        const double to = fromBack ? -o + length : o - length;
        items.push_back(Item(Line(P(rn, from), P(rn, to)), threadLine));
        items.push_back(Item(Line(P(-rn, from), P(-rn, to)), threadLine));
        if (!through)
            items.push_back(Item(Line(P(rn, to), P(-rn, to)), threadLine));
    }
    items.push_back(Item(Profile(start, steps, false), outline));
    items.push_back(Item(Profile(start, steps, true), outline));
    AppendToDrawingSymbol(info, std::move(items));
    return info;
}

} // namespace Halvorn::PWCore
