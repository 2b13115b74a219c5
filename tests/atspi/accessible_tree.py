"""The main window as a screen reader reads it: every button's name begins with its caption,
every label is heard with what it shows, the chosen function and guide-line mode are checked,
the scroll bar speaks and is set in degrees of the angle, and nothing holds a value while the
values are locked."""

import pyatspi

from atspi_session import (EventLog, check, click, descendants, find, find_program, pump, run,
                           shown_texts, type_text, wait_until)

# The values at 30 degrees, which no text may hold while they are locked.
VALUES_AT_30 = ("0.5000", "0.8660", "0.5774")

BUTTON_CAPTIONS = ("Sin", "Cos", "Tan", "通常", "水平線", "垂直線", "十字線", "表示 非表示",
                   "0に戻す", "終了", "グラフ", "回転")
LABEL_TEXTS = ("sin(正弦)", "図の上で右クリック：補助線切替", "sinθ =", "cosθ =", "tanθ =",
               "θ=", "°")


def texts_of(node):
    """Everything a screen reader can read of a node, its value too."""
    texts = shown_texts(node)
    try:
        texts.append(str(node.queryValue().currentValue))
    except NotImplementedError:
        pass
    return texts


# Plain buttons, and the function and mode buttons, which are groups of which one is chosen.
BUTTON_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON)


def button(program, caption):
    """The button whose name begins with its caption."""

    def search():
        for node in descendants(program):
            if node.getRole() in BUTTON_ROLES and (node.name or "").startswith(caption):
                return node
        return None

    return wait_until(search, "the button " + caption)


def press(node):
    """The button's own action: Press for a plain button, Toggle for one of a group."""
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    for wanted in ("Press", "Toggle"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            pump(0.5)
            return
    check(False, "%s has no Press or Toggle action: %r" % (node.name, names))


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def leaked(program):
    for node in descendants(program):
        for text in texts_of(node):
            for value in VALUES_AT_30:
                if value in text:
                    return "%s (%s) holds %r" % (node.name, node.getRoleName(), text)
    return None


def test():
    program = find_program()
    # Listening, as a screen reader does, keeps what the bus tells of names and states fresh.
    EventLog()
    find(program, "the main window", name="Amberlin 三角関数")
    nodes = descendants(program)

    # Names: every button's name begins with its caption and every label's with its text.
    buttons = [n for n in nodes if n.getRole() in BUTTON_ROLES]
    for caption in BUTTON_CAPTIONS:
        check(any((n.name or "").startswith(caption) for n in buttons),
              "no button's name begins with %r: %r" % (caption, [n.name for n in buttons]))
    labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
    for text in LABEL_TEXTS:
        check(any(any(t.startswith(text) for t in texts_of(n)) for n in labels),
              "no label is heard as %r: %r" % (text, [n.name for n in labels]))

    # The chosen function and mode are checked, the others not.
    sine, cosine, tangent = (button(program, c) for c in ("Sin", "Cos", "Tan"))
    none, cross = button(program, "通常"), button(program, "十字線")
    check(checked(sine) and not checked(cosine) and not checked(tangent),
          "at start the sine button is not the only one checked")
    check(checked(none) and not checked(cross), "at start the normal mode is not checked")
    press(cosine)
    wait_until(lambda: checked(cosine), "the cosine button to be checked", 5)
    check(not checked(sine), "the sine button stays checked after cosine")
    press(cross)
    wait_until(lambda: checked(cross), "the cross button to be checked", 5)
    check(not checked(none), "the normal mode stays checked after cross")
    find(program, "the function's name cos(余弦)", role=pyatspi.ROLE_LABEL, name="cos(余弦)")

    # The scroll bar in degrees of the angle.
    bar = find(program, "the scroll bar", role=pyatspi.ROLE_SCROLL_BAR)
    value = bar.queryValue()
    check(value.currentValue == 0, "the scroll bar reads %r at 0°" % value.currentValue)
    check((value.minimumValue, value.maximumValue) == (-720, 720),
          "the scroll bar runs from %r to %r" % (value.minimumValue, value.maximumValue))
    area = find(program, "the drawing area", name="作図領域")
    value.currentValue = 720
    wait_until(lambda: area.description == "余弦の作図、角度 720度、4パイ ラジアン",
               "720° after setting the scroll bar to 720")
    check(bar.queryValue().currentValue == 720, "the scroll bar reads %r at 720°"
          % bar.queryValue().currentValue)
    angle_box = find(program, "the angle box", name="角度、度")
    check(angle_box.queryText().getText(0, -1).strip() == "720",
          "the angle box shows %r" % angle_box.queryText().getText(0, -1))
    value.currentValue = 30
    wait_until(lambda: area.description == "余弦の作図、角度 30度、6分のパイ ラジアン", "30° from the scroll bar")

    # Locked: no name, description, text or value holds a value.
    check(leaked(program) is None, "locked, yet %s" % leaked(program))

    # Unlocked through the dialog: the values are heard in the labels.
    press(button(program, "表示 非表示"))
    box = find(program, "the password box", role=pyatspi.ROLE_PASSWORD_TEXT)
    click(box)
    type_text("3.162")
    click(find(program, "the OK button", role=pyatspi.ROLE_PUSH_BUTTON, name="OK、決定"))
    find(program, "the sine value", role=pyatspi.ROLE_LABEL, name="正弦 sinθ の値 0.5000、2分の1")
    find(program, "the cosine value", role=pyatspi.ROLE_LABEL, name="余弦 cosθ の値 0.8660、2分のルート3")
    find(program, "the tangent value", role=pyatspi.ROLE_LABEL, name="正接 tanθ の値 0.5774、3分のルート3")

    # Hidden again: nothing holds them.
    press(button(program, "表示 非表示"))
    wait_until(lambda: leaked(program) is None, "the values to leave the tree", 5)


run(test)
