// The engraving part of the milling engine: its shape and own fonts, the
// glyph figures drawn with them into the contour repair (with the repair,
// in Repair/), and the engraving text laid out on the text block of an
// engine with fonts, with its machining time. It works on the engine's work
// (Engine/Work/EngineWork.h), takes the glyphs' figures in through the input part,
// and keeps the fonts with their table and folders, the text block and the
// text settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Engraving/EngravingTextBlock.h"
#include "Engine/Engraving/ShxFont.h"
#include "Engine/Work/EngineWork.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"
#include "Figures/FontNameTable.h"

namespace Halvorn::Mirel {

class EngineInput;
class GlyphDrawing;
class ShapeFont;
struct EngravingGlyph;

class EngineEngraving {
public:
    // The part on work and input (neither owned, both outliving the part);
    // withFonts, it has its engraving text block.
    EngineEngraving(EngineWork& work, EngineInput& input, bool withFonts);
    EngineEngraving(const EngineEngraving&) = delete;
    EngineEngraving& operator=(const EngineEngraving&) = delete;
    ~EngineEngraving();

    // Whether the part has its text block.
    bool WithFonts() const { return withFonts_; }
    // The folders of bare shape font names and of bare own font names;
    // empty at first.
    const std::string& FontFolder() const { return fontFolder_; }
    void SetFontFolder(std::string folder) { fontFolder_ = std::move(folder); }
    const std::string& OwnFontFolder() const { return ownFontFolder_; }
    void SetOwnFontFolder(std::string folder) { ownFontFolder_ = std::move(folder); }
    // The paths of the fonts this part loaded, by number: FontNumber, the
    // text block's and the glyphs' font numbers index it.
    FontNameTable& FontNames() { return fontNames_; }
    // The number and kind of the font last registered (-1 and 0 before).
    std::int32_t FontNumber() const { return fontNumber_; }
    std::int32_t FontKind() const { return fontKind_; }
    // The current shape font (also when it failed to load), none before
    // the first, and the number it was loaded under (-1 when it was loaded
    // by name without registering, or failed).
    ShapeFont* FontRecord() const { return fontRecord_.get(); }
    std::int32_t FontRecordNumber() const { return fontRecordNumber_; }
    // The current own font; none before the first and after a failed load.
    const ShxFont* OwnFont() const { return font_.get(); }
    // The text block; none without fonts.
    EngravingTextBlock* TextBlock() const { return textBlock_.get(); }
    // How the glyphs are set up (not owned; it must outlive the part's
    // engravings); none at first, and then no glyph can be set up.
    GlyphDrawing* Drawing() const { return drawing_; }
    void SetDrawing(GlyphDrawing* drawing) { drawing_ = drawing; }
    // The horizontal scale of the glyphs, 1 at first: the text settings'
    // width factor.
    void SetTextWidthFactor(double factor) { textWidthFactor_ = factor; }

    // Engraving fonts (EngineFonts.cpp, with the repair they draw into).
    // LoadFontFile of the font path registered under number in fontNames
    // (the empty text for a number outside the table).
    std::int32_t SelectFont(std::int32_t number, std::int32_t kind, bool registerFont);
    // Loads the font named (a file name, or a path holding '/' or '\\') of
    // kind: -1 chooses by the name's extension (".shx" shape fonts,
    // ".ttf" nothing, ".pwfo" and ".pwf" own fonts, the latter opened as
    // ".pwfo"); 1, 2 and 4 are shape fonts whose kind the name gives ("oo."
    // or "-o." outline 1, "-xo." crossing strokes 4, else single-line 2); 3
    // an own font; any other kind nothing. A bare shape font name is looked
    // for in fontFolder, a bare own font name in ownFontFolder.
    // registerFont records the font as fontNumber and fontKind and in the
    // text block; a font's number is its path's entry in fontNames. The
    // kind loaded (1 to 4), 0 when nothing was to be loaded, -1 when the
    // font cannot be read, the name has no known extension, or the font
    // needs the text block of an engine with fonts.
    std::int32_t LoadFontFile(const std::string& name, std::int32_t kind, bool registerFont);

