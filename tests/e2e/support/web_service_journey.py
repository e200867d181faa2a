"""Runs a journey that talks to the web service: the local HTTPS stand-in of web_service.py is
started, the app is pointed at it with --config, and the journey's lines are fed to the headless
driver one at a time. Lines starting "#web-service" are for this runner (the driver skips them
as comments):
  #web-service modes M1,M2,...   how the service answers requests 1, 2, ... (see web_service.py)
  #web-service wait N            wait until N requests have arrived, then a moment for the answer
  #web-service sleep S           wait S seconds of real time (a client time-out)
  #web-service restart           end the app (as at the script's end) and start it again
  #web-service kill              kill the app at once; later lines go to a new start
  #web-service answer-parent-gate  taps the digits the open parent gate asks for (its question
                                 is drawn at random, seeded by the clock at the menu's set-up)
What arrived is written one request a line, "METHOD PATH BODY", to $REQUESTS for NAME.check,
which also gets $OUT (the driver's output) and $DATA_DIR.

usage: web_service_journey.py TINTAROO ASSETS JOURNEY.script
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_service import WebService  # noqa: E402


class App:
    def __init__(self, argv, cwd, out, err):
        self.out = out
        self.proc = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=err,
                                     text=True, encoding="utf-8", bufsize=1)
        self.marks = 0

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def sync(self, into=None):
        """Waits until the driver has carried out every line sent so far; what it printed goes to
        `into` (the journey's output by default)."""
        self.marks += 1
        mark = "web-service-sync-%d" % self.marks
        self.send("echo " + mark)
        for line in self.proc.stdout:
            if line.rstrip("\n") == mark:
                return True
            (self.out if into is None else into).append(line)
        return False

    def answer_parent_gate(self):
        """The question labels carry their digit in their tag and show it as a word."""
        listing = []
        self.send("tree")
        self.sync(listing)
        digits = re.findall(r'Label tag=(\d) .*text="[零一二三四五六七八九]"', "".join(listing))
        for d in map(int, digits[:3]):
            self.send("tap %d %d" % ((26, 38, 50, 62, 74)[d % 5], 34 if d < 5 else 19))

    def finish(self):
        self.send("")
        self.send("events")
        self.send("memory")
        self.proc.stdin.close()
        self.out.extend(self.proc.stdout.readlines())
        return self.proc.wait()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.stdin.close()
        self.out.extend(self.proc.stdout.readlines())
        self.proc.wait()


def main():
    tintaroo, assets, journey = (os.path.realpath(p) for p in sys.argv[1:4])
    name = os.path.basename(journey)[: -len(".script")]
    lines = open(journey, encoding="utf-8").read().splitlines()
    modes = []
    for line in lines:
        if line.startswith("#web-service modes "):
            modes = line.split(None, 2)[2].split(",")
    work = tempfile.mkdtemp(prefix="tintaroo-e2e-%s." % name)
    try:
        return run(tintaroo, assets, journey, name, lines, modes, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(tintaroo, assets, journey, name, lines, modes, work):
    data, shots = os.path.join(work, "data"), os.environ.get("E2E_SHOTS_DIR") or os.path.join(work, "shots")
    os.makedirs(data)
    os.makedirs(shots, exist_ok=True)
    service = WebService(work, modes)
    config = os.path.join(work, "web.conf")
    with open(config, "w") as f:
        f.write("web_host = 127.0.0.1:%d\nca_bundle = %s\n" % (service.port, service.ca))
        f.write("http_connect_timeout_ms = 3000\nhttp_total_timeout_ms = 3000\n")
    extra = lines[0][2:].split() if lines and lines[0].startswith("#!") else []
    argv = [tintaroo, "--headless", "--assets", assets, "--data-dir", data, "--config", config, *extra,
            "--script", "-"]
    out, codes = [], []
    err = open(os.path.join(work, "err.txt"), "w")
    app = None
    for line in lines:
        if app is None:
            app = App(argv, shots, out, err)
        if not line.startswith("#web-service"):
            app.send(line)
            continue
        words = line.split()
        if not app.sync():
            break
        if words[1] == "wait":
            service.wait_for(int(words[2]))
            time.sleep(0.3)
        elif words[1] == "sleep":
            time.sleep(float(words[2]))
        elif words[1] == "restart":
            codes.append(app.finish())
            out.append("== restarted\n")
            app = None
        elif words[1] == "answer-parent-gate":
            app.answer_parent_gate()
        elif words[1] == "kill":
            app.kill()
            out.append("== killed\n")
            app = None
    if app is not None:
        codes.append(app.finish())
    service.close()
    err.close()
    text = "".join(out)
    sys.stdout.write(text)
    if any(code != 0 for code in codes):
        sys.stderr.write("journey %s: the driver exited %s\n" % (name, codes))
        sys.stderr.write(open(os.path.join(work, "err.txt")).read())
        return 1
    missing = [l for l in text.splitlines() if l.startswith("missing ")]
    if missing:
        sys.stderr.write("\n".join(missing) + "\njourney %s: assets or texts were missing (above)\n" % name)
        return 1
    requests = os.path.join(work, "requests.txt")
    with open(requests, "w", encoding="utf-8") as f:
        for method, path, _, body in service.received:
            f.write("%s %s %s\n" % (method, path, body))
    with open(os.path.join(work, "out.txt"), "w", encoding="utf-8") as f:
        f.write(text)
    check = journey[: -len(".script")] + ".check"
    if os.path.exists(check):
        env = dict(os.environ, OUT=os.path.join(work, "out.txt"), DATA_DIR=data, REQUESTS=requests)
        if subprocess.run(["bash", check], env=env).returncode != 0:
            sys.stderr.write("journey %s: %s failed\n" % (name, check))
            return 1
    peaks = [int(kb) for kb in re.findall(r"^memory .* peak-rss-kb=(\d+)$", text, re.M)]
    if peaks:
        renderer = os.environ.get("TINTAROO_RENDERER") or "default"
        print("journey %s: peak memory %d MB on the %s renderer" % (name, max(peaks) // 1024, renderer))
    print("journey %s: passed" % name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
