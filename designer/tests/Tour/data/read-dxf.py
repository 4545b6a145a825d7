#!/usr/bin/python3
# Reads a DXF drawing with ezdxf and prints its layer table and the model
# space's entities, one a line, tab-separated:
#   LAYER <name>
#   ENTITY <type> <layer> <radius of a circle or arc, else 0>
# Exits with 1 when the file cannot be read or its audit finds errors,
# which it prints.
import sys

import ezdxf

try:
    doc = ezdxf.readfile(sys.argv[1])
except (IOError, ezdxf.DXFStructureError) as error:
    print("cannot read:", error)
    sys.exit(1)
auditor = doc.audit()
for layer in doc.layers:
    print("LAYER\t%s" % layer.dxf.name)
for entity in doc.modelspace():
    radius = entity.dxf.radius if entity.dxftype() in ("CIRCLE", "ARC") else 0
    print("ENTITY\t%s\t%s\t%.6f" % (entity.dxftype(), entity.dxf.layer, radius))
if auditor.has_errors:
    for error in auditor.errors:
        print("audit:", error.message)
    sys.exit(1)
