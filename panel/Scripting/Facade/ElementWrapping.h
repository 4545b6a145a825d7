// How panel elements get their wrappers: the script element type of an
// element and the wrapper made for an element that exists in a panel (the
// script objects made for wrappers are Scripting/Classes/ElementObjects.h).
#pragma once

#include "Scripting/Facade/ScriptElement.h"

#include <cstdint>
#include <memory>

namespace Scripting {

// The script element type of the element: groups 12, holes 1, cut-outs 2,
// pockets 5, text engravings 7, HPGL engravings (8 and 100) 8, D-holes 3,
// curved slots 4, free contours (13 and 101) 6, printed graphics 15; a bolt
// 14 (PressNut) when its type identifier has at least two characters and an
// "N" second to last, else 13; an engraved shape by its kind: 9 line, 10
// rectangle, 11 ellipse, another kind throws ScriptError
// "EltyFromElement(): unsupported engraving item type". Every other type
// (the outline included) logs the warning "EltyFromElement(): unsupported
// element type <n>" and gives 0.
std::int32_t EltyFromElement(const Halvorn::PWCore::Element& element);

// Whether a bolt of the type identifier is a press nut: at least two
// characters with an "N" second to last.
bool IsPressNutType(const wxString& typeId);

// A new wrapper of the class the element's type gives, made with the
// wrapping constructor for the session (flags set, millimetres, the
// session's default name for an unnamed element); the caller owns it. Null for the outline (nothing
// logged) and, after the warning "MakeElementFromElement(): unsupported
// element type <n>", for types without a script class. An engraved shape of
// another kind throws ScriptError "MakeElementFromElement(): unsupported
// engraving item type".
std::unique_ptr<Element> MakeElementFromElement(ScriptSession& session, Halvorn::PWCore::Element* element);

} // namespace Scripting
