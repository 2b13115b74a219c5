"""Practice as a screen reader meets it, driven with real keys and clicks: 「ラベル」 and 「練習」
are buttons pressed or not (never check boxes), the values panel has its own name, the marks
beside the answer boxes are named before any answer, a box showing the right answer gives it in
words (a synthesizer drops 「√」 and 「/」), and Enter on 「次へ」 asks the next question as Space
does."""

import pyatspi

from atspi_session import (check, click, find, find_program, key, pump, run, type_text,
                           wait_until)

BUTTON_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)


def states(node):
    return node.getState()


def pressed(node):
    return states(node).contains(pyatspi.STATE_PRESSED) and \
        states(node).contains(pyatspi.STATE_CHECKED)


def check_toggle(program, name, what):
    """The button is a button that can be pressed; a real click presses it and shows it so."""
    button = find(program, what, name=name)
    check(button.getRole() in BUTTON_ROLES,
          "%s is exposed as %s, not a button" % (what, button.getRoleName()))
    check(not pressed(button), "%s is pressed before it was clicked" % what)
    click(button)
    wait_until(lambda: pressed(button), "%s to be pressed" % what)
    return button


def test():
    program = find_program()

    # 「ラベル」 pressed and let go by real clicks.
    labels = check_toggle(program, "ラベル、図に記号と値を書き込む", "the labels button")
    click(labels)
    wait_until(lambda: not pressed(labels), "the labels button to be let go")

    # The values panel is named as a whole, not by its captions.
    panel = find(program, "the values panel", name="三角関数の値")
    check(panel.getRole() != pyatspi.ROLE_FILLER, "the values panel is a filler")

    # 「練習」 pressed starts practice: the choice of angles, and Enter starts the round.
    practice = check_toggle(program, "練習、角度を見て値を答える", "the practice button")
    find(program, "the choice of angles", role=pyatspi.ROLE_COMBO_BOX)
    key("Return")
    sine_box = find(program, "the sine's answer box", name="sin θ の答え")
    marks = [node for node in pyatspi.findAllDescendants(
        program, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == "未回答")
        if states(node).contains(pyatspi.STATE_SHOWING)]
    check(len(marks) == 3, "%d of the three empty marks are named" % len(marks))
    check("サイン θ の値は" in (sine_box.description or ""),
          "the question is not on the sine's box: %r" % sine_box.description)

    # Tab to 「答え」, Space gives up; then Enter on 「次へ」 asks the next question.
    key("Tab", "Tab", "Tab")
    find(program, "「答え」 with the keyboard", name="答え、正しい値を見る",
         role=pyatspi.ROLE_PUSH_BUTTON)
    key("space")
    next_button = find(program, "「次へ」", name="次へ、次の問題")
    check(states(next_button).contains(pyatspi.STATE_FOCUSED), "「次へ」 has not the keyboard")

    # With the values shown (表示, pressed as a screen reader presses it, and the password),
    # each box shows the right answer, and its text is heard as the words its description says.
    find(program, "表示/非表示", name="表示 非表示、数値の表示の切り替え").queryAction().doAction(0)
    click(find(program, "the password box", role=pyatspi.ROLE_PASSWORD_TEXT))
    type_text("3.162")
    click(find(program, "the OK button", role=pyatspi.ROLE_PUSH_BUTTON, name="OK、決定"))
    for name in ("sin", "cos", "tan"):
        box = find(program, "the %s's answer box" % name, name="%s θ の答え" % name)
        answer = wait_until(lambda: (box.description or "").partition("答えは ")[2],
                            "the right answer in the description of %s" % box.name)
        heard = box.queryText().getText(0, -1)
        check(heard == answer and not any(sign in heard for sign in "√/−-"),
              "%s reads %r, not the answer in words %r" % (box.name, heard, answer))
    wait_until(lambda: states(next_button).contains(pyatspi.STATE_FOCUSED),
               "the keyboard back on 「次へ」")
    key("Return")
    wait_until(lambda: "10問中 2問目" in (sine_box.description or ""),
               "Enter on 「次へ」 to ask the second question")

    # Ctrl+R ends practice: the button is let go and the keyboard is back on it.
    key("ctrl+r")
    wait_until(lambda: not pressed(practice), "the practice button to be let go")
    wait_until(lambda: states(practice).contains(pyatspi.STATE_FOCUSED),
               "the keyboard back on 「練習」")
    pump(1.2)
    check("練習を終わりました" in (practice.description or ""),
          "the end was not said: %r" % practice.description)


run(test)
