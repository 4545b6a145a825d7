// The grid spacings of the halve and double commands, in micrometres.
#pragma once

// Half the spacing, rounded to the nearest micrometre, halves away from
// zero: 500 gives 250, 3 gives 2, 1 stays 1.
long HalvedGridSpacing(long spacing);

// Twice the spacing; a spacing whose double does not fit into 32 bits is
// given back as it is.
long DoubledGridSpacing(long spacing);
