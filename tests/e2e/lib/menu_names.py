#!/usr/bin/python3
# Prints the names of the menu bar's menus of the program with process id
# argv[1], one a line, as a screen reader finds them in the accessibility tree.
import sys
import time

import pyatspi


def menus_of(app):
    found = []

    def walk(node, depth):
        if depth > 8 or node is None:
            return
        for child in node:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_MENU_BAR:
                found.extend(menu.name for menu in child if menu is not None)
                return
            walk(child, depth + 1)

    walk(app, 0)
    return found


pid = int(sys.argv[1])
deadline = time.time() + 20
while time.time() < deadline:
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            names = menus_of(app)
            if names:
                print("\n".join(names))
                sys.exit(0)
    time.sleep(0.5)
sys.exit("no menu bar of process %d in the accessibility tree" % pid)
