"""Prints the texts of the running program's window titled TITLE, one a line, as a screen
reader reads them over AT-SPI; nothing when there is no such window.
Usage: shown_message.py APPLICATION_NAME TITLE"""

import sys

import pyatspi


def texts(node, depth=0):
    """The names of `node`'s labels, depth first, in reading order."""
    found = []
    if depth > 8:
        return found
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "label" and child.name:
            found.append(child.name)
        found.extend(texts(child, depth + 1))
    return found


def main():
    application, title = sys.argv[1], sys.argv[2]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != application:
            continue
        for window in app:
            if window is not None and window.name == title:
                print("\n".join(texts(window)))
                return


main()
