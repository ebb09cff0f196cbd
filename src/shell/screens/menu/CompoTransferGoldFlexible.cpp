/*
 * Carries a gold transfer to a receiver typed by hand, from the first key press to the sent order.
 * Moving to the amount field, or pressing anywhere on the panel, goes through lookUp(), which asks
 * the service about the receiver; onLookup() then stores the balance and the limit and marks the
 * lookup as done. onOK() relies on that state: it checks receiver and amount, asks for
 * confirmation and hands the transfer to the preloader. The lookup's reply and the transfer's
 * result test a weak copy of alive_, so they do nothing once the panel is destroyed.
 */
#include "shell/screens/menu/CompoTransferGoldFlexible.h"

#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/ShellForm.h"
#include "shell/screens/menu/CompoTransferGold.h"

namespace shell {

namespace {

std::string shortGold(double amount) {
    return kit::Format::MobileCoinFormat(amount) + " Gold";
}

// Amounts are held as double, so the value is brought into the int64_t range before it is
// formatted.
std::string coin(double amount) {
    return kit::Format::Coin(runtime::wire::clampedInt64(amount));
}

}  // namespace

CompoTransferGoldFlexible::CompoTransferGoldFlexible(PreLoader& preloader)
    : mc(*this, true), preloader_(preloader) {
    setName("compoFlexibleTransferGold");
    mc.lblUserReceive->setRestrict("^&=");
    mc.lblUserReceive->setMaxChars(50);
    ShellForm::wirePlaceholder(mc.lblUserReceive, RECEIVER_PLACEHOLDER);

    mc.txbGold->addEventListener(runtime::FocusEvent::FOCUS_IN,
                              [this](runtime::Event&) { lookUp(); });
    // The remainder is worked out with the amount capped at maxGold_: with a balance of 2500000, a
    // maximum of 1000000 and 1.800.000 typed, it stands at 1500000. The field itself keeps what
    // was typed until it loses the focus.
    mc.txbGold->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) {
        const double amount = TransferGold::amountOf(mc.txbGold->text());
        mc.lblRemainGold->setText(coin(currentGold_ - std::min(amount, maxGold_)));
        TransferGold::caretToEnd(*mc.txbGold);
    });
    // Leaving the field writes the amount back formatted and cut to the maximum: 600.000 typed
    // against a maximum of 500000 becomes 500000. An empty field counts as 0 and is filled with
    // that.
    mc.txbGold->addEventListener(runtime::FocusEvent::FOCUS_OUT, [this](runtime::Event&) {
        const double amount = TransferGold::amountOf(mc.txbGold->text());
        mc.txbGold->setText(coin(std::min(amount, maxGold_)));
    });
    // Any tap on the panel, the OK button's included, looks a new receiver up first.
    addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) { lookUp(); },
                     true);
    mc.btnOK->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onOK(); });
    ShellForm::submitOnEnter(*this, [this] { onOK(); });
    mc.btnClose->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.endLoad();
        hide();
    });
    // A panel put back on the stage while still marked visible starts over, with no receiver and
    // no lookup; a hidden one is left as it is.
    addEventListener(runtime::DisplayEvent::ADDED_TO_STAGE, [this](runtime::Event&) {
        if (!visible()) return;
        show();
    });
}

CompoTransferGoldFlexible::~CompoTransferGoldFlexible() = default;

std::string CompoTransferGoldFlexible::receiver() const {
    return ShellForm::typed(*mc.lblUserReceive, RECEIVER_PLACEHOLDER);
}

// Until a lookup answers, balance and maximum both stand at the player's own coin, or at 0 without
// a login. Clearing lastLookedUp_ lets the receiver of the previous opening be asked about again.
void CompoTransferGoldFlexible::show() {
    setVisible(true);
    lastLookedUp_.clear();
    lookupDone_ = false;
    ShellForm::showPlaceholder(*mc.lblUserReceive, RECEIVER_PLACEHOLDER);
    const double own = preloader_.loginInfo ? preloader_.loginInfo->coin : 0;
    mc.lblCurrentGold->setText(shortGold(own));
    mc.lblRemainGold->setText(shortGold(own));
    mc.txbGold->setText("");
    mc.lblMaxGold->setText("");
    currentGold_ = maxGold_ = own;
}

