"""On an English desktop (LANG=en_US.UTF-8, nothing else asked) the program is heard in
English: no name, description or text a screen reader can read of the main window, the
password dialog or the graph window holds a word of Japanese; the angle and the values are
spoken in English words; and Qt's own texts are English too. Driven with real keys and clicks."""

import re

import pyatspi

from atspi_session import (EventLog, check, click, descendants, find, find_program, key, pump,
                           run, shown_texts, type_text)

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# Kana, kanji, and the full-width and half-width forms Japanese text uses.
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")


def japanese_in(root):
    """Every readable text under root that holds Japanese, with where it is."""
    found = []
    for node in descendants(root):
        for text in shown_texts(node):
            if JAPANESE.search(text):
                found.append("%s (%s): %r" % (node.name, node.getRoleName(), text))
    return found


def descriptions(log, source):
    return [e["text"] for e in log.events
            if e["type"] == DESCRIPTION_CHANGED and (e["name"] or "").startswith(source)]


def test():
    program = find_program()
    EventLog()
    find(program, "the main window in English", name="Amberlin Trigonometry")
    for caption in ("Sin, sine construction", "Back to 0, set the angle back to 0",
                    "Turn, start turning the angle", "Quit"):
        find(program, "the button " + caption, name=caption)
    left = japanese_in(program)
    check(not left, "Japanese in the main window:\n" + "\n".join(left))

    # Locked: the angle is heard in English, without values.
    area = find(program, "the drawing area", name="Drawing area")
    click(area)
    heard = EventLog((DESCRIPTION_CHANGED,))
    key("Home")
    key("Page_Up", "Page_Up")
    pump(1.0)
    check("Sine construction, angle 30 degrees, pi over 6 radians"
          in descriptions(heard, "Drawing area"),
          "30° was not heard in English: %r" % descriptions(heard, "Drawing area"))

    # The password dialog, and Qt's own texts beside the program's.
    click(find(program, "the show/hide button", role=pyatspi.ROLE_PUSH_BUTTON,
               name="Show Hide, show or hide the values"))
    dialog = find(program, "the password dialog", name="Enter password")
    find(dialog, "the Cancel button", role=pyatspi.ROLE_PUSH_BUTTON, name="Cancel")
    box = find(program, "the password box", role=pyatspi.ROLE_PASSWORD_TEXT)
    left = japanese_in(dialog)
    check(not left, "Japanese in the password dialog:\n" + "\n".join(left))
    click(box)
    type_text("3.162")
    click(find(program, "the OK button", role=pyatspi.ROLE_PUSH_BUTTON, name="OK, confirm"))
    find(program, "the sine value in English", role=pyatspi.ROLE_LABEL,
         name="Value of sine theta, 0.5000, 1 over 2")

    # Shown: the values in English words.
    click(area)
    key("Right")
    key("Left")
    pump(1.0)
    check(("Sine construction, angle 30 degrees, pi over 6 radians, sine 1 over 2, "
           "cosine root 3 over 2, tangent root 3 over 3") in descriptions(heard, "Drawing area"),
          "the values were not heard in English: %r" % descriptions(heard, "Drawing area"))

    # The graph window, its row and its wave panel.
    key("ctrl+g")
    graph = find(program, "the graph window", name="Trigonometric graphs")
    find(graph, "the True scale button", name="True scale")
    pump(1.0)
    left = japanese_in(program)
    check(not left, "Japanese with the values shown and the graph open:\n" + "\n".join(left))
    heard.close()


run(test)
