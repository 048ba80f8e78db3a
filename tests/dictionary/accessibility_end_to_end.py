#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real dictionary as a screen reader sees it through AT-SPI.

Runs the program on a private X screen with its own AT-SPI bus (call it inside
dbus-run-session) and checks the tree's roles, names and relations, the events a screen reader
announces (a page change, a new row), that the focus stays on the page in view, and that pressing
a button that opens a message box answers at once. Exits 77 (skipped) when Xvfb, the AT-SPI bus
or the Python bindings are missing. With --dump, prints the window's tree instead.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

SKIP = 77
PATIENCE = 20.0  # seconds; every wait ends as soon as its condition holds

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print(f"skipped: the AT-SPI Python bindings are missing ({error})")
    sys.exit(SKIP)

# libatspi marks the action's name getter deprecated but offers no other non-localised one.
warnings.filterwarnings("ignore", message=".*get_action_name is deprecated", category=DeprecationWarning)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TAVREL = None  # the program under test, from the command line
QT_VERSION = (0, 0)  # the Qt the program is built with, from the command line


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, patience=PATIENCE):
    """Runs the event loop until `condition()` is true; returns its last value. An object that
    goes away while the condition looks at it (a box closing) counts as not yet."""
    deadline = time.monotonic() + patience
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.02)


def gbk(text):
    return text.encode("gbk")


IDIOM_EXPLANATION = ("lit. draw legs on a snake (idiom); fig. to ruin the effect by adding sth superfluous; "
                     "to overdo it")


def word_record(word, explanation, pinyin):
    """A record of the word file: three text fields, each followed by its length in characters."""
    record = bytearray(b" " * 1200)
    for offset, size, text in ((0, 24, word), (28, 1100, explanation), (1132, 64, pinyin)):
        data = gbk(text)[:size]
        record[offset:offset + len(data)] = data
        record[offset + size:offset + size + 4] = len(text).to_bytes(4, "little", signed=True)
    return bytes(record)


def card_file(records):
    """A "Cards.lxd": its header, an index of (code point, offset, length) sorted by code point,
    then each character's record of "<key> <value>" lines."""
    header_size, entry_size = 12, 12
    offset = header_size + entry_size * len(records)
    index, data = bytearray(), bytearray()
    for character in sorted(records, key=ord):
        record = records[character]
        index += b"".join(n.to_bytes(4, "little") for n in (ord(character), offset + len(data), len(record)))
        data += record
    return b"TVCARDS1" + len(records).to_bytes(4, "little") + bytes(index) + bytes(data)


def straight_strokes(*lines):
    """Outline and middle line of strokes drawn as bands 40 units wide along straight lines."""
    record = bytearray()
    for x0, y0, x1, y1 in lines:
        dx, dy = (0, 20) if y0 == y1 else (20, 0)
        record += (f"S M {x0 - dx} {y0 - dy} L {x1 - dx} {y1 - dy} L {x1 + dx} {y1 + dy} "
                   f"L {x0 + dx} {y0 + dy} Z\n").encode()
    for x0, y0, x1, y1 in lines:
        record += f"M {x0},{y0} {x1},{y1}\n".encode()
    return bytes(record)


# 中 in four straight strokes, with its stroke sequence and counts.
ZHONG_CARD = straight_strokes((200, 700, 200, 300), (200, 700, 800, 700), (800, 700, 800, 300),
                              (500, 850, 500, 50)) + b"O szhs\nC 4 4 0 4\n"


def write_program_folder(folder):
    shutil.copy(TAVREL, os.path.join(folder, "Tavrel"))
    fonts = os.path.join(os.path.dirname(TAVREL), "fonts.conf")
    if os.path.exists(fonts):
        shutil.copy(fonts, os.path.join(folder, "fonts.conf"))
    files = {
        "Data/Base1.lxd": gbk("中=4|1|丨|khk|zhōng\r\n国=8|3|囗|lgyi|guó\r\n"),
        "Data/Base2.lxd": word_record("画蛇添足", IDIOM_EXPLANATION, "huà shé tiān zú"),
        "Data/Base3.lxd": b"x",
        "Data/Base4.lxd": gbk("[Dictionary]\r\n你好=hello|how do you do\r\n"),
        "Data/Base5.lxd": b"x",
        "Data/Cards.lxd": card_file({"中": ZHONG_CARD}),
        # Table cells: Qt's plain-text form marks them with noncharacters.
        "HTML/Index.htm": gbk("<p>首页</p><table><tr><td>一</td><td>二</td></tr></table>"),
        "HTML/About.htm": b"<p>about</p>",
        "HTML/English.htm": b"<h1>%1</h1><p>%2</p><pre>%3</pre><p>%4</p>",
        "HTML/CE.htm": b"<h1>%1</h1><pre>%2</pre>",
    }
    for relative, data in files.items():
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


