#include "games/shared/bettingview/TopUpOnHost.h"

#include "host/api/IGameHost.h"

namespace bettingview {

namespace {
host::IGameHost* host() {
    return host::IGameHost::getInstance();
}
host::IGameHost* session() {
    auto* h = host();
    return h && h->hasSession() ? h : nullptr;
}
}  // namespace

DonTayScreen::Links hostTopUpLinks(std::function<std::optional<double>()> stack,
                                   std::function<bool()> maxStack) {
    DonTayScreen::Links l;
    l.gold = [] {
        auto* s = session();
        return s ? s->MyInfo().coin() : 0.0;
    };
    l.stack = std::move(stack);
    l.bet = [] {
        auto* s = session();
        return s ? s->betCoin() : 0.0;
    };
    l.maxStack = std::move(maxStack);
    l.clickSound = [] {
        if (auto* h = host()) h->playSoundClick();
    };
    l.background = []() -> std::shared_ptr<runtime::BitmapData> {
        auto* h = host();
        return h ? h->getBitmapDataTextureOfAtlas("bgDonTay", 0, "atlasBoardShared") : nullptr;
    };
    l.scaleHorizontal = [](double x) {
        auto* h = host();
        return h ? h->getScaleHorizontal(x) : x;
    };
    l.appScale = [] {
        auto* h = host();
        const double s = h ? h->appScaleSize() : 1;
        return s > 0 ? s : 1;
    };
    l.screenWidth = [] {
        auto* h = host();
        return h ? h->surfaceWidth() : 1280.0;
    };
    l.screenHeight = [] {
        auto* h = host();
        return h ? h->surfaceHeight() : 720.0;
    };
    return l;
}

bool topUpMayOpen(const betting::TopUp& topUp) {
    auto* s = session();
    switch (topUp.refusal()) {
        case betting::TopUp::Refusal::AllMoved:
            if (s)
                s->showNotifyWithConfirm("Tác vụ không thành công. Bạn đã chuyển tất cả vào game");
            return false;
        case betting::TopUp::Refusal::OverLimit:
            if (s)
                s->showNotifyWithConfirm(
                    "Không thể chuyển tiền thêm vì tiền tẩy của bạn đã vượt quá mức cho phép (10 "
                    "lần tiền cược)");
            return false;
        case betting::TopUp::Refusal::None:
            break;
    }
    return true;
}

}  // namespace bettingview
