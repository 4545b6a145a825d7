// Case mapping of single UTF-16 code units by the runtime library's wide
// character mappings (towupper, towlower) of the current locale. Surrogate
// units, and mappings that would leave the 16-bit range, stay unchanged.
#pragma once

namespace Expr {

// The upper case of the unit.
char16_t UpperUnit(char16_t unit);
// The lower case of the unit.
char16_t LowerUnit(char16_t unit);

} // namespace Expr
