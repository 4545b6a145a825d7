// The numbered hints of the panel library (ShowHintMessage), shown by the
// design program.
#pragma once

#include <cstdint>

class wxWindow;

// The program's hint handler, installed as the panel library's HintHook at
// start-up. The hint texts and their dialog come with the options and
// messages of the design program; until then a hint shows nothing.
void ShowHintDialog(std::int32_t hint, bool mandatory, wxWindow* parent);
