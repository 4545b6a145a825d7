// The remainder that the IBAN check number rests on.
#pragma once

#include <string_view>

// The text read as one number modulo 97, each digit as itself and each
// capital letter A-Z as the two digits 10-35; -1 when the text holds any
// other character.
int IbanRemainder(std::u16string_view text);
