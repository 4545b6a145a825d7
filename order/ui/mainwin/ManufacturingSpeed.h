// The manufacturing speeds of the basket page's choice.
#pragma once

#include <cstdint>

// The manufacturing days of the speed choice's position: 5, 3 and 1 for
// the first three, 999 for any other (none selected included).
std::int32_t ManufacturingDaysOfChoice(int position);