class Session:
    """Xvfb, the AT-SPI bus and the program, started once and torn down in reverse order."""

    def __init__(self):
        self.processes = []
        self.temp = tempfile.mkdtemp(prefix="tavrel-a11y-")

    def start(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def start_screen(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                   pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number or not wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{number}")):
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    def start_bus(self):
        self.start([BUS_LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
        Atspi.init()

    def start_program(self):
        folder = os.path.join(self.temp, "program")
        runtime = os.path.join(self.temp, "runtime")
        os.makedirs(folder)
        os.makedirs(runtime, mode=0o700)
        write_program_folder(folder)
        self.log = open(os.path.join(self.temp, "program.log"), "wb")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8",
                   XDG_DATA_HOME=os.path.join(self.temp, "data"))  # its history, not the user's
        self.program = self.start([os.path.join(folder, "Tavrel")], env=env, cwd=folder,
                                  stdout=subprocess.DEVNULL, stderr=self.log)

    def program_log(self):
        """What the program wrote to its error output so far."""
        with open(os.path.join(self.temp, "program.log"), "rb") as f:
            return f.read().decode(errors="replace")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.temp, ignore_errors=True)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def role(node):
    return node.get_role_name()


def states(node):
    state_set = node.get_state_set()
    return {s for s in (Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE, Atspi.StateType.FOCUSABLE,
                        Atspi.StateType.FOCUSED, Atspi.StateType.SELECTED, Atspi.StateType.ENABLED)
            if state_set.contains(s)}


def find(root, role_name, name=None):
    for node in walk(root):
        if role(node) == role_name and (name is None or node.get_name() == name):
            return node
    return None


def find_all(root, role_name):
    return [node for node in walk(root) if role(node) == role_name]


def action_index(node, name):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i).lower() == name:
            return i
    return -1


def press(node):
    node.do_action(action_index(node, "press"))


def labelled_by(node):
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            return [relation.get_target(i) for i in range(relation.get_n_targets())]
    return []


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == "Tavrel":
            return app
    return None


class Events:
    """Collects the AT-SPI events of the given types while it lives."""

    def __init__(self, *types):
        self.received = []
        self.listener = Atspi.EventListener.new(lambda event: self.received.append(event))
        self.types = types
        for t in types:
            self.listener.register(t)

    def close(self):
        for t in self.types:
            self.listener.deregister(t)

    def of(self, type_prefix, source=None, detail1=None):
        return [e for e in self.received
                if e.type.startswith(type_prefix) and (source is None or e.source == source)
                and (detail1 is None or e.detail1 == detail1)]


def in_view(node):
    return {Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE} <= states(node)


class DictionaryAccessibility(unittest.TestCase):
    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            cls.session.start_screen()
            cls.session.start_bus()
            cls.session.start_program()
            cls.app = wait_for(application)
            if cls.app is None:
                raise RuntimeError("the program never appeared on the AT-SPI bus")
            cls.window = wait_for(lambda: find(cls.app, "frame"))
            if cls.window is None:
                raise RuntimeError("the program's window never appeared as a frame")
            cls.strip = wait_for(lambda: find(cls.window, "page tab list"))
            cls.activate()
        except Exception:
            cls.session.stop()
            raise

    @classmethod
    def activate(cls):
        """Gives the window the keyboard (no window manager runs on the screen, and a message box
        that closes leaves no window active)."""
        if cls.window.get_state_set().contains(Atspi.StateType.ACTIVE):
            return
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavrel$"],
                               capture_output=True, text=True).stdout.split()
        for window_id in found:
            subprocess.run(["xdotool", "windowfocus", window_id], stderr=subprocess.DEVNULL)
        if not wait_for(lambda: cls.window.get_state_set().contains(Atspi.StateType.ACTIVE)):
            raise RuntimeError("the program's window never became active")

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

    def setUp(self):
        self.activate()
        self.select_tab("首页")

    def tab(self, name):
        return find(self.strip, "page tab", name)

    def select_tab(self, name):
        tab = self.tab(name)
        press(tab)
        self.assertTrue(wait_for(lambda: Atspi.StateType.SELECTED in states(tab)), name)

    def control(self, role_name, name):
        node = find(self.window, role_name, name)
        self.assertIsNotNone(node, f"no {role_name} named {name!r}")
        return node

    def grab_focus(self, node):
        self.assertTrue(wait_for(lambda: Atspi.StateType.FOCUSABLE in states(node)), node.get_name())
        self.assertTrue(node.grab_focus(), node.get_name())
        self.assertTrue(wait_for(lambda: Atspi.StateType.FOCUSED in states(node)), node.get_name())

    def focused(self):
        for node in walk(self.window):
            if Atspi.StateType.FOCUSED in states(node):
                return node
        return None

    def test_window_is_a_frame_named_by_its_title(self):
        self.assertEqual(role(self.window), "frame")
        self.assertTrue(self.window.get_name())

    def test_tree_names_and_relations(self):
        tabs = [t.get_name() for t in find_all(self.strip, "page tab")]
        self.assertEqual(tabs, ["首页", "汉语字典", "汉语词典", "英汉字典", "汉英字典", "关于软件"])
        boxes = {
            "需要查什么字": "需要查什么字：",
            "需要查什么词语(包括成语)": "需要查什么词语(包括成语)：",
            "需要查询的单词": "需要查询的单词：",
            "需要查询的汉语": "需要查询的汉语：",
        }
        for name, label in boxes.items():
            box = self.control("text", name)
            self.assertEqual([t.get_name() for t in labelled_by(box)], [label], name)
        lists = find_all(self.window, "tree")
        self.assertEqual(len(lists), 2)
        for view in lists:
            self.assertEqual(view.get_name(), "查询结果")
            self.assertEqual([t.get_name() for t in labelled_by(view)], ["查询结果："])
        panes = sorted(n.get_name() for n in find_all(self.window, "document frame"))
        self.assertEqual(panes, sorted(["首页", "关于软件", "查询结果", "查询结果"]))
        buttons = {b.get_name(): b for b in find_all(self.window, "push button")}
        for name, binding in (("开始搜索(S)", "Alt+S"), ("该字解释(D)", "Alt+D"), ("清空列表(R)", "Alt+R")):
            button = buttons[name]
            self.assertEqual(button.get_key_binding(action_index(button, "press")), binding, name)

    def test_page_text_has_no_noncharacters(self):
        home = self.control("document frame", "首页")
        content = home.get_text(0, home.get_character_count())
        self.assertIn("首页", content)
        self.assertIn("二", content)
        self.assertNotIn("\ufdd0", content)
        self.assertNotIn("\ufdd1", content)

    def test_only_the_page_in_view_is_visible(self):
        box = self.control("text", "需要查什么字")
        self.assertFalse({Atspi.StateType.SHOWING, Atspi.StateType.VISIBLE} & states(box))
        self.assertNotIn(Atspi.StateType.FOCUSABLE, states(box))
        hidden = [n for n in walk(self.window)
                  if role(n) in ("text", "push button", "document frame", "tree", "label") and in_view(n)]
        # The home page shows its pane only (and the pane's own parts).
        self.assertEqual([n.get_name() for n in hidden if role(n) != "label"], ["首页"])
        # A reader that keeps what it learnt hears the page come and go.
        events = Events("object:state-changed:showing")
        try:
            self.select_tab("汉语字典")
            self.assertTrue(wait_for(lambda: in_view(box)))
            self.assertIn(Atspi.StateType.FOCUSABLE, states(box))
            home = self.control("document frame", "首页")
            self.assertTrue(wait_for(lambda: events.of("object:state-changed:showing", box, 1)))
            self.assertTrue(wait_for(lambda: events.of("object:state-changed:showing", home, 0)))
        finally:
            events.close()

    def test_a_page_change_is_announced(self):
        events = Events("object:state-changed:selected", "object:selection-changed",
                        "object:property-change:accessible-name")
        try:
            home, words = self.tab("首页"), self.tab("汉语词典")
            press(words)
            self.assertTrue(wait_for(lambda: events.of("object:state-changed:selected", words, 1)))
            self.assertTrue(wait_for(lambda: events.of("object:state-changed:selected", home, 0)))
            # Qt reports a selection change of the strip from 6.5 on; older bridges drop it.
            if QT_VERSION >= (6, 5):
                self.assertTrue(wait_for(lambda: events.of("object:selection-changed", self.strip)))
            self.assertTrue(wait_for(lambda: events.of("object:property-change:accessible-name", self.strip)))
            self.assertEqual(self.strip.get_name(), "汉语词典")
        finally:
            events.close()

    def test_keyboard_page_change_moves_the_announced_focus(self):
        home = self.tab("首页")
        self.grab_focus(home)
        events = Events("object:state-changed:focused")
        try:
            subprocess.run(["xdotool", "key", "Right"], check=True)
            characters = self.tab("汉语字典")
            self.assertTrue(wait_for(lambda: events.of("object:state-changed:focused", characters, 1)))
            self.assertIn(Atspi.StateType.SELECTED, states(characters))
        finally:
            events.close()

    def test_tab_walks_the_page_in_view_only(self):
        self.select_tab("汉语词典")
        box = self.control("text", "需要查什么词语(包括成语)")
        self.grab_focus(box)
        events = Events("object:state-changed:focused")
        try:
            for _ in range(8):
                subprocess.run(["xdotool", "key", "Tab"], check=True)
                wait_for(lambda: events.of("object:state-changed:focused", detail1=1), patience=2)
                focused = wait_for(self.focused)
                self.assertIsNotNone(focused)
                self.assertTrue(in_view(focused), f"focus on {role(focused)} {focused.get_name()!r}")
        finally:
            events.close()

    def test_a_search_announces_its_row_and_keeps_the_focus_on_the_page(self):
        self.select_tab("汉语字典")
        box = self.control("text", "需要查什么字")
        box.set_text_contents("中")
        button = self.control("push button", "开始搜索(S)")
        self.grab_focus(button)
        view = next(n for n in find_all(self.window, "tree") if in_view(n))
        rows = view.get_n_rows()
        events = Events("object:children-changed:add", "object:row-inserted")
        try:
            press(button)
            self.assertTrue(wait_for(lambda: events.of("object:children-changed:add", view)
                                     or events.of("object:row-inserted", view)))
        finally:
            events.close()
        self.assertEqual(view.get_n_rows(), rows + 1)
        self.assertTrue(wait_for(lambda: button.get_name() == "开始搜索(S)" and
                                 Atspi.StateType.ENABLED in states(button)))
        focused = wait_for(self.focused)
        self.assertIsNotNone(focused)
        self.assertEqual(focused, button, f"focus on {role(focused)} {focused.get_name()!r}")

    def test_suggestions_are_announced_and_rows_get_the_focus_events(self):
        self.select_tab("汉语字典")
        box = self.control("text", "需要查什么字")
        box.set_text_contents("")
        self.grab_focus(box)
        events = Events("object:property-change:accessible-description")
        # A row's cell may be gone by the time a reader asks again: it is looked at as it comes.
        rows = []

        def focused_row(event):
            if event.detail1 == 1 and event.source != box:
                try:
                    rows.append((role(event.source), event.source.get_name()))
                except GLib.Error:
                    rows.append(("gone", None))
        listener = Atspi.EventListener.new(focused_row)
        listener.register("object:state-changed:focused")
        try:
            # The box holds one character; the list's query goes on to "zh".
            subprocess.run(["xdotool", "type", "--delay", "80", "zh"], check=True)
            self.assertTrue(wait_for(lambda: "中" in (box.get_description() or "")), box.get_description())
            self.assertIn("1", box.get_description())  # the row count
            self.assertTrue(events.of("object:property-change:accessible-description", box))
            subprocess.run(["xdotool", "key", "--delay", "80", "Down", "Up"], check=True)
            self.assertTrue(wait_for(lambda: len(rows) >= 2))
            # Rows of a list that was replaced while typing may be gone; every other one is a row.
            self.assertEqual({row for row in rows if row[0] != "gone"}, {("table cell", "中")})
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            self.assertTrue(wait_for(lambda: not box.get_description()))
        finally:
            listener.deregister("object:state-changed:focused")
            events.close()
            box.set_text_contents("")

    def open_tool_window(self, button, title):
        self.select_tab("汉语字典")
        press(self.control("push button", button))
        frame = wait_for(lambda: next((w for w in children(self.app)
                                       if role(w) == "frame" and w.get_name() == title), None))
        self.assertIsNotNone(frame, f"no window {title!r}")
        return frame

    def close_tool_window(self, frame):
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        self.assertTrue(wait_for(lambda: not in_view(frame)), "Escape leaves the window open")

    def test_tool_windows_name_their_controls(self):
        pad = self.open_tool_window("手写输入(H)", "手写输入")
        try:
            names = {(role(n), n.get_name()) for n in walk(pad)}
            for expected in [("push button", "撤销一笔(U)"), ("push button", "清除(C)")]:
                self.assertIn(expected, names)
            self.assertTrue(any(name == "手写板" for _, name in names), "the pad has no name")
        finally:
            self.close_tool_window(pad)
        index = self.open_tool_window("部首检字(B)", "部首检字")
        try:
            # The radicals of the character file (中 under 丨, 国 under 囗) are buttons a screen
            # reader reads by their radical.
            radicals = {n.get_name().split()[-1] for n in find_all(index, "push button") if n.get_name()}
            self.assertLessEqual({"丨", "囗"}, radicals)
        finally:
            self.close_tool_window(index)
    def test_word_card_opens_from_a_row_with_the_keyboard_and_shows_the_whole_entry(self):
        self.select_tab("汉语词典")
        box = self.control("text", "需要查什么词语(包括成语)")
        box.set_text_contents("画蛇添足")
        self.grab_focus(box)
        view = next(n for n in find_all(self.window, "tree") if in_view(n))
        subprocess.run(["xdotool", "key", "Return"], check=True)  # Enter in the box searches
        self.assertTrue(wait_for(lambda: view.get_n_rows() == 1))
        # Tab goes from the box to the list, whose newest row is current; Enter opens its card.
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        self.assertTrue(wait_for(lambda: (self.focused() is not None
                                          and role(self.focused()) in ("tree", "table cell", "tree item"))),
                        self.focused() and role(self.focused()))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        card = wait_for(lambda: find(self.app, "frame", "词语卡片 - 画蛇添足"))
        self.assertIsNotNone(card, "no word card")
        try:
            # The whole reading and explanation, which the list's columns cut.
            self.assertIsNotNone(wait_for(lambda: find(card, "label", "huà shé tiān zú")))

            self.assertIsNotNone(wait_for(lambda: find(card, "label", IDIOM_EXPLANATION)))
            speak = find(card, "push button", "朗读(P)")
            self.assertIsNotNone(speak)
            self.assertEqual(speak.get_key_binding(action_index(speak, "press")), "Alt+P")
            self.assertTrue(wait_for(lambda: Atspi.StateType.FOCUSED in states(speak)))
            cells = [n.get_name() for n in walk(card) if n.get_name() in ("画", "蛇", "添", "足")]
            self.assertEqual(cells, ["画", "蛇", "添", "足"])
        finally:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.assertTrue(wait_for(lambda: find(self.app, "frame", "词语卡片 - 画蛇添足") is None
                                 or not in_view(find(self.app, "frame", "词语卡片 - 画蛇添足"))))

    def test_character_card_opens_from_a_row_with_the_keyboard_and_names_its_controls(self):
        self.select_tab("汉语字典")
        view = next(n for n in find_all(self.window, "tree") if in_view(n))
        press(self.control("push button", "清空列表(R)"))  # 中 may be listed by another test
        self.assertTrue(wait_for(lambda: view.get_n_rows() == 0))
        box = self.control("text", "需要查什么字")
        box.set_text_contents("中")
        self.grab_focus(box)
        subprocess.run(["xdotool", "key", "Return"], check=True)  # Enter in the box searches
        self.assertTrue(wait_for(lambda: view.get_n_rows() == 1))
        # Tab goes from the box to the list, whose newest row is current; Enter opens its card.
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        self.assertTrue(wait_for(lambda: (self.focused() is not None
                                          and role(self.focused()) in ("tree", "table cell", "tree item"))))
        subprocess.run(["xdotool", "key", "Return"], check=True)
        title = "字卡：中 zhōng"
        card = wait_for(lambda: find(self.app, "frame", title))
        self.assertIsNotNone(card, "no character card")
        try:
            # The character with its reading, and the reading on its own.
            self.assertIsNotNone(wait_for(lambda: find(card, "label", "中，zhōng")))
            self.assertIsNotNone(find(card, "label", "zhōng"))
            buttons = {b.get_name(): b for b in find_all(card, "push button")}
            for name, binding in (("播放(P)", "Alt+P"), ("下一笔(N)", "Alt+N"), ("速度：中(S)", "Alt+S"),
                                  ("自己写(W)", "Alt+W"), ("朗读(R)", "Alt+R")):
                self.assertIn(name, buttons)
                self.assertEqual(buttons[name].get_key_binding(action_index(buttons[name], "press")), binding)
                self.assertIn(Atspi.StateType.ENABLED, states(buttons[name]), name)
            self.assertTrue(any(n.get_name() == "“中”的笔顺" for n in walk(card)), "the stroke order has no name")
            # The keys step the strokes and play: what is said follows.
            subprocess.run(["xdotool", "key", "alt+n"], check=True)
            self.assertIsNotNone(wait_for(lambda: find(card, "label", "第 1 笔，共 4 笔。")))
            subprocess.run(["xdotool", "key", "alt+p"], check=True)
            self.assertIsNotNone(wait_for(lambda: find(card, "push button", "暂停(P)")))
            subprocess.run(["xdotool", "key", "alt+p"], check=True)
            self.assertIsNotNone(wait_for(lambda: find(card, "push button", "播放(P)")))
        finally:
            subprocess.run(["xdotool", "key", "Escape"], check=True)
        self.assertTrue(wait_for(lambda: find(self.app, "frame", title) is None
                                 or not in_view(find(self.app, "frame", title))))

    def test_press_that_opens_a_message_box_answers_at_once(self):
        self.select_tab("汉语字典")
        self.control("text", "需要查什么字").set_text_contents("")
        describe = self.control("push button", "该字解释(D)")
        started = time.monotonic()
        press(describe)
        self.assertLess(time.monotonic() - started, 1.0)
        box = wait_for(lambda: find(self.app, "alert"))
        self.assertIsNotNone(box, "the message box is not announced as an alert")
        ok = wait_for(lambda: find(box, "push button"))
        press(ok)
        self.assertTrue(wait_for(lambda: find(self.app, "alert") is None))


