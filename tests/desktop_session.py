"""What the desktop tests share: the processes of a private desktop session,
and the failure that ends a game early."""

import os
import signal
import subprocess
import time

TIMEOUT = 30.0  # seconds to wait for any one thing that should happen


class Stop(Exception):
    """A step the rest of the game depends on has failed."""


def stop_on_signal(signum, frame):
    raise Stop("signal %d" % signum)


def poll(predicate, timeout=TIMEOUT):
    """For what sends no event: asks again every 50 ms until it holds."""
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


class Session:
    """The processes of the desktop, each in a process group of its own."""

    def __init__(self):
        self.processes = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
