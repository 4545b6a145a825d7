// The load error of panel files and their memory images, with its number:
// 1 the file cannot be opened, 2 not a panel file, 5 an unknown version,
// 10 bad data, 99 aborted by the user, 200 the file needs a newer reader,
// 201 no zip access for the file.
#pragma once

#include "Support/Goof.h"

#include <cstdint>

namespace Halvorn::PWCore {

class TLoadError : public Halvorn::NotAvailableError {
public:
    explicit TLoadError(std::int32_t code, const wxString& message = wxString())
        : Halvorn::NotAvailableError(message), code_(code)
    {
    }

    std::int32_t GetCode() const { return code_; }

private:
    std::int32_t code_;
};

// The file does not exist or cannot be opened or read.
inline constexpr std::int32_t LoadErrorNotReadable = 1;
// The file does not begin with "PT".
inline constexpr std::int32_t LoadErrorNotPanelFile = 2;
// A panel file of a version this reader does not know.
inline constexpr std::int32_t LoadErrorUnknownVersion = 5;
// Bad data: a short read, a record that cannot be read, a stream that cannot
// be decoded.
inline constexpr std::int32_t LoadErrorBadData = 10;
// The user aborted the reading.
inline constexpr std::int32_t LoadErrorAborted = 99;
// A graphics file cannot be read, converted or held in memory.
inline constexpr std::int32_t LoadErrorGraphics = 100;
// A DXF contour file holds no closed contour.
inline constexpr std::int32_t LoadErrorNoClosedContour = 101;
// The external copy of a graphics file is missing.
inline constexpr std::int32_t LoadErrorExternalMissing = 102;
// The file needs a newer reader ("FailAt" in its entry "INFO").
inline constexpr std::int32_t LoadErrorNeedsNewerReader = 200;
// The archive appended to the file cannot be reached.
inline constexpr std::int32_t LoadErrorNoZipAccess = 201;

} // namespace Halvorn::PWCore
