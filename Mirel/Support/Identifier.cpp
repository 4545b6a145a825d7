/*
 * Converts identifiers to decimal text and back; the template bodies live here, so a value type
 * links only if instantiated below.
 */
#include "Support/Identifier.h"

#include "Support/Goof.h"

#include <sstream>

namespace Halvorn {

template <typename Value>
std::string Identifier<Value>::ToString(const Identifier& id)
{
    return std::to_string(id.value_);
}

template <typename Value>
void Identifier<Value>::FromString(Identifier& id, const std::string& text)
{
    std::istringstream in(text);
    Value value{};
    if (!(in >> value))
        throw FormatError("Parse error for id from string: \"" + wxString::FromUTF8(text) + "\"");
    // Reached only after a successful read; a failure leaves id unchanged.
    id.value_ = value;
}

template class Identifier<unsigned int>;

} // namespace Halvorn
