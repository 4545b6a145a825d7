// The engine's engraving-text operations on its text block, and the
// machining time of an engraved text.
#include <cmath>
#include <cstdlib>

#include "Engine/Engraving/EngineEngraving.h"
#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/Engraving/EngravingTextLine.h"
#include "Engine/Engraving/GlyphCache.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

// The methods below test textBlock_ itself, not withFonts_, before they lay out any text.
EngineEngraving::EngineEngraving(EngineWork& work, EngineInput& input, bool withFonts)
    : work_(work), input_(input), withFonts_(withFonts)
{
    if (withFonts)
        textBlock_ = std::make_unique<EngravingTextBlock>();
}

// ShapeFont is only declared here: fontRecord_ frees it through the deleter stored beside the
// pointer, so whoever sets a font must set its deleter too.
EngineEngraving::~EngineEngraving() = default;

// Dereferences textBlock_ without a test, so callers check it first. The settings are copied anew
// each time because fitting a text leaves its own width factor in the block, which must not carry
// over to the next text.
EngravingTextBlock& EngineEngraving::LoadedBlock()
{
    EngravingTextBlock& block = *textBlock_;
    block.lineOption = work_.developerFlags;
    // Only a positive engine step-over replaces the block's; otherwise the block keeps the one it
    // had, 0.3 at first.
    block.stepOver = work_.stepOver > 0.0 ? work_.stepOver : block.stepOver;
    EngravingTextSettings& s = block.settings;
    s.width = textWidth_;
    s.fontNumber = fontNumber_;
    s.fontKind = fontKind_;
    s.toolDiameter = work_.toolDiameter;
    s.reserved = 0;
    s.flag = textFlag_;
    s.mirror = textMirror_;
    s.widthFactor = textWidthFactor_;
    s.slant = textSlant_;
    block.SetHeight(textHeight_);
    block.SetFont(fontNumber_, fontKind_);
    return block;
}

void EngineEngraving::SetTextParameters(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                                        std::int32_t percent)
{
    textWidth_ = std::abs(width);
    textHeight_ = std::abs(height);
    // The signs survive only here: width -2000 and height 500 give textWidth_ 2000, textHeight_
    // 500 and textMirror_ 1; both negative give 3.
    textMirror_ = (width < 0 ? 1 : 0) | (height < 0 ? 2 : 0);
    textSlant_ = slant;
    textFlag_ = flag & 0xFF;
    textToolDiameter_ = work_.toolDiameter;
    if (textBlock_)
        textBlock_->SetHeight(textHeight_);
    // With percent 0 the step-over stays as it is, which EngravingTextTime relies on; 30 gives
    // 0.3.
    if (percent > 0) {
        work_.stepOver = percent / 100.0;
        work_.timeEstimator.stepOverPercent = percent;
    }
}

void EngineEngraving::SetTextHeight(std::int32_t h)
{
    textHeight_ = h;
    if (textBlock_)
        textBlock_->SetHeight(h);
}

std::int32_t EngineEngraving::AddEngravingText(const std::u16string& text)
{
    // With keepFactor off the block resets the width factor to 1 before fitting, so
    // textWidthFactor_ has no effect on this path.
    return textBlock_ ? LoadedBlock().AddText(*this, text, false) : -1;
}

std::int32_t EngineEngraving::AddEngravingTextCounted(const std::u16string& text, bool keepFactor)
{
    return textBlock_ ? LoadedBlock().AddTextCounted(*this, text, keepFactor) : -1;
}

std::int32_t EngineEngraving::AddEngravingTextUnfitted(const std::u16string& text)
{
    return textBlock_ ? LoadedBlock().AddTextUnfitted(*this, text) : -1;
}

std::int32_t EngineEngraving::NewTextLine()
{
    return textBlock_ ? textBlock_->NewLine() : -1;
}

