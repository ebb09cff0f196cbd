/*
 * Translates between the rule text the host passes around and the ticks of the check boxes in
 * Luat_mc. setRule parses a text into ticks and Rule builds a text from them, so the boxes are the
 * only place the rules are kept. The host's callbacks are asked again on each call, and a missing
 * one counts as false.
 */
#include "games/xito/view/CompoLuatXiTo.h"

#include "games/xito/rules/XiToLuat.h"

namespace xito {

CompoLuatXiTo::CompoLuatXiTo(XiToLuatHost host)
    : host_(std::move(host)), luat_(std::make_shared<Luat_mc>()) {
    addChild(luat_);
    // The callback holds this panel's address and looks up the player count only when the solo
    // option asks; without a host function there is no count.
    luat_->solo.players = [this]() -> std::optional<int> {
        return host_.joinedRoomTotalPlayer ? host_.joinedRoomTotalPlayer() : std::nullopt;
    };
}

std::string CompoLuatXiTo::Rule() const {
    XiToLuat::Ticks t;
    t.autoTheo = luat_->chk_AutoTheo2La->selected();
    t.tayLaThu5 = luat_->chk_TayLaThu5->selected();
    t.tayMax = luat_->chk_TayMax->selected();
    t.jackpot = luat_->chk_JackPot->selected();
    return XiToLuat::ruleString(t);
}

void CompoLuatXiTo::setRule(const std::string& rules) {
    Luat_mc& l = *luat_;
    for (auto* box : {&l.chk_AutoTheo2La, &l.chk_TayLaThu5, &l.chk_TayMax, &l.chk_JackPot})
        (*box)->setSelected(false);
    std::string s = rules;
    if (fixedMaxStack()) {
        // On a fixed board only rule "2" is taken from the text: "2,9" becomes "1,2,3" and "9"
        // becomes "1,3".
        s = XiToLuat::has(s, XiToLuat::LUAT_TAY_LA_THU_5) ? "1,2,3" : "1,3";
        l.chk_AutoTheo2La->setEnabled(false);
        l.chk_TayMax->setEnabled(false);
    }
    const XiToLuat::Ticks t = XiToLuat::parse(s);
    l.chk_AutoTheo2La->setSelected(t.autoTheo);
    l.chk_TayLaThu5->setSelected(t.tayLaThu5);
    l.chk_TayMax->setSelected(t.tayMax);
    l.chk_JackPot->setSelected(t.jackpot);
    if (lobby()) l.chk_Solo->setVisible(true);
    // Has to follow the ticks set from the text, or a "9" in it would come back out of Rule()
    // outside a VIP room.
    if (!vip()) l.chk_JackPot->setSelected(false);
}

void CompoLuatXiTo::showEnable(bool enabled) {
    Luat_mc& l = *luat_;
    l.chk_TayLaThu5->setEnabled(enabled);
    l.chk_JackPot->setEnabled(enabled);
    const bool fixed = fixedMaxStack();
    // These two rules are always on for a fixed board, so they stay locked even when the rest is
    // enabled.
    l.chk_AutoTheo2La->setEnabled(enabled && !fixed);
    l.chk_TayMax->setEnabled(enabled && !fixed);
    if (vip()) {
        l.jackpotInfo->setVisible(false);
    } else {
        l.jackpotInfo->setVisible(true);
        l.chk_JackPot->setEnabled(false);
        l.chk_JackPot->setMouseEnabled(false);
    }
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

std::string CompoLuatXiTo::getInviteString(const std::string& rules) const {
    return XiToLuat::getInviteString(rules);
}

std::string CompoLuatXiTo::defaultRule() const {
    return XiToLuat::DEFAULT_RULE;
}

}  // namespace xito
