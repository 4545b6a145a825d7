// The placement text: holes, D-holes, pockets and rectangular cut-outs
// described in one line ("B 10,20,5; R -15,-10,20,8,1,3,90;") and placed
// together, all or none.
#include "Panel/Platte.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/TextCursor.h"
#include "Panel/UndoStep.h"
#include "Support/Goof.h"

#include <wx/string.h>
#include <cmath>
#include <limits>

namespace Halvorn::PWCore {

namespace {

// Thrown by the parser for text that does not follow the grammar.
struct GrammarError {};

// Millimetres (or degrees) to thousandths, rounded half away from zero; a
// value outside the 32-bit range is no valid value.
std::int32_t Thousandths(double value)
{
    const double scaled = value * 1000.0;
    if (!std::isfinite(scaled) || scaled >= 2147483647.5 || scaled <= -2147483648.5)
        throw GrammarError{};
    return static_cast<std::int32_t>(std::lround(scaled));
}

// A position in thousandths (a value moved by the outline's size); one
// outside the 32-bit range is no valid value.
std::int32_t Coordinate(long value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw GrammarError{};
    return static_cast<std::int32_t>(value);
}

class ItemReader {
public:
    ItemReader(const wxString& text, std::size_t& cursor) : text_(text), cursor_(cursor) {}

    // A value; a missing one (an empty token: a trailing value left out)
    // counts as 0, a value that is no number expression is off the grammar.
    std::int32_t Length()
    {
        std::size_t peek = cursor_;
        if (ReadNextToken(text_, peek).empty()) {
            SkipCommas();
            return 0;
        }
        try {
            return Thousandths(ReadNextValue(text_, cursor_));
        } catch (const Halvorn::Goof&) {
            throw GrammarError{};
        }
    }

    wxString Token()
    {
        std::size_t at = cursor_;
        while (at < text_.length() && (text_[at] == ' ' || text_[at] == ','))
            ++at;
        const bool quoted = at < text_.length() && text_[at] == '"';
        std::size_t peek = cursor_;
        if (!quoted && ReadNextToken(text_, peek).empty()) {
            SkipCommas();
            return wxString();
        }
        wxString token = ReadNextToken(text_, cursor_);
        if (quoted && cursor_ < text_.length() && text_[cursor_] == '"')
            ++cursor_; // the closing quote
        return token;
    }

    // The item's closing ';', directly after its last value.
    void End()
    {
        if (cursor_ >= text_.length() || text_[cursor_] != ';')
            throw GrammarError{};
        ++cursor_;
    }

private:
    // Past the commas of values left out, not past blanks: the item's ';'
    // follows its last value directly.
    void SkipCommas()
    {
        while (cursor_ < text_.length() && text_[cursor_] == ',')
            ++cursor_;
    }

    const wxString& text_;
    std::size_t& cursor_;
};

} // namespace

std::pair<MessageList, bool> Platte::InsertFromText(const wxString& text)
{
    const std::weak_ptr<Platte> self = weak_from_this();
    const Border* border = GetBorder();
    const long outlineWidth = border ? border->GetWidth() : 0;
    const long outlineHeight = border ? border->GetHeight() : 0;

    std::vector<std::unique_ptr<Element>> made;
    try {
        std::size_t cursor = 0;
        for (;;) {
            while (cursor < text.length() && (text[cursor] == '\t' || text[cursor] == ' ' || text[cursor] == ';'))
                ++cursor;
            if (cursor >= text.length())
                break;
            const wxUniChar letter = wxString(text[cursor]).Upper()[0];
            ++cursor;
            if (cursor < text.length())
                ++cursor; // the one character after the letter, whatever it is
            ItemReader item(text, cursor);
            long x = item.Length();
            long y = item.Length();
            if (x < 0)
                x += outlineWidth;
            if (y < 0)
                y += outlineHeight;
            std::unique_ptr<Element> element;
            if (letter == 'B') {
                auto hole = std::make_unique<Hole>(self);
                hole->SetPropertyInt("Diameter", item.Length());
                const wxString option = item.Token().Upper();
                if (option.StartsWith("G"))
                    hole->SetPropertyInt("Thread", 1);
                else if (option.StartsWith("S"))
                    hole->SetPropertyInt("Countersunk", 1);
                element = std::move(hole);
            } else if (letter == 'D') {
                auto dhole = std::make_unique<DHole>(self);
                dhole->SetPropertyInt("Diameter", item.Length());
                dhole->SetPropertyInt("Width", item.Length());
                dhole->SetPropertyInt("Shape", item.Length() / 1000);
                const std::int32_t tool = item.Length();
                const std::int32_t angle = item.Length();
                // Off unless asked for: the tool stays as written.
                dhole->SetPropertyInt("AutoTool", item.Length() != 0 ? 1 : 0);
                dhole->SetToolDiameter(tool);
                dhole->SetAngle(angle);
                element = std::move(dhole);
            } else if (letter == 'F') {
                element = std::make_unique<Plane>(self);
            } else if (letter == 'R') {
                auto cutOut = std::make_unique<RectHole>(self);
                cutOut->SetPropertyInt("Width", item.Length());
                cutOut->SetPropertyInt("Height", item.Length());
                cutOut->SetPropertyInt("CornerR", item.Length());
                cutOut->SetToolDiameter(item.Length());
                cutOut->SetAngle(item.Length());
                element = std::move(cutOut);
            } else if (letter != 'M') {
                throw GrammarError{};
            }
            // M only names a position: it places nothing, and never an
            // element of the text a second time.
            item.End();
            if (element) {
                element->SetPosition({Coordinate(x), Coordinate(y)});
                element->SetFlags(ElementFlags::SystemHole, ElementFlags::SystemHole);
                element->SetUnitSystem(UnitMillimeter);
                element->Update();
                made.push_back(std::move(element));
            }
        }
    } catch (const GrammarError&) {
        return {MessageList(), false};
    }

    std::vector<Element*> elements;
    for (const std::unique_ptr<Element>& element : made)
        elements.push_back(element.get());
    auto step = std::make_unique<UndoStep>(elements, self);
    step->InsertPlaced();
    for (std::unique_ptr<Element>& element : made)
        element.release(); // the panel holds them now
    MessageList messages;
    for (Element* element : elements)
        messages.Append(element->Validate(GetDefaultToolTable(GetProgramSettings()), true, false));
    if (HasBlockingMessages(messages)) {
        step->Undo();
        step.reset(); // destroys the elements taken back
        ClearSelection(0);
    } else {
        AddUndo(std::move(step));
    }
    UpdateExtents(Halvorn::Box());
    messages.RemoveMinor();
    return {std::move(messages), true};
}

} // namespace Halvorn::PWCore
