// The state of one message of an element's message table in one of the
// element's two state sets: whether it is raised, with what text, about whom.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The element itself.
struct SubjectIsElement {
    friend bool operator==(const SubjectIsElement&, const SubjectIsElement&) = default;
};

// Who a message is about: the element itself (the default) or a named subject.
using MessageSubject = std::variant<SubjectIsElement, wxString>;

struct MessageState {
    bool active = false; // raised in this set
    bool isNew = false;  // raised while not active in the committed set
    wxString text;       // the formatted, translated text of the last raise
    MessageSubject subject;
    std::vector<std::uint32_t> elementIds; // empty: the element itself

    friend bool operator==(const MessageState&, const MessageState&) = default;
};

} // namespace Halvorn::PWCore
