/*
 * Builds a game tile from its table entry and turns a short press into a call with the game's id.
 * ParseData() sets up picture, band and listeners once; a closed tile stops before the listeners
 * and stays inert. On an open tile the press stores its time and enlarges the tile through grow(),
 * release or roll-out restores it, and the click compares the times.
 */
#include "shell/screens/menu/ItemGame.h"

#include <algorithm>

#include "runtime/core/Loop.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextFormat.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

// The picture with 90 % of its saturation taken away (a closed game).
std::shared_ptr<runtime::BitmapData> greyed(const std::shared_ptr<runtime::BitmapData>& source) {
    // Works on a new bitmap, since the source is shared and may be drawn elsewhere in full colour.
    // A missing picture stays missing.
    if (!source) return nullptr;
    auto out = std::make_shared<runtime::BitmapData>(source->width(), source->height(), true, 0);
    for (int y = 0; y < source->height(); ++y)
        for (int x = 0; x < source->width(); ++x) {
            const uint32_t p = source->getPixel32(x, y);
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            const auto mix = [&](double c) {
                // Each channel keeps a tenth of its distance from the brightness. Pure red (255,
                // 0, 0) has a luma of 76.245, so red becomes 76.245 + 17.876, cut to 94, and green
                // and blue become 68.
                return static_cast<uint32_t>(std::clamp(luma + (c - luma) * 0.1, 0.0, 255.0));
            };
            // The alpha bits are copied unchanged, so see-through corners stay see-through.
            out->setPixel32(x, y, (p & 0xFF000000) | mix(r) << 16 | mix(g) << 8 | mix(b));
        }
    return out;
}

}  // namespace

void ItemGame::ParseData(const GameIconTexture& entry, std::function<void(int)> onTap) {
    gameId_ = entry.gameId;
    isOpen_ = entry.isOpen;
    available_ = entry.available;
    setName("itemGame" + std::to_string(gameId_));
    icon_ = std::make_shared<runtime::Bitmap>(isOpen_ ? entry.imagePath : greyed(entry.imagePath),
                                              true);
    if (icon_->bitmapData()) {
        icon_->setWidth(SIZE);
        icon_->setHeight(SIZE);
    }
    addChild(icon_);
    // Being available is independent of being open: an open tile with this band still takes taps.
    if (!entry.available) {
        // Said on the tile itself: the game comes in a later version.
        auto band = std::make_shared<runtime::Shape>();
        band->setName("notAvailable");
        band->graphics().beginFill(0x000000, 0.72);
        // The band runs from y 134 to 178 on the 200 high tile, and the text below is placed at
        // 138 to lie inside it.
        band->graphics().drawRect(0, SIZE - 66, SIZE, 44);  // above the rounded corners
        band->graphics().endFill();
        addChild(band);
        auto label = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                      .size = 24,
                                                      .color = 0xFFFFFF,
                                                      .bold = true,
                                                      .align = runtime::TextFormatAlign::Center},
                                  SIZE, 36, false);
        label->setName("notAvailableText");
        label->setText(NOT_AVAILABLE);
        label->setY(SIZE - 62);
        addChild(label);
    }
    // The icon area takes the press even where the picture is see-through.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, SIZE, SIZE);
    graphics().endFill();
    // Returning here leaves a closed tile without listeners, and onTap is never stored.
    if (!isOpen_) {
        setMouseEnabled(false);
        setMouseChildren(false);
        return;
    }
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) {
        pressedAt_ = runtime::Loop::current().now();
        grow(true);
    });
    for (const char* end : {runtime::MouseEvent::MOUSE_UP, runtime::MouseEvent::ROLL_OUT})
        addEventListener(end, [this](runtime::Event&) { grow(false); });
    addEventListener(runtime::MouseEvent::CLICK, [this, onTap = std::move(onTap)](runtime::Event&) {
        // pressedAt_ is -1 while no press is recorded, so a click without one does not count. With
        // a press at 1000, a click at 1149 enters the game and one at 1150 does not. The time is
        // used up by the click.
        const bool quick = pressedAt_ >= 0 && runtime::Loop::current().now() - pressedAt_ < TAP_MS;
        pressedAt_ = -1;
        if (quick && onTap) onTap(gameId_);
    });
}

void ItemGame::grow(bool pressed) {
    if (pressed) {
        // The home position is taken only at normal size. A second press on an already enlarged
        // tile would otherwise store the shifted position, and the tile would creep up and left.
        if (scaleX() == 1) {
            homeX_ = x();
            homeY_ = y();
        }
        setScaleX(1.1);
        setScaleY(1.1);
        // At 1.1 the tile is 220 wide, so moving it by 20 keeps its right and lower edges in
        // place: a tile at 300 covers 280 to 500 while pressed.
        setX(homeX_ - 20);
        setY(homeY_ - 20);
    } else if (scaleX() != 1) {
        // A release may be followed by a roll-out; the second call finds the scale at 1 and
        // changes nothing.
        setScaleX(1);
        setScaleY(1);
        setX(homeX_);
        setY(homeY_);
    }
}

}  // namespace shell
