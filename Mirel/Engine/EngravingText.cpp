// The engine's engraving-text operations on its text block, and the
// machining time of an engraved text.
#include <cmath>
#include <cstdlib>

#include "Engine/EngineEngraving.h"
#include "Engine/EngravingGlyph.h"
#include "Engine/EngravingTextLine.h"
#include "Engine/GlyphCache.h"
#include "Engine/MachiningTimeEstimator.h"
#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

namespace {

// The engine's settings and font into the block.
EngravingTextBlock& Loaded(EngineEngraving& e)
{
    EngravingTextBlock& block = *e.textBlock;
    block.lineOption = e.developerFlags;
    // An engine step-over of 0 or less leaves the block's own value in force.
    block.stepOver = e.stepOver > 0.0 ? e.stepOver : block.stepOver;
    EngravingTextSettings& s = block.settings;
    s.width = e.textWidth;
    s.fontNumber = e.fontNumber;
    s.fontKind = e.fontKind;
    s.toolDiameter = e.toolDiameter;
    s.reserved = 0;
    s.flag = e.textFlag;
    s.mirror = e.textMirror;
    s.widthFactor = e.textWidthFactor;
    s.slant = e.textSlant;
    block.SetHeight(e.textHeight);
    block.SetFont(e.fontNumber, e.fontKind);
    return block;
}

} // namespace

void EngineEngraving::SetTextParameters(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                                        std::int32_t percent)
{
    textWidth = std::abs(width);
    textHeight = std::abs(height);
    // The signs are kept here because the stored sizes are absolute: width -200 with height 50
    // gives textWidth 200 and textMirror 1, and both negative give 3.
    textMirror = (width < 0 ? 1 : 0) | (height < 0 ? 2 : 0);
    textSlant = slant;
    textFlag = flag & 0xFF;
    textToolDiameter = toolDiameter;
    if (textBlock)
        textBlock->SetHeight(textHeight);
    // The two step-over values change together, 40 giving 0.4 and 40; a percent of 0 or less
    // leaves both as they were.
    if (percent > 0) {
        stepOver = percent / 100.0;
        timeEstimator.stepOverPercent = percent;
    }
}

void EngineEngraving::SetTextHeight(std::int32_t h)
{
    textHeight = h;
    if (textBlock)
        textBlock->SetHeight(h);
}

std::int32_t EngineEngraving::AddEngravingText(const std::u16string& text)
{
    // The block is tested first because Loaded dereferences it. Loading again on each call lets
    // settings changed between two calls reach the text added next.
    return textBlock ? Loaded(*this).AddText(*this, text, false) : -1;
}

std::int32_t EngineEngraving::AddEngravingTextCounted(const std::u16string& text, bool keepFactor)
{
    return textBlock ? Loaded(*this).AddTextCounted(*this, text, keepFactor) : -1;
}

std::int32_t EngineEngraving::AddEngravingTextUnfitted(const std::u16string& text)
{
    return textBlock ? Loaded(*this).AddTextUnfitted(*this, text) : -1;
}

std::int32_t EngineEngraving::NewTextLine()
{
    // Unlike the text calls, this does not load the engine's settings into the block.
    return textBlock ? textBlock->NewLine() : -1;
}

std::int32_t EngineEngraving::AddTextGap(std::int32_t width)
{
    return textBlock ? textBlock->AddGap(width) : -1;
}

void EngineEngraving::RegenerateGlyph(std::int32_t i)
{
    if (textBlock)
        textBlock->RegenerateGlyph(*this, i);
}

std::int32_t EngineEngraving::ClearText()
{
    if (textBlock)
        textBlock->Clear();
    return 0;
}

std::int32_t EngineEngraving::TextLineCount() const
{
    return textBlock ? textBlock->LineCount() : 0;
}

const TextLineEntry* EngineEngraving::TextLineEntryAt(std::int32_t i) const
{
    // The entry returned still belongs to the block, so it should not be kept across calls that
    // change the text.
    if (!textBlock || i < 0 || i >= textBlock->LineCount())
        return nullptr;
    return &textBlock->lines[static_cast<std::size_t>(i)];
}

