// Fixed-length binary values (keys, IVs, salts, nonces) from their Base64
// texts.
#pragma once

#include "PWOrder/Crypto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

// Decodes the text into the target; true when it gives exactly the target's
// bytes, false (target unchanged) for any other number of bytes.
template <std::size_t N>
bool Base64ToArray(const wxString& text, std::array<std::uint8_t, N>& target)
{
    std::vector<std::uint8_t> bytes(text.length() + 1);
    const int count = Base64ToBytes(text, bytes.data(), static_cast<int>(bytes.size()));
    if (count != static_cast<int>(N))
        return false;
    std::copy(bytes.begin(), bytes.begin() + N, target.begin());
    return true;
}
