#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/Event.h"

namespace runtime {

class DisplayObject;
class InteractiveObject;

// Type texts of the display tree's own events.
struct DisplayEvent {
    // On the child just added or about to be removed; both bubble.
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    // On the object and on each of its descendants; they do not bubble.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    // Sent to every display object with a listener, on the stage or not, once a frame.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    // Window focus: on NativeApplication and on every display object with a listener.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // On the stage when the window changes size.
    static constexpr const char* RESIZE = "resize";
};

// Pointer events; positions are in stage pixels (stageX/stageY) and in the target's own
// coordinates (localX/localY). The mouse stands for touch as well.
class MouseEvent : public EventOf<MouseEvent> {
  public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";  // does not bubble
    static constexpr const char* ROLL_OUT = "rollOut";    // does not bubble
    // On the pressed object when the release happens outside it.
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false)
        : EventOf(std::move(type), bubbles, cancelable) {}

    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    bool buttonDown = false;
    int delta = 0;  // wheel steps, positive away from the user
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    // The object the pointer came from (over) or goes to (out).
    std::weak_ptr<InteractiveObject> relatedObject;
};

// Key codes of KeyboardEvent::keyCode.
struct Keyboard {
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t SHIFT = 16;
    static constexpr uint32_t CONTROL = 17;
    static constexpr uint32_t ALTERNATE = 18;
    static constexpr uint32_t ESCAPE = 27;
    // The device's back key is Escape on the desktop.
    static constexpr uint32_t BACK = ESCAPE;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE = 46;
    static constexpr uint32_t NUMBER_0 = 48;  // to 57
    static constexpr uint32_t A = 65;         // to 90
    static constexpr uint32_t F1 = 112;       // to F12 = 123

    // Modifier keys held with a key (KeyboardEvent's ctrlKey, altKey, shiftKey), as a mask.
    static constexpr uint32_t MOD_SHIFT = 1;
    static constexpr uint32_t MOD_CTRL = 2;
    static constexpr uint32_t MOD_ALT = 4;
};

// Key presses, sent to the focused object (or the stage) and to NativeApplication. Cancelable:
// preventDefault() on a key-down of BACK keeps the runtime's own back action from happening,
// on one of TAB the move of the focus to the next field.
class KeyboardEvent : public EventOf<KeyboardEvent> {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, uint32_t keyCode = 0, uint32_t charCode = 0)
        : EventOf(std::move(type), true, true), keyCode(keyCode), charCode(charCode) {}

    uint32_t keyCode;
    uint32_t charCode;  // the character typed, 0 for keys without one
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

class FocusEvent : public EventOf<FocusEvent> {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type) : EventOf(std::move(type), true, false) {}

    // The object losing (focusIn) or gaining (focusOut) the focus.
    std::weak_ptr<InteractiveObject> relatedObject;
};

// Typed text (UTF-8), sent to the focused object.
class TextEvent : public EventOf<TextEvent> {
  public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string text)
        : EventOf(std::move(type), true, true), text(std::move(text)) {}

    std::string text;
};

}  // namespace runtime
