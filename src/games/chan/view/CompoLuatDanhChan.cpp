/*
 * Shows the table rules as check boxes and a combo box over a RulePanelState, which holds the real
 * values. A user's change is copied from the widget into the state; setRule and showEnable change
 * the state first and then call show() to mirror it back. The showing_ flag keeps that mirroring
 * from being taken for clicks. Rule() reads the state alone, so a widget changed without its
 * CHANGE event would not count.
 */
#include "games/chan/view/CompoLuatDanhChan.h"

#include <algorithm>

#include "games/chan/view/ChanArt.h"
#include "host/api/RuleTexts.h"
#include "runtime/text/TextField.h"

namespace danhchan {

namespace {

std::shared_ptr<kit::CheckBox> box(const char* name, const char* text, double x, double y,
                                   double labelWidth) {
    auto b = std::make_shared<kit::CheckBox>("checkStyle");
    b->setName(name);
    b->setLabel(text);
    b->setX(x);
    b->setY(y);
    b->setButtonMode(true);
    if (const auto& label = b->labelField()) {
        label->setDefaultTextFormat(
            runtime::TextFormat{.font = "Arial", .size = 24, .color = 0x000000, .bold = true});
        // Set again after the format, because a default text format applies only to text set after
        // it.
        label->setText(text);
        label->setX(45);
        label->setY(-2);
        label->setWidth(labelWidth);
        label->setHeight(40);
        label->setSelectable(false);
    }
    return b;
}

}  // namespace

CompoBoxLuatChoi::CompoBoxLuatChoi() {
    setSize(350, 72);
    setRowHeight(50);
    setTextFormat(runtime::TextFormat{.font = "Arial", .size = 42, .color = 0x000000});
    setDropdownTextFormat(runtime::TextFormat{
        .font = "Arial", .size = 42, .color = 0x000000, .align = runtime::TextFormatAlign::Center});
}

void CompoBoxLuatChoi::placeList() {
    // The base places the list first, since the shift is relative to that position. At
    // positionScale 1 nothing moves; at 1.2 the list goes 58 x 0.2 = 11.6 down, at 0.8 it goes 50
    // x 0.2 = 10 up.
    ComboBox::placeList();
    auto& list = dropdown();
    list.setY(list.y() + (positionScale > 1 ? 58 : 50) * (positionScale - 1));
}

Luat_mc::Luat_mc() {
    chk_LuatBao = box("chk_LuatBao", "Luật Báo", 0, 0, 110);
    chk_ChoiNuoiGa = box("chk_ChoiNuoiGa", "Nuôi Gà", 230, 0, 105);
    chk_BoU = box("chk_BoU", "Bỏ Ù", 450, 0, 75);
    for (const auto& b : {chk_LuatBao, chk_ChoiNuoiGa, chk_BoU}) addChild(b);
    solo.chk_Solo->setX(0);
    solo.chk_Solo->setY(40);
    addChild(solo.chk_Solo);
    solo.error_txt->setX(180);
    solo.error_txt->setY(40);
    addChild(solo.error_txt);
    cb_LuatChoiU = runtime::UIComponent::create<CompoBoxLuatChoi>();
    cb_LuatChoiU->setName("cb_LuatChoiU");
    cb_LuatChoiU->setX(0);
    cb_LuatChoiU->setY(110);
    cb_LuatChoiU->setSize(530, 72);
    // The row index is what ends up in state_.choice, so changing this order changes the number
    // each text stands for.
    for (const char* item : {"Chơi ù xuông", "Không chơi ù xuông", "Không chơi ù dưới 4 điểm"})
        cb_LuatChoiU->addItem({item, ""});
    cb_LuatChoiU->setSelectedIndex(0);
    addChild(cb_LuatChoiU);
}

CompoLuatDanhChan::CompoLuatDanhChan(const host::GameServices& services,
                                     std::function<double()> totalCoinGa)
    : session_(services.session),
      board_(services.board),
      screen_(services.screen),
      totalCoinGa_(std::move(totalCoinGa)),
      luat_(std::make_shared<Luat_mc>()) {
    setName("compoLuatGame");
    addChild(luat_);
    for (const auto& b : {luat_->chk_LuatBao, luat_->chk_ChoiNuoiGa})
        b->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) { read(); });
    luat_->chk_BoU->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) {
        if (showing_) return;
        // The box toggled itself: the state follows as a click on it.
        state_.boU.ticked = !luat_->chk_BoU->selected();
        // The tick was first set back to its value before the click, so clickBoU starts from the
        // old state. show() then brings every widget in line with the result.
        state_.clickBoU();
        show();
    });
    luat_->cb_LuatChoiU->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) {
        state_.choice = luat_->cb_LuatChoiU->selectedIndex();
    });
    show();
}

