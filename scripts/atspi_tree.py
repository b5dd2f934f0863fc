#!/usr/bin/python3
"""What a screen reader finds in the running program, through AT-SPI.

  atspi_tree.py dump APP [TITLE]   the accessible tree of APP's windows (or of the one titled TITLE)
  atspi_tree.py listen SECONDS     the name, description and focus changes raised meanwhile

The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on a session bus
where at-spi-bus-launcher runs."""
import sys

import pyatspi


def line(obj, depth):
    role = obj.getRoleName()
    name = obj.name or ""
    desc = obj.description or ""
    states = obj.getState()
    marks = [s for s, st in (("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED))
             if states.contains(st)]
    text = f"{'  ' * depth}[{role}] {name!r}"
    if desc:
        text += f" desc={desc!r}"
    if marks:
        text += " (" + ",".join(marks) + ")"
    return text


def dump(obj, depth=0, limit=400):
    print(line(obj, depth))
    count = obj.childCount
    for i in range(min(count, limit)):
        child = obj.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, limit)


def apps(name):
    desktop = pyatspi.Registry.getDesktop(0)
    return [a for a in desktop if a is not None and name.lower() in (a.name or "").lower()]


def main():
    if sys.argv[1] == "dump":
        for app in apps(sys.argv[2]):
            for window in app:
                if len(sys.argv) > 3 and sys.argv[3] not in (window.name or ""):
                    continue
                dump(window)
        return
    if sys.argv[1] == "listen":
        from gi.repository import GLib

        def report(event):
            src = event.source
            value = event.any_data if isinstance(event.any_data, str) else ""
            if not value and event.type.startswith("object:property-change"):
                value = src.name if event.type.endswith("accessible-name") else src.description
            print(f"{event.type} [{src.getRoleName()}] {value!r}", flush=True)

        pyatspi.Registry.registerEventListener(
            report, "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:state-changed:focused", "object:announcement")
        GLib.timeout_add(int(float(sys.argv[2]) * 1000), lambda: pyatspi.Registry.stop())
        pyatspi.Registry.start()


main()
