// The available colour databases kept in memory: the colours of one file are
// read once and kept while the file stays as it is, so that looking a colour
// up by its number no longer reads the whole database each time.
#pragma once

#include "IO/SpecialColors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore::SpecialColors {

// The colours of one available database with their lookup orders.
struct AvailableColors {
    SpecialColorSet colors;
    // Each colour beside the RAL number of its name's leading digits (0
    // without digits), by that number and within one number in the set's
    // order.
    std::vector<std::pair<std::int32_t, const SpecialColor*>> byRal;
};

// Reads the colours of a database into the record: true with all of them,
// false once a database error was logged (the colours read so far are then
// in the record). A row whose name is no valid notation throws its notation
// error.
using AvailableColorReader = std::function<bool(AvailableColors&)>;

// The colours of the available database at the path: those kept from an
// earlier call while the file's size, modification time and identity are
// unchanged and the file was older than the reading that gave them;
// otherwise the reader's anew, kept for the next call when it read them all.
// A file that cannot be examined is read anew each time and never kept. The
// reader's notation error passes on; nothing is kept then.
std::shared_ptr<const AvailableColors> CachedAvailableColors(const wxString& path, const AvailableColorReader& read);

} // namespace Halvorn::PWCore::SpecialColors
