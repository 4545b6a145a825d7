// Typed shortcuts over an element's keyed properties, applying a property
// with validation, the display labels of property keys and the parser of the
// serial-number settings text.
#pragma once

#include "Panel/Model/ElementMessage.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <map>
#include <utility>

#include <wx/string.h>

namespace Halvorn::PWCore {

class Element;
class PropertyInfo;
class ToolTable;

// Whether the property key is name, letters compared without case.
// Keys of another length differ at once (case changes no length).
inline bool IsKey(const wxString& key, const wchar_t* name)
{
    const std::size_t length = std::wcslen(name);
    if (key.length() != length)
        return false;
    const wxString::const_iterator begin = key.begin();
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t c = static_cast<wchar_t>((*(begin + static_cast<std::ptrdiff_t>(i))).GetValue());
        if (c != name[i] && std::towlower(static_cast<wint_t>(c)) != std::towlower(static_cast<wint_t>(name[i])))
            return false;
    }
    return true;
}

// GetText (withUnit) of the element's descriptor of the key, read-only ones
// included; empty for a key the element does not have.
wxString GetPropertyText(const Element& element, const wxString& key, bool withUnit);
// GetInt of that descriptor; 0 for a key the element does not have.
std::int32_t GetPropertyInt(const Element& element, const wxString& key);

// Applies the descriptor with the toolkit's logging off for the calling
// thread; when it changed the element, the element is updated and validated
// (not committed), and put back as it was when a message blocks or keep is
// false. The validation's messages; empty when nothing changed (see
// Element::ApplyPropertiesChecked).
MessageList SetPropertyAndValidate(Element& element, const PropertyInfo& descriptor, const ToolTable& tools, bool keep);

// The translated label of a property key for dialogs and the property pane:
// the label of the key's row (compared exactly); for keys "Pen<n>" the label
// "Stift <n>"; the key itself when no row has it. Choice lists ("AlignList",
// "ElemEngraveType", ...) give their labels with "\n" between them.
wxString GetPropertyDisplayName(const wxString& key);

// The placeholder settings of a text such as "A=100:2; B=5": for each
// ";"-separated piece whose key (before the first "=", blanks trimmed) is
// one character, the start and step after the "=" ("start:step", or
// "start" with step 1), each read as C's atol reads it. A later piece
// replaces an earlier one of the same key.
std::map<wchar_t, std::pair<std::int32_t, std::int32_t>> ParseKeyValueList(const wxString& text);

// "%d" of n.
wxString FormatInt(std::int32_t n);

} // namespace Halvorn::PWCore
