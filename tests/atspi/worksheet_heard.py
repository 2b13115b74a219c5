"""「プリント作成」 as a screen reader meets it, by keys alone: Ctrl+Shift+P opens it; Tab walks
every control it may use, each with a name and a role a reader can say; the key, which the
window may not offer while the values are hidden, says why; an angle the reader refuses is
heard on its field at once, and 「保存」 waits until it is mended."""

import pyatspi

from atspi_session import (EventLog, check, click, descendants, find, find_program, key, pump,
                           run, type_text, wait_until)

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
REFUSAL = "'abc' は整数の度数でも、π/6 のような π の倍数でもありません。"

# The controls Tab reaches, in order, from the kind of sheet back to it: the name heard and the
# role. The radians (the table's) and the key (not while the values are hidden) are skipped.
TAB_ORDER = [
    ("種類(D)", pyatspi.ROLE_COMBO_BOX),
    ("角度の例(E)", pyatspi.ROLE_COMBO_BOX),
    ("角度(A)", pyatspi.ROLE_TEXT),
    ("作図(F)", pyatspi.ROLE_COMBO_BOX),
    ("図にラベルを描く(L)", pyatspi.ROLE_CHECK_BOX),
    ("図に三角形を描く(G)", pyatspi.ROLE_CHECK_BOX),
    ("題名(T)", pyatspi.ROLE_TEXT),
    ("白黒(M)", pyatspi.ROLE_CHECK_BOX),
    ("線の太さ(W)", pyatspi.ROLE_SPIN_BUTTON),
    ("保存(S)", pyatspi.ROLE_PUSH_BUTTON),
    ("印刷(P)", pyatspi.ROLE_PUSH_BUTTON),
    ("閉じる", pyatspi.ROLE_PUSH_BUTTON),
]


def focused(root):
    for node in descendants(root):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            pass
    return None


def heard_name(node):
    """The name a reader gives a control: its label's, where a label names it (a combo box's
    own name is its current entry), else its own."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return node.name


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def test():
    program = find_program()
    # The main window takes the keyboard from a click on its drawing area; then the key alone.
    click(find(program, "the drawing area", name="作図領域"))
    key("ctrl+shift+p")
    dialog = find(program, "the dialog", name="プリント作成", role=pyatspi.ROLE_DIALOG)
    wait_until(lambda: focused(dialog), "a control of the dialog to have the keyboard")

    # Alt+D puts the keyboard on the first control; Tab walks the rest and comes back.
    key("alt+d")
    walked = []
    for _ in range(len(TAB_ORDER) + 1):
        node = wait_until(lambda: focused(dialog), "a focused control")
        check(node.name, "a control without a name: %s" % node.getRoleName())
        walked.append((heard_name(node), node.getRole()))
        key("Tab")
    expected = TAB_ORDER + TAB_ORDER[:1]
    check(walked == expected,
          "Tab walked %r, not %r" % ([(n, str(r)) for n, r in walked],
                                      [(n, str(r)) for n, r in expected]))

    # The key is there, disabled, saying why; the preview is named.
    key_box = wait_until(lambda: [n for n in descendants(dialog)
                                  if n.getRole() == pyatspi.ROLE_COMBO_BOX
                                  and heard_name(n) == "解答(K)"], "the key's choice")[0]
    check(not enabled(key_box), "the key is offered while the values are hidden")
    check(key_box.description == "数値が隠れているあいだは解答を作れません",
          "the key's box does not say why: %r" % key_box.description)
    find(dialog, "the preview", name="1ページ目のプレビュー")

    # A refused angle, typed: heard on the field as it is typed, and nothing to save.
    log = EventLog((DESCRIPTION_CHANGED,))
    key("alt+a")
    angles = wait_until(lambda: focused(dialog), "the angles' field")
    check(heard_name(angles) == "角度(A)", "Alt+A went to %r" % heard_name(angles))
    key("ctrl+a")
    type_text("30,abc")
    pump(1.0)
    log.close()
    heard = [e["text"] for e in log.events
             if e["type"] == DESCRIPTION_CHANGED and e["role"] == pyatspi.ROLE_TEXT]
    check(REFUSAL in heard, "the refusal was not heard on the field: %r" % heard)
    check(angles.description == REFUSAL, "the field does not carry the refusal: %r"
          % angles.description)
    save = find(dialog, "「保存」", name="保存(S)", role=pyatspi.ROLE_PUSH_BUTTON)
    check(not enabled(save), "「保存」 is offered with a refused angle")
    message = find(dialog, "the refusal under the field", name=REFUSAL, role=pyatspi.ROLE_LABEL)
    check(message is not None, "the refusal is not shown")

    # Mended: the description empties and 「保存」 comes back.
    key("BackSpace", "BackSpace", "BackSpace", "BackSpace")
    wait_until(lambda: not angles.description, "the refusal to be taken back")
    wait_until(lambda: enabled(save), "「保存」 to be offered again")

    # Escape closes it.
    key("Escape")
    wait_until(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING),
               "the dialog to close on Escape")


run(test)
