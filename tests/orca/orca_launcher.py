"""Runs Debian's /usr/bin/orca unchanged but for two things a test needs.

Orca 43 writes its debug file without flushing it, so the lines of a step would appear one
step late: that one file is opened line-buffered. And Orca refuses to start while another
Orca of the same user runs anywhere on the machine, whatever its display and bus: this one
counts only itself, so that two tests, or a developer's own reader, do not stop each other.

Usage: orca_launcher.py DEBUG_FILE [ORCA ARGUMENTS...]"""

import builtins
import sys

ORCA = "/usr/bin/orca"


def main():
    debug_file = sys.argv[1]
    sys.argv = [ORCA, "--debug", "--debug-file=" + debug_file] + sys.argv[2:]

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if file == debug_file and "w" in mode:
            return builtins.open(file, mode, buffering=1, encoding="utf-8")
        return builtins.open(file, mode, *args, **kwargs)

    with builtins.open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    namespace = {"__name__": "orca_launcher", "__file__": ORCA, "open": line_buffered_open}
    exec(code, namespace)
    namespace["otherOrcas"] = lambda: []
    sys.exit(namespace["main"]())


if __name__ == "__main__":
    main()
