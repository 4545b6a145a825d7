// The number kinds INTEGER (32 bits), FLOAT (double) and FIXPOINT (a 64-bit
// count of ten-thousandths, money), ranked in this order; their conversions,
// the FIXPOINT text form "##-12.3400", the conversion to a CHAR and the type
// names that TYPE-OF and the messages show.
#pragma once

#include <cstdint>
#include <string>

namespace Expr {

struct Object;
struct Integer;
struct Float;
struct Fixpoint;
struct Char;
struct StringObject;

// A new INTEGER: an INTEGER as it is, a FLOAT rounded half away from zero,
// a FIXPOINT truncated toward zero (wrapped to 32 bits). A FLOAT that is not
// finite or does not fit, and any other kind, throw "Cannot convert a value
// of type %s to Integer.".
Integer* ToInteger(Object* o);
// A new FLOAT of any number; other kinds throw "... to Float.".
Float* ToFloat(Object* o);
// A new FIXPOINT: an INTEGER times 10000, a FLOAT times 10000 (in extended
// precision) rounded half away from zero, a FIXPOINT as it is. A FLOAT that
// is not finite or does not fit, and any other kind, throw "... to Fixpoint.".
Fixpoint* ToFixpoint(Object* o);
// A new CHAR: the low 16 bits of an INTEGER, of ToInteger of a FLOAT or
// FIXPOINT, or the unit of a CHAR; other kinds throw "... to Char.".
Char* ToChar(Object* o);

// The 32-bit value of a FLOAT rounded half away from zero; throws the
// INTEGER conversion error when it is not finite or out of range.
std::int32_t RoundFloatToInt32(double x);
// The FIXPOINT count of a FLOAT, x times 10000 rounded half away from zero;
// throws the FIXPOINT conversion error when not finite or out of range.
std::int64_t RoundFloatToFixpoint(double x);

// Throws "Number expected, not %S." for the object.
[[noreturn]] void ThrowNumberExpected(Object* o);

// The FIXPOINT text form of a count of ten-thousandths: "##", "-" when
// negative, the integer part, "." and four digits.
std::u16string FixpointToText(std::int64_t units);
std::u16string FixpointToText(const Fixpoint* fixpoint);
// The FIXPOINT text of x times 10000 rounded to the nearest, half away
// from zero (1.03125 gives ##1.0313, 17.2 ##17.2000); throws the FIXPOINT
// conversion error when that does not fit.
std::u16string DoubleToFixpointText(double x);

// The name of the object's kind ("INTEGER", "CONS", ...; "<Invalid id 24>"
// for a VECTOR and every number without a name; "<Invalid null object>" for
// a null reference).
std::u16string TypeNameText(const Object* o);
// The same as a new STRING.
StringObject* TypeName(const Object* o);

} // namespace Expr
