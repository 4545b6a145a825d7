#include "ui/validation/IbanRemainder.h"

int IbanRemainder(std::u16string_view text)
{
    unsigned remainder = 0;
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            remainder = (remainder * 10 + (c - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            remainder = (remainder * 100 + (c - u'A' + 10)) % 97;
        else
            return -1;
    }
    return static_cast<int>(remainder);
}