std::int32_t EngineEngraving::AddTextGap(std::int32_t width)
{
    return textBlock_ ? textBlock_->AddGap(width) : -1;
}

void EngineEngraving::RegenerateGlyph(std::int32_t i)
{
    if (textBlock_)
        textBlock_->RegenerateGlyph(*this, i);
}

std::int32_t EngineEngraving::ClearText()
{
    if (textBlock_)
        textBlock_->Clear();
    return 0;
}

std::int32_t EngineEngraving::TextLineCount() const
{
    return textBlock_ ? textBlock_->LineCount() : 0;
}

const TextLineEntry* EngineEngraving::TextLineEntryAt(std::int32_t i) const
{
    if (!textBlock_ || i < 0 || i >= textBlock_->LineCount())
        return nullptr;
    // Points into the block's vector, so it holds only until a line is added or the text is
    // cleared.
    return &textBlock_->lines[static_cast<std::size_t>(i)];
}

std::int32_t EngineEngraving::CachedGlyphCount()
{
    return GlyphCache::Get().Count();
}

std::int32_t EngineEngraving::EngravingTextTime(std::int32_t width, std::int32_t height, std::int32_t slant,
                                                std::int32_t flag, const std::u16string& text, std::int32_t depth,
                                                std::int32_t percent, std::int32_t passes)
{
    if (!textBlock_)
        return -1;
    // Timing replaces the block's text; the timed text, its settings and the step-over chosen here
    // stay in force afterwards.
    textBlock_->Clear();
    MachiningTimeEstimator& estimator = work_.timeEstimator;
    // The step-over is settled before the text is added, since LoadedBlock hands it on to the
    // block. With percent 0 and the estimator at 40 it becomes 0.4.
    if (percent > 0) {
        estimator.stepOverPercent = percent;
        work_.stepOver = percent / 100.0;
    } else if (estimator.stepOverPercent > 0) {
        work_.stepOver = estimator.stepOverPercent / 100.0;
    }
    if (work_.stepOver < 0.001)
        work_.stepOver = 0.3;
    SetTextParameters(width, height, slant, flag, 0);
    AddEngravingText(text);

    estimator.millingDepth = depth;
    estimator.PlanDepthPasses();
    // A given pass count is stored after planning so that it replaces the planned one.
    if (passes > 0)
        estimator.depthPassCount = passes;
    estimator.remainingPassCount = 0;
    if (textBlock_->lines.empty())
        return 0;
    std::int64_t pathTime = 0;
    std::int64_t moveTime = 0;
    for (const TextLineEntry& entry : textBlock_->lines) {
        estimator.SelectFeed(estimator.contourPercent);
        DPoint previous;
        for (const TextPlacement& p : entry.line->placements) {
            EngravingGlyph* g = p.glyph;
            if (p.type == gapPlacement || !g)
                continue;
            // previous is left alone here: it already counts from the start of this glyph, so the
            // next glyph is measured as if it stood in this place, and the width skipped is
            // charged by this move.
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
            pathTime += paths.EstimateMachiningTime(work_.timeEstimator, true);
            work_.currentToolPaths = &paths;
            // Glyph coordinates start at each glyph: the end seen from the
            // next one lies an advance further left.
            paths.SelectChain(paths.chainCount - 1);
            FigurePoint last = first;
            for (std::int32_t i = 0;; ++i) {
                const FigurePoint q = paths.GetPoint(i);
                if (q == UnsetFigurePoint)
                    break;
                last = q;
            }
            // A path ending at x 900 in a glyph of advance 1000 lies at -100 for the next glyph; a
            // start there at x 50 makes dx 150.
            previous.x = last.x - g->scaledAdvance;
            previous.y = last.y;
        }
    }
    // Move times are divided once, as a sum: three moves of 50 give 150 / 100 = 1, while dividing
    // each would give 0.
    return static_cast<std::int32_t>(pathTime + moveTime / 100);
}

} // namespace Halvorn::Mirel
