"""A whole desktop for a screen reader, started and stopped by the test: an X server of its
own (Xvfb), a private D-Bus session with the AT-SPI bus, openbox for focus and activation,
speech-dispatcher with espeak-ng speaking into libao's null driver, Orca with its debug log,
and the program. Every process is started here, its id kept, and stopped by that id, the
last started first. Nothing is read from or written to the user's own settings: HOME and the
XDG folders are the session's own, and so is a Japanese locale built into it.

What Orca says is read from its debug log, where every utterance is a line
    SPEECH OUTPUT: '…'
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The utterance, then the voice Orca chose for it: 'text'{'established': False}.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", re.MULTILINE)
NEEDED = ("Xvfb", "xdotool", "dbus-daemon", "dbus-send", "openbox", "speech-dispatcher",
          "localedef", "/usr/bin/orca", "/usr/libexec/at-spi-bus-launcher")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, what, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise Failure("timed out waiting for " + what)


class Session:
    def __init__(self, program, arguments=()):
        for needed in NEEDED:
            if not shutil.which(needed):
                raise Failure("missing %s: run scripts/setup" % needed)
        self.program = os.path.abspath(program)
        # The program's own arguments, such as --lang en.
        self.arguments = list(arguments)
        self.work = tempfile.mkdtemp(prefix="amberlin-orca-")
        self.processes = []
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("XDG_", "DBUS_", "AT_SPI", "WAYLAND", "QT_", "LC_",
                                           "LANG", "SPEECHD"))}
        for folder in ("home", "config", "data", "state", "cache", "xdg", "runtime"):
            os.makedirs(os.path.join(self.work, folder), mode=0o700)
        self.env.update(HOME=self.path("home"), XDG_CONFIG_HOME=self.path("config"),
                        XDG_DATA_HOME=self.path("data"), XDG_STATE_HOME=self.path("state"),
                        XDG_CACHE_HOME=self.path("cache"), XDG_CONFIG_DIRS=self.path("xdg"),
                        XDG_RUNTIME_DIR=self.path("runtime"), LC_ALL="C.UTF-8")
        self.log_file = self.path("orca.log")
        self.read_to = 0

    def path(self, name):
        return os.path.join(self.work, name)

    def start(self, arguments, name, env=None, **kwargs):
        out = open(self.path(name + ".out"), "w")
        kwargs.setdefault("stdout", out)
        process = subprocess.Popen(arguments, env=env or self.env, stderr=out, cwd=self.work,
                                   **kwargs)
        self.processes.append((name, process))
        return process

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []

    def remove(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def show_logs(self):
        for name in ("program", "orca", "speechd"):
            log = self.path(name + ".out")
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as text:
                    tail = text.read()[-3000:]
                if tail.strip():
                    print("--- %s" % name, file=sys.stderr)
                    print(tail, file=sys.stderr)

    def japanese_locale(self):
        locales = self.path("locale")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                        os.path.join(locales, "ja_JP.UTF-8")],
                       check=True, env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return {"LOCPATH": locales, "LANG": "ja_JP.UTF-8", "LANGUAGE": "ja",
                "LC_ALL": "ja_JP.UTF-8"}

    def speech_dispatcher_config(self):
        config = self.path("speechd")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as conf:
            conf.write('\nAudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       'DefaultLanguage "ja"\n'
                       'LogLevel 5\n')
        with open(self.path("home/.libao"), "w", encoding="utf-8") as libao:
            libao.write("default_driver=null\n")
        return config

    def launch(self):
        # The X server picks a free display and tells its number.
        read_display, write_display = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_display), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", "-noreset"], "xvfb", pass_fds=(write_display,))
        os.close(write_display)
        with os.fdopen(read_display) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()

        bus = self.start(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                          "--print-address=1"], "dbus", stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi")
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0, "the accessibility bus")
        self.start(["openbox"], "openbox")

        japanese = dict(self.env, **self.japanese_locale())
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", self.speech_dispatcher_config(),
                    "-L", self.path("speechd-log")], "speechd", env=japanese)
        wait_for(lambda: os.path.exists(self.path("runtime/speech-dispatcher/speechd.sock")),
                 "speech-dispatcher")
        self.start(["/usr/bin/python3", os.path.join(HERE, "orca_launcher.py"), self.log_file],
                   "orca", env=japanese)
        wait_for(lambda: "About to launch Orca" in self.log_text(), "Orca")
        time.sleep(3)

        self.start([self.program] + self.arguments, "program",
                   env=dict(self.env, LANG="ja_JP.UTF-8", LC_ALL="C.UTF-8",
                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                            QT_QPA_PLATFORM="xcb"))
        wait_for(lambda: self.window_id(), "the program's window")

    def log_text(self):
        try:
            with open(self.log_file, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def window_id(self, name="Amberlin"):
        found = subprocess.run(["xdotool", "search", "--name", "^%s$" % name], env=self.env,
                               capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True)

    def key(self, *names):
        for name in names:
            self.xdotool("key", "--clearmodifiers", name)
            time.sleep(0.15)

    def type(self, text):
        # One key at a time: each goes through Orca's keyboard listener before the program
        # takes it, and a key sent before the last one is answered may be lost.
        for character in text:
            self.xdotool("type", character)
            time.sleep(0.2)

    def speech(self):
        """Every utterance since the last call."""
        text = self.log_text()
        new = text[self.read_to:]
        self.read_to = len(text)
        return [match.group(1) for match in SPEECH.finditer(new)]

    def settle(self, quiet=0.6, seconds=10.0):
        """Waits until Orca has said nothing new for a while, and gives what it said."""
        heard = []
        deadline = time.monotonic() + seconds
        last = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            new = self.speech()
            if new:
                heard += new
                last = time.monotonic()
            elif time.monotonic() - last >= quiet:
                break
        return heard

    def step(self, *keys, quiet=0.6):
        """Presses the keys and gives what was said after them."""
        self.settle(quiet=0.3)
        self.key(*keys)
        return self.settle(quiet=quiet)


def run(program, journey, arguments=()):
    session = Session(program, arguments)
    status = 0
    try:
        session.launch()
        journey(session)
        print("PASS")
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        session.show_logs()
        status = 1
    finally:
        session.stop()
        # AMBERLIN_ORCA_KEEP keeps the logs for a look afterwards.
        if os.environ.get("AMBERLIN_ORCA_KEEP"):
            print("logs kept in %s" % session.work, file=sys.stderr)
        else:
            session.remove()
    return status
