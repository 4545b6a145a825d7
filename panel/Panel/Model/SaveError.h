// The save error of panel files and their memory form, "Fehler beim
// Speichern", with its number: 1 the file cannot be created, 10 a write did
// not take all bytes (a short file write, a full memory buffer, a file that
// could not take the target's place).
#pragma once

#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn::PWCore {

class PlwSaveError : public Halvorn::Error {
public:
    explicit PlwSaveError(std::int32_t code) : Halvorn::Error(wxString::FromUTF8("Fehler beim Speichern")), code_(code)
    {
    }

    std::int32_t GetCode() const { return code_; }

private:
    std::int32_t code_;
};

inline constexpr std::int32_t SaveErrorCannotCreate = 1;
inline constexpr std::int32_t SaveErrorShortWrite = 10;

} // namespace Halvorn::PWCore