// Without a session or a joined room the answer is type 3 and not the owner; roomType and MyInfo
// are asked only after both checks pass.
std::pair<int, bool> CompoLuatDanhChan::room() const {
    if (!session_.hasSession() || !board_.joinedRoom()) return {3, false};
    return {board_.roomType(), session_.MyInfo().isRoomOwner()};
}

void CompoLuatDanhChan::read() {
    // Without this guard, a CHANGE raised while show() sets the first box would copy the second
    // box's old tick over the new state before it was mirrored.
    if (showing_) return;
    state_.luatBao.ticked = luat_->chk_LuatBao->selected();
    state_.nuoiGa.ticked = luat_->chk_ChoiNuoiGa->selected();
}

void CompoLuatDanhChan::show() {
    // Stays on until the last widget is set, as any of the setters below may raise CHANGE.
    showing_ = true;
    auto mirror = [](kit::CheckBox& b, const RulePanelState::Box& s) {
        if (b.selected() != s.ticked) b.setSelected(s.ticked);
        b.setEnabled(s.enabled);
    };
    mirror(*luat_->chk_LuatBao, state_.luatBao);
    mirror(*luat_->chk_ChoiNuoiGa, state_.nuoiGa);
    mirror(*luat_->chk_BoU, state_.boU);
    auto& combo = *luat_->cb_LuatChoiU;
    combo.setSelectedIndex(state_.choice);
    combo.setEnabled(state_.choiceEnabled);
    combo.setVisible(state_.choiceShown);
    showing_ = false;
}

std::string CompoLuatDanhChan::Rule() {
    return state_.rule();
}

void CompoLuatDanhChan::setRule(const std::string& rules) {
    // Room type and ownership are asked anew on each call, since the player may have changed rooms
    // since the last one.
    const auto [type, owner] = room();
    state_.setRule(rules, type, owner, potHasCoins());
    show();
    if (screen_.isLobby()) showOptionSolo();
}

void CompoLuatDanhChan::showEnable(bool enabled) {
    state_.showEnable(enabled, potHasCoins());
    show();
}

std::string CompoLuatDanhChan::getInviteString(const std::string& rules) {
    return host::RuleTexts::ruleString(rules, DanhChanGameResource::GAME_ID);
}

std::string CompoLuatDanhChan::defaultRule() {
    // Also stores the room type in the state, so the call is not a pure query.
    state_.roomType = room().first;
    return RulePanelState::defaultRule(state_.roomType, potHasCoins());
}

void CompoLuatDanhChan::stageChanged(bool onStage) {
    Sprite::stageChanged(onStage);
    if (!onStage) return;
    // The scale is read only on reaching the stage, so it has to be set before the panel is added.
    // A scale of zero or less counts as 1. With scaleX 0.8 and scaleY 1.2, rows are 50 x 1.2 = 60
    // high, while the font takes the smaller scale, 33 x 0.8 = 26.4, to fit both ways.
    const double sy = scaleY() > 0 ? scaleY() : 1;
    const double s = std::min(scaleX() > 0 ? scaleX() : 1, sy);
    auto& combo = *luat_->cb_LuatChoiU;
    combo.setRowHeight(50 * sy);
    combo.setTextFormat(runtime::TextFormat{.font = "Arial",
                                            .size = 33 * s,
                                            .color = 0x000000,
                                            .align = runtime::TextFormatAlign::Left});
    combo.positionScale = sy;
}

}  // namespace danhchan
