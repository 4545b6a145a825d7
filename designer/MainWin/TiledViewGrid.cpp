/*
 * Turns a document count into a nearly square grid: 7 has the root 2.65, so 3 columns, and the
 * remainder of 7 / 3 makes 3 rows.
 */
#include "MainWin/TiledViewGrid.h"

#include <cmath>

TiledViewGridSize TiledViewGrid(int documents)
{
    if (documents <= 0)
        return {};
    const double root = std::sqrt(static_cast<double>(documents));
    const int whole = static_cast<int>(root);
    const int columns = root - whole < 0.0001 ? whole : whole + 1;
    const int rows = documents / columns + (documents % columns != 0 ? 1 : 0);
    return {columns, rows};
}
