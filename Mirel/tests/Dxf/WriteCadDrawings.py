#!/usr/bin/python3
# Writes drawings as a CAD program does, with ezdxf, into the folder given:
# hatches whose boundaries hold clockwise arcs, elliptic arcs, splines and a
# whole circle, inserts placing arrays of a block, and splines given by
# their fit points. The tests that read
# them know what each draws. Exits with 1 when ezdxf cannot write them.
import math
import os
import sys

import ezdxf


def new_drawing():
    doc = ezdxf.new("R2010")
    return doc, doc.modelspace()


def save(doc, folder, name):
    doc.saveas(os.path.join(folder, name + ".dxf"))


def hatch_edges(folder, name, add_edges):
    doc, msp = new_drawing()
    hatch = msp.add_hatch(color=1)
    add_edges(hatch.paths.add_edge_path())
    save(doc, folder, name)


def clockwise_arc(path):
    # A 10 x 10 square drawn clockwise whose right side bulges to x = 15.
    path.add_line((0, 0), (0, 10))
    path.add_line((0, 10), (10, 10))
    path.add_arc((10, 5), 5, -90, 90, ccw=False)
    path.add_line((10, 0), (0, 0))


CORNER = math.sqrt(20.0)  # where the ellipse below meets the 45 degree line


def ellipse_counter_clockwise(path):
    path.add_line((0, 0), (10, 0))
    path.add_ellipse((0, 0), (10, 0), 0.5, 0, 45, ccw=True)
    path.add_line((CORNER, CORNER), (0, 0))


def ellipse_clockwise(path):
    path.add_line((0, 0), (CORNER, CORNER))
    path.add_ellipse((0, 0), (10, 0), 0.5, 0, 45, ccw=False)
    path.add_line((10, 0), (0, 0))


def ellipse_turned(path):
    path.add_ellipse((30, 20), (0, 8), 0.25, 0, 360, ccw=True)


def circle(path):
    # A round hole's boundary: one arc edge of a full turn.
    path.add_arc((5, 5), 3, 0, 360, ccw=True)


def spline(path):
    path.add_spline(control_points=[(0, 0), (10, 10), (20, 0)], knot_values=[0, 0, 0, 1, 1, 1], degree=2)
    path.add_line((20, 0), (0, 0))


def array_insert(folder, name, extrusion):
    doc, msp = new_drawing()
    block = doc.blocks.new("HOLE", base_point=(1, 1))
    block.add_circle((1, 1), 1)
    attributes = {"xscale": 2, "yscale": 2, "column_count": 3, "row_count": 2, "column_spacing": 5, "row_spacing": 8}
    if extrusion:
        attributes["extrusion"] = (0, 0, -1)
    else:
        attributes["rotation"] = 90
    msp.add_blockref("HOLE", (10, 20), dxfattribs=attributes)
    save(doc, folder, name)


def fit_spline(folder, name, closed):
    # Fit points every 15 degrees on the circle of radius 10 around (20, 30):
    # a quarter from 0 to 90 degrees with the circle's tangents at its ends,
    # or the whole circle, closed, without tangents.
    doc, msp = new_drawing()
    last = 345 if closed else 90
    points = [(20 + 10 * math.cos(math.radians(a)), 30 + 10 * math.sin(math.radians(a)), 0)
              for a in range(0, last + 1, 15)]
    spline = msp.add_spline(points, degree=3)
    if closed:
        spline.closed = True
    else:
        spline.dxf.start_tangent = (0, 1, 0)
        spline.dxf.end_tangent = (-1, 0, 0)
    save(doc, folder, name)


def main():
    folder = sys.argv[1]
    hatch_edges(folder, "hatch-clockwise-arc", clockwise_arc)
    hatch_edges(folder, "hatch-ellipse-counter-clockwise", ellipse_counter_clockwise)
    hatch_edges(folder, "hatch-ellipse-clockwise", ellipse_clockwise)
    hatch_edges(folder, "hatch-ellipse-turned", ellipse_turned)
    hatch_edges(folder, "hatch-spline", spline)
    hatch_edges(folder, "hatch-circle", circle)
    array_insert(folder, "array-insert-turned", False)
    array_insert(folder, "array-insert-from-below", True)
    fit_spline(folder, "spline-fit-points-quarter", False)
    fit_spline(folder, "spline-fit-points-closed", True)


main()
