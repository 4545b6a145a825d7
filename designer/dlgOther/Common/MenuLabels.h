// Menu labels as the program writes them: German texts with the mnemonic
// ("&") and, after a tab, the accelerator in German key words ("Strg",
// "Umschalt", "Alt", "Entf", "Leer"). The toolkit's accelerator parser knows
// only its own key names, so every label goes through ToolkitMenuLabel before
// the toolkit sees or parses it.
#pragma once

#include <wx/string.h>

// The label with the German key words of its accelerator (the text after the
// first tab) replaced by the toolkit's names: "Strg" by "Ctrl", "Umschalt"
// by "Shift", "Leer" by "Space" and "Entf" by "Del". Only whole words between
// the separators "+" and "-" are replaced; the text before the tab, other
// words and a label without tab stay as they are.
wxString ToolkitMenuLabel(const wxString& label);

// The label looked up in the message catalogues (the German text is the
// key; the translation may change the accelerator too), then made a
// toolkit label.
wxString TranslatedMenuLabel(const wxString& label);
