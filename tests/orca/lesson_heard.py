"""A lesson walked by keys with Orca listening: what Orca says after each step, read from its
debug log, must carry the angle after every change, the values only while they are shown and
in words, no character of the password, 「停止」 after the turning and only a handful of
messages while it turns, and the graph window's keys.

Usage: lesson_heard.py PROGRAM"""

import re
import sys
import time

from orca_session import Session, check, run

PASSWORD = "3.162"
# The values at 30 degrees, as shown and as said, none of which may be heard while hidden.
VALUES_AT_30 = ("0.5000", "0.8660", "0.5774", "2分の1", "2分のルート3", "3分のルート3")

transcript = []


def heard(session, label, *keys, quiet=1.0):
    said = session.step(*keys, quiet=quiet)
    transcript.append((label, said))
    print("%-28s %s" % (label, " / ".join(said)), flush=True)
    return " ".join(said)


def typed(session, label, text, then=("Return",), clear=True):
    """Types into the focused box, after emptying it, then presses the keys (Enter)."""
    if clear:
        session.step("ctrl+a", "BackSpace")
    session.type(text)
    session.settle(quiet=0.5)
    return heard(session, label, *then)


def tab_to(session, name, back=False, tries=16):
    """Tab (or Shift+Tab) until Orca names the control."""
    key = "shift+Tab" if back else "Tab"
    for _ in range(tries):
        said = heard(session, key, key)
        if name in said:
            return said
    check(False, "Tab never reached %s" % name)


def no_values(said, where):
    for value in VALUES_AT_30:
        check(value not in said, "%s: a hidden value was heard: %r" % (where, said))


def journey(session):
    start = " ".join(session.settle(quiet=2.0))
    transcript.append(("start", [start]))
    check("終了" in start, "the window's focus was not heard at start: %r" % start)

    # The angle box: every change says the angle in degrees and radians, nothing more.
    tab_to(session, "テキスト")
    said = heard(session, "Up", "Up")
    check("角度 1度" in said and "180分のパイ ラジアン" in said, "Up: %r" % said)
    said = heard(session, "Down", "Down")
    check("角度 0度" in said and "0 ラジアン" in said, "Down: %r" % said)
    said = typed(session, "30, Enter", "30")
    check("角度 30度、6分のパイ ラジアン" in said, "Enter: %r" % said)
    no_values(said, "Enter")
    said = typed(session, "99999, Enter", "99999")
    check("受け付けられません、角度 30度" in said,
          "an entry out of range was not heard as refused: %r" % said)

    # The drawing area, locked: the angle, no values.
    said = tab_to(session, "作図領域")
    check("角度 30度" in said, "the drawing area did not say the angle: %r" % said)
    no_values(said, "arriving locked")
    said = heard(session, "Right", "Right")
    check("角度 31度" in said, "Right: %r" % said)

    # The function buttons take ← → as well as ↑ ↓; the new construction is heard.
    said = tab_to(session, "Sin、正弦")
    said = heard(session, "Right (Sin)", "Right")
    check("余弦の作図、角度 31度" in said, "→ on Sin did not choose Cos: %r" % said)
    said = heard(session, "Left (Cos)", "Left")
    check("正弦の作図、角度 31度" in said, "← on Cos did not choose Sin: %r" % said)

    # A wrong password: the beep, and the news.
    tab_to(session, "表示 非表示")
    said = heard(session, "Space", "space", quiet=1.0)
    check("パスワード" in said, "the password dialog was not heard: %r" % said)
    # The dialog takes no Enter: Tab to OK and Space.
    said = typed(session, "wrong password, OK", "secret", then=("Tab", "space"), clear=False)
    said += heard(session, "", quiet=1.0)
    check("パスワードが違います" in said, "the wrong password was not heard: %r" % said)
    check("secret" not in said, "the typed password was heard: %r" % said)

    # The right one: the values are shown.
    heard(session, "Space", "space", quiet=1.0)
    said = typed(session, "password, OK", PASSWORD, then=("Tab", "space"), clear=False)
    check(PASSWORD not in said and "3 . 1" not in said, "the password was heard: %r" % said)

    # Back on the drawing area, with the values in words.
    said = tab_to(session, "作図領域", back=True)
    check("サイン" in said and "コサイン" in said, "arriving, the values were not heard: %r" % said)
    said = heard(session, "Left", "Left")
    check("角度 30度、6分のパイ ラジアン、サイン 2分の1、コサイン 2分のルート3、"
          "タンジェント 3分のルート3" in said, "30° was not heard in words: %r" % said)
    said = heard(session, "Page Up x4", "Prior", "Prior", "Prior", "Prior")
    check("角度 90度" in said and "タンジェント 定義されない" in said,
          "the undefined tangent was not heard: %r" % said)

    # Three seconds of turning: 「回転中」 and a handful of messages; the stop with its angle.
    session.settle(quiet=0.5)
    session.key("space")
    time.sleep(3.0)
    turning = session.speech()
    transcript.append(("Space, 3 s of turning", turning))
    print("%-28s %s" % ("Space, 3 s of turning", " / ".join(turning)), flush=True)
    check(any("回転中" in line for line in turning), "「回転中」 was not heard: %r" % turning)
    check(len(turning) <= 6, "%d messages in three seconds of turning: %r"
          % (len(turning), turning))
    said = heard(session, "Space", "space", quiet=1.0)
    stop = re.search(r"停止、正弦の作図、角度 (\d+)度", said)
    check(stop, "the stop was not heard with its angle: %r" % said)
    check(int(stop.group(1)) > 150, "the turning did not go on for three seconds: %r" % said)
    check("サイン" in said, "the stop did not say the values: %r" % said)

    # The guide lines, from the keyboard; Tab then comes to the chosen mode's button.
    said = heard(session, "Shift+F10", "shift+F10")
    check("十字の補助線" in said, "the guide mode was not heard: %r" % said)
    said = tab_to(session, "補助線の形")
    check("十字線、十字の補助線" in said, "Tab did not come to the chosen mode: %r" % said)
    said = tab_to(session, "作図領域", back=True)

    # The graph window: its figure has the keys, and Escape closes it.
    said = heard(session, "Home", "Home")
    check("角度 0度" in said, "Home: %r" % said)
    said = heard(session, "Ctrl+G", "ctrl+g", quiet=1.5)
    check("三角関数のグラフ" in said, "the graph window was not heard: %r" % said)
    said = heard(session, "PageUp x2 (graph)", "Prior", "Prior")
    check("正弦のグラフ、角度 30度" in said and "0度から 30度までをたどる" in said
          and "サイン 2分の1" in said, "the graph's step was not heard: %r" % said)
    said = heard(session, "Left (graph)", "Left")
    check("角度 29度" in said, "the graph's Left was not heard: %r" % said)
    said = heard(session, "Escape (graph)", "Escape", quiet=1.5)
    check("Amberlin 三角関数" in said and "作図領域" in said,
          "Escape did not close the graph window: %r" % said)

    # Hidden again: the angle goes on being heard, the values do not.
    said = tab_to(session, "表示 非表示")
    heard(session, "Space", "space")
    said = tab_to(session, "作図領域", back=True)
    said = heard(session, "Right", "Right")
    check("角度 30度" in said, "hidden again, the angle was not heard: %r" % said)
    no_values(said, "hidden again")

    everything = " ".join(" ".join(lines) for _, lines in transcript)
    check(PASSWORD not in everything, "the password was heard")


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], journey))
