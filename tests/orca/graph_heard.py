"""The graph window's wave row walked by keys with Orca listening, in Japanese or in English
(--lang en): entering the row says its name and each box says its own name, never 「a =」;
each change of a, b, c or d is said as the formula now stands, in words, with its period,
amplitude and shift; Tab to another box says the same last change; ticking a function to draw
beside it says so.

Usage: graph_heard.py PROGRAM [en]"""

import sys

from orca_session import check, run

WORDS = {
    "ja": {
        "graph": "三角関数のグラフ",
        "row": "グラフの式",
        "a": "a、縦の倍率", "b": "b、θ の倍率", "c": "c、角に足す数、ラジアン", "d": "d、上下の移動",
        "a is 2": "y イコール 2 サイン シータ、周期 2パイ、振幅 2",
        "c step": "カッコ 2シータ プラス 12分のパイ カッコトジ",
        "last": "y イコール サイン カッコ 2シータ プラス 3分のパイ カッコトジ プラス 1、周期 パイ、"
                "振幅 1、シータ方向に マイナス 6分のパイ",
        "cosine": "余弦 を重ねる",
        "cosine said": "余弦 を重ねる、角度",
    },
    "en": {
        "graph": "Trigonometric graphs",
        "row": "Graph formula",
        "a": "a, vertical stretch", "b": "b, multiplier of θ",
        "c": "c, added to the angle, in radians", "d": "d, vertical shift",
        "a is 2": "y equals 2 sine of theta, period 2 pi, amplitude 2",
        "c step": "2 sine of 2 theta plus pi over 12, period pi",
        "last": "y equals sine of 2 theta plus pi over 3, plus 1, period pi, amplitude 1, "
                "moved minus pi over 6 along theta",
        "cosine": "Draw cosine together",
        "cosine said": "cosine drawn alongside, angle",
    },
}

transcript = []


def heard(session, label, *keys, quiet=1.0):
    said = session.step(*keys, quiet=quiet)
    transcript.append((label, said))
    print("%-28s %s" % (label, " / ".join(said)), flush=True)
    return " ".join(said)


def typed(session, label, text):
    """Empties the focused box, types the text and presses Enter."""
    session.step("ctrl+a", "BackSpace")
    session.type(text)
    session.settle(quiet=0.5)
    return heard(session, label, "Return")


def tab_to(session, name, back=False, tries=20):
    key = "shift+Tab" if back else "Tab"
    for _ in range(tries):
        # Long enough for the control's whole utterance, so that no Tab goes past it.
        said = heard(session, key, key, quiet=1.5)
        if name in said:
            return said
    check(False, "Tab never reached %s" % name)


def walk(words):
    def journey(session):
        session.settle(quiet=2.0)
        said = heard(session, "Ctrl+G", "ctrl+g", quiet=1.5)
        check(words["graph"] in said, "the graph window was not heard: %r" % said)

        # Entering the row: its name, then the box's own name.
        said = tab_to(session, words["a"])
        check(words["row"] in said, "the row's name was not heard on entering it: %r" % said)
        check("a =" not in said, "the box was named by its letter: %r" % said)

        said = typed(session, "a = 2", "2")
        check(words["a is 2"] in said, "a = 2 was not heard in words: %r" % said)
        said = tab_to(session, words["b"])
        typed(session, "b = 2", "2")
        tab_to(session, words["c"])
        said = heard(session, "Up (c)", "Up")
        check(words["c step"] in said, "c's step was not heard: %r" % said)
        heard(session, "Up x3 (c)", "Up", "Up", "Up")
        tab_to(session, words["d"])
        typed(session, "d = 1", "1")
        tab_to(session, words["a"], back=True)
        said = typed(session, "a = 1", "1")
        check(words["last"] in said, "a back to 1 was not heard: %r" % said)

        # The box b says the last change, not its own.
        said = tab_to(session, words["b"])
        check(words["last"] in said, "Tab to b did not say the last change: %r" % said)

        # A function drawn beside it is said when ticked.
        tab_to(session, words["cosine"])
        said = heard(session, "Space (cosine)", "space")
        check(words["cosine said"] in said, "the cosine drawn beside was not heard: %r" % said)

        # The boxes' own texts are read as typed ("π/3"); no formula is heard as written.
        everything = " ".join(" ".join(lines) for _, lines in transcript)
        for written in ("y = ", "2θ", "sin(", "+ 1"):
            check(written not in everything, "a written formula was heard: %r" % written)

    return journey


if __name__ == "__main__":
    language = sys.argv[2] if len(sys.argv) > 2 else "ja"
    arguments = ["--lang", "en"] if language == "en" else []
    sys.exit(run(sys.argv[1], walk(WORDS[language]), arguments))
