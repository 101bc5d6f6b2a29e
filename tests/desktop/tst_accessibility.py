#!/usr/bin/python3
"""Reads the program the way a screen reader does: from outside the process,
over the AT-SPI bus. Walks one fitting with the keyboard and, in each of the
five windows, the predicted fit and the message boxes, finds every control by
the name a reader speaks for it, and the descriptions and values it speaks
after the name.
Listens for the results the program announces, opens the context menu from
the keyboard and reads the About box. Also checks that every window carries
the application icon.

Needs an X server with a window manager and a D-Bus session of its own, which
run_with_display.sh gives it:
    run_with_display.sh python3 tst_accessibility.py PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Zarnu Fitting Guide"
PATIENCE = 15  # seconds for any one thing to appear

# Roles of the things a reader stops at; each must have a name to speak.
CONTROL_ROLES = {"label", "text", "push button", "combo box", "radio button", "image"}

# Roles by their number, named as Debian 12's AT-SPI names them: Debian 13's
# says "button" where Debian 12 says "push button", and either is the same
# role to a screen reader.
ROLE_NAMES = {
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_COMBO_BOX: "combo box",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_NOTIFICATION: "notification",
    pyatspi.ROLE_POPUP_MENU: "popup menu",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_TEXT: "text",
}


def role_name(node):
    role = node.getRole()
    return ROLE_NAMES.get(role, node.getRoleName())


failures = []


def check(condition, message):
    print(("ok      " if condition else "FAILED  ") + message)
    if not condition:
        failures.append(message)


def pump_events():
    """Delivers the bus's events to the listeners, as a reader's main loop does."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    """Polls probe until it returns something true, for PATIENCE seconds."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        pump_events()
        try:
            found = probe()
        except Exception:  # the tree changes under the walk; look again
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise TimeoutError("waited in vain for " + what)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def state(node, flag):
    return node.getState().contains(flag)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--", text], check=True)


class Events:
    """The events a reader acts on, as they come: what shows and what takes the
    focus, each with its source's role, name and window at that moment."""

    def __init__(self):
        self.seen = []
        for kind in ("object:state-changed:showing", "object:state-changed:focused"):
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        try:
            if event.detail1:
                self.seen.append((event.type, role_name(event.source), event.source.name,
                                  event.source.parent.name, event.source))
        except Exception:  # a source already gone tells nothing
            pass

    def clear(self):
        pump_events()
        self.seen.clear()

    def announced(self, text, window):
        """Orca speaks a notification that shows: Qt 6.4 has no announcement
        event, and its name and description change events carry no text."""
        try:
            return wait_for(f"the announcement '{text}'", lambda: any(
                kind.endswith("showing") and role == "notification" and name == text
                and parent == window for kind, role, name, parent, _ in self.seen))
        except TimeoutError:
            return False  # reported by the check, and the walk goes on

    def shown_menu(self):
        return wait_for("a menu to show", lambda: next(
            (source for kind, role, _, _, source in reversed(self.seen)
             if kind.endswith("showing") and role == "popup menu"), None))


events = None


class Program:
    def __init__(self, path):
        self.runtime_dir = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=self.runtime_dir.name)
        # Asking for the desktop starts the accessibility bus before the
        # program looks for it.
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.process = subprocess.Popen([path], env=env)

    def application(self):
        for app in self.desktop:
            if app is not None and app.name == APPLICATION:
                return app
        return None

    def window(self, role, title, holding=None):
        """The showing top-level of that role and title; holding names a
        control that tells apart two windows of one title."""

        def probe():
            app = self.application()
            for top in app or []:
                if (top is not None and role_name(top) == role and top.name == title
                        and state(top, pyatspi.STATE_SHOWING)
                        and (holding is None
                             or any(c.name == holding for c in descendants(top)))):
                    return top
            return None

        return wait_for(f"{role} '{title}'", probe)

    def gone(self, role, title):
        def probe():
            return not any(top is not None and role_name(top) == role and top.name == title
                           and state(top, pyatspi.STATE_SHOWING)
                           for top in self.application() or [])

        wait_for(f"{role} '{title}' to close", probe)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)
        self.runtime_dir.cleanup()


def control(window, role, name):
    for node in descendants(window):
        if role_name(node) == role and node.name == name:
            return node
    return None


