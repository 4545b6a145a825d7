// Texts put into XML documents.
#pragma once

#include <wx/string.h>

namespace Halvorn {

// The text with &, <, > and " written as entities, so that it can stand in
// an attribute value or an element; an & that already begins an entity
// (&amp; &lt; &gt; &quot; &apos; &#123; &#x1F;) is kept as it is.
wxString EscapeXmlText(const wxString& text);

} // namespace Halvorn
