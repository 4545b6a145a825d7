// The figures of engraving glyphs: the current shape font draws a glyph
// into the engine's contour repair, which joins the strokes into chains;
// single-line glyphs become open tool paths, outline glyphs closed chains
// sorted into outer contours and holes.
#include <memory>

#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/Input/EngineInput.h"
#include "Engine/Work/EngineWork.h"
#include "Figures/DPoint.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"
#include "Repair/ContourRepair.h"
#include "Repair/ShapeFont.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t openChain = 4;
constexpr std::int32_t outerState = 2;
constexpr std::int32_t holeState = 3;

// The glyph drawn with the shape font (none: nothing drawn) into the work's
// emptied repair and the builder's lists and developers emptied; the first
// developer slanted for strokes. Whether anything was drawn.
bool DrawIntoRepair(EngineWork& work, ShapeFont* shapeFont, EngravingGlyph& glyph, bool slanted)
{
    ContourRepair& repair = work.Repair();
    // Whatever an earlier glyph left in the repair would otherwise be joined with this one's
    // strokes.
    repair.Reset();
    work.workFigure.Reset();
    // Without a font the glyph ends up with -1 for both advances.
    std::int32_t advance = -1;
    if (shapeFont) {
        ShapeFont& font = *shapeFont;
        font.height = glyph.height;
        font.Prepare();
        font.target = &repair;
        font.DrawGlyph(glyph.code, &advance);
    }
    glyph.advance = glyph.scaledAdvance = advance;
    FigureBuilder& builder = work.figureBuilder;
    builder.chains.Reset();
    builder.linearChains.Reset();
    builder.developer.Reset();
    builder.developer2.Reset();
    builder.developer.SetGlyphShape(slanted ? glyph.slant : 0.0, slanted ? glyph.widthFactor : 1.0);
    // The last stroke may still be under construction, so both lists are closed before they are
    // counted. With nothing drawn top is 0, the index selected is -1 and the result is false.
    repair.joiner->CloseChain(false);
    repair.joiner->lines.SelectChain(repair.joiner->lines.top - 1);
    repair.points->CloseChain();
    repair.points->SelectChain(repair.points->Count() - 1);
    return repair.joiner->lines.top > 0;
}

// The joined chains of the repair into workFigure, typed by their nesting
// depth (even outer, odd a hole) or, with types, as given there.
void EmitJoinedChains(EngineWork& work, const AccessPPList& nesting, const std::vector<std::int32_t>* types)
{
    ContourRepair& repair = work.Repair();
    AccessPointVector& figure = work.workFigure;
    for (std::int32_t j = 0; j < repair.chains->lines.top; ++j) {
        repair.EmitChain(figure, j);
        figure.RemoveNegligibleKinks(false);
        // A joined chain that the nesting list does not cover counts as outer. With types there is
        // no such check: the vector needs an entry for each joined chain.
        std::int32_t type = 0;
        if (types)
            type = (*types)[static_cast<std::size_t>(j)];
        else
            type =
                j < nesting.chainCount && nesting.level[static_cast<std::size_t>(j)] % 2 != 0 ? holeState : outerState;
        // Count() is the index the chain under construction will get, so the type has to be
        // written before CloseChain raises the count.
        figure.type[static_cast<std::size_t>(figure.Count())] = type;
        figure.CloseChain();
    }
}

// The work figure loaded through the input part and its outline built.
void PrepareAndDevelop(EngineWork& work, EngineInput& input)
{
    work.workFigure.SelectChain(0);
    input.LoadWorkFigure(nullptr, -1);
    work.figureBuilder.developerFlags = 0;
    work.figureBuilder.BuildOutline();
    // Cleared after BuildOutline, not before, so the build still runs with the setting in force at
    // that time.
    work.context.arcAnalysis = false;
}

} // namespace

