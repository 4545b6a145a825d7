/*
 * Spells the text out as decimal digits and lets OpenSSL's big numbers take the remainder, since
 * an IBAN is too long for a built-in integer.
 */
#include "ui/validation/IbanRemainder.h"

#include <openssl/bn.h>

#include <memory>
#include <string>

int IbanRemainder(std::u16string_view text)
{
    // The letters become their two digits, so the big number reads digits
    // only.
    std::string digits;
    digits.reserve(text.size() * 2);
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c);
        } else if (c >= u'A' && c <= u'Z') {
            const int value = c - u'A' + 10;
            digits += static_cast<char>('0' + value / 10);
            digits += static_cast<char>('0' + value % 10);
        } else {
            return -1;
        }
    }
    // Without this exit an empty text would pass the length test below as 0 == 0, with no number
    // behind it.
    if (digits.empty())
        return 0;
    BIGNUM* read = nullptr;
    const int taken = BN_dec2bn(&read, digits.c_str());
    const std::unique_ptr<BIGNUM, decltype(&BN_free)> number(read, BN_free);
    // BN_dec2bn returns how many digits it read, so a failed conversion shows as a shorter count.
    if (taken != static_cast<int>(digits.size()))
        return -1;
    const BN_ULONG remainder = BN_mod_word(number.get(), 97);
    if (remainder == static_cast<BN_ULONG>(-1))
        return -1;
    return static_cast<int>(remainder);
}
