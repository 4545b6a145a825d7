// What the text engraving computes from its fields: the layout of its
// lines with the element's size and box, the engraved tracks along the
// glyph strokes, and the one-time conversion of the heights of old records.
//
// The font object is shared by every text engraving of that font, and
// export and 3D workers may ask for surfaces: the font's lock is held from
// setting its height and factors until the last glyph is read.
#include "Panel/Elements/TextGravur.h"

#include "Display/DrawArea.h"
#include "Font/FontInfoList.h"
#include "Font/ShxFont.h"
#include "Geometry/Deformation.h"
#include "Geometry/Point.h"
#include "Geometry/Transformation.h"
#include "Panel/Model/ElementPanel.h"
#include "Paths/PathTransformation.h"
#include "Surfaces/TrackSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <wx/filename.h>

namespace Halvorn::PWCore {

using Halvorn::Detail::RoundToInt32;

namespace {

// Tool diameter in micrometres: a 200 tool gets class 5, while exactly 600 already gets class 1.
constexpr std::int32_t NarrowToolLimit = 600;
constexpr std::int32_t NarrowToolClass = 5;
constexpr std::int32_t WideToolClass = 1;
constexpr std::int32_t EmptySize = 1000;

// The fonts whose glyph escapes have five digits.
const wchar_t* const FiveDigitFonts[] = {L"Asiatisch.pwf"};

// The factors of the text go to the font, each followed by its metric
// update.
void SetFactors(TEngraveFont& font, std::int32_t wordSpacing, std::int32_t charSpacing)
{
    font.SpaceFactor = wordSpacing / 1000.0;
    font.UpdateMetrics();
    font.AdvanceFactor = charSpacing / 1000.0;
    font.UpdateMetrics();
}

} // namespace

void TextGravur::Update()
{
    // Must come first: it sets the font and font file used below, and when it throws, the old
    // layout is still untouched.
    const FontInfo* info = UpdateFont();
    EscapeWarning* const escapeWarning = EscapeWarningToGive();
    toolClass_ = toolDiameter_ < NarrowToolLimit ? NarrowToolClass : WideToolClass;
    {
        const std::lock_guard<std::mutex> lock(info->Use);
        TEngraveFont& font = *info->GetFont();
        font.SetHeight(oHeight_);
        outlineLength_ = 0;
        refOffset_ = Position(0, 0);
        if (lines_.empty()) {
            size_ = Position(EmptySize, EmptySize);
            refOffset_ = Position(EmptySize / 2, EmptySize / 2);
        } else {
            SetFactors(font, wordSpacing_, charSpacing_);
            const wxString name = wxFileName(fontFile_).GetFullName();
            maxEscapeDigits_ = std::any_of(std::begin(FiveDigitFonts), std::end(FiveDigitFonts),
                                           [&](const wchar_t* entry) { return name == entry; })
                                   ? 5
                                   : 3;
            // The offset is subtracted from the baseline's y. With oHeight_ 2763, case 0 puts the
            // baseline 1381 below the reference point, centring the capitals on it. With a 200
            // tool, case 1 puts it 100 above, so the engraved lower edge, not the tool path, meets
            // the reference point.
            if (vAlign_ == 0)
                vAlignOffset_ = oHeight_ / 2;
            else if (vAlign_ == 1)
                vAlignOffset_ = -(toolDiameter_ / 2);
            const std::int32_t s = xScale_ >= 0 ? 1 : -1;
            // Starting from 0 keeps the reference point inside the box: a text reaching from 300
            // to 900 gives 0 to 900.
            long minX = 0, minY = 0, maxX = 0, maxY = 0;
            for (std::size_t i = 0; i < lines_.size(); ++i) {
                TextLine& line = lines_[i];
                // Taken from the first line each time, so rounding does not add up. With lineDist_
                // 1200 and fHeight_ 4233 the second line drops 5079.6. The cast comes first
                // because the integer product could overflow.
                const double lineDrop = static_cast<double>(lineDist_) * fHeight_ * static_cast<double>(i) / 1000.0;
                TDrawArea area;
                TDrawArea::Point lower, upper;
                std::int32_t length = 0;
                // First pass, without stretch, slant or turn: it yields the plain ink extent that
                // alignment needs, and only its length counts towards outlineLength_.
                font.DrawStrMeasured(line.Text, TDrawArea::Point(0, 0), lower, upper, length, area, maxEscapeDigits_,
                                     escapeWarning);
                outlineLength_ = RoundToInt32(static_cast<double>(outlineLength_) + length);
                const long w = static_cast<long>(upper.x) - lower.x;
                line.Width = RoundToInt32(std::abs(static_cast<double>(xScale_)) * static_cast<double>(w) / 1000.0);
                // In 64 bits: a mirrored text's measured corner may be the
                // lowest 32-bit value, whose negation has no 32-bit form.
                long x = static_cast<long>(lower.x) * s;
                // Ink starting at 50 and 2000 wide gives x = 1050 when centred, so drawing starts
                // at -1050 and the ink spans -1000 to 1000.
                if (align_ == 1)
                    x += w / 2 * s;
                else if (align_ == 2)
                    x += w * s;
                // Cancels the sideways shift the shear gives lower lines, so they stay aligned.
                // The shift is applied before stretching, hence the division: a drop of 5079.6 at
                // slant 200 takes 1016 at xScale_ 1000, but 2032 at 500. The check avoids dividing
                // by zero.
                if (xScale_ != 0)
                    x -= RoundToInt32(lineDrop * slant_ / xScale_);
                line.XOffset = RoundToInt32(static_cast<double>(x));
                area.SetScale(xScale_, 1000);
                area.SetRotation(angle_);
                area.SetShear(slant_ * s);
                const TDrawArea::Point at(-x * s, -static_cast<long>(vAlignOffset_) - RoundToInt32(lineDrop));
                area.SetPreOffset(at);
                // Second pass, now transformed, for the corners that enter the box.
                font.DrawStrMeasured(line.Text, at, lower, upper, length, area, maxEscapeDigits_, escapeWarning);
                minX = std::min<long>(minX, lower.x);
                minY = std::min<long>(minY, lower.y);
                maxX = std::max<long>(maxX, upper.x);
                maxY = std::max<long>(maxY, upper.y);
            }
            const long h = toolDiameter_ / 2;
            size_ = Position(maxX - minX + toolDiameter_, maxY - minY + toolDiameter_);
            turnedMin_ = Position(minX - h, minY - h);
            turnedMax_ = Position(maxX + h, maxY + h);
            refOffset_ = Position(h - minX, h - minY);
        }
    }
    if (lines_.empty()) {
        UpdateForMaterial(false);
        return;
    }
    // Runs after the font's lock is released: GetSurfaces takes the same mutex, which a thread
    // cannot lock twice.
    NotifyChanged();
    RebuildSurfaceCache();
    UpdateForMaterial(false);
    if (legacyHeights_)
        ConvertLegacyHeights();
}

std::vector<Halvorn::SurfaceUnion> TextGravur::GetSurfaces() const
{
    std::vector<Halvorn::SurfaceUnion> surfaces;
    if (!boundFont_ || !boundFont_->GetFont())
        return surfaces;
    const std::lock_guard<std::mutex> lock(boundFont_->Use);
    TEngraveFont& font = *boundFont_->GetFont();
    // Another text may have changed the shared font since Update, so height and factors are set
    // again.
    font.SetHeight(oHeight_);
    SetFactors(font, wordSpacing_, charSpacing_);
    const double shear = (xScale_ < 0 ? -slant_ : slant_) / 1000.0;
    const Halvorn::Transformation deformation(
        Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, 0.0, xScale_ / 1000.0, 1.0, shear), {0.0, 0.0});
    // A negative diameter would turn into a huge unsigned width.
    const auto width = static_cast<std::uint64_t>(std::max(toolDiameter_, 0));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& line = lines_[i];
        // Has to give the same start as the second pass in Update, and relies on the XOffset and
        // vAlignOffset_ stored there.
        TDrawArea::Point pen(
            xScale_ >= 0 ? -static_cast<long>(line.XOffset) : line.XOffset,
            -static_cast<long>(vAlignOffset_) -
                RoundToInt32(static_cast<double>(lineDist_) * static_cast<double>(i) * fHeight_ / 1000.0));
        for (const std::int32_t glyph : GlyphCodes(line.Text, maxEscapeDigits_, EscapeWarningToGive())) {
            // A code the font lacks gives no paths and leaves the pen where
            // it is.
            TDrawArea::Point end = pen;
            for (const Halvorn::Path& stroke : font.GetCharPaths(glyph, pen, end))
                surfaces.emplace_back(Halvorn::TrackSurface(Halvorn::TransformPath(deformation, stroke), width, true));
            pen = end;
        }
    }
    return surfaces;
}

