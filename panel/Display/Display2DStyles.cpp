// The colours and style types of everything the 2D display draws: the
// colour scheme of faces, tracks, help elements, through-cuts and the panel
// outline in each drawing type, and how they reach the drawing area.
#include "Display/Display2D.h"

#include "Display/ColourMixing.h"
#include "Display/DisplayColours.h"
#include "Support/ImageHandlers.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace Halvorn {

namespace {

using namespace DisplayColours;

// The fill style types: solid, none, hatched; line style types: solid,
// dashed, none, hatched.
enum : std::int32_t {
    FillSolid = 0,
    FillNone = 1,
    FillHatch = 2
};
enum : std::int32_t {
    LineSolid = 0,
    LineDashed = 1,
    LineNone = 2,
    LineHatch = 4
};

// The pattern images of a decoration that has a non-empty map.
const PWCore::DecorationImageMap* PatternOf(const PWCore::ElementDecoration& decoration)
{
    // The result points into the decoration itself, so it may be used only while that decoration
    // is alive and unchanged.
    if (const auto* map = std::get_if<PWCore::DecorationImageMap>(&decoration))
        return map->empty() ? nullptr : map;
    if (const auto* both = std::get_if<PWCore::DecorationColoursAndImages>(&decoration))
        return both->images.empty() ? nullptr : &both->images;
    return nullptr;
}

// The images that decode, by resolution.
TDrawArea::PatternImages DecodedPatterns(const PWCore::DecorationImageMap& patterns)
{
    // wxImage decodes a PNG only once a handler for that type is registered, so this has to come
    // before the first LoadFile.
    UseImageHandler(wxBITMAP_TYPE_PNG);
    TDrawArea::PatternImages images;
    for (const auto& [resolution, bytes] : patterns) {
        if (!bytes)
            continue;
        // The stream reads the stored bytes in place without copying them, so they must outlive
        // the load.
        wxMemoryInputStream in(bytes->data(), bytes->size());
        wxImage image;
        // Silences wxWidgets' log messages until the end of this iteration: a picture that fails
        // to decode is left out of the result without a message.
        wxLogNull quiet;
        if (image.LoadFile(in, wxBITMAP_TYPE_PNG) && image.IsOk())
            images.emplace(resolution, std::move(image));
    }
    return images;
}

} // namespace

void Display2D::SetLineColor(Color& colour)
{
    // While conversion is on, the mix replaces the caller's colour as well, with alpha forced to
    // 255. Even None comes out opaque, so whether something is drawn has to be decided from the
    // colour before this call or by the style type.
    if (area_->GetConvertEnabled() && area_->GetConvertActive()) {
        const Color mixed = MixColor(colour, area_->GetColorKey(), false);
        colour = {mixed[0], mixed[1], mixed[2], 255};
    }
    area_->SetLineColor(colour);
}

void Display2D::SetFillColor(Color& colour)
{
    if (area_->GetConvertEnabled() && area_->GetConvertActive()) {
        const Color mixed = MixColor(colour, area_->GetColorKey(), false);
        colour = {mixed[0], mixed[1], mixed[2], 255};
    }
    area_->SetFillColor(colour);
}

void Display2D::SetPatternFill(const TDrawArea::PatternImages& patterns, double angle)
{
    area_->SetPatternFill(patterns, angle);
}

void Display2D::ApplyStyle(Color fill, Color line, std::int32_t fillType, std::int32_t lineType,
                           const PWCore::DecorationImageMap* pattern, double angle)
{
    // This test has to run before SetFillColor, which can turn None into an opaque mixed colour.
    if (fill != None)
        area_->SetLineWidth(0);
    SetFillColor(fill);
    SetLineColor(line);
    SetFillStyleFor(fillType);
    SetLineStyleFor(lineType);
    // Pattern images are used in drawing types 0 and 6 only, and come after the plain fill style
    // has been set.
    if (pattern && (drawingType_ == 0 || drawingType_ == 6))
        SetPatternFill(DecodedPatterns(*pattern), angle);
}

void Display2D::ApplyElementStyle(const PWCore::ElementDrawInfo& info, bool area,
                                  const PWCore::ElementDecoration& decoration, const PWCore::DisplayFlags& flags,
                                  double angle)
{
    // Works in two stages: first the colours from the flags, depth and drawing type, then the fill
    // and line types from the side and those colours. Later assignments override earlier ones, so
    // the order of the tests matters.
    const bool help = (flags.bits & PWCore::DisplayFlagBits::HelpElement) != 0;
    const std::int32_t depth = info.shape.depth;
    const bool back = flags.side == 1;
    Color fill = None;
    Color line = Black;
    if (area) {
        if (help) {
            fill = HelpFill;
            line = HelpStroke;
        } else if (depth == -1) {
            // A through area is white, except violet on the back in drawing type 6. A depth below
            // -1 matches neither branch and keeps the fill None.
            fill = drawingType_ == 6 && back ? BackViolet : White;
        } else if (depth >= 0) {
            // Decorations that are not one single colour, such as lists or images, fall back to
            // grey.
            fill = SingleColour(decoration).value_or(FaceGrey);
        }
        if ((flags.bits & PWCore::DisplayFlagBits::MilledAfterwards) != 0)
            line = Red;
        // Type 2 overrides even the help fill. Because of the else, an engraved area keeps its
        // line in type 2, as it does in type 1; in other types it loses it, even the red one.
        if (drawingType_ == 2)
            fill = Black;
        else if ((flags.bits & PWCore::DisplayFlagBits::Engraved) != 0 && drawingType_ != 1)
            line = None;
    } else {
        // A track leaves the fill at None, which gives FillNone below.
        line = help ? HelpTrack : SingleColour(decoration).value_or(FaceGrey);
        if (drawingType_ == 2)
            line = Black;
    }

    std::int32_t fillType = FillSolid;
    std::int32_t lineType = LineSolid;
    // On the back, types 1 and 2 drop the fill, so the black of type 2 shows on front areas only.
    // Other fills are solid for through areas and hatched for the rest.
    if (back) {
        if (fill == None || drawingType_ == 1 || drawingType_ == 2)
            fillType = FillNone;
        else
            fillType = depth == -1 ? FillSolid : FillHatch;
        if (line == None)
            lineType = LineNone;
        else
            lineType = (drawingType_ != 0 && drawingType_ != 6) || area ? LineDashed : LineHatch;
    } else {
        // On the front, type 1 draws lines only, whatever fill colour was chosen above.
        lineType = line == None ? LineNone : LineSolid;
        fillType = drawingType_ == 1 || fill == None ? FillNone : FillSolid;
    }
    ApplyStyle(fill, line, fillType, lineType, PatternOf(decoration), angle);
}

void Display2D::ApplyBorderStyle(const PWCore::ElementDrawInfo& info, const PWCore::ElementDecoration& decoration,
                                 const PWCore::DisplayFlags& flags, double angle)
{
    // The outline is styled as an area, never as a track.
    ApplyElementStyle(info, true, decoration, flags, angle);
}

} // namespace Halvorn
