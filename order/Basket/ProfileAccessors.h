// The built-ins without arguments through which scripts read the fields of
// the profile in CURRENT-PROFILE (its innermost binding, else its global
// value): BILLING-ADDR-, SHIPPING-ADDR- and TECH-ADDR- followed by
// FIRSTNAME, LASTNAME, COMPANY, DEPT, STREET, POSTCODE, CITY, COUNTRY,
// REGION, EMAIL, PHONE, FAX, MOBILE, WWW and TAXID; SEPARATE-SHIPPING-ADDR,
// SEPARATE-TECH-ADDR, PAYMENT-TYPE, CC-HOLDER, CC-NUMBER-EXED, CC-VALIDITY,
// BANK-ACCOUNTNO-EXED, BANK-BANKNO, BANK-HOLDER, BANK-BANKNAME,
// USE-BIC-IBAN-INSTEAD, BANK-BIC and BANK-IBAN. Texts come back as new
// STRINGs. A CURRENT-PROFILE that holds no profile throws Expr::EvalError
// "CURRENT-PROFILE does not hold a user profile: %S.".
#pragma once

#include <string>

namespace Expr {
class BuiltinTable;
}

// The text with every UTF-16 unit but the last four replaced by "*"; texts of
// four units or fewer unchanged.
std::u16string MaskedNumber(const std::u16string& text);

void RegisterProfileAccessors(Expr::BuiltinTable& table);
