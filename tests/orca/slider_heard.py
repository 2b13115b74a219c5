"""The graph window's b slider walked by keys with Orca listening: Tab reaches it by its name
and value; each step of it says its new value and the formula as it now stands, in words;
Space starts the sweep, which is said once rather than at every step, and Space again stops
it with the whole graph said.

Usage: slider_heard.py PROGRAM"""

import sys

from orca_session import check, run

transcript = []


def heard(session, label, *keys, quiet=1.0):
    said = session.step(*keys, quiet=quiet)
    transcript.append((label, said))
    print("%-28s %s" % (label, " / ".join(said)), flush=True)
    return " ".join(said)


def tab_to(session, name, tries=20):
    for _ in range(tries):
        # Long enough for the control's whole utterance, so that no Tab goes past it.
        said = heard(session, "Tab", "Tab", quiet=1.5)
        if name in said:
            return said
    check(False, "Tab never reached %s" % name)


def journey(session):
    session.settle(quiet=2.0)
    said = heard(session, "Ctrl+G", "ctrl+g", quiet=1.5)
    check("三角関数のグラフ" in said, "the graph window was not heard: %r" % said)

    said = tab_to(session, "b の値")
    check("1.0" in said or " 1 " in said + " ", "the slider's value was not heard: %r" % said)

    said = heard(session, "Right (b)", "Right", quiet=1.5)
    check("1.1" in said, "the slider's new value was not heard: %r" % said)
    check("サイン カッコ 10分の11シータ" in said, "the formula after the step was not heard: %r" % said)

    said = heard(session, "Page Up (b)", "Prior", quiet=1.5)
    check("1.5" in said, "the value held at the half was not heard: %r" % said)
    check("サイン カッコ 2分の3シータ" in said, "the formula at b = 3/2 was not heard: %r" % said)

    # The sweep: said when it starts, not at each of its steps; its stop says the graph.
    said = heard(session, "Space (sweep)", "space", quiet=1.0)
    check("b を動かしています" in said, "the sweep's start was not heard: %r" % said)
    said = heard(session, "Space (stop)", "space", quiet=1.5)
    check("停止" in said and "正弦のグラフ" in said, "the sweep's stop was not heard: %r" % said)
    check(len(said) < 400, "the sweep was heard at every step: %r" % said)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], journey))
