#!/usr/bin/python3
"""Prints the accessible tree of a running Orla Vex as a screen reader sees it.

Each line is one accessible object: its role, its name in quotes and, after a
dash, its description. Needs python3-pyatspi and the AT-SPI bus of the
desktop session the program runs in (see tools/README.md).

    list_tree.py [--app NAME] [--wait SECONDS] [--settle SECONDS]
"""
import argparse
import sys
import time

import pyatspi


def find_application(name, wait):
    deadline = time.monotonic() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.25)


def describe(node):
    line = f'{node.getRoleName()}: "{node.name}"'
    if node.description:
        line += f" - {node.description}"
    return line


def walk(node, depth, out):
    out.append("  " * depth + describe(node))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="orlavex", help="the application's name on the bus")
    parser.add_argument("--wait", type=float, default=10.0, help="seconds to wait for it to appear")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds to give it, once it appears, to paint and publish its texts")
    args = parser.parse_args()
    app = find_application(args.app, args.wait)
    if app is None:
        print(f"no accessible application named {args.app!r} on the AT-SPI bus", file=sys.stderr)
        return 1
    time.sleep(args.settle)
    lines = []
    walk(app, 0, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