std::int32_t EngineEngraving::CachedGlyphCount()
{
    // Counts the calling thread's glyphs, whichever engine on that thread set them up.
    return GlyphCache::Get().Count();
}

std::int32_t EngineEngraving::EngravingTextTime(std::int32_t width, std::int32_t height, std::int32_t slant,
                                                std::int32_t flag, const std::u16string& text, std::int32_t depth,
                                                std::int32_t percent, std::int32_t passes)
{
    if (!textBlock)
        return -1;
    // The estimate is made on the engine's own block: the text held before is lost and the
    // measured text stays in it.
    textBlock->Clear();
    MachiningTimeEstimator& estimator = timeEstimator;
    // A percent of 40 sets both values; with percent 0 and a stored 60 only stepOver changes, to
    // 0.6. With neither, stepOver stays as it is, subject to the lower limit below.
    if (percent > 0) {
        estimator.stepOverPercent = percent;
        stepOver = percent / 100.0;
    } else if (estimator.stepOverPercent > 0) {
        stepOver = estimator.stepOverPercent / 100.0;
    }
    if (stepOver < 0.001)
        stepOver = 0.3;
    // Percent is passed as 0 because the step-over is settled above. This must come before the
    // text is added, since that copies the engine's settings into the block.
    SetTextParameters(width, height, slant, flag, 0);
    AddEngravingText(text);

    estimator.millingDepth = depth;
    estimator.PlanDepthPasses();
    // Applied after the planning, so that a positive count from the caller has the last word.
    if (passes > 0)
        estimator.depthPassCount = passes;
    estimator.remainingPassCount = 0;
    if (textBlock->lines.empty())
        return 0;
    std::int64_t pathTime = 0;
    std::int64_t moveTime = 0;
    for (const TextLineEntry& entry : textBlock->lines) {
        estimator.SelectFeed(estimator.contourPercent);
        // Made anew for each line, so the move from the end of one line to the next is not
        // counted.
        DPoint previous;
        for (const TextPlacement& p : entry.line->placements) {
            EngravingGlyph* g = p.glyph;
            if (p.type == gapPlacement || !g)
                continue;
            // Nothing is milled here, so only the rapid move across the advance counts.
            if (g->code == 32 || g->toolPaths.chainCount == 0) {
                moveTime += estimator.MoveTime(g->scaledAdvance, estimator.rapidPercent, 0.0, 0.0);
                continue;
            }
            AccessMillPointList& paths = g->toolPaths;
            paths.SelectChain(0);
            const FigurePoint first = paths.GetPoint(0);
            const double dx = first.x - previous.x;
            const double dy = first.y - previous.y;
            moveTime += estimator.MoveTime(std::sqrt(dx * dx + dy * dy), estimator.rapidPercent, 0.0, 0.0);
            pathTime += paths.EstimateMachiningTime(timeEstimator, true);
            currentToolPaths = &paths;
            // Glyph coordinates start at each glyph: the end seen from the
            // next one lies an advance further left.
            paths.SelectChain(paths.chainCount - 1);
            // Starting from first gives last a defined value even when the chain yields no point.
            FigurePoint last = first;
            for (std::int32_t i = 0;; ++i) {
                const FigurePoint q = paths.GetPoint(i);
                if (q == UnsetFigurePoint)
                    break;
                last = q;
            }
            // With an advance of 50 and a last point at x 45, previous.x becomes -5; a next glyph
            // starting at x 3 then gives dx 8, the true distance 50 + 3 - 45.
            previous.x = last.x - g->scaledAdvance;
            previous.y = last.y;
        }
    }
    // Move times are summed at a hundredfold scale and divided once, so rounding is lost only
    // once: 500 and 1250 give 512.
    return static_cast<std::int32_t>(pathTime + moveTime / 100);
}

} // namespace Halvorn::Mirel
