"""Helpers for the accessibility tests: find the program on the AT-SPI bus, listen to its
events, and drive it with real input through xdotool. Run by run_atspi.sh, which starts the
X server, the buses and the program."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(predicate, what, seconds=20.0):
    """Pumps events until predicate() gives something true, and returns it."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = predicate()
        except Exception:  # the tree changes under the search
            found = None
        if found:
            return found
        pump(0.1)
    raise TestFailure("timed out waiting for " + what)


def find_program(pid=None):
    """The program's application object on the bus."""
    pid = int(pid or os.environ["AMBERLIN_PID"])

    def search():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == pid:
                if application.childCount > 0:
                    return application
        return None

    return wait_until(search, "the program on the accessibility bus")


def descendants(root):
    found = []

    def walk(node, depth):
        if node is None or depth > 30:
            return
        found.append(node)
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(root, 0)
    return found


def find(root, what, seconds=20.0, **wanted):
    """The first showing descendant with the given name and/or role."""

    def search():
        for node in descendants(root):
            if "name" in wanted and node.name != wanted["name"]:
                continue
            if "role" in wanted and node.getRole() != wanted["role"]:
                continue
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            return node
        return None

    return wait_until(search, what, seconds)


def shown_texts(node):
    """What a screen reader reads of a node: its name, description and text."""
    texts = [node.name or "", node.description or ""]
    try:
        texts.append(node.queryText().getText(0, -1))
    except NotImplementedError:
        pass
    return texts


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(box.width > 0 and box.height > 0, "%s has no size on the screen" % node.name)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*arguments):
    subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)


def click(node):
    """A real click of the left button at the middle of the node."""
    x, y = centre(node)
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", 1)
    pump(0.3)


def type_text(text):
    xdotool("type", "--delay", 60, text)
    pump(0.5)


def key(*names):
    xdotool("key", "--delay", 60, *names)
    pump(0.5)


class EventLog:
    """Every event of the given kinds, as a listener of the bus gets them."""

    KINDS = (
        "object:text-changed",
        "object:text-caret-moved",
        "object:text-selection-changed",
        "object:text-attributes-changed",
        "object:property-change",
        "object:state-changed",
        "object:children-changed",
        "object:visible-data-changed",
        "object:active-descendant-changed",
        "window:activate",
        "focus:",
    )

    def __init__(self, kinds=KINDS):
        self.events = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._heard, *kinds)
        # The program learns of the listeners before anything is done to it.
        pump(1.0)

    def _heard(self, event):
        try:
            role = event.source.getRole() if event.source is not None else None
            name = event.source.name if event.source is not None else ""
        except Exception:
            role, name = None, ""
        data = event.any_data
        self.events.append(
            {
                "type": event.type,
                "role": role,
                "name": name,
                "detail1": event.detail1,
                "detail2": event.detail2,
                "text": data if isinstance(data, str) else "",
            }
        )

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *self._kinds)


def run(test):
    """Runs test() and turns its outcome into the exit status."""
    try:
        test()
    except TestFailure as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
    print("PASS")
    sys.exit(0)
