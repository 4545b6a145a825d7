// The grid of the tiled view for a number of open documents.
#pragma once

// Columns and rows of the tiled view.
struct TiledViewGridSize {
    int columns = 0;
    int rows = 0;
};

// The columns are the square root of the count, rounded up (a root less
// than 0.0001 above a whole number counts as that number); the rows are
// the count divided by the columns, rounded up. 1 gives 1 x 1, 2 gives
// 2 x 1, 3 gives 2 x 2, 5 gives 3 x 2, 9 gives 3 x 3, 10 gives 4 x 3; 0 or
// less gives 0 x 0.
TiledViewGridSize TiledViewGrid(int documents);
