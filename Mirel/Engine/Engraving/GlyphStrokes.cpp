/*
 * Sorts out stroke chains that are too short to engrave, judging each by its summed length and by
 * whether it ends on a crossing. Dropped chains are emptied in place and lines.top is left alone,
 * so chain indices stay valid and the type tells the two kinds apart.
 */
#include "Engine/Engraving/EngravingGlyph.h"

namespace Halvorn::Mirel {

namespace {
constexpr std::uint32_t strokeStays = 4;
constexpr std::uint32_t strokeDropped = 6;
} // namespace

std::int32_t DropShortStrokes(AccessLineList& lines, std::int32_t minLength, std::int32_t shortLength,
                              const std::vector<IntersectionInfo>& crossings)
{
    if (lines.top <= 0)
        return -1;
    for (std::int32_t i = 0; i < lines.top; ++i) {
        std::vector<FigureLine>* chain = lines.ChainLines(i);
        if (!chain)
            continue;
        double sum = 0.0;
        for (const FigureLine& l : *chain)
            sum += l.Length();
        bool keep = sum >= minLength;
        // With minLength 10 and shortLength 30, a sum of 8 is already dropped, 20 depends on the
        // crossings and 30 stays. The empty test guards front and back, as an empty chain passes
        // when minLength is 0.
        if (keep && sum < shortLength && !chain->empty()) {
            const FigurePoint& start = chain->front().start;
            const FigurePoint& end = chain->back().end;
            for (const IntersectionInfo& c : crossings)
                if (c.valid && c.flag2 && c.flag3 && (SamePoint(c.point, start) || SamePoint(c.point, end)))
                    keep = false;
        }
        const auto k = static_cast<std::size_t>(i);
        if (keep) {
            lines.type[k] = strokeStays;
            continue;
        }
        lines.type[k] = strokeDropped;
        chain->clear();
        if (std::vector<SweepEvent>* events = lines.FirstEvents(i))
            events->clear();
        lines.lineCount[k] = 0;
    }
    return 1;
}

} // namespace Halvorn::Mirel
