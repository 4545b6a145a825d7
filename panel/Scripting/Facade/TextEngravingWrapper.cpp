/*
 * Maps the operations of a text engraving onto named properties of the underlying element, so the
 * wrapper keeps no copy of a value and a getter reads what the element holds at that moment.
 * Heights, factors and slant pass through the scaled property helpers, alignments through the
 * integer ones. A new engraving must first own its element, because the setters and getters
 * dereference it. The alignment getters check the stored number, while the setters pass theirs on
 * unchecked.
 */
#include "Scripting/Facade/TextEngravingWrapper.h"

#include "Panel/Elements/TextGravur.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"

#include <wx/log.h>

namespace Scripting {

TextEngraving::TextEngraving(ScriptSession& session, const wxString& name_, const wxString& text)
    : Element(session, ScriptElementType::TextEngraving, name_)
{
    Halvorn::PWCore::TextGravur::CheckTextFitsRecord(text);
    TakeNewElement(std::make_unique<Halvorn::PWCore::TextGravur>(PanelForNewElement(session)));
    // Runs the length check a second time; the one above has to come first because by this point
    // the element already exists.
    SetText(text);
    SetIntProperty(*element, "VAlign", 0);
    ApplyName();
}

wxString TextEngraving::Text() const
{
    return GetTextProperty(*element, "Text");
}

double TextEngraving::TextSize() const
{
    return GetScaledProperty(*element, "FHeight");
}

double TextEngraving::ScalingX() const
{
    return GetScaledProperty(*element, "X-Scale");
}

double TextEngraving::LineSpacing() const
{
    return GetScaledProperty(*element, "LineDist");
}

double TextEngraving::Incline() const
{
    return GetScaledProperty(*element, "Slant");
}

std::int32_t TextEngraving::Font() const
{
    return GetIntProperty(*element, "Font");
}

std::int32_t TextEngraving::Alignment() const
{
    const std::int32_t alignment = GetIntProperty(*element, "Align");
    // Guards scripts against stored values outside their range: an "Align" of 3 is logged and read
    // as 0, and the element keeps its 3.
    if (alignment >= 0 && alignment <= 2)
        return alignment;
    wxLogError("TextEngraving::Alignment(): Unsupported EngravingHAlignment %d", static_cast<int>(alignment));
    return 0;
}

std::int32_t TextEngraving::VAlignment() const
{
    const std::int32_t alignment = GetIntProperty(*element, "VAlign");
    if (alignment == 0 || alignment == 1)
        return alignment;
    wxLogError("TextEngraving::Alignment(): Unsupported EngravingVAlignment %d", static_cast<int>(alignment));
    return 1;
}

void TextEngraving::SetText(const wxString& text)
{
    Halvorn::PWCore::TextGravur::CheckTextFitsRecord(text);
    SetTextProperty(*element, "Text", text);
}

// Writes text under the same key that Font() reads as an integer, so the getter does not return
// the string given here.
void TextEngraving::SetFont(const wxString& font)
{
    SetTextProperty(*element, "Font", font);
}

// Uses another key than SetTextSize, and TextSize() reads back that one, not this.
void TextEngraving::SetTextHeight(double height)
{
    SetScaledProperty(*element, "OHeight", height);
}

void TextEngraving::SetTextSize(double height)
{
    SetScaledProperty(*element, "FHeight", height);
}

void TextEngraving::SetScalingX(double factor)
{
    SetScaledProperty(*element, "X-Scale", factor);
}

void TextEngraving::SetLineSpacing(double factor)
{
    SetScaledProperty(*element, "LineDist", factor);
}

void TextEngraving::SetIncline(double percent)
{
    SetScaledProperty(*element, "Slant", percent);
}

void TextEngraving::SetAlignment(std::int32_t alignment)
{
    SetIntProperty(*element, "Align", alignment);
}

void TextEngraving::SetVAlignment(std::int32_t alignment)
{
    SetIntProperty(*element, "VAlign", alignment);
}

} // namespace Scripting
