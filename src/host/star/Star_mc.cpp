/*
 * Draws a star button with an off look, an on look and a picture of the star count below. A click
 * only sends the wanted state to the server; the look changes when setActive is called. No
 * separate flag exists: isActive reads which look is visible, so setActive must keep exactly one
 * of them shown.
 */
#include "host/star/Star_mc.h"

#include <cmath>

#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/session/ServerRequests.h"
#include "host/star/StarConstan.h"
#include "host/util/ShellLink.h"
#include "host/util/Widgets.h"
#include "kit/format/Format.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Renderer.h"
#include "shell/IShellServices.h"

namespace host {

namespace {

std::shared_ptr<runtime::Sprite> look(uint32_t fill, uint32_t glyph) {
    auto s = std::make_shared<runtime::Sprite>();
    widgets::box(*s, 0, 0, 80, 80, fill, 1, 40);
    auto star = widgets::text("★", 52, glyph, true, 80, runtime::TextFormatAlign::Center);
    star->setY(6);
    s->addChild(star);
    s->setMouseChildren(false);
    return s;
}

}  // namespace

Star_mc::Star_mc() {
    setName("starMC");
    look1 = look(0x5A5A5A, 0xB0B0B0);
    look1->setName("look1");
    look2 = look(0xE8B04A, 0xFFF6C8);
    look2->setName("look2");
    addChild(look1);
    addChild(look2);
    starCount = std::make_shared<runtime::Bitmap>();
    starCount->setName("starCount");
    // Under the star, centred on it: on its right the header bar of the game screen begins.
    starCount->setX(SIZE / 2);
    starCount->setY(COUNT_Y);
    addChild(starCount);
    // Clicks on the looks or the count then arrive at the star itself, where the listener is.
    setMouseChildren(false);
    setButtonMode(true);
    addWeakEventListener(*this, runtime::MouseEvent::CLICK, [this](runtime::Event&) { onClick(); });
    reset();
    setVisible(false);
}

Star_mc::~Star_mc() = default;

void Star_mc::show() {
    setVisible(checkIsShowStar());
}

bool Star_mc::checkIsShowStar() const {
    auto* loader = GameLoader::getInstance();
    // Without a loader, its global state or the shell's consent the star stays hidden.
    if (!loader || !loader->global || !getIsActiveSao()) return false;
    const auto& g = *loader->global;
    // A tour room rules the star out whatever game is played in it.
    if (g.isTourRoom()) return false;
    return g.isGameXiTo() || g.isGameBinh() || g.isGameTLMN() || g.isGameSam() || g.isGameLieng() ||
           g.isGameU9La() || g.isGameDanhChan() || g.isGameTaiXiu();
}

bool Star_mc::getIsActiveSao() {
    auto* shell = ShellLink::shell();
    return shell && shell->isActiveSao();
}

void Star_mc::onClick() {
    // Asks for the opposite of the look shown now, so a second click before setActive sends the
    // same wish again.
    sendActiveStar(!isActive());
}

void Star_mc::sendActiveStar(bool on) {
    auto* loader = GameLoader::getInstance();
    // Before the request object exists the click is dropped, and the look stays true to the last
    // known state.
    if (!loader || !loader->requests()) return;
    loader->requests()->sendActiveStar(
        {{StarConstan::subCommandKey, StarConstan::subCommand_Apply}, {StarConstan::isActive, on}});
}

void Star_mc::setActive(bool on) {
    look1->setVisible(!on);
    look2->setVisible(on);
}

bool Star_mc::isActive() const {
    return look2->visible();
}

void Star_mc::setCoinForToolTip(double stars) {
    const auto text = kit::Format::MobileCoinFormat(stars);
    auto label = widgets::text(text, 22, 0xFFFFFF, true);
    // The glow: a dark copy drawn around the text before the text itself.
    auto halo = widgets::text(text, 22, 0x6A3B00, true);
    constexpr int pad = 2;
    // Rounded up so that no part of the text is cut, with room for the halo on both sides: a width
    // of 60.2 gives 61 + 4 = 65.
    const int w = static_cast<int>(std::ceil(label->width())) + 2 * pad;
    const int h = static_cast<int>(std::ceil(label->height())) + 2 * pad;
    auto picture = std::make_shared<runtime::BitmapData>(w, h, true, 0);
    // Both offsets take -2, 0 and 2, and the centre is left out, so eight dark copies are drawn.
    // Adding pad keeps their positions between 0 and 4, inside the picture.
    for (int dx = -pad; dx <= pad; dx += pad)
        for (int dy = -pad; dy <= pad; dy += pad)
            if (dx || dy)
                runtime::drawInto(*picture, *halo,
                                  runtime::Matrix::translation(pad + dx, pad + dy));
    // Drawn last and in the middle of the copies, so the white text covers them and only their
    // edge shows.
    runtime::drawInto(*picture, *label, runtime::Matrix::translation(pad, pad));
    starCount->setBitmapData(picture);
    // The width changes with the number, so the picture is centred again each time; one wider than
    // the star sticks out equally on both sides.
    starCount->setX((SIZE - w) / 2);
}

}  // namespace host
