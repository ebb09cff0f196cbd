#include "games/xito/view/Luat_mc.h"

#include <algorithm>

namespace xito {

namespace {

std::shared_ptr<runtime::TextField> text(const std::string& name, const std::string& content,
                                         double x, double y, double w, double h,
                                         const runtime::TextFormat& format) {
    auto t = std::make_shared<runtime::TextField>();
    t->setName(name);
    t->setX(x);
    t->setY(y);
    t->setWidth(w);
    t->setHeight(h);
    t->setSelectable(false);
    t->setMultiline(true);
    t->setDefaultTextFormat(format);
    t->setText(content);
    return t;
}

}  // namespace

std::shared_ptr<kit::CheckBox> Luat_mc::box(const std::string& name, const std::string& label,
                                            double x, double y) {
    auto b = std::make_shared<kit::CheckBox>("checkStyle");
    b->setName(name);
    b->setX(x);
    b->setY(y);
    b->setButtonMode(true);
    if (!label.empty()) {
        // The label is a field of its own inside the box, not the box's label.
        b->addChild(text(
            name + "_label", label, 45, -2, 400, 40,
            runtime::TextFormat{.font = "Arial", .size = 24, .color = 0x000000, .bold = true}));
    }
    addChild(b);
    return b;
}

Luat_mc::Luat_mc() {
    chk_AutoTheo2La = box("chk_AutoTheo2La", "Tự Động Theo Lá Thứ 2", 0, 0);
    chk_TayMax = box("chk_TayMax", "Tẩy Max", 330, 0);
    chk_TayLaThu5 = box("chk_TayLaThu5", "", 17.5, 80);
    chk_TayLaThu5->setVisible(false);
    chk_JackPot = box("chk_JackPot", "Cược Jackpot", 0, 80);
    chk_JackPot->setVisible(false);
    chk_Solo = box("chk_Solo", "Bàn Solo", 0, 80);
    error_txt = text("error_txt", SOLO_REFUSAL, 0, 120, 500, 100,
                     runtime::TextFormat{.font = "Arial", .size = 25, .color = 0xFF0000});
    error_txt->setAlpha(0);
    addChild(error_txt);
    jackpotInfo = text("jackpotInfo", "Áp dụng ở phòng Vip", 60.5, 110, 300, 40,
                       runtime::TextFormat{.font = "Arial", .size = 24});
    jackpotInfo->setVisible(false);
    addChild(jackpotInfo);
    error_timer.addEventListener(runtime::TimerEvent::TIMER, [this](runtime::Event&) {
        // Counted from full opacity, so the last step is exactly transparent.
        error_txt->setAlpha(std::max(0.0, 1 - 0.2 * error_timer.currentCount()));
    });
}

}  // namespace xito
