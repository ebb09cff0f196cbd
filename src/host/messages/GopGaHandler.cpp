/*
 * Animates the shared pot on the game screen and brings the own coin display up to date. A message
 * is turned into a signed amount and a coin sprite flies between the own seat and the jackpot
 * counter. The tween's completion callback then removes the sprite, shows the amount and sets the
 * refreshed balance, so the seat changes after the coin has landed.
 */
#include "host/messages/GopGaHandler.h"

#include <memory>
#include <string>

#include "host/seat/CompoUserInfoPlay.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "host/messages/FeatureLoader.h"
#include "host/board/GameScreen.h"
#include "host/jackpot/Jackpot.h"
#include "runtime/display/Sprite.h"
#include "runtime/media/Tween.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

using namespace runtime::wire;

namespace {

std::shared_ptr<runtime::Sprite> coinFly() {
    auto coin = std::make_shared<runtime::Sprite>();
    coin->setName("CoinFly_mc");
    coin->graphics().beginFill(0xF5C400, 1);
    coin->graphics().drawCircle(0, 0, 18);
    coin->graphics().endFill();
    return coin;
}

}  // namespace

void GopGaHandler::handleMessage(const nlohmann::json& content) {
    auto* l = featureLoader();
    if (!l || !l->gameScreen) return;
    auto& g = *l->global;
    const int32_t kind = looseInt32(content, "ms");
    if (kind != CONTRIBUTION && kind != WIN) return;
    // Another player's win is not shown; a contribution has no such test.
    if (kind == WIN && looseNumber(content, "uid") != g.myUserId) return;
    if (kind == CONTRIBUTION) g.refreshMyInfo();
    const double coin = looseNumber(content, "c");
    // A contribution of 500 shows as -500 on the seat, a win of 500 as 500.
    const double amount = kind == CONTRIBUTION ? -coin : coin;
    // The own seat, whatever user the notice names.
    auto seat = std::dynamic_pointer_cast<CompoUserInfoPlay>(l->gameScreen->getChildObjectbyName(
        "compoUserInfoPlay_" + std::to_string(g.MyInfo().position())));
    if (!seat) return;
    auto jackpot = l->gameScreen->jackPot();
    const auto& text = jackpot->jackpotCoin_txt;
    // Aims at the middle of the counter's width; without a text field the jackpot's own origin is
    // used.
    const double potX = jackpot->x() + (text ? text->x() + text->width() / 2 : 0);
    const double potY = jackpot->y() + (text ? text->y() : 0);
    auto fly = coinFly();
    const bool toPot = kind == CONTRIBUTION;
    fly->setX(toPot ? seat->x() : jackpot->x());
    fly->setY(toPot ? seat->y() : jackpot->y());
    l->gameScreen->addChild(fly);
    const std::string note = toPot ? " Góp Gà" : " Ăn Gà";
    runtime::TweenOptions options;
    // Weak pointers, because the coin or the seat may be gone when the flight ends. The coin is
    // removed even if the seat no longer exists.
    std::weak_ptr<runtime::Sprite> weakFly = fly;
    std::weak_ptr<CompoUserInfoPlay> weakSeat = seat;
    options.onComplete = [weakFly, weakSeat, amount, note] {
        if (auto f = weakFly.lock(); f && f->parent()) f->parent()->removeChild(f);
        auto* loader = featureLoader();
        auto s = weakSeat.lock();
        if (!loader || !s) return;
        s->showEffectCoin(amount, note);
        // Refreshed before reading, as the balance may have changed during the flight.
        loader->global->refreshMyInfo();
        s->setCoin(loader->global->MyInfo().coin());
    };
    runtime::Tween::to(*fly, FLY_SECONDS,
                       {{"x", toPot ? potX : seat->x()},
                        {"y", toPot ? potY : seat->y()},
                        {"scaleX", 0},
                        {"scaleY", 0}},
                       std::move(options));
}

}  // namespace host