void CompoTransferGoldFlexible::hide() {
    ShellForm::showPlaceholder(*mc.lblUserReceive, RECEIVER_PLACEHOLDER);
    preloader_.playSoundClick();
    setVisible(false);
}

void CompoTransferGoldFlexible::lookUp() {
    const std::string typed = receiver();
    // Presses and focus changes both lead here, so a repeated call must cost nothing: a receiver
    // already asked about sends no second request.
    if (!visible() || typed.empty() || typed == lastLookedUp_ || !preloader_.loginInfo) return;
    // Recorded before the call goes out, so presses made while the reply is under way do not ask
    // again. Dropping the flag at the same time keeps onOK() from accepting the new receiver on
    // the strength of the previous one's answer.
    lastLookedUp_ = typed;
    lookupDone_ = false;
    std::weak_ptr<bool> alive = alive_;
    preloader_.callAction(
        "GET_INFO_TRANSFER", {std::to_string(preloader_.loginInfo->userId), typed},
        [this, alive, typed](const nlohmann::json& reply) {
            if (alive.lock()) onLookup(typed, reply);
        },
        {});
}

void CompoTransferGoldFlexible::onLookup(const std::string& receiver,
                                         const nlohmann::json& reply) {
    using namespace runtime::wire;
    preloader_.endLoad();
    const auto& first = firstData(reply);
    if (!first.is_object()) return;
    if (int64FromAny(reply, "status") != 1)
        return preloader_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
    currentGold_ = TransferGold::wholePart(member(first, "currentgold"));
    maxGold_ = TransferGold::wholePart(member(first, "maxgold"));
    // A balance of exactly 1000000 is refused too. This return comes before lookupDone_ is set, so
    // onOK() does not go on to a transfer.
    if (currentGold_ <= TransferGold::MIN_BALANCE)
        return preloader_.showNotify(TransferGold::BALANCE_TOO_LOW);
    // Only the answer for the receiver still typed counts as the lookup of the transfer.
    lookupDone_ = receiver == lastLookedUp_;
    mc.lblCurrentGold->setText(shortGold(currentGold_));
    // An amount typed before the reply was measured against the earlier maximum, so it has to be
    // typed again.
    mc.txbGold->setText("");
    mc.lblMaxGold->setText("(Max " + shortGold(maxGold_) + ")");
    mc.lblRemainGold->setText(shortGold(currentGold_));
}

void CompoTransferGoldFlexible::onOK() {
    const std::string to = receiver();
    // Stops an empty receiver, one edited since its lookup, and one whose lookup has not
    // succeeded. Pressing OK right after changing lan to lana first sends a lookup for lana from
    // the mouse-down listener, so the click normally finds lookupDone_ still false.
    if (to.empty() || to != lastLookedUp_ || !lookupDone_)
        return preloader_.showNotify(NOT_LOOKED_UP);
    const double amount = TransferGold::amountOf(mc.txbGold->text());
    if (const auto refused = TransferGold::refusal(amount, maxGold_); !refused.empty())
        return preloader_.showNotify(refused);
    std::weak_ptr<bool> alive = alive_;
    preloader_.compoNotify()->ShowWithArgreeAndNoAgree(
        TransferGold::CONFIRM + runtime::escapeHtmlText(to) + TransferGold::CONFIRM_AMOUNT +
            runtime::escapeHtmlText(mc.txbGold->text()),
        [this, alive, to] {
            if (!alive.lock()) return;
            // The overlay starts under the header and is shortened by the header's height, so it
            // ends at the bottom of the screen.
            const double top = preloader_.headerHeight;
            preloader_.startLoad(0, top, preloader_.fullScreenWidth(),
                                 preloader_.fullScreenHeight() - top,
                                 preloader_.numChildren() - 1, PreLoader::actionLoadTimeOut());
            preloader_.sendTransferGold(
                to, TransferGold::amountOf(mc.txbGold->text()), true, [this] { preloader_.endLoad(); },
                [this, alive](bool ok) {
                    // A failed transfer leaves the panel open with what was typed.
                    if (!alive.lock() || !ok) return;
                    hide();
                    // The balance shown in the menu follows the transfer.
                    preloader_.refeshGoldInLobby();
                });
        },
        nullptr);
}

}  // namespace shell
