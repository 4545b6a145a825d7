// What leaves an element when it is validated: messages that name their
// panel weakly and their elements by id, so that they stay valid when
// elements are deleted or the panel is closed, and the ordered lists of them
// that the panel, the dialogs, the error list and the scripts pass around.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/MessageDef.h"
#include "Panel/Model/MessageState.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

class Element;
class ElementPanel;

struct ElementMessage {
    std::weak_ptr<ElementPanel> panel;     // the panel that owned the element when the message was collected
    std::vector<std::uint32_t> elementIds; // the elements the message is about; never empty
    MessageSubject subject;                // the element itself or a named subject
    const MessageDef* def = nullptr;       // the table entry: severity and template
    wxString text;                         // the formatted, translated text
    // The settings record of the element's program when the message was
    // collected (Element::GetProgramSettings), read once the panel is gone;
    // null: that of the panel, else the record of defaults.
    const GlobalSettingsRecord* settings = nullptr;

    // The severity of the table entry; 0 without one.
    std::int32_t GetSeverity() const { return def ? def->severity : 0; }

    // Whether a change that produces this message is refused: severity 3 or
    // more, or 4 or more in administrator mode (of the program settings of
    // the message's panel; without it of the message's record, and not
    // without either).
    bool IsBlocking() const;

    // The panel's elements whose ids the message names, in id order; empty
    // when the panel no longer exists.
    std::vector<Element*> GetElements() const;

    // The first element the message names, looked up in its panel; null when
    // the panel no longer exists, when it holds no such element or when the
    // message names no element at all.
    Element* GetFirstElement() const;

    // The subject's name: the type name of the first named element, empty
    // when the panel or the element is gone; the subject's text when the
    // subject is a text.
    wxString GetDisplayName() const;
    // The same with the first element already looked up (null: none).
    wxString GetDisplayName(const Element* first) const;

    // The order of the error list: the higher severity first; between equal
    // severities the message of the element higher up on the panel, and on
    // the same height the one further left. False when either message has
    // no first element and the severities are equal.
    bool Precedes(const ElementMessage& other) const;
    // The same with both first elements already looked up (null: none).
    static bool Precedes(const ElementMessage& a, const Element* aFirst, const ElementMessage& b,
                         const Element* bFirst);

    // The reference point of the first named element; none without one.
    std::optional<Halvorn::Point<long, 3u>> GetLocation() const;

    // Whether the message names the element id; the panel is not asked.
    bool ConcernsElementId(std::uint32_t id) const;
};

// An ordered list of messages. Messages move between lists by splicing, never
// by copying. Order: within one element by message number, the element's
// edge machining after the element, elements in the order of validation.
class MessageList : public std::list<ElementMessage> {
public:
    using std::list<ElementMessage>::list;

    // Whether any message has at least the severity.
    bool HasSeverity(std::int32_t minimumSeverity) const;
    // Removes every message below the severity; the others keep their order.
    void RemoveBelow(std::int32_t minimumSeverity);
    // Removes what does not block (ElementMessage::IsBlocking).
    void RemoveMinor();
    // Removes the messages for which the predicate holds.
    void RemoveIf(const std::function<bool(const ElementMessage&)>& predicate);
    // The message at the index (0 the first); end() for any index outside
    // 0 to size() - 1.
    iterator At(std::int64_t index);
    const_iterator At(std::int64_t index) const;
    // Moves all messages of the other list to the end of this one.
    void Append(MessageList&& other) { splice(end(), other); }
    // The elements of all messages, each once.
    std::vector<Element*> GetDistinctElements() const;
    // The first element of each message in list order, as GetFirstElement
    // gives it (null where it gives none); each panel is searched once.
    std::vector<Element*> GetFirstElements() const;
    // Sorts the list into the error list's order (ElementMessage::Precedes),
    // equal messages keeping their order; each message's first element is
    // looked up once, so that a long list sorts in n log n.
    void SortByPrecedence();
};

// Whether the list holds a message that blocks a change (IsBlocking).
bool HasBlockingMessages(const MessageList& messages);

// The colour of the message's severity in the error list and the dialogs'
// message lines: green for 0 and 1, blue for 2, red for 3 (magenta in
// administrator mode, where it does not block) and above.
wxColour GetSeverityColour(const ElementMessage& message);

// The name of a severity as the diagnostics print it: "Info", "Warning",
// "Error", "Critical", "Undrawable"; "Unknown" for any other value.
wxString GetSeverityName(std::int32_t severity);

} // namespace Halvorn::PWCore
