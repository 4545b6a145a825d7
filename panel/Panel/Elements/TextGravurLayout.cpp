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
    const FontInfo* info = UpdateFont();
    ToolClass = toolDiameter_ < NarrowToolLimit ? NarrowToolClass : WideToolClass;
    {
        const std::lock_guard<std::mutex> lock(info->Use);
        TEngraveFont& font = *info->GetFont();
        font.SetHeight(OHeight);
        outlineLength_ = 0;
        refOffset_ = Position(0, 0);
        if (Lines.empty()) {
            size_ = Position(EmptySize, EmptySize);
            refOffset_ = Position(EmptySize / 2, EmptySize / 2);
        } else {
            SetFactors(font, WordSpacing, CharSpacing);
            const wxString name = wxFileName(FontFile).GetFullName();
            MaxEscapeDigits = std::any_of(std::begin(FiveDigitFonts), std::end(FiveDigitFonts),
                                          [&](const wchar_t* entry) { return name == entry; })
                                  ? 5
                                  : 3;
            if (VAlign == 0)
                VAlignOffset = OHeight / 2;
            else if (VAlign == 1)
                VAlignOffset = -(toolDiameter_ / 2);
            const std::int32_t s = XScale >= 0 ? 1 : -1;
            long minX = 0, minY = 0, maxX = 0, maxY = 0;
            for (std::size_t i = 0; i < Lines.size(); ++i) {
                TextLine& line = Lines[i];
                const double lineDrop = static_cast<double>(LineDist) * FHeight * static_cast<double>(i) / 1000.0;
                TDrawArea area;
                TDrawArea::Point lower, upper;
                std::int32_t length = 0;
                font.DrawStrMeasured(line.Text, TDrawArea::Point(0, 0), lower, upper, length, area, MaxEscapeDigits);
                outlineLength_ = RoundToInt32(static_cast<double>(outlineLength_) + length);
                const long w = static_cast<long>(upper.x) - lower.x;
                line.Width = RoundToInt32(std::abs(static_cast<double>(XScale)) * static_cast<double>(w) / 1000.0);
                // In 64 bits: a mirrored text's measured corner may be the
                // lowest 32-bit value, whose negation has no 32-bit form.
                long x = static_cast<long>(lower.x) * s;
                if (Align == 1)
                    x += w / 2 * s;
                else if (Align == 2)
                    x += w * s;
                if (XScale != 0)
                    x -= RoundToInt32(lineDrop * Slant / XScale);
                line.XOffset = RoundToInt32(static_cast<double>(x));
                area.SetScale(XScale, 1000);
                area.SetRotation(angle_);
                area.SetShear(Slant * s);
                const TDrawArea::Point at(-x * s, -static_cast<long>(VAlignOffset) - RoundToInt32(lineDrop));
                area.SetPreOffset(at);
                font.DrawStrMeasured(line.Text, at, lower, upper, length, area, MaxEscapeDigits);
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
    if (Lines.empty()) {
        UpdateForMaterial(false);
        return;
    }
    NotifyChanged();
    RebuildSurfaceCache();
    UpdateForMaterial(false);
    if (LegacyHeights)
        ConvertLegacyHeights();
}

std::vector<Halvorn::SurfaceUnion> TextGravur::GetSurfaces() const
{
    std::vector<Halvorn::SurfaceUnion> surfaces;
    if (!BoundFont || !BoundFont->GetFont())
        return surfaces;
    const std::lock_guard<std::mutex> lock(BoundFont->Use);
    TEngraveFont& font = *BoundFont->GetFont();
    font.SetHeight(OHeight);
    SetFactors(font, WordSpacing, CharSpacing);
    const double shear = (XScale < 0 ? -Slant : Slant) / 1000.0;
    const Halvorn::Transformation deformation(
        Halvorn::DeformationInfo(Halvorn::DefaultDeformationTolerance, 0.0, XScale / 1000.0, 1.0, shear), {0.0, 0.0});
    const auto width = static_cast<std::uint64_t>(std::max(toolDiameter_, 0));
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const TextLine& line = Lines[i];
        TDrawArea::Point pen(
            XScale >= 0 ? -static_cast<long>(line.XOffset) : line.XOffset,
            -static_cast<long>(VAlignOffset) -
                RoundToInt32(static_cast<double>(LineDist) * static_cast<double>(i) * FHeight / 1000.0));
        for (const std::int32_t glyph : GlyphCodes(line.Text, MaxEscapeDigits)) {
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
    LegacyHeights = false;
    const auto* shx = BoundFont ? dynamic_cast<const TShxFont*>(BoundFont->GetFont()) : nullptr;
    const ShxShape* zero = shx ? shx->GetShape(0) : nullptr;
    if (!zero || zero->bytes.empty() || zero->bytes[0] == 0)
        return;
    const double u = zero->bytes[0];
    const double o = OHeight;
    const double r = o / u;
    const double f = std::trunc(o / u) >= 1.0 ? std::trunc(o / u) : r;
    const double g = r != 0.0 ? o * f / r : o;
    const bool several = Lines.size() > 1;
    if (f != r || several) {
        const std::int32_t t = toolDiameter_;
        OHeight = RoundToInt32(g);
        CapHeight = RoundToInt32(g) + t;
        FHeight = RoundToInt32((t + g) / 0.7);
        if (several && g != 0.0 && r != 0.0) {
            LineDist = RoundToInt32(LineStep / ((t + g) / g) / (f / r) * 0.7);
            LineStep = RoundToInt32(LineDist * (t + g) / g / 0.7);
        }
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            panel->SetCorrectedTextEngravings(true);
    }
    if (!several && LineStep == 1500)
        LineDist = 1200;
}

} // namespace Halvorn::PWCore
