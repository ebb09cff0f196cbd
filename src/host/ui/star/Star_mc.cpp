/*
 * Draws a 64 by 64 star that starts hidden, then lets the loader's current game and room decide
 * whether it is seen. show() recomputes visibility, so it can hide the star as well as reveal it.
 */
#include "host/ui/star/Star_mc.h"

#include "host/GameLoader.h"
#include "host/Global.h"
#include "host/utils/Widgets.h"

namespace host {

Star_mc::Star_mc() {
    setName("starMC");
    widgets::box(*this, 0, 0, 64, 64, 0xE8B04A, 1, 32);
    auto label = widgets::text("★", 40, 0xFFFFFF, true, 64, runtime::TextFormatAlign::Center);
    label->setY(6);
    addChild(label);
    setVisible(false);
}

Star_mc::~Star_mc() = default;

void Star_mc::show() {
    auto* loader = GameLoader::getInstance();
    // Without a loader or its global state, the visibility stays as it was.
    if (!loader || !loader->global) return;
    const auto& g = *loader->global;
    const bool eight = g.isGameTLMN() || g.isGameSam() || g.isGameBinh() || g.isGameU9La() ||
                       g.isGameXiTo() || g.isGameLieng() || g.isGameDanhChan() || g.isGameTaiXiu();
    setVisible(eight && !g.isTourRoom());
}

}  // namespace host