def showing(window, role, name):
    def probe():
        node = control(window, role, name)
        return node if node is not None and state(node, pyatspi.STATE_SHOWING) else None

    return wait_for(f"{role} '{name}' to show", probe)


def focus(window, role, name):
    """Gives the control the keyboard focus and waits until it has it."""
    node = control(window, role, name)
    if node is None:
        raise LookupError(f"no {role} '{name}' to type into")
    node.queryComponent().grabFocus()
    wait_for(f"{role} '{name}' to take the focus",
             lambda: state(control(window, role, name), pyatspi.STATE_FOCUSED))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check_window(window, expected):
    """Every expected control is there under its name, and nothing a reader
    stops at is nameless."""
    title = f"{role_name(window)} '{window.name}'"
    for role, name in expected:
        check(control(window, role, name) is not None, f"{title} has {role} '{name}'")
    nameless = [role_name(node) for node in descendants(window)
                if role_name(node) in CONTROL_ROLES and not node.name
                and state(node, pyatspi.STATE_SHOWING)]
    check(not nameless, f"{title}: no control shows without a name {nameless or ''}")


def check_labelled(window, role, label):
    """A reader names a drop-down list by its label and then speaks its choice."""
    labelled = [node for node in descendants(window) if role_name(node) == role
                and any(relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                        and relation.getTarget(0).name == label
                        for relation in node.getRelationSet())]
    check(len(labelled) == 1, f"{role} labelled by '{label}'")


def check_pictures(window, names):
    for name in names:
        picture = control(window, "image", name)
        check(picture is not None and len(picture.description) > 20,
              f"picture '{name}' describes the photograph")


def check_options(window, names):
    """An option button is described by its photograph, as the picture is."""
    for name in names:
        option = control(window, "radio button", name)
        picture = control(window, "image", name)
        check(option is not None and picture is not None and len(option.description) > 20
              and option.description == picture.description,
              f"option '{name}' describes its photograph")


def check_units(window, fields):
    """A field whose label says no unit says it after its name."""
    for name, description in fields:
        field = control(window, "text", name)
        check(field is not None and field.description == description,
              f"field '{name}' is described as '{description}'")


def check_edge_lift(window, grade):
    """The list keeps its label's name and reports the chosen grade as its value."""
    lists = [node for node in descendants(window) if role_name(node) == "combo box"]
    check(len(lists) == 1 and lists[0].name == "Edge Lift :",
          "the edge lift list keeps the name 'Edge Lift :'")
    check(len(lists) == 1 and text_of(lists[0]) == grade,
          f"the edge lift list reports '{grade}' as its value")


def check_context_menu(keys, entries, checked):
    """The keys open the window's context menu at the focus, once, with the
    checked entries read as checked."""
    events.clear()
    key(keys)
    menu = events.shown_menu()
    items = [child for child in menu if child is not None and role_name(child) == "menu item"]
    names = [item.name for item in items]
    check(names == entries, f"{keys} opens the context menu {names}")
    read_checked = [item.name for item in items if state(item, pyatspi.STATE_CHECKED)]
    check(read_checked == checked, f"the menu reads {read_checked} checked")
    key("Escape")
    time.sleep(0.5)
    events.clear()
    time.sleep(0.5)
    pump_events()
    check(not any(role == "popup menu" for _, role, _, _, _ in events.seen),
          f"{keys} opens no second menu after the first has closed")


def check_about(program, version):
    key("F1")
    box = program.window("alert", "About " + APPLICATION)
    text = " ".join(node.name for node in descendants(box) if role_name(node) == "label")
    for words in [APPLICATION, f"Version {version}", "Running on Qt 6.",
                  "not photographs of patients", "keeps no records on disk and sends nothing"]:
        check(words in text, f"the About box says '{words}'")
    key("Return")
    program.gone("alert", "About " + APPLICATION)


