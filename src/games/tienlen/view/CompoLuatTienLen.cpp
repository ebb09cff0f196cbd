/*
 * Builds the rules panel and translates its radio buttons to and from the host's rule strings. The
 * smart-selection box is read from the local store at construction and written back on each
 * change, while the chosen rule is not stored here. setRule also adjusts the options to the place:
 * the solo option appears in the lobby, the smart-selection box elsewhere.
 */
#include "games/tienlen/view/CompoLuatTienLen.h"

#include <algorithm>

#include "runtime/net/WireValue.h"
#include "runtime/storage/LocalStorage.h"

namespace tlmn {

namespace {
// The button joins the group through its constructor; putting it on the display is left to the
// caller.
std::shared_ptr<kit::RadioButton> radio(const std::shared_ptr<kit::GroupRadio>& group,
                                        const char* name, const char* text, double x, double y) {
    auto r = std::make_shared<kit::RadioButton>(group);
    r->setName(name);
    r->setLabel(text);
    r->setX(x);
    r->setY(y);
    return r;
}
}  // namespace

Luat_mc::Luat_mc() {
    group = std::make_shared<kit::GroupRadio>();
    rdb_LuatDemLa = radio(group, "rdb_LuatDemLa", "Đếm Lá", 5, 5);
    rdb_LuatMienNam = radio(group, "rdb_LuatMienNam", "Miền Nam", 5, 45);
    // In the group but not added as a child, so setRule can select it and Rule can report it
    // without it being seen. The check box below takes up its place.
    rdb_LuatMienBac = radio(group, "rdb_LuatMienBac", "Miền Bắc", 5, 85);
    addChild(rdb_LuatDemLa);
    addChild(rdb_LuatMienNam);
    rdb_LuatMienNam->setSelected(true);

    chk_ChonBaiThongMinh = std::make_shared<kit::CheckBox>("checkStyle");
    chk_ChonBaiThongMinh->setName("chk_ChonBaiThongMinh");
    chk_ChonBaiThongMinh->setLabel("Chọn bài thông minh");
    chk_ChonBaiThongMinh->setX(5);
    chk_ChonBaiThongMinh->setY(90);
    chk_ChonBaiThongMinh->setSelected(true);
    addChild(chk_ChonBaiThongMinh);

    solo.placeIn(*this, {220, 5}, {5, 130});
}

CompoLuatTienLen::CompoLuatTienLen(const host::IScreen& screen) : BodyRulesPanel(screen) {
    auto store = runtime::SharedObject::getLocal(STORE);
    // A stored value wins over the default tick. With none stored, the default is written at once,
    // so the next construction finds a value.
    if (auto stored = store.get(AUTO_CHOOSE_KEY)) {
        luat_->chk_ChonBaiThongMinh->setSelected(runtime::wire::truthy(*stored));
    } else if (store.set(AUTO_CHOOSE_KEY, luat_->chk_ChonBaiThongMinh->selected())) {
        store.flush();
    }
    luat_->chk_ChonBaiThongMinh->addEventListener(runtime::Event::CHANGE, [this](runtime::Event&) {
        auto s = runtime::SharedObject::getLocal(STORE);
        if (s.set(AUTO_CHOOSE_KEY, luat_->chk_ChonBaiThongMinh->selected())) s.flush();
    });
    luat_->rdb_LuatMienBac->setEnabled(false);
}

// Falls back to LUAT_MIEN_NAM when no button is selected, so the host gets a valid rule string.
std::string CompoLuatTienLen::Rule() {
    if (luat_->rdb_LuatMienNam->selected()) return LUAT_MIEN_NAM;
    if (luat_->rdb_LuatMienBac->selected()) return LUAT_MIEN_BAC;
    if (luat_->rdb_LuatDemLa->selected()) return LUAT_DEM_LA;
    return LUAT_MIEN_NAM;
}

// The default button is selected first, so an unknown or empty string ends as Miền Nam; "2" or "3"
// then moves the selection on.
void CompoLuatTienLen::setRule(const std::string& rules) {
    luat_->rdb_LuatMienNam->setSelected(true);
    if (rules == LUAT_MIEN_BAC)
        luat_->rdb_LuatMienBac->setSelected(true);
    else if (rules == LUAT_DEM_LA)
        luat_->rdb_LuatDemLa->setSelected(true);
    if (lobby()) {
        hideOptionAutoChooseCard();
        showOptionSolo();
    } else {
        showOptionAutoChooseCard();
    }
}

// Leaves out rdb_LuatMienBac, which the constructor disabled and which therefore stays disabled
// whatever is passed.
void CompoLuatTienLen::showEnable(bool enabled) {
    luat_->rdb_LuatMienNam->setEnabled(enabled);
    luat_->rdb_LuatDemLa->setEnabled(enabled);
}

// An unknown rule gives an empty string, which adds neither words nor a line break to a longer
// invitation.
std::string CompoLuatTienLen::getInviteString(const std::string& rules) {
    if (rules == LUAT_MIEN_NAM) return "với luật Miền Nam\n";
    if (rules == LUAT_DEM_LA) return "với luật Đếm lá\n";
    if (rules == LUAT_MIEN_BAC) return "với luật Miền Bắc\n";
    return "";
}

nlohmann::json CompoLuatTienLen::getMoreData() {
    return {{"isCheckAutoChooseCard", luat_->chk_ChonBaiThongMinh->selected()}};
}

}  // namespace tlmn
