// Two tests of the drawing areas and the elements: whether an angle lies on
// an arc, and whether a point lies on a segment.
#pragma once

// Whether the angle lies on the arc from start to end (radians, counted
// counter-clockwise), the arc widened by pi/100 on each side, with the arc
// turned by whole turns to meet the angle. False when a value is not finite.
bool IsAngleInArc(double angle, double start, double end);

// Whether the point lies on the segment: the cross product of the point's
// offset from the start with the segment (its distance from the line times the
// segment's length) is at most the tolerance, and the point lies between the
// ends along the segment's longer axis.
bool IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double tolerance);
