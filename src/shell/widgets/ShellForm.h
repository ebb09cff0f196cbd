#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class ShellButton;

// Pieces of the shell's full-screen form panels on the 1280 x 720 design grid: the framed
// background with its title, the orange close button, labels and input fields, and fields
// that show their placeholder as their own text.
struct ShellForm {
    static void frame(runtime::Sprite& panel, const std::string& title);
    static std::shared_ptr<ShellButton> closeButton(runtime::Sprite& panel);
    static std::shared_ptr<ShellButton> button(runtime::Sprite& panel, const char* name,
                                               const std::string& label, double x, double y,
                                               double width = 220, uint32_t colour = 0x2E7D32);
    static std::shared_ptr<runtime::TextField> label(runtime::Sprite& panel, const char* name,
                                                     const std::string& text, double x, double y,
                                                     double width, uint32_t colour = 0xFFFFFF,
                                                     double size = 26);
    static std::shared_ptr<runtime::TextField> input(runtime::Sprite& panel, const char* name,
                                                     double x, double y, double width,
                                                     double height = 52);

    // The placeholder goes when the field takes the focus and comes back when it is left
    // empty; a secret field masks what is typed, never its placeholder.
    static void wirePlaceholder(const std::shared_ptr<runtime::TextField>& field,
                                std::string placeholder, bool secret = false);
    static void showPlaceholder(runtime::TextField& field, const std::string& placeholder,
                                bool secret = false);
    // The text typed, "" while the placeholder shows.
    static std::string typed(const runtime::TextField& field, const std::string& placeholder);
    // Enter released in any single-line input field inside the form runs submit, as its
    // button would.
    static void submitOnEnter(runtime::DisplayObject& form, std::function<void()> submit);
};

}  // namespace shell
