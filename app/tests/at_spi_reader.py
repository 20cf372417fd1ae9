"""Reads the running program's window over AT-SPI, as a screen reader does, and presses two
of its buttons through their actions. Exits non-zero, saying what differs, on any fault.
Usage: at_spi_reader.py APPLICATION_NAME"""

import sys
import time

import pyatspi
from gi.repository import GLib

# The window's children in reading order: role, name, description.
EXPECTED = [
    ("image", "Obrázok", "0 motýľov"),
    ("push button", "Motýľ", "Nakreslí jedného motýľa"),
    ("push button", "Zmazať", "Vybieli celý obrázok"),
    ("label", "Koľko chceš motýľov?", "Otázka k riadku, ktorý nakreslí motýle naraz"),
    ("label", "Chcem", "Začiatok vety „Chcem … motýľov“ naraz"),
    ("text", "Koľko motýľov", "Počet motýľov, ktoré sa nakreslia naraz; len číslice"),
    ("push button", "motýľov", "Nakreslí naraz toľko motýľov, koľko je v poli vľavo"),
    ("label", "Koľko chceš motýľov postupne?", "Otázka k riadku, ktorý kreslí motýle postupne"),
    ("push button", "motýľov postupne",
     "Kreslí jedného motýľa za sekundu, kým ich nebude toľko, koľko je v poli vľavo"),
    ("label", "Chcem", "Začiatok vety „Chcem … motýľov postupne“"),
    ("text", "Koľko motýľov postupne", "Počet motýľov, pri ktorom sa postupné kreslenie zastaví"),
]

# Buttons pressed in turn, and what the picture then tells.
PRESSES = [("Motýľ", "1 motýľ"), ("Zmazať", "0 motýľov")]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(seconds, what, probe):
    """probe()'s first true value within `seconds`; fails naming `what` otherwise."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            fail(what)
        time.sleep(0.1)


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def main():
    app = wait_for(30, "no application named %s on the bus" % sys.argv[1],
                   lambda: find_application(sys.argv[1]))
    frames = wait_for(30, "the application shows no window",
                      lambda: [c for c in app if c is not None])
    if len(frames) != 1:
        fail("%d top-level windows" % len(frames))
    frame = frames[0]
    if (frame.getRoleName(), frame.name) != ("frame", "Form1"):
        fail("the window reads as %s %r, not a frame named Form1" % (frame.getRoleName(),
                                                                      frame.name))
    seen = [(c.getRoleName(), c.name, c.description) for c in frame]
    if seen != EXPECTED:
        fail("the window reads:\n  " + "\n  ".join(map(repr, seen)))
    print("-- the window reads as a frame Form1 with its controls in reading order")

    picture = frame[0]
    buttons = {c.name: c for c in frame if c.getRoleName() == "push button"}
    announced = []

    def on_change(event):
        if event.source == picture:
            announced.append(picture.description)

    # Each press is made from the event loop that hears the announcements.
    steps = iter(PRESSES)
    expected_announcements = [text for _, text in PRESSES]

    def next_step():
        step = next(steps, None)
        if step is None:
            pyatspi.Registry.stop()
            return False
        caption, _ = step
        action = buttons[caption].queryAction()
        if action.getName(0) not in ("press", "Press"):
            fail("the first action of %s is %r" % (caption, action.getName(0)))
        action.doAction(0)
        return False

    def after_announcement(event):
        on_change(event)
        GLib.idle_add(next_step)

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(after_announcement,
                                           "object:property-change:accessible-description")
    GLib.idle_add(next_step)
    GLib.timeout_add_seconds(30, give_up)  # bounds the whole run of presses
    pyatspi.Registry.start()
    if announced != expected_announcements:
        fail("after pressing %s the picture announced %r, not %r" %
             ([c for c, _ in PRESSES], announced, expected_announcements))
    if picture.description != PRESSES[-1][1]:
        fail("the picture tells %r" % picture.description)
    print("-- the picture announces %s" % " then ".join(announced))
    print("at-spi: all checks passed")


main()