// Joins the drawn strokes by chords, marks each joined chain open and follows them into
// glyph.toolPaths. Returns 0 also when nothing was drawn; toolPaths is then empty.
std::int32_t EngineEngraving::GetSHXStrokes(EngravingGlyph& glyph)
{
    glyph.toolPaths.Clear();
    if (DrawIntoRepair(work_, fontRecord_.get(), glyph, true)) {
        ContourRepair& r = work_.Repair();
        r.BuildChords();
        r.SortLines();
        r.ExpandChords(nullptr);
        AccessLineList& joined = r.chains->lines;
        for (std::int32_t j = 0; j < joined.top; ++j) {
            // Set before the chain is emitted, so that a stroke whose ends meet is treated as open
            // too.
            joined.type[static_cast<std::size_t>(j)] = RepairState::open;
            r.EmitChainFiltered(work_.workFigure, j);
            // FollowContoursSlanted looks for this type to end a path at its last point instead of
            // leading it back to the first.
            work_.workFigure.type[static_cast<std::size_t>(work_.workFigure.Count())] = openChain;
            work_.workFigure.CloseChain();
        }
        // A stroke of one line ('I', '-') is a chain of two points, which the
        // development drops: its midpoint keeps it.
        for (std::int32_t k = 0; k < work_.workFigure.Count(); ++k) {
            const std::vector<ChainPoint>* points = work_.workFigure.ChainPoints(k);
            if (!points || points->size() != 2 || (*points)[0].typ != 0 || (*points)[1].typ != 0)
                continue;
            // A copy, because SetPoint overwrites this entry before it is appended again.
            const ChainPoint end = (*points)[1];
            ChainPoint mid = end;
            // (0,0)-(100,40) becomes (0,0), (50,20), (100,40). The sum is formed in double, so
            // large coordinates cannot overflow it.
            mid.x = RoundToInt(0.5 * ((*points)[0].x + static_cast<double>(end.x)));
            mid.y = RoundToInt(0.5 * ((*points)[0].y + static_cast<double>(end.y)));
            work_.workFigure.SetPoint(mid, 1, k);
            work_.workFigure.AppendToChain(end, k);
        }
        FollowContoursSlanted(glyph.widthFactor, glyph.slant, &work_.workFigure, &glyph.toolPaths);
    }
    // Only now, since the tool paths are read from the development's results.
    work_.ResetResults();
    return 0;
}

// Develops input, or the work's inputFigure when it is null, and writes the placed points to
// paths, or to the work's currentToolPaths when that is null. With neither list the outline is
// still built. The result is 0 in each case.
std::int32_t EngineEngraving::FollowContoursSlanted(double widthFactor, double slant, AccessPointVector* input,
                                                    AccessMillPointList* paths)
{
    AccessPointVector& in = input ? *input : work_.inputFigure;
    AccessMillPointList* out = paths ? paths : work_.currentToolPaths;
    work_.figureBuilder.developer.SetGlyphShape(slant, widthFactor);
    // Both radii stay 0 after the call; nothing here puts the earlier values back.
    work_.cornerRadius = 0;
    work_.secondCornerRadius = 0;
    input_.LoadWorkFigure(&in, -1);
    // Set once more after loading, so that BuildOutline runs with this shape whatever
    // LoadWorkFigure did to the developer.
    work_.figureBuilder.developer.SetGlyphShape(slant, widthFactor);
    work_.figureBuilder.BuildOutline();
    work_.workingFigure = work_.figureBuilder.resultList;
    if (!out)
        return 0;
    // Cleared before the result is checked: a development without result leaves an empty list, not
    // the paths of an earlier call.
    out->Clear();
    if (!work_.workingFigure)
        return 0;
    AccessPPList& working = *work_.workingFigure;
    for (std::int32_t c = 0; c < working.chainCount; ++c) {
        const std::vector<FigurePoint>* points = working.ChainPoints(c);
        if (!points || points->empty())
            continue;
        const bool open = working.chainType[static_cast<std::size_t>(c)] == openChain;
        // The developer carries the slant and width factor but leaves the
        // points where they are: they are placed here.
        const auto placed = [&](const FigurePoint& f) {
            DPoint p = ToDPoint(f);
            // With width factor 0.8 and slant 20 the point (100,50) goes to x = 80 + 10 = 90, and
            // y stays 50.
            p.x = p.x * widthFactor + p.y * slant / 100.0;
            return p;
        };
        for (std::size_t k = 0; k < points->size(); ++k) {
            DPoint p = placed((*points)[k]);
            // The k > 0 test keeps the single point of a one-point chain a chainStart.
            if (open && k + 1 == points->size() && k > 0) {
                p.typ = PointKind::chainEnd;
                out->AddLastDPoint(p);
                break;
            }
            p.typ = k == 0 ? PointKind::chainStart : 0;
            out->AddDPoint(p);
        }
        // A closed chain returns to its first point, with typ 0 so that it does not count as
        // another start.
        if (!open) {
            DPoint back = placed(points->front());
            back.typ = 0;
            out->AddDPoint(back);
        }
        out->NewChain();
    }
    return 0;
}

