#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The request to grow (CSI 8 ; 25 ; 80 t) as the program writes it into a
# pseudo-terminal: sent by a terminal of 80 x 24, which then either grows
# (the main menu comes without the size notice) or stays small (the notice
# comes); never sent by a terminal of 80 x 25.
# Usage: grow_request_test.py PROGRAM
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

REQUEST = b"\x1b[8;25;80t"
MENU = "Главное Меню".encode()
NOTICE = "Нужен терминал не меньше 80 × 25".encode()
F10 = b"\x1b[21~"
TIMEOUT = 20.0


def set_size(fd, rows, cols):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


class Program:
    def __init__(self, path, rows, cols):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:  # the size is the terminal's before the program looks at it
            set_size(0, rows, cols)
            env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
            os.execve(path, [path], env)
        self.output = b""

    def wait_for(self, text, timeout=TIMEOUT):
        """Reads until `text` has been written; False when it never comes."""
        deadline = time.monotonic() + timeout
        while text not in self.output:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return False
            try:
                self.output += os.read(self.fd, 65536)
            except OSError:
                return text in self.output
        return True

    def grow(self):
        """The terminal made 80 x 25 by its user; True when the main menu
        comes. The window-change signal is sent again now and then: one that
        arrives just before curses blocks reading a key is only seen with the
        next key or signal."""
        set_size(self.fd, 25, 80)
        for _ in range(5):
            os.kill(self.pid, signal.SIGWINCH)
            if self.wait_for(MENU, TIMEOUT / 5):
                return True
        return False

    def end(self):
        """F10 in the main menu; the exit code."""
        os.write(self.fd, F10)
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self.wait_for(b"\x00never")  # drains the output until the program is gone
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                return os.waitstatus_to_exitcode(status)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        return None


failures = []


def check(what, condition, program=None):
    if not condition:
        failures.append(what)
        print("FAILED:", what)
        if program is not None:
            print("  the program wrote, last:", program.output[-400:])


def main(path):
    grows = Program(path, 24, 80)
    check("80 x 24: the request is sent", grows.wait_for(REQUEST))
    set_size(grows.fd, 25, 80)  # the terminal honours it
    os.kill(grows.pid, signal.SIGWINCH)
    check("80 x 24 that grows: the main menu", grows.wait_for(MENU), grows)
    check("80 x 24 that grows: no size notice", NOTICE not in grows.output)
    check("80 x 24 that grows: ends with 0", grows.end() == 0)

    stays = Program(path, 24, 80)
    check("80 x 24 that stays: the request", stays.wait_for(REQUEST))
    check("80 x 24 that stays: the notice", stays.wait_for(NOTICE), stays)
    check("80 x 24 made larger by hand: the main menu", stays.grow(), stays)
    check("80 x 24 made larger by hand: ends with 0", stays.end() == 0)

    large = Program(path, 25, 80)
    check("80 x 25: the main menu", large.wait_for(MENU), large)
    check("80 x 25: ends with 0", large.end() == 0)
    check("80 x 25: no request", REQUEST not in large.output)
    check("80 x 25: no notice", NOTICE not in large.output)

    if not failures:
        print("grow request checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
