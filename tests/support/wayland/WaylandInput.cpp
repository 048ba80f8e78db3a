// SPDX-License-Identifier: MIT
// A keyboard and a pointer for end-to-end tests under a headless Wayland compositor, whose seat
// has no devices of its own. It creates one virtual keyboard and one virtual pointer and keeps
// them for its whole life (a device made anew for every key may lose keys while a client takes
// the new keymap), then reads commands, one a line, from standard input:
//   type TEXT      types the ASCII letters, digits and punctuation of TEXT
//   key NAME       presses and releases the key with the keysym NAME ("Return", "Down"), with
//                  the modifiers named before it held ("alt+n", "ctrl+shift+Tab")
//   move X Y       puts the pointer at X, Y of the compositor's layout (WIDTH x HEIGHT, the
//                  arguments the program was started with)
//   click          presses and releases the left button
// and answers each with "ok" once the compositor has taken it (or "error ..." and ends).
// The two protocols are the compositor's virtual-keyboard and virtual-pointer extensions; their
// requests are sent by opcode, as listed in the tables below.
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <linux/input-event-codes.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace {

// The interfaces, as a protocol scanner would describe them.
extern const wl_interface keyboardInterface;
extern const wl_interface pointerInterface;

const wl_interface* keyboardManagerTypes[] = {&wl_seat_interface, &keyboardInterface};
const wl_message keyboardManagerRequests[] = {{"create_virtual_keyboard", "on", keyboardManagerTypes}};
const wl_interface keyboardManagerInterface = {"zwp_virtual_keyboard_manager_v1", 1, 1, keyboardManagerRequests, 0, nullptr};

const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message keyboardRequests[] = {
    {"keymap", "uhu", noTypes}, {"key", "uuu", noTypes}, {"modifiers", "uuuu", noTypes}, {"destroy", "", noTypes}};
const wl_interface keyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4, keyboardRequests, 0, nullptr};
enum KeyboardRequest : uint32_t { kKeymap = 0, kKey = 1, kModifiers = 2 };

const wl_interface* pointerManagerTypes[] = {&wl_seat_interface, &pointerInterface};
const wl_message pointerManagerRequests[] = {{"create_virtual_pointer", "?on", pointerManagerTypes},
                                             {"destroy", "", noTypes}};
const wl_interface pointerManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, pointerManagerRequests, 0, nullptr};

const wl_message pointerRequests[] = {{"motion", "uff", noTypes},         {"motion_absolute", "uuuuu", noTypes},
                                      {"button", "uuu", noTypes},         {"axis", "uuf", noTypes},
                                      {"frame", "", noTypes},             {"axis_source", "u", noTypes},
                                      {"axis_stop", "uu", noTypes},       {"axis_discrete", "uufi", noTypes},
                                      {"destroy", "", noTypes}};
const wl_interface pointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};
enum PointerRequest : uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4 };

struct Globals {
  wl_seat* seat = nullptr;
  wl_proxy* keyboardManager = nullptr;
  wl_proxy* pointerManager = nullptr;
};

void announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (!std::strcmp(interface, wl_seat_interface.name) && !globals->seat)
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  else if (!std::strcmp(interface, keyboardManagerInterface.name))
    globals->keyboardManager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &keyboardManagerInterface, 1));
  else if (!std::strcmp(interface, pointerManagerInterface.name))
    globals->pointerManager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &pointerManagerInterface, 1));
}
void withdraw(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {announce, withdraw};

uint32_t nowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Where a keysym sits on the keymap: its key and whether Shift reaches it.
struct KeyPlace {
  uint32_t evdevCode;
  bool shifted;
};

class Devices {
 public:
  Devices(wl_display* display, const Globals& globals, xkb_keymap* keymap, uint32_t width, uint32_t height)
      : display_(display), keymap_(keymap), width_(width), height_(height) {
    keyboard_ = wl_proxy_marshal_flags(globals.keyboardManager, 0, &keyboardInterface, 1, 0, globals.seat, nullptr);
    pointer_ = wl_proxy_marshal_flags(globals.pointerManager, 0, &pointerInterface, 1, 0, globals.seat, nullptr);
    shiftMask_ = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
  }

  bool sendKeymap() {
    char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text) return false;
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    std::free(text);
    if (written)
      wl_proxy_marshal_flags(keyboard_, kKeymap, nullptr, 1, 0, XKB_KEYMAP_FORMAT_TEXT_V1, fd, static_cast<uint32_t>(size));
    if (fd >= 0) close(fd);
    return written;
  }

  std::optional<KeyPlace> placeOf(xkb_keysym_t keysym) const {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_); code <= xkb_keymap_max_keycode(keymap_); ++code)
      for (xkb_level_index_t level = 0; level < 2; ++level) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &syms) == 1 && syms[0] == keysym)
          return KeyPlace{code - 8, level == 1};
      }
    return std::nullopt;
  }

  // The mask of the modifier "alt", "ctrl" or "shift"; nothing for another name.
  std::optional<uint32_t> modifierMask(const std::string& name) const {
    const char* modifier = name == "alt" ? XKB_MOD_NAME_ALT : name == "ctrl" ? XKB_MOD_NAME_CTRL
                         : name == "shift" ? XKB_MOD_NAME_SHIFT : nullptr;
    const xkb_mod_index_t index = modifier ? xkb_keymap_mod_get_index(keymap_, modifier) : XKB_MOD_INVALID;
    if (index == XKB_MOD_INVALID) return std::nullopt;
    return 1u << index;
  }

  // Presses and releases the key with the modifiers of `held` down.
  void press(const KeyPlace& place, uint32_t held = 0) {
    const uint32_t mask = held | (place.shifted ? shiftMask_ : 0);
    if (mask) modifiers(mask);
    key(place.evdevCode, WL_KEYBOARD_KEY_STATE_PRESSED);
    key(place.evdevCode, WL_KEYBOARD_KEY_STATE_RELEASED);
    if (mask) modifiers(0);
  }

  void move(uint32_t x, uint32_t y) {
    wl_proxy_marshal_flags(pointer_, kMotionAbsolute, nullptr, 1, 0, nowMs(), x, y, width_, height_);
    wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
  }
  void click() {
    for (uint32_t state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
      wl_proxy_marshal_flags(pointer_, kButton, nullptr, 1, 0, nowMs(), uint32_t(BTN_LEFT), state);
      wl_proxy_marshal_flags(pointer_, kFrame, nullptr, 1, 0);
    }
  }

  bool settle() { return wl_display_roundtrip(display_) >= 0; }

 private:
  void key(uint32_t code, uint32_t state) { wl_proxy_marshal_flags(keyboard_, kKey, nullptr, 1, 0, nowMs(), code, state); }
  void modifiers(uint32_t depressed) { wl_proxy_marshal_flags(keyboard_, kModifiers, nullptr, 1, 0, depressed, 0u, 0u, 0u); }

  wl_display* display_;
  xkb_keymap* keymap_;
  uint32_t width_, height_;
  wl_proxy* keyboard_ = nullptr;
  wl_proxy* pointer_ = nullptr;
  uint32_t shiftMask_ = 0;
};

int fail(const std::string& why) {
  std::cout << "error " << why << std::endl;
  return 1;
}

// Runs one command line; an empty answer is success.
std::string run(Devices& devices, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "type") {
    std::string text;
    std::getline(words >> std::ws, text);
    for (unsigned char c : text) {
      const auto place = devices.placeOf(xkb_utf32_to_keysym(c));
      if (!place) return "no key types " + std::string(1, static_cast<char>(c));
      devices.press(*place);
    }
  } else if (command == "key") {
    std::string name;
    words >> name;
    uint32_t held = 0;
    for (std::size_t plus = name.find('+'); plus != std::string::npos && plus + 1 < name.size(); plus = name.find('+')) {
      const auto mask = devices.modifierMask(name.substr(0, plus));
      if (!mask) return "no modifier " + name.substr(0, plus);
      held |= *mask;
      name.erase(0, plus + 1);
    }
    const auto place = devices.placeOf(xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS));
    if (!place) return "no key " + name;
    devices.press(*place, held);
  } else if (command == "move") {
    uint32_t x = 0, y = 0;
    if (!(words >> x >> y)) return "move needs X and Y";
    devices.move(x, y);
  } else if (command == "click") {
    devices.click();
  } else {
    return "unknown command " + command;
  }
  return devices.settle() ? std::string() : "the compositor went away";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: WIDTH HEIGHT");
  const auto width = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  const auto height = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return fail("no Wayland display");
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registryListener, &globals);
  wl_display_roundtrip(display);
  if (!globals.seat || !globals.keyboardManager || !globals.pointerManager)
    return fail("the compositor offers no seat, virtual keyboard or virtual pointer");

  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
  if (!keymap) return fail("no keymap");
  Devices devices(display, globals, keymap, width, height);
  if (!devices.sendKeymap() || !devices.settle()) return fail("the keymap was not taken");
  std::cout << "ok" << std::endl;

  for (std::string line; std::getline(std::cin, line);) {
    const std::string error = run(devices, line);
    if (!error.empty()) return fail(error);
    std::cout << "ok" << std::endl;
  }
  xkb_keymap_unref(keymap);
  xkb_context_unref(context);
  wl_display_disconnect(display);
  return 0;
}
