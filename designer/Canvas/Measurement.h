// The measuring tool's state: whether a measuring line runs from its first
// point, and the pair of points measured last (micrometres).
#pragma once

#include "Geometry/Point.h"

class Measurement {
public:
    // Whether the first point is set and the second still follows the
    // mouse.
    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }
    // A line starting at the point: both points there.
    void Start(const Halvorn::Point<long, 3u>& point);
    // The line's end moved to the point.
    void SetEnd(const Halvorn::Point<long, 3u>& point) { points_[1] = point; }
    // Both points back to (0, 0).
    void Clear();
    // Whether the pair spans a line (the points differ).
    bool HasLine() const { return points_[0] != points_[1]; }
    const Halvorn::Point<long, 3u>& GetFirst() const { return points_[0]; }
    const Halvorn::Point<long, 3u>& GetSecond() const { return points_[1]; }

private:
    bool running_ = false;
    Halvorn::Point<long, 3u> points_[2];
};
