#!/usr/bin/env python3
"""Writes the balloon journeys (balloon_levelNN.script), one per level: win it, play again, fail it,
and go back to the chooser.

A level's layout and timing come from the seeded random generator and the virtual clock, so a
journey is the same on every run; but where the balloons stand and when they change depends on
what came before. This program plays each level through the headless driver over a pipe, reading
the tree to decide where to tap, and keeps the commands it sent as the journey. Run it again when
an earlier screen changes its timing:

    tests/e2e/balloon_journeys.py build/debug/desktop/tintaroo build/debug/assets/pack
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 800, 480
MARKER = "== reply"

# Level number -> (class, play-again y %, question of the journey's header comment).
LEVELS = {
    1: ("GameSence582_9", 30, "tap the balloon when its colour matches the word"),
    2: ("GameSence582_10", 30, "tap while both balloons show one colour"),
    3: ("GameSence582_11", 30, "pop each balloon while it flies"),
    4: ("GameSence582_12", 30, "pop the numbers smallest first"),
    5: ("GameSence582_13", 30, "pop the numbers largest first"),
    6: ("GameSence582_14", 30, "tap the balloon of the colour word, ten right answers"),
    7: ("GameSence582_15", 30, "tap the true or the false balloon for the sum, score ten"),
    8: ("GameSence582_16", 20, "tap the balloon thirty times"),
    9: ("GameSence582", 30, "pop all 27 balloons"),
    10: ("GameSence582_2", 30, "tap the balloon once it has changed colour"),
    11: ("GameSence582_3", 30, "tap each balloon three times"),
    12: ("GameSence582_4", 30, "tap each balloon exactly five times"),
    13: ("GameSence582_5", 30, "pop each balloon while it shows colour 5"),
    14: ("GameSence582_6", 30, "flip the balloons until all show one colour"),
    15: ("GameSence582_7", 30, "tap the moving balloon between 5.0 and 6.5"),
    16: ("GameSence582_8", 30, "pop the balloons of colours 2, 3, 4 and 7 only"),
}
COUNTDOWN = {4: 15, 5: 15, 6: 30, 7: 30, 8: 10, 9: 30, 11: 6, 12: 6, 14: 15, 16: 30}

NODE = re.compile(r"^\s*(\w+) tag=(-?\d+) z=-?\d+ visible=(\w+) pos=(-?[\d.]+),(-?[\d.]+) box=\S+ ?(.*)$")


class Node:
    def __init__(self, match):
        self.kind, tag, visible, x, y, self.rest = match.groups()
        self.tag, self.visible = int(tag), visible == "true"
        self.x, self.y = float(x), float(y)

    @property
    def picture(self):
        m = re.search(r"picture=(\S+)", self.rest)
        return m.group(1) if m else ""

    @property
    def text(self):
        m = re.search(r'text="(.*)"', self.rest)
        return m.group(1) if m else ""


class Session:
    def __init__(self, program, assets):
        self.data = tempfile.mkdtemp(prefix="balloon-journey-")
        self.proc = subprocess.Popen(
            [program, "--headless", "--assets", assets, "--data-dir", self.data, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []

    def ask(self, command):
        self.proc.stdin.write(command + "\necho " + MARKER + "\n")
        self.proc.stdin.flush()
        out = []
        for line in self.proc.stdout:
            if line.rstrip("\n") == MARKER:
                return out
            out.append(line.rstrip("\n"))
        raise SystemExit("the driver stopped after: " + command)

    def do(self, command):
        # Waits in a row are kept as one: the same frames, a shorter journey.
        last = self.lines[-1] if self.lines else ""
        if command.startswith("advance ") and last.startswith("advance "):
            total = float(last.split()[1]) + float(command.split()[1])
            self.lines[-1] = "advance %s" % round(total, 3)
        else:
            self.lines.append(command)
        return self.ask(command)

    def note(self, comment):
        self.lines.append("# " + comment)

    def nodes(self):
        return [Node(m) for m in map(NODE.match, self.ask("tree")) if m]

    def balloons(self):
        return [n for n in self.nodes() if n.picture.startswith("game582_ballon")]

    def tap_node(self, node):
        self.do("tap %.2f %.2f" % (node.x * 100 / WIDTH, node.y * 100 / HEIGHT))

    def step(self):
        self.do("advance 0.1")

    def result(self):
        pictures = {n.picture for n in self.nodes()}
        if "game582_gamewin.png" in pictures:
            return "win"
        if "game582_gamefail.png" in pictures:
            return "fail"
        return None

    def until_result(self, limit, each=lambda: None):
        for _ in range(int(limit * 10)):
            if self.result():
                return
            each()
            self.step()

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def time_shown(session):
    return any(n.kind == "Label" and re.fullmatch(r" +\d+\.\d", n.text) for n in session.nodes())


def colour_words():
    words = {}
    with open(os.path.join(HERE, "..", "..", "assets", "texts", "ui.tsv"), encoding="utf-8") as table:
        for row in table:
            key, _, value = row.rstrip("\n").partition("\t")
            if key.startswith("game582_color"):
                words[value] = int(key[len("game582_color"):])
    return words


def win_matching_colour(s):
    s.until_result(90, lambda: time_shown(s) and s.tap_node(s.balloons()[0]))


def win_two_alike(s):
    def each():
        b = s.balloons()
        if b[0].tag == b[1].tag:
            s.tap_node(b[0])
    s.until_result(60, each)


def win_flights(s):
    def each():
        for b in s.balloons():
            if b.visible and b.x > WIDTH * 0.1 + 8:
                s.tap_node(b)
                return
    s.until_result(15, each)


def win_in_order(descending):
    def play(s):
        for b in sorted(s.balloons(), key=lambda b: b.tag, reverse=descending):
            s.tap_node(b)
        s.until_result(2)
    return play


def win_colour_words(s):
    words, answered = colour_words(), [None]

    def each():
        label = [n for n in s.nodes() if n.kind == "Label" and abs(n.x - WIDTH * 0.4) < 1]
        word = label[0].text if label else ""
        if word in words and word != answered[0]:
            s.tap_node([b for b in s.balloons() if b.tag == words[word]][0])
            answered[0] = word
    s.until_result(32, each)


def win_sums(s):
    for _ in range(12):
        equation = [n for n in s.nodes() if n.kind == "Label" and "=" in n.text][0].text
        a, b, shown = map(int, re.split(r"[+=]", equation))
        s.tap_node([n for n in s.balloons() if n.tag == (1 if a + b == shown else 2)][0])
        s.do("advance 0.2")
    s.until_result(32)


def tap_times(counts):
    def play(s):
        for balloon, n in zip(s.balloons(), counts):
            for _ in range(n):
                s.tap_node(balloon)
                s.do("advance 0.1")
        s.until_result(2)
    return play


def win_all_grid(s):
    for b in s.balloons():
        s.tap_node(b)
    s.until_result(2)


def win_after_change(s):
    s.until_result(8, lambda: s.balloons()[0].tag == 2 and s.tap_node(s.balloons()[0]))


def win_colour_five(s):
    def each():
        for b in s.balloons():
            if b.visible and b.tag == 5:
                s.tap_node(b)
                return
    s.until_result(120, each)


def win_one_colour(s):
    for b in s.balloons():
        if b.tag == 2:
            s.tap_node(b)
    s.until_result(17)


def win_sorting(s):
    for b in s.balloons():
        if b.tag in (2, 3, 4, 7):
            s.tap_node(b)
    s.until_result(32)


def win_moving(s):
    s.do("advance 5.3")
    s.tap_node(s.balloons()[0])
    s.until_result(1)


WINS = {
    1: win_matching_colour, 2: win_two_alike, 3: win_flights, 4: win_in_order(False),
    5: win_in_order(True), 6: win_colour_words, 7: win_sums, 8: tap_times([30]), 9: win_all_grid,
    10: win_after_change, 11: tap_times([3, 3, 3]), 12: tap_times([5, 5]), 13: win_colour_five,
    14: win_one_colour, 15: win_moving, 16: win_sorting,
}


def fail(level, s):
    if level in COUNTDOWN:
        s.note("no taps: time runs out")
        s.until_result(COUNTDOWN[level] + 1)
    else:
        s.note("a tap on a balloon at once, at the wrong moment")
        s.tap_node(s.balloons()[0])
        s.until_result(1)


def start_level(s, name):
    s.do("wait-scene %s 3" % name)
    s.do("advance 0.5")
    s.note("the start tap, away from the balloons")
    s.do("tap 50 97")


def journey(program, assets, level):
    name, again_y, goal = LEVELS[level]
    s = Session(program, assets)
    s.lines = ["# Balloon level %d (%s): %s." % (level, name, goal),
               "# Written by balloon_journeys.py: win, play again, fail, back to the chooser; balloon_outcome.sh",
               "# checks the results and the chooser page.",
               "wait-scene MenuSence 30", "advance 1"]
    for command in ["wait-scene MenuSence 30", "advance 1"]:
        s.ask(command)
    s.note("agree to the consent, open the game list and choose entry 6, the balloon game")
    for command in ["tap 63 11", "advance 1", "tap 50 32", "wait-scene GateSence 3", "advance 0.5",
                    "drag 95 40 5 40 0.5", "advance 2", "tap 60 42", "wait-scene Game582GateSence 3", "advance 0.5"]:
        s.do(command)
    page = (level - 1) // 8 + 1
    if page == 2:
        s.do("tap 93 10")
        s.do("wait-scene Game582GateSence 3")
        s.do("advance 0.5")
    icon = [n for n in s.nodes() if n.picture == "game582_gate%d.png" % level][0]
    s.tap_node(icon)
    start_level(s, name)
    WINS[level](s)
    if s.result() != "win":
        raise SystemExit("level %d was not won" % level)
    s.do("echo == win")
    s.do("tree")
    s.note("play again")
    s.do("tap 50 %d" % again_y)
    start_level(s, name)
    fail(level, s)
    if s.result() != "fail":
        raise SystemExit("level %d did not fail" % level)
    s.do("echo == fail")
    s.do("tree detail")
    s.do("key back")
    s.do("wait-scene Game582GateSence 3")
    s.do("echo == back")
    s.do("tree")
    s.close()
    with open(os.path.join(HERE, "balloon_level%02d.script" % level), "w") as out:
        out.write("\n".join(s.lines) + "\n")
    with open(os.path.join(HERE, "balloon_level%02d.check" % level), "w") as out:
        timed = "yes" if level in COUNTDOWN else "no"
        out.write('LEVEL=%d COUNTDOWN=%s source "$(dirname "${BASH_SOURCE[0]}")/balloon_outcome.sh"\n' % (level, timed))


def main():
    program, assets = map(os.path.abspath, sys.argv[1:3])
    for level in [int(a) for a in sys.argv[3:]] or list(LEVELS):
        journey(program, assets, level)
        print("level %d written" % level)


if __name__ == "__main__":
    main()
