"""A whole round of practice done by keys alone with Orca listening: the question in words,
each result said once in words (no 「○」 read as a shape, no 「×」 as 「カケル」, no 「。。」), Enter on
「次へ」 going on, the score heard as one utterance, and the end of practice said where the
keyboard comes back. L on the drawing area says the labels.

Usage: practice_heard.py PROGRAM"""

import sys

from orca_session import check, run

transcript = []
# What a shape or a sign becomes when it reaches the synthesizer as a symbol.
SYMBOLS = ("○", "×", "白丸", "white circle", "カケル", "。。")


def heard(session, label, *keys, quiet=1.0):
    said = session.step(*keys, quiet=quiet)
    transcript.append((label, said))
    print("%-28s %s" % (label, " / ".join(said)), flush=True)
    return said


def tab_to(session, name, tries=16):
    for _ in range(tries):
        if any(name in line for line in heard(session, "Tab", "Tab")):
            return
    check(False, "Tab never reached %s" % name)


def journey(session):
    session.settle(quiet=2.0)
    # From the drawing area, where the keyboard is to come back; L says the labels.
    tab_to(session, "作図領域")
    said = " ".join(heard(session, "L", "l"))
    check("ラベル O、P" in said and "P の座標" in said, "L did not say the labels: %r" % said)

    said = " ".join(heard(session, "Ctrl+R", "ctrl+r", quiet=1.5))
    # Entering the values panel names it as a whole, then the choice of angles.
    check("三角関数の値" in said and "一周 30°・45°" in said,
          "the choice was not heard in its panel: %r" % said)
    said = " ".join(heard(session, "Return (start)", "Return", quiet=1.5))
    check("10問中 1問目" in said and "サイン θ の値は" in said,
          "the first question was not heard in words: %r" % said)

    # A wrong answer: heard once, in words.
    session.type("7")
    said = heard(session, "7, Return", "Return", quiet=1.5)
    joined = " ".join(said)
    check(joined.count("不正解、もう一度どうぞ") == 1,
          "the wrong answer was not heard exactly once: %r" % said)

    # 「答え」 with Space, then Enter on 「次へ」 asks the next question.
    tab_to(session, "正しい値を見る")
    said = " ".join(heard(session, "Space (答え)", "space", quiet=1.5))
    check("Enter で次の問題へ進みます" in said, "giving up was not heard: %r" % said)
    said = " ".join(heard(session, "Return (次へ)", "Return", quiet=1.5))
    check("10問中 2問目" in said, "Enter on 「次へ」 did not go on: %r" % said)

    # The rest given up from the keyboard; the score is one utterance of two lines.
    for question in range(2, 11):
        tab_to(session, "正しい値を見る")
        heard(session, "Space (答え)", "space", quiet=1.0)
        said = heard(session, "Return (次へ)", "Return", quiet=1.5)
    check(any("10問中 0問正解" in line and "まちがえた角度" in line for line in said),
          "the score was not heard whole: %r" % said)

    # Ctrl+R ends it: the keyboard is back on the drawing area, and the end is said.
    said = " ".join(heard(session, "Ctrl+R (end)", "ctrl+r", quiet=1.5))
    check("練習を終わりました" in said and "作図領域" in said,
          "the end of practice was not heard on the drawing area: %r" % said)
    check("終了" not in said.replace("練習を終わりました", ""),
          "the keyboard went to 「終了」: %r" % said)

    for label, lines in transcript:
        for line in lines:
            for symbol in SYMBOLS:
                check(symbol not in line, "%s: %r was heard: %r" % (label, symbol, line))


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], journey))
