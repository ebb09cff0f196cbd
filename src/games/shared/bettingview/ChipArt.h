#pragma once

#include <array>
#include <memory>

namespace runtime {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace runtime

namespace bettingview {

// A packaged clip by name, stopped on its first frame; an empty clip when none is packaged.
std::shared_ptr<runtime::MovieClip> packagedClip(const char* name);
// The packaged text field of that name in a clip; a new one added to it when it has none.
std::shared_ptr<runtime::TextField> textIn(runtime::DisplayObjectContainer& clip, const char* name);

// The chip pictures, one drawn clip per kind of betting::Chips (10, 5, 1, 0.5 and 0.1 times
// the bet), and the Max chip of the raise panel.
struct ChipArt {
    static constexpr std::array<const char*, 5> CLIPS = {"MC100X", "MC50X", "MC10X", "MC5X",
                                                         "MC1X"};
    static constexpr const char* MAX = "mcMax";

    // A chip of that kind (0 the largest), stopped on its first frame, deaf to the pointer and
    // sized to w x h; nothing is drawn for a clip that is not packaged.
    static std::shared_ptr<runtime::DisplayObject> chip(int kind, double w, double h);
    // A clip by name at its own size (the raise panel's chip buttons).
    static std::shared_ptr<runtime::DisplayObject> clip(const char* name);
};

// A landing point for chips, and the size of its area.
struct PhinhPosition {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace bettingview
