"""「プリント作成」 walked by keys with Orca listening: Ctrl+Shift+P says the dialog; Tab says
each control by its name, in order; an angle the reader refuses is said on the field as it is
typed, and nothing is refused once it is mended; Escape closes the dialog.

Usage: worksheet_heard.py PROGRAM"""

import sys

from orca_session import check, run

REFUSAL = "は整数の度数でも、π/6 のような π の倍数でもありません"

# What Tab says, from the kind of sheet on: each control's name.
TAB_NAMES = ["角度の例", "角度", "作図", "図にラベルを描く", "図に三角形を描く", "題名", "白黒",
             "線の太さ", "保存", "印刷", "閉じる", "種類"]


def heard(session, label, *keys, quiet=1.5):
    said = " ".join(session.step(*keys, quiet=quiet))
    print("%-16s %s" % (label, said), flush=True)
    return said


def journey(session):
    session.settle(quiet=2.0)
    said = heard(session, "Ctrl+Shift+P", "ctrl+shift+p", quiet=2.0)
    # The dialog, then its first control, the kind of sheet, which has the keyboard.
    check("プリント作成" in said and "種類" in said, "the dialog was not said: %r" % said)
    for name in TAB_NAMES:
        said = heard(session, "Tab", "Tab", quiet=2.5)
        if name == "題名":
            # Into an empty box Qt moves the caret before it reports the focus, and Orca takes
            # the caret's event for the focus change and says only the empty line: the box is
            # named when asked where the keyboard is (Orca's KP_Enter).
            said += heard(session, "KP_Enter", "KP_Enter", quiet=2.5)
        check(name in said, "Tab did not say %s: %r" % (name, said))

    # The angles' field, emptied; a word typed is refused, said on the field.
    heard(session, "Alt+A", "alt+a")
    heard(session, "Ctrl+A", "ctrl+a", "BackSpace")
    session.type("30,x")
    said = " ".join(session.settle(quiet=1.5))
    print("%-16s %s" % ("30,x typed", said), flush=True)
    check("'x' " + REFUSAL in said, "the refusal was not said on the field: %r" % said)
    # Mended: nothing more is refused.
    heard(session, "Ctrl+A", "ctrl+a")
    session.type("45")
    said = " ".join(session.settle(quiet=1.5))
    print("%-16s %s" % ("45 typed", said), flush=True)
    check(REFUSAL not in said, "a refusal was said for a good angle: %r" % said)

    # Escape closes it: the main window is said again.
    said = heard(session, "Escape", "Escape", quiet=2.0)
    check("Amberlin" in said, "Escape did not go back to the main window: %r" % said)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], journey))
