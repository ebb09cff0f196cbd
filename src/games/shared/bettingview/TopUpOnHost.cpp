/*
 * Connects the top-up dialog to the game host. hostTopUpLinks wraps host services in small
 * functions, makeHostTopUp builds the dialog on them, listens for its confirm and hands it to the
 * host's dialogs, and topUpMayOpen is a separate check: neither of the others calls it, so a
 * caller asks it beforehand.
 */
#include "games/shared/bettingview/TopUpOnHost.h"

#include "games/shared/table/BoardAtlas.h"

#include "kit/events/TransferMoneyEvent.h"

namespace bettingview {

std::shared_ptr<DonTayScreen> makeHostTopUp(const host::GameServices& services,
                                            std::function<std::optional<double>()> stack,
                                            std::function<bool()> maxStack,
                                            std::function<void(const nlohmann::json&)> onConfirm) {
    auto dialog = std::make_shared<DonTayScreen>(
        hostTopUpLinks(services, std::move(stack), std::move(maxStack)));
    dialog->addEventListener<kit::TransferMoneyEvent>(
        kit::TransferMoneyEvent::TRANSFER_MONEY_TO_ANOTHER_USER,
        [onConfirm = std::move(onConfirm)](kit::TransferMoneyEvent& e) {
            // An empty onConfirm is allowed; the confirm then has no effect here.
            if (onConfirm) onConfirm(e.data());
        });
    services.dialogs.addDialog(dialog);
    return dialog;
}

DonTayScreen::Links hostTopUpLinks(const host::GameServices& services,
                                   std::function<std::optional<double>()> stack,
                                   std::function<bool()> maxStack) {
    DonTayScreen::Links l;
    auto& session = services.session;
    auto& screen = services.screen;
    // These functions hold references to the host's session, settings, sounds and screen, which
    // must therefore outlive the dialog. Values are read at each call, so a change in gold or bet
    // is seen the next time the dialog asks.
    l.gold = [&session] { return session.MyInfo().coin(); };
    l.stack = std::move(stack);
    l.bet = [&settings = services.settings] { return settings.betCoin(); };
    l.maxStack = std::move(maxStack);
    l.clickSound = [&sounds = services.sounds] { sounds.playSoundClick(); };
    l.background = [&screen]() -> std::shared_ptr<runtime::BitmapData> {
        return screen.getBitmapDataTextureOfAtlas(games::BoardAtlas::TOP_UP_BACKDROP, 0,
                                                  games::BoardAtlas::NAME);
    };
    l.scaleHorizontal = [&screen](double x) { return screen.getScaleHorizontal(x); };
    l.appScale = [&screen] {
        const double s = screen.appScaleSize();
        // A scale of zero or less is replaced by 1 so that the dialog keeps a usable size.
        return s > 0 ? s : 1;
    };
    l.screenWidth = [&screen] { return screen.surfaceWidth(); };
    l.screenHeight = [&screen] { return screen.surfaceHeight(); };
    return l;
}

bool topUpMayOpen(host::IDialogs& dialogs, const betting::TopUp& topUp) {
    // Either refusal shows its own notice and returns false; None leaves the switch and shows
    // nothing.
    switch (topUp.refusal()) {
        case betting::TopUp::Refusal::AllMoved:
            dialogs.showNotifyWithConfirm("Tác vụ không thành công. Bạn đã chuyển tất cả vào game");
            return false;
        case betting::TopUp::Refusal::OverLimit:
            dialogs.showNotifyWithConfirm(
                "Không thể chuyển tiền thêm vì tiền tẩy của bạn đã vượt quá mức cho phép (10 "
                "lần tiền cược)");
            return false;
        case betting::TopUp::Refusal::None:
            break;
    }
    return true;
}

}  // namespace bettingview
