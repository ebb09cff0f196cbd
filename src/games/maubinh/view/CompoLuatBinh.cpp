#include "games/maubinh/view/CompoLuatBinh.h"

#include <algorithm>

#include "host/api/IGameHost.h"
#include "runtime/net/WireValue.h"
#include "sorv/entities/Room.h"

namespace binh {

Luat_mc::Luat_mc() {
    chk_Solo = std::make_shared<kit::CheckBox>("checkStyle");
    chk_Solo->setName("chk_Solo");
    chk_Solo->setLabel("Bàn Solo");
    chk_Solo->setX(5);
    chk_Solo->setY(35);
    addChild(chk_Solo);

    error_txt = std::make_shared<runtime::TextField>();
    error_txt->setName("error_txt");
    error_txt->setX(5);
    error_txt->setY(75);
    error_txt->setWidth(500);
    error_txt->setHeight(100);
    error_txt->setSelectable(false);
    error_txt->setMultiline(true);
    error_txt->setMouseEnabled(false);
    error_txt->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 25, .color = 0xFF0000});
    error_txt->setText(SOLO_REFUSAL);
    error_txt->setAlpha(0);
    addChild(error_txt);

    error_timer.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        error_txt->setAlpha(std::max(0.0, error_txt->alpha() - 0.2));
    });
    chk_Solo->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) { onSoloChange(); });
}

void Luat_mc::onSoloChange() {
    if (!chk_Solo->selected()) return;
    auto* host = host::IGameHost::getInstance();
    if (!host || !host->hasSession()) return;
    auto room = host->joinedRoom();
    if (!room) return;
    const auto* ttp = room->getVariable("ttp");
    if (!ttp || runtime::wire::int32Wrapped(*ttp) <= 2) return;
    chk_Solo->setSelected(false);
    error_txt->setAlpha(1);
    error_timer.reset();
    error_timer.start();
}

CompoLuatBinh::CompoLuatBinh() : luat_mc(std::make_shared<Luat_mc>()) {
    setName("compoLuatGame");
    addChild(luat_mc);
}

void CompoLuatBinh::setRule(const std::string&) {
    auto* host = host::IGameHost::getInstance();
    if (host && host->isLobby()) showOptionSolo();
}

void CompoLuatBinh::hideOptionSolo() {
    luat_mc->chk_Solo->setVisible(false);
    luat_mc->chk_Solo->setSelected(false);
}

}  // namespace binh
