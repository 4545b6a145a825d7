// The scripts' Base64 conversion and cipher handles: BASE64-ENCODE-STRING,
// BASE64-DECODE-STRING, the CIPHER- built-ins, DESTROY-CIPHER and the crypto
// streams MAKE-CRYPTO-INPUT-STREAM and MAKE-CRYPTO-OUTPUT-STREAM. A failure
// of the cipher reaches the script as an interpreter error with its text.
#pragma once

namespace Expr {
class BuiltinTable;
}

// Enters the built-ins named above into the table.
void RegisterCipherBuiltins(Expr::BuiltinTable& table);