void TextGravur::ConvertLegacyHeights()
{
    // Cleared before the early return, so a font that cannot be converted is not tried again.
    legacyHeights_ = false;
    const auto* shx = boundFont_ ? dynamic_cast<const TShxFont*>(boundFont_->GetFont()) : nullptr;
    const ShxShape* zero = shx ? shx->GetShape(0) : nullptr;
    if (!zero || zero->bytes.empty() || zero->bytes[0] == 0)
        return;
    const double u = zero->bytes[0];
    const double o = oHeight_;
    const double r = o / u;
    // The scale is cut to a whole number unless it is below 1. For o = 2763 and u = 21, r is
    // 131.57, f is 131 and g becomes 2751; with a 200 tool capHeight_ is 2951 and fHeight_ 4216.
    const double f = std::trunc(o / u) >= 1.0 ? std::trunc(o / u) : r;
    const double g = r != 0.0 ? o * f / r : o;
    const bool several = lines_.size() > 1;
    if (f != r || several) {
        const std::int32_t t = toolDiameter_;
        oHeight_ = RoundToInt32(g);
        capHeight_ = RoundToInt32(g) + t;
        fHeight_ = RoundToInt32((t + g) / 0.7);
        if (several && g != 0.0 && r != 0.0) {
            // Reads the old lineStep_, so it must precede the next line, which derives the step
            // from the rounded distance. In the example above, a step of 1714 gives distance 1123
            // and step 1721.
            lineDist_ = RoundToInt32(lineStep_ / ((t + g) / g) / (f / r) * 0.7);
            lineStep_ = RoundToInt32(lineDist_ * (t + g) / g / 0.7);
        }
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            panel->SetCorrectedTextEngravings(true);
    }
    // A single line has no drop, so this changes only where lines added later will stand.
    if (!several && lineStep_ == 1500)
        lineDist_ = 1200;
}

} // namespace Halvorn::PWCore
