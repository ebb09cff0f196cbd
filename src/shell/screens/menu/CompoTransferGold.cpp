/*
 * Takes a gold transfer from choosing an amount to confirming it. show reads the receiver from its
 * key, clears the old figures and requests the balance and the limit; onLookup fills them in or
 * closes the panel with a notice. While the player types, the remaining gold is worked out from
 * those two figures, and onOK checks the amount, asks for confirmation and passes receiver and
 * amount to transfer_. The TransferGold helpers hold the number parsing and the limit checks.
 */
#include "shell/screens/menu/CompoTransferGold.h"

#include <cmath>

#include "kit/format/Format.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/ShellForm.h"

namespace shell {

namespace {

std::string gold(double amount) {
    return kit::Format::Coin(runtime::wire::clampedInt64(amount)) + " Gold";
}

}  // namespace

// The dot is a decimal point here: "1500.75" is cut to "1500" and gives 1500, while text without a
// dot is kept whole because substr accepts npos as a length. Anything that gives no finite number
// counts as 0.
double TransferGold::wholePart(const nlohmann::json& value) {
    std::string text = runtime::wire::textFromAny(value);
    text = text.substr(0, text.find('.'));
    const double n = runtime::wire::numberFromAny(nlohmann::json(text));
    return std::isfinite(n) ? std::trunc(n) : 0;
}

// Dots are grouping marks here and are dropped, so "1.500" gives 1500 where wholePart would give
// 1; the two must not be swapped.
double TransferGold::amountOf(const std::string& text) {
    const double n = runtime::wire::numberFromAny(nlohmann::json(kit::Format::removeDot(text)));
    return std::isfinite(n) ? n : 0;
}

// An empty result means the amount is accepted, and both bounds are themselves allowed. Until a
// lookup fills in the panel's limit it is 0, so any positive amount is refused.
std::string TransferGold::refusal(double amount, double max) {
    if (amount < MIN_AMOUNT) return BELOW_MIN;
    if (amount > max) return ABOVE_MAX;
    return "";
}

void TransferGold::caretToEnd(runtime::TextField& field) {
    const int end = static_cast<int>(field.length());
    field.setSelection(end, end);
}

// Builds the form into the given panel; the receiver is either a field to type in or a fixed
// label, held through the same pointer.
TransferGoldMC::TransferGoldMC(runtime::Sprite& panel, bool typedReceiver) {
    ShellForm::frame(panel, TransferGold::TITLE);
    ShellForm::label(panel, "captionReceive", "Người nhận:", 260, 170, 300, 0xA8B4C4);
    lblUserReceive = typedReceiver ? ShellForm::input(panel, "lblUserReceive", 560, 164, 420)
                                   : ShellForm::label(panel, "lblUserReceive", "", 560, 170, 460);
    ShellForm::label(panel, "captionCurrent", "Gold hiện có:", 260, 240, 300, 0xA8B4C4);
    lblCurrentGold = ShellForm::label(panel, "lblCurrentGold", "", 560, 240, 460, 0xF5D36B);
    ShellForm::label(panel, "captionGold", "Số gold chuyển:", 260, 310, 300, 0xA8B4C4);
    txbGold = ShellForm::input(panel, "txbGold", 560, 304, 300);
    txbGold->setRestrict("0-9.");
    lblMaxGold = ShellForm::label(panel, "lblMaxGold", "", 870, 310, 260, 0x9AD0F5, 22);
    ShellForm::label(panel, "captionRemain", "Gold còn lại:", 260, 380, 300, 0xA8B4C4);
    lblRemainGold = ShellForm::label(panel, "lblRemainGold", "", 560, 380, 460, 0xF5D36B);
    btnOK = ShellForm::button(panel, "btnOK", "Đồng Ý", 530, 500);
    btnClose = ShellForm::closeButton(panel);
}

// mc adds its widgets to this panel from the initialiser list, which works because base classes
// are complete before any member is built.
CompoTransferGold::CompoTransferGold(PreLoader& preloader)
    : mc(*this, false), preloader_(preloader) {
    setName("popUpTransferGold");
    mc.lblMaxGold->setMouseEnabled(true);
    mc.txbGold->addEventListener(runtime::Event::CHANGE,
                              [this](runtime::Event&) { onAmountChanged(); });
    mc.txbGold->addEventListener(runtime::FocusEvent::FOCUS_OUT,
                              [this](runtime::Event&) { onAmountLeft(); });
    mc.lblMaxGold->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        mc.txbGold->setText(kit::Format::Coin(runtime::wire::clampedInt64(maxGold_)));
        mc.lblRemainGold->setText(gold(currentGold_ - maxGold_));
    });
    mc.btnOK->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onOK(); });
    ShellForm::submitOnEnter(*this, [this] { onOK(); });
    mc.btnClose->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        click();
        hide();
    });
    setVisible(false);
}

