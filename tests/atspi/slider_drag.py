"""The b slider dragged from 1 to 2 with the real mouse, on a graph window made as large as
the screen, as on a projector: the handle is pressed where the slider's value puts it and moved along the groove
until the slider says 2 (the whole numbers hold the pointer), then let go. The box b, the
slider's value and the graph's description read aloud then say y = sin 2θ."""

import subprocess

import pyatspi

from atspi_session import (check, click, find, find_program, key, pump, run, wait_until,
                           xdotool)


def value_of(slider):
    return slider.queryValue().currentValue


def handle_x(slider, value):
    """Where the handle's middle stands for a value: its share of the range along the
    groove (the handle's own width is the same share either side, near the middle)."""
    extents = slider.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    low = slider.queryValue().minimumValue
    high = slider.queryValue().maximumValue
    return extents.x + round((value - low) / (high - low) * extents.width), \
        extents.y + extents.height // 2


def text_of(node):
    return node.queryText().getText(0, -1)


def test():
    program = find_program()
    click(find(program, "the drawing area", name="作図領域"))
    key("ctrl+g")
    graph = find(program, "the graph window", name="三角関数のグラフ")
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "三角関数のグラフ"], check=True, capture_output=True,
                               text=True).stdout.split()[0]
    # The whole of the test's screen, 1280 x 1024, as a projector's full screen would be.
    xdotool("windowmove", "--sync", window_id, 0, 0)
    xdotool("windowsize", "--sync", window_id, 1280, 1000)
    pump(1.0)
    slider = find(graph, "the b slider", role=pyatspi.ROLE_SLIDER, name="b の値")
    box = find(graph, "the box b", role=pyatspi.ROLE_TEXT, name="b、θ の倍率")
    check(value_of(slider) == 1.0, "b's slider starts at %r" % value_of(slider))

    x, y = handle_x(slider, 1.0)
    xdotool("mousemove", "--sync", x, y)
    xdotool("mousedown", 1)
    pump(0.2)
    # Along the groove a few pixels at a time, as a hand drags, to where 2 should be; then on,
    # a pixel at a time, while the slider says less than 2, or back while it says more.
    target, _ = handle_x(slider, 2.0)
    for step in range(1, 9):
        xdotool("mousemove", "--sync", x + (target - x) * step // 8, y)
        pump(0.05)
    at = target
    for _ in range(12):
        now = value_of(slider)
        if abs(now - 2.0) < 1e-9:
            break
        at += 1 if now < 2.0 else -1
        xdotool("mousemove", "--sync", at, y)
        pump(0.1)
    xdotool("mouseup", 1)
    pump(0.5)

    check(abs(value_of(slider) - 2.0) < 1e-9, "the slider says %r" % value_of(slider))
    wait_until(lambda: text_of(box) == "2" or None, "the box b to say 2 (it says %r)" % text_of(box))
    said = wait_until(lambda: slider.description if "サイン 2シータ" in (slider.description or "")
                      else None, "the slider to say the formula y = sin 2θ")
    check(said.startswith("正弦のグラフ、y イコール サイン 2シータ"), "the slider says %r" % said)
    check("周期 パイ" in said, "the period of sin 2θ is not said: %r" % said)


run(test)
