#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace runtime {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace runtime

namespace shell {

// The tools of the search screens, built into a container: a strip of 26 letter cells "A" to
// "Z" (each the list's width / 27 wide, the selected letter red, the others black), a text
// input with a grey hint and a find button. A tap on a letter that is not red turns it red and
// every other black, then runs onLetter; a tap on the red letter does nothing. The find button
// runs onFind with the typed text (never the hint).
class SearchTools {
  public:
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr double CELL_HEIGHT = 40;

    struct Look {
        double stripX = 20;
        double stripY = 20;
        double inputY = 60;
        const char* inputClip = "input_mc";
        const char* inputName = "input_mc";
        const char* buttonClip = "btnTim";
        const char* buttonName = "btnTim";
        std::string hint;
    };

    SearchTools(runtime::DisplayObjectContainer& into, double listWidth, Look look,
                std::function<void(const std::string& letter)> onLetter,
                std::function<void(const std::string& text)> onFind);

    // The cell's text field of that letter; nullptr outside "A" to "Z".
    std::shared_ptr<runtime::TextField> letter(char c) const;
    // The red letter, "" when none.
    std::string selected() const;
    void clearHighLight();
    // What the player typed: "" while the hint shows.
    std::string text() const;
    // Every letter black and the hint in the input.
    void reset();
    void setVisible(bool visible);

    const std::shared_ptr<runtime::Sprite>& strip() const { return strip_; }
    const std::shared_ptr<runtime::MovieClip>& input() const { return input_; }
    const std::shared_ptr<runtime::TextField>& field() const { return field_; }
    const std::shared_ptr<runtime::MovieClip>& button() const { return button_; }
    const std::string& hint() const { return hint_; }

  private:
    void pick(const std::string& letter);

    std::string hint_;
    std::function<void(const std::string&)> onLetter_;
    std::shared_ptr<runtime::Sprite> strip_;
    std::shared_ptr<runtime::MovieClip> input_;
    std::shared_ptr<runtime::TextField> field_;
    std::shared_ptr<runtime::MovieClip> button_;
};

}  // namespace shell
