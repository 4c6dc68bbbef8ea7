"""What the clients of the screen-reader, assistant and language runs share: the failure that
ends a run with its reason and the outcome it prints, waits with a deadline, output, xdotool,
and the application and its objects on the accessibility bus.

pyatspi is imported by the functions that ask the bus only, so that orca.py, which hears through
Orca and not through the bus, brings no AT-SPI client of its own beside Orca's."""
import subprocess
import time


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def say(message):
    print(message, flush=True)


def wait_for(what, seconds, message, every=0.2):
    """The first true value of what(), asked every `every` seconds; Failure(message) when none
    came within `seconds`."""
    end = time.time() + seconds
    while True:
        try:
            value = what()
        except Exception:  # the application may be half there yet
            value = None
        if value:
            return value
        if time.time() >= end:
            raise Failure(message)
        time.sleep(every)


def outcome(play):
    """Runs play(), the client's whole run; prints "passed", or "FAILED:" with the reason of the
    first Failure. The exit status: 0 when it passed."""
    try:
        play()
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
        return 1
    print("passed", flush=True)
    return 0


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find_app(name):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find(root, role, name=None):
    import pyatspi
    return pyatspi.findDescendant(
        root, lambda o: o.getRoleName() == role and (name is None or o.name == name))