// Repairs the drawn strokes, types the chains by nesting, develops them and checks outer against
// hole once more on the developed chains; a changed type leads to a second development. outline
// may be null. strokes is filled only with splitStrokes, by the chains that stayed open. The
// result is 0 in each case.
std::int32_t EngineEngraving::GetSHXOutline(EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                                            bool splitStrokes)
{
    const bool drawn = DrawIntoRepair(work_, fontRecord_.get(), glyph, false);
    ChainBounds box;
    box.Clear();
    if (outline)
        outline->Reset();
    if (drawn) {
        ContourRepair& r = work_.Repair();
        auto nesting = std::make_unique<AccessPPList>();
        std::vector<IntersectionInfo> crossings;
        if (splitStrokes) {
            r.RepairByIntersections(crossings, strokes);
            // The limits grow with the glyph: a height of 1600 gives 20 and 80.
            DropShortStrokes(strokes, glyph.height / 80, glyph.height / 20, crossings);
        } else {
            r.RepairBySort();
        }
        r.RepairFigure(nesting.get());
        EmitJoinedChains(work_, *nesting, nullptr);
        nesting.reset();
        PrepareAndDevelop(work_, input_);

        // Takes the place of a missing result, so that the code below sees a list without chains.
        AccessPPList empty;
        AccessPPList& R = work_.figureBuilder.resultList ? *work_.figureBuilder.resultList : empty;
        // Adding two opposite corners of each chain's bounds gives their union: x ranges 0..10 and
        // 5..30 become 0..30.
        const auto collectBox = [&] {
            box.Clear();
            for (std::int32_t c = 0; c < R.chainCount; ++c) {
                const ChainBounds& b = R.chainBounds[static_cast<std::size_t>(c)];
                box.Add(FigurePointXY(b.xmin, b.ymin));
                box.Add(FigurePointXY(b.xmax, b.ymax));
            }
        };
        collectBox();
        const auto copyChains = [&] {
            if (!outline)
                return;
            // This can run a second time; without the reset the chains of both developments would
            // be in outline.
            outline->Reset();
            for (std::int32_t c = 0; c < work_.figureBuilder.chains.chainCount; ++c)
                outline->CopyChainFrom(work_.figureBuilder.chains, c, true);
        };
        copyChains();
        // A single chain can neither enclose nor be enclosed, so its type stands.
        if (R.chainCount > 1) {
            // Outer contours and holes again by containment.
            std::vector<std::int32_t> types(static_cast<std::size_t>(std::max(r.chains->lines.top, R.chainCount)), 0);
            // Prepared chains hold 0 and 1 for outer and hole.
            for (std::int32_t j = 0; j < work_.workFigure.Count() && j < static_cast<std::int32_t>(types.size()); ++j) {
                const std::int32_t t = work_.workFigure.type[static_cast<std::size_t>(j)];
                types[static_cast<std::size_t>(j)] = t == 0 ? outerState : (t == 1 ? holeState : t);
            }
            // Kept to see whether containment changes a type; if not, the second development is
            // skipped.
            const std::vector<std::int32_t> before = types;
            for (std::int32_t c = 0; c + 1 < R.chainCount; ++c)
                R.chainType[static_cast<std::size_t>(c)] = 0;
            for (std::int32_t n = 0; n < R.chainCount; ++n) {
                for (std::int32_t j = n + 1; j < R.chainCount; ++j) {
                    // 1 says that n lies in j, 2 that j lies in n; for other results neither chain
                    // is touched.
                    const std::int32_t relation = R.ChainsNested(n, j);
                    std::int32_t outer = -1;
                    std::int32_t inner = -1;
                    if (relation == 1) {
                        outer = j;
                        inner = n;
                    } else if (relation == 2) {
                        outer = n;
                        inner = j;
                    } else {
                        continue;
                    }
                    // Both codings are kept in step: 0 and 1 in the developed list, outerState and
                    // holeState in types. Where a chain belongs to several related pairs, the last
                    // one decides.
                    R.chainType[static_cast<std::size_t>(outer)] = 0;
                    R.chainType[static_cast<std::size_t>(inner)] = 1;
                    types[static_cast<std::size_t>(outer)] = outerState;
                    types[static_cast<std::size_t>(inner)] = holeState;
                }
            }
            if (types != before) {
                // Emptied first, or the chains emitted again would be added to those of the first
                // development.
                work_.figureBuilder.chains.Reset();
                work_.figureBuilder.linearChains.Reset();
                work_.workFigure.Reset();
                // Types for the second pass, in the 0 and 1 coding: from the developed list where
                // it has the chain, otherwise from types.
                std::vector<std::int32_t> again(types.size());
                for (std::size_t j = 0; j < types.size(); ++j)
                    again[j] = j < static_cast<std::size_t>(R.chainCount) ? static_cast<std::int32_t>(R.chainType[j])
                                                                          : (types[j] == holeState ? 1 : 0);
                // EmitJoinedChains does not read the nesting when types are given, so an empty
                // list will do.
                AccessPPList none;
                EmitJoinedChains(work_, none, &again);
                R.Reset();
                PrepareAndDevelop(work_, input_);
                copyChains();
            }
        }
    }
    if (outline) {
        // The glyph's whole box is handed over beyond the chains, at chainCount + 1: with 3 chains
        // at index 4, which needs 5 entries. Readers have to use the same index. A glyph with
        // nothing drawn gets the cleared box.
        const auto past = static_cast<std::size_t>(outline->chainCount + 1);
        if (outline->chainBounds.size() <= past)
            outline->chainBounds.resize(past + 1);
        outline->chainBounds[past] = box;
    }
    work_.ResetResults();
    return 0;
}

} // namespace Halvorn::Mirel
