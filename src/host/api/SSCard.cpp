/*
 * Draws a card into the sprite's own graphics by cutting pieces out of one shared atlas bitmap.
 * The constructor settles the id and draws at once, and no other code here draws again, so the art
 * from CardsManager must be set before a card is made, or the card stays blank. Going idle resets
 * placement and children but leaves that drawing in place.
 */
#include "host/api/SSCard.h"

#include <optional>
#include <string>

#include "host/api/CardsManager.h"
#include "host/api/IScreen.h"
#include "host/api/ResourceName.h"
#include "runtime/display/BitmapData.h"

namespace host {

namespace {

// The card back's place in the card atlas, whatever its region says.
constexpr runtime::Point kBackPosition{101, 592};
constexpr int kBackId = 52;

std::optional<runtime::Rectangle> region(const IScreen& art, const std::string& name) {
    // An empty region counts as a missing one, so callers need a single test.
    auto r = art.getRegionOfAtlas(name, ResourceName::atlasCardSpriteSheet, 0);
    if (!r || r->isEmpty()) return std::nullopt;
    return r;
}

}  // namespace

SSCard::SSCard(int id) : id_(id > kBackId ? kBackId : id) {
    drawCard();
}

void SSCard::setIsIdle(bool idle) {
    isIdle_ = idle;
    // Clearing the flag resets nothing.
    if (!idle) return;
    setX(0);
    setY(0);
    setScaleX(1);
    setScaleY(1);
    setRotation(0);
    removeChildren();
}

void SSCard::drawCard() {
    const IScreen* art = CardsManager::art();
    if (!art) return;
    auto atlas = art->getBitmapDataOfAtlas(ResourceName::atlasCardSpriteSheet, 0);
    if (!atlas) return;
    auto& g = graphics();
    // One fill of the whole atlas, moved so that the region lands on the drawn rectangle.
    const auto piece = [&](const runtime::Rectangle& r, double x, double y, double w, double h,
                           double shiftY = 0) {
        // The back's region at (101, 592), drawn at (0, 0) with shiftY 1, gives the offset (-101,
        // -593): atlas pixel (101, 593) lands on the origin and the region's first row is skipped.
        runtime::Matrix m;
        m.tx = x - r.x;
        m.ty = y - r.y - shiftY;
        g.beginBitmapFill(atlas, m, false, true);
        g.drawRect(x, y, w, h);
        g.endFill();
    };
    // Four neighbouring ids share a value: id 41 gives c = 1 and v = 11, and so the pieces "11B",
    // "IconNho2" and "Icon11".
    const int c = id_ % 4;
    const int v = (id_ - c) / 4 + 1;
    if (id_ >= kBackId) {
        if (auto back = region(*art, "mat_sau.png")) {
            back->x = kBackPosition.x;
            back->y = kBackPosition.y;
            piece(*back, 0, 0, back->width - 1, back->height - 2, 1);
        }
        return;
    }
    if (auto base = region(*art, "BackGroundCard.png"))
        piece(*base, 0, 0, base->width - 1, base->height - 2, 1);
    const auto at = [&](const std::string& name, double x, double y) {
        // A piece the atlas lacks is left out and the rest of the card is still drawn.
        if (auto r = region(*art, name)) piece(*r, x, y, r->width, r->height);
    };
    at(std::to_string(v) + (c < 2 ? "B" : "R"), 6.35, 7.85);
    at("IconNho" + std::to_string(c + 1), 9.85, 53.35);
    if (v <= 10)
        at("IconLon" + std::to_string(c + 1), 37.3, 68.85);
    else
        at("Icon" + std::to_string(v), 42.5, 31.85);
}

}  // namespace host
