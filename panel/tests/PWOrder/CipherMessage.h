// The text of the CipherError a call throws, for the cipher tests.
#pragma once

#include "PWOrder/Crypto.h"

#include <functional>
#include <string>

namespace TestSupport {

// The message of the CipherError the call throws; "no error" when it
// throws none.
inline std::string CipherMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CipherError& error) {
        return error.Message().utf8_string();
    }
    return "no error";
}

} // namespace TestSupport
