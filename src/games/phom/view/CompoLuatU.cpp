/*
 * Shows the board rules as check boxes and translates between them and a comma-separated list of
 * codes. The boxes from ruleBoxes() and the entries of CODES are matched by index, and both Rule()
 * and setRule() rely on that order. Presses arrive in clicked(), which keeps the "all" box in step
 * with the six rule boxes. While code sets boxes itself, syncing_ is true and change events are
 * ignored.
 */
#include "games/phom/view/CompoLuatU.h"

#include "games/phom/rules/RuleCodes.h"
#include "host/api/StringUtils.h"

namespace u {

namespace {

std::shared_ptr<kit::CheckBox> box(runtime::Sprite& parent, const char* name, const char* label,
                                   double x, double y) {
    auto b = std::make_shared<kit::CheckBox>("checkStyle");
    b->setName(name);
    b->setLabel(label);
    b->setButtonMode(true);
    b->setX(x);
    b->setY(y);
    parent.addChild(b);
    return b;
}

// Returns an empty text for a code it doesn't know, so the caller can append the result unchecked.
// Entries end in a comma and a space, except the jackpot one, which is a line of its own.
const char* inviteText(const std::string& code) {
    using R = RuleCodes;
    if (code == R::LUAT_CHOT_HA) return "Chốt hạ, ";
    if (code == R::LUAT_CA_K) return "Cá K, ";
    if (code == R::LUAT_DONG_HOA) return "Đồng hoa, ";
    if (code == R::LUAT_U_THONG) return "Ù thông, ";
    if (code == R::LUAT_U_K) return "Ù K, ";
    if (code == R::LUAT_AN_LAO) return "Ăn láo, ";
    if (code == R::LUAT_KHONG_GUI) return "Không Gửi, ";
    if (code == R::LUAT_JACKPOT) return "\t- Cược Jackpot\n";
    if (code == R::LUAT_TU_HA_BAI_U) return "Tự Hạ Bài Ù, ";
    return "";
}

}  // namespace

LuatU_mc::LuatU_mc() {
    chk_TatCa = box(*this, "chk_TatCa", "Tất Cả", 0, 0);
    chk_UK = box(*this, "chk_UK", "Ù K", 310, 0);
    chk_DongHoa = box(*this, "chk_DongHoa", "Đồng Hoa", 0, 75);
    chk_UThong = box(*this, "chk_UThong", "Ù Thông", 310, 75);
    chk_CaK = box(*this, "chk_CaK", "Cá K", 0, 150);
    chk_ChotHa = box(*this, "chk_ChotHa", "Chốt Hạ Ù Đền", 310, 150);
    chk_TuHaBaiU = box(*this, "chk_TuHaBaiU", "Tự Hạ Bài Ù", 0, 225);
    solo.placeIn(*this, {310, 225}, {0, 280});
}

std::array<std::shared_ptr<kit::CheckBox>, 6> LuatU_mc::ruleBoxes() const {
    // Reordering this list without CODES would tie boxes to the wrong codes.
    return {chk_ChotHa, chk_CaK, chk_DongHoa, chk_UThong, chk_UK, chk_TuHaBaiU};
}

CompoLuatU::CompoLuatU(const host::IScreen* screen)
    : screen_(screen), luat_(std::make_shared<LuatU_mc>()) {
    setName("compoLuatGame");
    addChild(luat_);
    for (const auto& b : luat_->ruleBoxes()) {
        // The box holds this listener, so a strong pointer to the box would keep it alive.
        std::weak_ptr<kit::CheckBox> weak = b;
        b->addEventListener(runtime::Event::CHANGE, [this, weak](runtime::Event&) {
            if (auto self = weak.lock()) clicked(*self);
        });
    }
    luat_->chk_TatCa->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) {
        clicked(*luat_->chk_TatCa);
    });
    syncing_ = true;
    luat_->chk_TatCa->setSelected(true);
    syncing_ = false;
}

void CompoLuatU::clicked(const kit::CheckBox& changed) {
    // Stops a change event raised by the setSelected() calls below from starting another round.
    if (syncing_) return;
    syncing_ = true;
    // The "all" box passes its state to the six. Clearing one rule clears "all"; ticking one sets
    // "all" only if the other five are ticked too.
    if (&changed == luat_->chk_TatCa.get()) {
        for (const auto& b : luat_->ruleBoxes()) b->setSelected(changed.selected());
    } else if (!changed.selected()) {
        luat_->chk_TatCa->setSelected(false);
    } else {
        syncAll();
    }
    syncing_ = false;
}

void CompoLuatU::syncAll() {
    bool all = true;
    for (const auto& b : luat_->ruleBoxes()) all = all && b->selected();
    luat_->chk_TatCa->setSelected(all);
}

std::string CompoLuatU::Rule() {
    // Codes come out in the order of CODES, whatever the order of ticking: Cá K, Ù Thông and Tự Hạ
    // Bài Ù give "2,4,10". No ticked box gives an empty string.
    std::string out;
    const auto boxes = luat_->ruleBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->selected()) out += (out.empty() ? "" : ",") + std::string(CODES[i]);
    return out;
}

void CompoLuatU::setRule(const std::string& rules) {
    syncing_ = true;
    const auto boxes = luat_->ruleBoxes();
    // The string is the complete set, so earlier ticks go first. With "3,5" just Đồng Hoa and Ù K
    // end up ticked.
    for (const auto& b : boxes) b->setSelected(false);
    for (const auto& code : host::StringUtils::split(rules, ',')) {
        if (code.empty()) continue;
        if (code == RuleCodes::LUAT_TAT_CA) {
            for (const auto& b : boxes) b->setSelected(true);
            continue;
        }
        // A code without a box matches nothing and is dropped, so Rule() won't return it.
        for (size_t i = 0; i < boxes.size(); ++i)
            if (code == CODES[i]) boxes[i]->setSelected(true);
    }
    // Runs while syncing_ is still true, so setting "all" doesn't spread back to the rule boxes.
    syncAll();
    syncing_ = false;
    if (screen_ && screen_->isLobby()) showOptionSolo();
}

void CompoLuatU::showEnable(bool enabled) {
    luat_->chk_TatCa->setEnabled(enabled);
    // The solo box is not touched here.
    for (const auto& b : luat_->ruleBoxes()) b->setEnabled(enabled);
}

std::string CompoLuatU::getInviteString(const std::string& rules) {
    if (rules.empty()) return "";
    std::string text = "với luật\n";
    for (const auto& code : host::StringUtils::split(rules, ','))
        if (!code.empty()) text += inviteText(code);
    // Drops the last separator: LUAT_CA_K and LUAT_U_K give "Cá K, Ù K" after the heading. A text
    // ending in the jackpot line ends in a newline and stays whole. Both bytes cut are ASCII, so
    // no UTF-8 letter is split.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ", ") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace u
