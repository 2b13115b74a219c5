"""A screen reader hears each new set of values where the focus is: while the values are shown,
every change of angle or function changes the description of the focused control (the drawing
area, a function button), which is what a screen reader speaks for the focused object; while
they are locked, no event carries a value. The changes are made with real keys."""

import pyatspi

from atspi_session import EventLog, check, click, find, find_program, key, pump, run, type_text

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# Every value the readout shows on the way, none of which a locked program may say.
VALUES = ("2分の1", "2分のルート3", "3分のルート3", "0.5000", "0.8660", "0.5774", "0.5150", "0.8572", "0.6009", "0.4848", "0.8746",
          "0.5543")


def descriptions(log, source=""):
    """The descriptions heard, of the controls whose names begin with source."""
    return [e["text"] for e in log.events
            if e["type"] == DESCRIPTION_CHANGED and (e["name"] or "").startswith(source)]


def test():
    program = find_program()
    area = find(program, "the drawing area", name="作図領域")
    # The drawing area takes the keyboard from a plain click; the keys then turn the angle.
    click(area)
    key("Right")
    pump(0.5)

    # Locked: the change is heard, with no value in it.
    locked = EventLog((DESCRIPTION_CHANGED,))
    key("Right")
    pump(1.0)
    locked.close()
    heard = descriptions(locked)
    check("正弦の作図、角度 2度、90分のパイ ラジアン" in heard, "locked, the area's change was not heard: %r" % heard)

    # Unlocked through the dialog.
    click(find(program, "the show/hide button", role=pyatspi.ROLE_PUSH_BUTTON,
               name="表示 非表示、数値の表示の切り替え"))
    box = find(program, "the password box", role=pyatspi.ROLE_PASSWORD_TEXT)
    click(box)
    type_text("3.162")
    click(find(program, "the OK button", role=pyatspi.ROLE_PUSH_BUTTON, name="OK、決定"))
    find(program, "the sine value at 2°", role=pyatspi.ROLE_LABEL, name="正弦 sinθ の値 0.0349")

    # Shown: the angle turned on the drawing area is heard there, values and all.
    shown = EventLog((DESCRIPTION_CHANGED,))
    click(area)
    key("Home")
    key("Page_Up", "Page_Up")
    pump(1.0)
    heard = descriptions(shown, "作図領域")
    check(("正弦の作図、角度 30度、6分のパイ ラジアン、サイン 2分の1、コサイン 2分のルート3、"
           "タンジェント 3分のルート3") in heard,
          "30° was not heard with its values: %r" % heard)
    key("Right")
    pump(1.0)
    check("正弦の作図、角度 31度、180分の31パイ ラジアン、サイン 0.5150、コサイン 0.8572、"
           "タンジェント 0.6009" in descriptions(shown, "作図領域"),
          "31° was not heard with its values: %r" % descriptions(shown))
    # A function chosen from the keyboard is heard on the function buttons: Tab reaches the
    # chosen one, the arrow chooses the next as the focus moves to it.
    key("Tab", "Down")
    pump(1.0)
    on_button = descriptions(shown, "Sin") + descriptions(shown, "Cos")
    check(("余弦の作図、角度 31度、180分の31パイ ラジアン、サイン 0.5150、コサイン 0.8572、"
           "タンジェント 0.6009") in on_button,
          "the cosine was not heard on its button: %r" % descriptions(shown))
    shown.close()

    # Hidden again: a change is still heard, without values.
    hidden = EventLog((DESCRIPTION_CHANGED,))
    click(find(program, "the show/hide button", role=pyatspi.ROLE_PUSH_BUTTON,
               name="表示 非表示、数値の表示の切り替え"))
    find(program, "the sine value hidden", role=pyatspi.ROLE_LABEL, name="正弦 sinθ の値、非表示")
    click(area)
    key("Left")
    pump(1.0)
    hidden.close()
    check("余弦の作図、角度 30度、6分のパイ ラジアン" in descriptions(hidden),
          "hidden, the change was not heard: %r" % descriptions(hidden))

    for log in (locked, hidden):
        for event in log.events:
            for value in VALUES:
                check(value not in event["text"], "%s while locked carries %r"
                      % (event["type"], event["text"]))


run(test)
