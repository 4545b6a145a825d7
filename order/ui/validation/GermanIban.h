// German IBANs from an account number and a bank code: "DE", two check
// digits of the MOD 97-10 check, then the bank code and the account number
// filled to ten digits.
#pragma once

#include <string>

namespace Expr {
class BuiltinTable;
}

// The IBAN of the account number and the bank code: the bank code must be
// exactly 8 characters, the account number is filled on the left with '0'
// to 10 characters but never cut. Both may hold only digits and capital
// letters (a letter counts as two digits, 'A' is 10). The empty text when
// the bank code has another length or any other character occurs; neither
// text is trimmed.
std::u16string MakeGermanIban(const std::u16string& account, const std::u16string& bankCode);

// Enters GENERATE-DE-IBAN "(account bankno)" into the table: a new string
// with the IBAN of the two strings; an error when either is no string.
void RegisterGermanIbanBuiltin(Expr::BuiltinTable& table);
