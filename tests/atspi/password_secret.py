"""The typed password never reaches the accessibility bus: typing it into the dialog,
emptying the box, cancelling and pressing OK are all heard, but only as '*'."""

import pyatspi

from atspi_session import (EventLog, check, click, descendants, find, find_program, key, pump,
                           run, shown_texts, type_text)

PASSWORD = "3.162"
# Pieces of the password that no other text of the program holds before the values show.
PIECES = ("3.1", ".16", "162")


def box_texts(box):
    """Everything the password box answers about its text, piece by piece."""
    texts = shown_texts(box)
    text = box.queryText()
    for offset in range(text.characterCount + 1):
        for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                         pyatspi.TEXT_BOUNDARY_LINE_START):
            texts.append(text.getTextAtOffset(offset, boundary)[0])
            texts.append(text.getTextBeforeOffset(offset, boundary)[0])
            texts.append(text.getTextAfterOffset(offset, boundary)[0])
    return texts


def test():
    program = find_program()
    log = EventLog()
    show_hide = find(program, "the show/hide button", name="表示 非表示、数値の表示の切り替え",
                     role=pyatspi.ROLE_PUSH_BUTTON)

    def open_dialog_and_type():
        click(show_hide)
        box = find(program, "the password box", role=pyatspi.ROLE_PASSWORD_TEXT)
        click(box)
        type_text(PASSWORD)
        count = box.queryText().characterCount
        check(count == len(PASSWORD), "the box holds %d characters, not %d" % (count, len(PASSWORD)))
        for text in box_texts(box):
            for c in PASSWORD:
                check(c not in text, "the box answers %r" % text)
        return box

    # Typed, then emptied: select all and delete.
    box = open_dialog_and_type()
    key("ctrl+a", "BackSpace")
    check(box.queryText().characterCount == 0, "the box was not emptied")
    type_text(PASSWORD)
    # Cancel empties the box as the dialog hides.
    click(find(program, "the cancel button", name="キャンセル", role=pyatspi.ROLE_PUSH_BUTTON))
    # Typed again and OK: the values show.
    open_dialog_and_type()
    click(find(program, "the OK button", role=pyatspi.ROLE_PUSH_BUTTON, name="OK、決定"))
    pump(1.0)
    log.close()

    shown = [n for n in descendants(program) if "1.0000" in " ".join(shown_texts(n))]
    check(shown, "the right password did not show the values: the keys did not reach the box")

    masked_in = masked_out = 0
    for event in log.events:
        text = event["text"]
        for piece in PIECES:
            check(piece not in text, "%s carries %r" % (event["type"], text))
        if event["role"] == pyatspi.ROLE_PASSWORD_TEXT:
            for c in PASSWORD:
                check(c not in text, "the box's %s carries %r" % (event["type"], text))
            if event["type"].startswith("object:text-changed:insert"):
                masked_in += len(text)
            if event["type"].startswith("object:text-changed:delete"):
                masked_out += len(text)
    # Three times typed, three times emptied (delete, cancel, OK): heard, but masked.
    check(masked_in >= 3 * len(PASSWORD), "only %d typed characters heard" % masked_in)
    check(masked_out >= 3 * len(PASSWORD), "only %d removed characters heard" % masked_out)


run(test)
