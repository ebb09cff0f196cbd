/*
 * Lays out the rule boxes, the solo option and the jackpot note at fixed places. Hidden boxes are
 * still created, because CompoLuatXiTo reads and sets their ticks like those of the visible ones.
 * Labels are separate text fields added into each box.
 */
#include "games/xito/view/Luat_mc.h"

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
    // The default format applies to text set afterwards, so it must come before setText.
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
    labelled(*b, label);
    addChild(b);
    return b;
}

void Luat_mc::labelled(kit::CheckBox& box, const std::string& label) {
    // An empty label adds no field at all, as for chk_TayLaThu5.
    if (label.empty()) return;
    // The label is a field of its own inside the box, not the box's label.
    box.addChild(
        text(box.name() + "_label", label, 45, -2, 400, 40,
             runtime::TextFormat{.font = "Arial", .size = 24, .color = 0x000000, .bold = true}));
}

Luat_mc::Luat_mc() {
    chk_AutoTheo2La = box("chk_AutoTheo2La", "Tự Động Theo Lá Thứ 2", 0, 0);
    chk_TayMax = box("chk_TayMax", "Tẩy Max", 330, 0);
    chk_TayLaThu5 = box("chk_TayLaThu5", "", 17.5, 80);
    chk_TayLaThu5->setVisible(false);
    chk_JackPot = box("chk_JackPot", "Cược Jackpot", 0, 80);
    chk_JackPot->setVisible(false);
    // Clears the box's own label so that only the field added next is seen. The box already exists
    // here, since the solo member is built before this body runs.
    chk_Solo->setLabel("");
    labelled(*chk_Solo, "Bàn Solo");
    // The refusal text stays a pointer target here.
    error_txt->setMouseEnabled(true);
    solo.placeIn(*this, {0, 80}, {0, 120});
    jackpotInfo = text("jackpotInfo", "Áp dụng ở phòng Vip", 60.5, 110, 300, 40,
                       runtime::TextFormat{.font = "Arial", .size = 24});
    // Starts hidden; CompoLuatXiTo::showEnable shows it outside VIP rooms.
    jackpotInfo->setVisible(false);
    addChild(jackpotInfo);
}

}  // namespace xito