    // Glyph figures (EngineGlyphFigures.cpp), drawn with the current shape
    // font into the repair.
    // The strokes of glyph (a single-line font) as one open tool path each
    // in glyph.toolPaths, slanted and widened by the glyph's slant and
    // width factor; glyph.advance and scaledAdvance the font's advance (-1
    // for a glyph the font lacks, or without a shape font: no paths). The
    // results are reset afterwards. 0.
    std::int32_t GetSHXStrokes(EngravingGlyph& glyph);
    // The closed outline chains of glyph (an outline font), outer contours
    // and holes by their nesting, copied into outline (when given) with the
    // glyph's box in its box entry past the last chain; with splitStrokes
    // the strokes are cut at their crossings, and those kept (see
    // DropShortStrokes) go to strokes. Advances as GetSHXStrokes; the
    // results are reset afterwards. 0.
    std::int32_t GetSHXOutline(EngravingGlyph& glyph, AccessPPList* outline, AccessLineList& strokes,
                               bool splitStrokes);
    // The chains of input (none: inputFigure) prepared and developed with
    // the slant and width factor, corner radii 0, into paths (none:
    // currentToolPaths): one path per chain, an open chain (type 4) ending
    // with typ 64, a closed one returning to its first point. 0.
    std::int32_t FollowContoursSlanted(double widthFactor, double slant, AccessPointVector* input,
                                       AccessMillPointList* paths);

    // Engraving text (EngravingText.cpp), on the text block of an engine
    // with fonts; without one the operations do nothing (-1, or 0 lines).
    // The text settings: width and height by their size (the signs into
    // textMirror bits 0 and 1), slant, flag (one byte), the tool diameter;
    // with percent > 0 also the step-over percent of the engine's time
    // estimator and stepOver (percent / 100).
    void SetTextParameters(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                           std::int32_t percent);
    // The text height alone, in the block too.
    void SetTextHeight(std::int32_t h);
    // Text added to the last line with the engine's settings and font:
    // fitted (EngravingTextBlock::AddText with keepFactor off), counted (its
    // placement count), or unfitted; -1 when it cannot be placed.
    std::int32_t AddEngravingText(const std::u16string& text);
    std::int32_t AddEngravingTextCounted(const std::u16string& text, bool keepFactor);
    std::int32_t AddEngravingTextUnfitted(const std::u16string& text);
    // A new line below the others: the line count, -1 without a text block.
    std::int32_t NewTextLine();
    // A gap of width on the last line: 0, -1 without a text block.
    std::int32_t AddTextGap(std::int32_t width);
    // Glyph i of the last line set up again at the line's height; nothing
    // without a text block.
    void RegenerateGlyph(std::int32_t i);
    // No lines in the block, its boxes cleared. 0.
    std::int32_t ClearText();
    // The number of lines of the block, 0 without one.
    std::int32_t TextLineCount() const;
    // Line i of the block; none outside 0 .. TextLineCount() - 1.
    const TextLineEntry* TextLineEntryAt(std::int32_t i) const;
    // The glyphs held by the calling thread's glyph cache.
    static std::int32_t CachedGlyphCount();
    // The machining time (1/100 s) of text laid out with these settings and
    // engraved depth deep (passes > 0: that many depth passes): the moves
    // between the glyphs' tool paths and the paths themselves; a glyph
    // without paths (the space) costs a move over its advance. The
    // step-over: percent, else the estimator's, else stepOver, 0.3 when
    // that is below 0.001.
    std::int32_t EngravingTextTime(std::int32_t width, std::int32_t height, std::int32_t slant, std::int32_t flag,
                                   const std::u16string& text, std::int32_t depth, std::int32_t percent,
                                   std::int32_t passes);

private:
    // The part's settings and font into the text block, which it gives.
    EngravingTextBlock& LoadedBlock();

    EngineWork& work_;
    EngineInput& input_;
    bool withFonts_;
    GlyphDrawing* drawing_ = nullptr;
    std::string fontFolder_;
    std::string ownFontFolder_;
    FontNameTable fontNames_;
    std::int32_t fontNumber_ = -1;
    std::int32_t fontKind_ = 0;
    std::unique_ptr<ShapeFont, void (*)(ShapeFont*)> fontRecord_{nullptr, nullptr};
    std::int32_t fontRecordNumber_ = -1;
    std::unique_ptr<ShxFont> font_;
    std::unique_ptr<EngravingTextBlock> textBlock_;
    // The text settings.
    std::int32_t textHeight_ = 0;
    std::int32_t textWidth_ = 0;
    std::int32_t textToolDiameter_ = 0;
    std::int32_t textFlag_ = 0;
    std::int32_t textMirror_ = 0;
    double textWidthFactor_ = 1.0;
    double textSlant_ = 0.0;
};

} // namespace Halvorn::Mirel
