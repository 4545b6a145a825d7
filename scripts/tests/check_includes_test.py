#!/usr/bin/env python3
"""Tests of scripts/check-includes on a small tree of its own: a layer
with a folder library IO, a library IO/Orders inside it, a plain subfolder
of IO that belongs to IO, and a program's entry point at the layer's top.

    check_includes_test.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-includes")

TREE = {
    "panel/IO/Cache.cpp": "",
    "panel/IO/Cache.h": "",
    "panel/IO/Parts/Piece.h": "",
    "panel/IO/Orders/Transfer.h": "",
    "panel/IO/Orders/Upload.cpp": "",
    "panel/Other/Settings.h": "",
    "panel/Main.cpp": "",
    "panel/tests/Panel/CaseName.h": "",
}
LIBRARIES = ["panel/IO", "panel/IO/Orders", "panel/Other"]


def check(source, include):
    """The checker's exit status and output for one include written into
    one file of the tree."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in TREE.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as written:
                written.write(text)
        with open(os.path.join(root, source), "w", encoding="utf-8") as written:
            written.write(include + "\n")
        listing = os.path.join(root, "folder-libraries.txt")
        with open(listing, "w", encoding="utf-8") as written:
            written.write("".join(os.path.join(root, folder) + "\n" for folder in LIBRARIES))
        done = subprocess.run([sys.executable, CHECKER, "--root", root, "--libraries", listing],
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stderr


class CheckIncludesTest(unittest.TestCase):
    def test_includes(self):
        # (file, include, refused, a text the refusal names)
        cases = [
            ("panel/IO/Cache.cpp", '#include "IO/Cache.h"', False, ""),
            ("panel/IO/Cache.cpp", '#include "Cache.h"', False, ""),
            ("panel/IO/Cache.cpp", '#include "Parts/Piece.h"', False, ""),
            ("panel/IO/Cache.cpp", '#include "IO/Orders/Transfer.h"', False, ""),
            ("panel/IO/Cache.cpp", '#include "Orders/Transfer.h"', True, "the folder library panel/IO/Orders"),
            ("panel/IO/Orders/Upload.cpp", '#include "../Cache.h"', True, "by a relative path"),
            ("panel/IO/Cache.cpp", '#include "IO/Orders/../Cache.h"', True, "by a relative path"),
            ("panel/IO/Cache.cpp", "#include <Parts/../../Other/Settings.h>", True, "by a relative path"),
            ("panel/Main.cpp", '#include "tests/Panel/CaseName.h"', True, "a header of the tests"),
            ("panel/IO/Cache.cpp", "#include <tests/Panel/CaseName.h>", True, "a header of the tests"),
            ("panel/IO/Cache.cpp", "#include <Orders/Transfer.h>", False, ""),
            ("panel/Main.cpp", '#include "IO/Orders/Transfer.h"', False, ""),
            ("panel/IO/Cache.cpp", '#include "Missing/Header.h"', False, ""),
        ]
        for source, include, refused, named in cases:
            with self.subTest(source=source, include=include):
                status, output = check(source, include)
                self.assertEqual(status, 1 if refused else 0, output)
                self.assertIn(named, output)


if __name__ == "__main__":
    unittest.main()
