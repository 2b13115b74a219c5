"""The graph window as a screen reader reads it, walked by real keys: the function buttons
are radio buttons, one of them checked; the boxes a, b, c, d keep their own names (no label
names them) inside rows named by their letters, in a group with its own name; after each change of the wave every control of
its row is given the graph's description in words, the formula as it stands now, its period,
amplitude and shift, and the functions drawn beside it; nothing shown is empty. 「合成」 swaps the boxes for p and q, and its formula is heard in words."""

import pyatspi

from atspi_session import (EventLog, check, click, descendants, find, find_program, key, pump,
                           run, type_text, wait_until)

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
LAST_FORMULA = ("y イコール サイン カッコ 2シータ プラス 3分のパイ カッコトジ プラス 1、周期 パイ、"
                "振幅 1、シータ方向に マイナス 6分のパイ")


def heard_on(log, name):
    """The descriptions heard on the controls of that name."""
    return [e["text"] for e in log.events
            if e["type"] == DESCRIPTION_CHANGED and e["name"] == name]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return ""


def enter(box, text):
    """A real click in the box, its text replaced by the typed one and Enter."""
    click(box)
    key("ctrl+a")
    type_text(text)
    key("Return")


def test():
    program = find_program()
    click(find(program, "the drawing area", name="作図領域"))
    key("ctrl+g")
    graph = find(program, "the graph window", name="三角関数のグラフ")

    # The functions are a choice of one: radio buttons, never check boxes.
    radios = wait_until(lambda: [n for n in descendants(graph)
                                 if n.getRole() == pyatspi.ROLE_RADIO_BUTTON and showing(n)],
                        "the graph window's function buttons")
    names = sorted((n.name or "")[:3] for n in radios)
    check(names == ["Cos", "Sin", "Tan"], "the radio buttons are %r" % names)
    chosen = [n.name for n in radios if n.getState().contains(pyatspi.STATE_CHECKED)]
    check(len(chosen) == 1 and chosen[0].startswith("Sin"), "checked: %r" % chosen)
    boxes = [n for n in descendants(graph) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
    check(not any((n.name or "")[:3] in ("Sin", "Cos", "Tan") for n in boxes),
          "a function button is still a check box")

    # Nothing the window shows is an empty object: each has a name or a text.
    empty = [pyatspi.Accessible.getRoleName(n) for n in descendants(graph)
             if n is not graph and showing(n) and not (n.name or text_of(n))]
    check(not empty, "empty showing objects in the graph window: %r" % empty)

    # The boxes keep their own names, inside a named group.
    box_a = find(graph, "the box a", role=pyatspi.ROLE_TEXT, name="a、縦の倍率")
    relations = [r.getRelationType() for r in box_a.getRelationSet()]
    check(pyatspi.RELATION_LABELLED_BY not in relations, "a label names the box a")
    row = box_a.parent
    check(row.name == "a", "the box a is in a row named %r" % row.name)
    group = row.parent
    check(group.getRole() == pyatspi.ROLE_PANEL and (group.name or "").startswith("グラフの式、"),
          "the box a is in %s %r" % (group.getRoleName(), group.name))

    # Each change is heard on the box that made it, as the formula now stands.
    log = EventLog((DESCRIPTION_CHANGED, "focus:"))
    enter(box_a, "2")
    pump(0.5)
    check(any("y イコール 2 サイン シータ、周期 2パイ、振幅 2" in t for t in heard_on(log, "a、縦の倍率")),
          "a = 2 was not heard on a: %r" % heard_on(log, "a、縦の倍率"))
    enter(find(graph, "the box b", role=pyatspi.ROLE_TEXT, name="b、θ の倍率"), "2")
    box_c = find(graph, "the box c", role=pyatspi.ROLE_TEXT, name="c、角に足す数、ラジアン")
    click(box_c)
    key("Up", "Up", "Up", "Up")
    enter(find(graph, "the box d", role=pyatspi.ROLE_TEXT, name="d、上下の移動"), "1")
    enter(box_a, "1")
    pump(0.5)
    check(any(LAST_FORMULA in t for t in heard_on(log, "a、縦の倍率")),
          "a back to 1 was not heard: %r" % heard_on(log, "a、縦の倍率"))
    check(any("シータ方向に マイナス 12分のパイ" in t for t in heard_on(log, "c、角に足す数、ラジアン")),
          "c's step was not heard on c: %r" % heard_on(log, "c、角に足す数、ラジアン"))

    # Tab to a's slider: it says the last change, not its own.
    key("Tab")
    pump(1.0)
    slider_a = wait_until(lambda: next((n for n in descendants(graph)
                                        if n.getState().contains(pyatspi.STATE_FOCUSED)), None),
                          "the focused control")
    check(slider_a.name == "a の値", "Tab went to %r" % slider_a.name)
    check(LAST_FORMULA in (slider_a.description or ""), "a's slider says %r" % slider_a.description)
    for event in log.events:
        check("y = " not in event["text"], "a written formula was heard: %r" % event["text"])

    # Drawn beside it: heard on the box ticked.
    cosine = find(graph, "the cosine beside it", role=pyatspi.ROLE_CHECK_BOX, name="余弦 を重ねる")
    click(cosine)
    pump(0.5)
    check(any("余弦 を重ねる" in t and LAST_FORMULA in t for t in heard_on(log, "余弦 を重ねる")),
          "the cosine drawn beside was not heard: %r" % heard_on(log, "余弦 を重ねる"))

    # 「合成」: the boxes p and q in place of a to d, and the combined formula heard on them.
    combine = find(graph, "the combining choice",
                   name="合成、y イコール p サイン シータ プラス q コサイン シータ")
    click(combine)
    box_q = find(graph, "the box q", role=pyatspi.ROLE_TEXT, name="q、コサインの係数")
    check(not any(n.name == "a、縦の倍率" and showing(n) for n in descendants(graph)),
          "the box a is still shown while combining")
    pump(0.5)
    box_p = find(graph, "the box p", role=pyatspi.ROLE_TEXT, name="p、サインの係数")
    wait_until(lambda: "三角関数の合成、y イコール サイン シータ プラス ルート3 コサイン シータ イコール "
               "2 サイン カッコ シータ プラス 3分のパイ カッコトジ" in (box_p.description or ""),
               "the combined formula as the box p's description")
    enter(box_q, "1")
    pump(0.5)
    check(any("ルート2 サイン カッコ シータ プラス 4分のパイ カッコトジ、アール イコール ルート2" in t
              for t in heard_on(log, "q、コサインの係数")),
          "q = 1 was not heard on q: %r" % heard_on(log, "q、コサインの係数"))
    log.close()


run(test)