CompoTransferGold::~CompoTransferGold() = default;

void CompoTransferGold::click() {
    if (playSound_) playSound_();
}

// The key "abc|42" shows "abc:" and sets receiver 42; a key without a bar is shown whole and
// leaves the receiver 0.
void CompoTransferGold::show(const std::string& key) {
    const size_t bar = key.find('|');
    mc.lblUserReceive->setText(key.substr(0, bar) + ":");
    receiverId_ = bar == std::string::npos ? 0 : runtime::wire::int64FromAny(key.substr(bar + 1));
    currentGold_ = maxGold_ = 0;
    mc.txbGold->setText("0");
    for (const auto& label : {mc.lblCurrentGold, mc.lblRemainGold, mc.lblMaxGold})
        label->setText("");
    // Shown before the request goes out, because a reply is dropped while the panel is hidden.
    setVisible(true);
    if (!preloader_.loginInfo) return;
    startLoad(0, 0, 1280, 720, numChildren() - 1, PreLoader::actionLoadTimeOut());
    std::weak_ptr<bool> alive = alive_;
    // Each request takes a new number, so the answer to an earlier one no longer matches.
    const uint64_t lookup = ++lookup_;
    preloader_.callAction(
        "GET_INFO_TRANSFER",
        {std::to_string(preloader_.loginInfo->userId), std::to_string(receiverId_)},
        [this, alive, lookup](const nlohmann::json& reply) {
            // A lookup answered after the panel closed (or opened again) must not bring it back.
            if (alive.lock() && lookup == lookup_ && visible()) onLookup(reply);
        },
        [this, alive] {
            if (alive.lock()) endLoad();
        });
}

void CompoTransferGold::onLookup(const nlohmann::json& reply) {
    using namespace runtime::wire;
    const auto& first = firstData(reply);
    if (!first.is_object()) return;
    if (int64FromAny(reply, "status") != 1) {
        hide();
        preloader_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
        return;
    }
    currentGold_ = TransferGold::wholePart(member(first, "currentgold"));
    maxGold_ = TransferGold::wholePart(member(first, "maxgold"));
    if (currentGold_ <= TransferGold::MIN_BALANCE) {
        hide();
        preloader_.showNotify(TransferGold::BALANCE_TOO_LOW);
        return;
    }
    setVisible(true);
    mc.lblCurrentGold->setText(gold(currentGold_));
    mc.lblRemainGold->setText(gold(currentGold_));
    mc.lblMaxGold->setText("(Max: " + gold(maxGold_) + ")");
    mc.txbGold->setText("0");
}

void CompoTransferGold::onAmountChanged() {
    if (mc.txbGold->text().empty()) return;
    const double amount = TransferGold::amountOf(mc.txbGold->text());
    // With 3000 gold and a limit of 2000, typing 5000 shows 1000 left: the preview uses the capped
    // amount while the field keeps what was typed.
    mc.lblRemainGold->setText(gold(currentGold_ - std::min(amount, maxGold_)));
    TransferGold::caretToEnd(*mc.txbGold);
}

void CompoTransferGold::onAmountLeft() {
    if (mc.txbGold->text().empty()) return;
    const double amount = TransferGold::amountOf(mc.txbGold->text());
    // On leaving, the field itself is capped and reformatted: 5000 under a limit of 2000 becomes
    // 2000.
    mc.txbGold->setText(kit::Format::Coin(runtime::wire::clampedInt64(std::min(amount, maxGold_))));
}

void CompoTransferGold::onOK() {
    click();
    const double amount = TransferGold::amountOf(mc.txbGold->text());
    // Enter can submit before the field has lost focus and been capped by onAmountLeft, so the
    // limit is checked here as well.
    if (const auto refused = TransferGold::refusal(amount, maxGold_); !refused.empty())
        return preloader_.showNotify(refused);
    std::weak_ptr<bool> alive = alive_;
    preloader_.compoNotify()->ShowWithArgreeAndNoAgree(
        TransferGold::CONFIRM + runtime::escapeHtmlText(mc.lblUserReceive->text()) +
            TransferGold::CONFIRM_AMOUNT + runtime::escapeHtmlText(mc.txbGold->text()),
        [this, alive] {
            if (!alive.lock()) return;
            startLoad(0, 0, 1280, 720, numChildren() - 1, PreLoader::actionLoadTimeOut());
            if (transfer_) transfer_(receiverId_, TransferGold::amountOf(mc.txbGold->text()));
        },
        nullptr);
}

// Hiding is enough to retire a pending lookup, since its reply handler tests visible().
void CompoTransferGold::hide() {
    setVisible(false);
}

}  // namespace shell