def dump():
    session = Session()
    try:
        session.start_screen()
        session.start_bus()
        session.start_program()
        app = wait_for(application)
        window = wait_for(lambda: find(app, "frame"))

        def show(node, depth):
            marks = "".join(sorted({Atspi.StateType.SHOWING: "S", Atspi.StateType.FOCUSABLE: "F",
                                    Atspi.StateType.SELECTED: "*"}.get(s, "") for s in states(node)))
            print(f"{'  ' * depth}{role(node)} {node.get_name()!r} [{marks}]")
            if role(node) != "tree":
                for child in children(node):
                    show(child, depth + 1)

        show(window, 0)
    finally:
        session.stop()


def main():
    global TAVREL, QT_VERSION
    parser = argparse.ArgumentParser()
    parser.add_argument("--tavrel", required=True)
    parser.add_argument("--qt-version", default="0.0")
    parser.add_argument("--dump", action="store_true")
    args, rest = parser.parse_known_args()
    TAVREL = os.path.abspath(args.tavrel)
    QT_VERSION = tuple(int(part) for part in args.qt_version.split(".")[:2])
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return SKIP
    if not os.path.exists(BUS_LAUNCHER):
        print("skipped: the AT-SPI bus (at-spi2-core) is not installed")
        return SKIP
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("skipped: run inside dbus-run-session")
        return SKIP
    if args.dump:
        dump()
        return 0
    result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