def check_icon(title):
    """The window manager gets the icon in the sizes title bars and switchers use."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    icons = [subprocess.run(["xprop", "-id", wid, "_NET_WM_ICON"],
                            capture_output=True, text=True).stdout for wid in ids]
    check(any("Icon (16 x 16)" in icon and "Icon (32 x 32)" in icon for icon in icons),
          f"window '{title}' carries the application icon at 16 and 32 pixels")


def check_box(program, title, text):
    """A message box reads as an alert: its title, then its text."""
    box = program.window("alert", title)
    check(control(box, "label", text) is not None, f"alert '{title}' reads '{text}'")
    check(control(box, "push button", "OK") is not None, f"alert '{title}' has push button 'OK'")
    key("Return")
    program.gone("alert", title)


def activate(title):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                    "windowactivate", "--sync"], check=True)


def check_predicted_fit(program, central):
    """Ctrl+Shift+F opens the predicted fit with the focus on its figures,
    which a reader speaks, the verdict first; every part of it has a name."""
    key("ctrl+shift+f")
    predicted = program.window("frame", "Predicted fit")
    figures = wait_for("the predicted figures to take the focus", lambda: next(
        (node for node in descendants(predicted)
         if node.description == "Predicted figures" and state(node, pyatspi.STATE_FOCUSED)),
        None))
    check(role_name(figures) == "label"
          and figures.name.startswith("Looks like the photograph \"")
          and "the guide would" in figures.name and "Central clearance " in figures.name
          and "Bearing, where the film is under 20" in figures.name,
          f"the focus rests on the figures, read as '{figures.name}'")
    check_window(predicted, [
        ("image", "Predicted fluorescein pattern"),
        ("chart", "Tear film along the horizontal and vertical meridians"),
        ("label", "What the model assumes"),
        ("radio button", "vertical (with the rule)"),
        ("radio button", "horizontal (against the rule)"),
        ("label", "A model prediction, never a substitute for the eye: where the two disagree, "
                  "you decide on the eye and the reference photographs."),
    ])
    activate("Assess central fit")
    wait_for("the central fit window back", lambda: state(central, pyatspi.STATE_ACTIVE))


def enter_trial_lens(central):
    focus(central, "text", "Pow :")
    type_text("-3.00")
    key("Tab")
    type_text("9.60")
    key("Tab")
    key("Home")  # the first grade of the list
    events.clear()
    key("alt+n")
    showing(central, "push button", "Yes")


def run(path, version):
    global events
    events = Events()
    program = Program(path)
    try:
        wait_for("the program on the accessibility bus", program.application)
        check(True, f"application '{APPLICATION}' is on the bus")

        princ = program.window("frame", "Fitting guide")
        focus(princ, "text", "Flat K :")
        type_text("7.90")
        key("Tab")
        type_text("7.70")
        events.clear()
        key("alt+o")
        proposal = showing(princ, "text", "Initial trial lens base curve :")
        check(text_of(proposal) == "7.60", "the proposal reads 7.60")
        check(events.announced("Initial trial lens base curve : 7.60 mm", "Fitting guide"),
              "Ok announces the proposed base curve")
        check_window(princ, [
            ("label", "Determine the trial lens base curve :"),
            ("label", "Flat K :"), ("text", "Flat K :"),
            ("label", "Steep K :"), ("text", "Steep K :"),
            ("push button", "Ok"),
            ("label", "Initial trial lens base curve :"),
            ("text", "Initial trial lens base curve :"),
            ("push button", "Clear"), ("push button", "Next -->"),
        ])
        check_icon("Fitting guide")

        key("alt+n")
        central = program.window("frame", "Assess central fit", holding="B.C. :")
        enter_trial_lens(central)
        check(events.announced("Is this the fit you get immediately after blink ?",
                               "Assess central fit"),
              "the photograph comes with its question announced")
        check_window(central, [
            ("label", "Enter the trial lens parameters :"),
            ("label", "B.C. :"), ("text", "B.C. :"),
            ("label", "Pow :"), ("text", "Pow :"),
            ("label", "Diam :"), ("text", "Diam :"),
            ("label", "Edge Lift :"),
            ("push button", "Next -->"),
            ("label", "Assess central fit"),
            ("label", "( ignore peripheral fit at this stage )"),
            ("image", "Ideal fit"),
            ("label", "Is this the fit you get immediately after blink ?"),
            ("push button", "Yes"), ("push button", "No"),
        ])
        check_labelled(central, "combo box", "Edge Lift :")
        check_edge_lift(central, "(Std) Flat 1.0")
        check_units(central, [("B.C. :", "Base curve in mm"), ("Pow :", "Power in dioptres"),
                              ("Diam :", "Diameter in mm")])
        check_pictures(central, ["Ideal fit"])
        check_icon("Assess central fit")
        check_predicted_fit(program, central)

        key("alt+n")
        choose = program.window("frame", "Assess central fit",
                                holding="Is the fit flat centrally ?")
        options = ["Is the fit flat centrally ?", "Is the fit steep centrally ?",
                   "Does this cornea require a back surface toric ?"]
        check_window(choose, [
            ("label", "Choose the picture that best illustrates the current lens fit :"),
            *[("radio button", option) for option in options],
            *[("image", option) for option in options],
            ("push button", "Ok"),
        ])
        check_pictures(choose, options)
        check_options(choose, options)
        key("alt+o")
        check_box(program, APPLICATION,
                  "Refit with a trial lens 0.10 steeper. Suggested lens : B.C. 7.50")

        enter_trial_lens(central)
        key("alt+y")
        choose2 = program.window("frame", "Assess the periphery")
        options = ["Good fit centrally tight peripherally", "Good fit centrally loose peripherally",
                   "Good fit centrally and peripherally"]
        check_window(choose2, [
            ("label", "Now that you have achieved optimum central fit, assess the periphery."),
            *[("radio button", option) for option in options],
            *[("image", option) for option in options],
            ("push button", "Ok"),
        ])
        check_pictures(choose2, options)
        check_options(choose2, options)
        check_icon("Assess the periphery")
        key("alt+o")
        check_box(program, "Zarnu Fitting guide", "Order the lens with a increased edge lift")

        final = program.window("frame", "Power adjustment")
        check_window(final, [
            ("label", "You have now assessed the Base Curve ( 7.50 ), the Diameter ( 9.60 ) "
                      "and the Edge lift ( Flat 2.0)."),
            ("label", "Define final lens power."),
            ("label", "Enter over- refraction"), ("text", "Enter over- refraction"),
            ("push button", "OK"), ("push button", "Close"),
        ])
        check_icon("Power adjustment")
        check_units(final, [("Enter over- refraction", "Over-refraction in dioptres")])
        focus(final, "text", "Enter over- refraction")
        events.clear()
        key("alt+o")
        showing(final, "label", "Order this lens :")
        check(events.announced("Lens to order: B.C. 7.50 mm, diameter 9.60 mm, power -3.00 D, "
                               "edge lift Flat 2.0", "Power adjustment"),
              "OK announces the lens to order")
        # The lens to order is read line by line.
        for line in ["Order this lens :", "BC : 7.50", "Diam : 9.60", "Pow : -3.00",
                     "Edge lift : Flat 2.0"]:
            label = control(final, "label", line)
            check(label is not None and state(label, pyatspi.STATE_SHOWING),
                  f"the order reads '{line}'")
        check_window(final, [])

        # The eye chosen is heard, and so is the order that names it.
        events.clear()
        key("ctrl+shift+r")
        check(events.announced("Right eye (OD) chosen", "Power adjustment"),
              "Ctrl+Shift+R announces the right eye")
        focus(final, "text", "Enter over- refraction")
        events.clear()
        key("alt+o")
        check(events.announced("Lens to order, right eye (OD): B.C. 7.50 mm, diameter 9.60 mm, "
                               "power -3.00 D, edge lift Flat 2.0", "Power adjustment"),
              "OK announces the lens to order for the right eye")

        focus(final, "text", "Enter over- refraction")
        key("BackSpace")
        key("alt+o")
        box = program.window("alert", "Error")
        check(any(role_name(node) == "image" for node in descendants(box)),
              "alert 'Error' shows the warning icon")
        check_box(program, "Error", "Enter an over-refraction or 0 if there is none")

        key("alt+c")
        program.gone("frame", "Power adjustment")
        program.gone("frame", "Assess central fit")
        program.gone("frame", "Predicted fit")
        check(program.window("frame", "Fitting guide") is not None,
              "the keratometry window remains for the next fitting")

        entries = ["Right eye (OD)", "Left eye (OS)", "New patient", "Copy fitting record",
                   "Print fitting record\u2026", "About " + APPLICATION]
        check_context_menu("Menu", entries, ["Right eye (OD)"])
        check_context_menu("shift+F10", entries, ["Right eye (OD)"])
        check_about(program, version)
    except (TimeoutError, LookupError) as error:
        check(False, str(error))
    finally:
        program.stop()


if __name__ == "__main__":
    run(sys.argv[1], sys.argv[2])
    print(f"{len(failures)} failed")
    sys.exit(1 if failures else 0)
