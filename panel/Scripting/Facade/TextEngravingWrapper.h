// The wrapper of the text engraving, with the operations of its script
// class TextEngraving: text, font and the heights, width factor, line
// distance, slant and alignments by key (lengths in millimetres, factors as
// numbers; each write its own change).
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Scripting {

class ScriptSession;

class TextEngraving : public Element {
public:
    // A new text engraving for the current script panel: "Text", "VAlign"
    // 0, then ApplyName. A text that does not fit the element's record is
    // refused before anything is made (TextGravur::CheckTextFitsRecord).
    TextEngraving(ScriptSession& session, const wxString& name, const wxString& text);
    TextEngraving(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement)
    {
    }

    wxString Text() const;
    // The font height "FHeight" (TextHeight and TextSize both read it).
    double TextSize() const;
    double ScalingX() const;
    double LineSpacing() const;
    double Incline() const;
    std::int32_t Font() const;
    // "Align" 0, 1 or 2; another value logs the error
    // "TextEngraving::Alignment(): Unsupported EngravingHAlignment <v>" and
    // gives 0.
    std::int32_t Alignment() const;
    // "VAlign" 0 or 1; another value logs "TextEngraving::Alignment():
    // Unsupported EngravingVAlignment <v>" and gives 1.
    std::int32_t VAlignment() const;
    // Refuses a text that does not fit the record before anything is laid
    // out (TextGravur::CheckTextFitsRecord).
    void SetText(const wxString& text);
    // A font id, display name or part of a file name (ResolveFontName).
    void SetFont(const wxString& font);
    // "OHeight".
    void SetTextHeight(double height);
    // "FHeight".
    void SetTextSize(double height);
    void SetScalingX(double factor);
    void SetLineSpacing(double factor);
    void SetIncline(double percent);
    // The values as given.
    void SetAlignment(std::int32_t alignment);
    void SetVAlignment(std::int32_t alignment);
};

} // namespace Scripting
