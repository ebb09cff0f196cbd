/*
 * Translates between a comma-separated rule string and the ticks, locks and choice of the rules
 * panel. setRule and showEnable set the general state first, then apply the room type's locks
 * through lockByRoomType, and let a pot with coins have the last word. rule() reads the ticks back
 * into a string without changing anything.
 */
#include "games/chan/rules/RulePanelState.h"

#include "games/chan/rules/RuleCodes.h"

namespace danhchan {

std::string RulePanelState::rule() const {
    std::string out;
    if (luatBao.ticked) out += std::string(RuleCodes::LUAT_BAO) + ",";
    if (boU.ticked) out += std::string(RuleCodes::BO_U) + ",";
    if (nuoiGa.ticked) out += std::string(RuleCodes::CHOI_NUOI_GA) + ",";
    static constexpr const char* CHOICES[3] = {RuleCodes::CHOI_U_XUONG,
                                               RuleCodes::KHONG_CHOI_U_XUONG,
                                               RuleCodes::KHONG_CHOI_U_DUOI_4_DIEM};
    // An index outside 0 to 2 is written as choice 0. With only báo ticked and choice 2 the result
    // is "1,5,".
    out += std::string(CHOICES[choice >= 0 && choice < 3 ? choice : 0]) + ",";
    return out;
}

void RulePanelState::offerChoice(bool offered) {
    choiceEnabled = offered;
    choiceShown = offered;
}

void RulePanelState::lockByRoomType(bool enable) {
    // Only this room type uses the enable argument, and only for the choice; its two boxes stay
    // locked either way.
    if (roomType == 3) {
        luatBao = {true, false};
        boU = {true, false};
        choiceShown = true;
        choiceEnabled = enable;
        return;
    }
    if (roomType == 2) luatBao = {true, false};
    boU = {false, false};
    choice = 0;
    offerChoice(false);
}

void RulePanelState::setRule(std::string_view rules, int type, bool isOwner, bool potHasCoins) {
    roomType = type;
    // lockByRoomType leaves báo alone in these rooms, so a tick or lock from an earlier room must
    // be undone here.
    if (roomType != 2 && roomType != 3) luatBao = {false, true};
    // Must run before the codes are read, since it overwrites boU and may reset the choice.
    lockByRoomType(true);
    choice = 0;
    nuoiGa.ticked = false;
    // "2,5,1," ticks bỏ ù and báo and sets choice 2; the empty piece after the last comma matches
    // no code.
    while (true) {
        const size_t comma = rules.find(',');
        const std::string_view code = rules.substr(0, comma);
        if (code == RuleCodes::LUAT_BAO) luatBao.ticked = true;
        if (code == RuleCodes::BO_U) boU.ticked = true;
        if (code == RuleCodes::CHOI_NUOI_GA) nuoiGa.ticked = true;
        if (code == RuleCodes::CHOI_U_XUONG) choice = 0;
        if (code == RuleCodes::KHONG_CHOI_U_XUONG) choice = 1;
        if (code == RuleCodes::KHONG_CHOI_U_DUOI_4_DIEM) choice = 2;
        if (comma == std::string_view::npos) break;
        rules.remove_prefix(comma + 1);
    }
    if (!isOwner) {
        luatBao.enabled = nuoiGa.enabled = boU.enabled = false;
        offerChoice(false);
    }
    // Comes last so that neither the codes read nor the owner's rights can untick or unlock nuôi
    // gà.
    if (potHasCoins) nuoiGa = {true, false};
}

void RulePanelState::showEnable(bool enable, bool potHasCoins) {
    luatBao.enabled = nuoiGa.enabled = boU.enabled = enable;
    offerChoice(enable && boU.ticked);
    // Follows the blanket enabling above, which would otherwise reopen boxes that the room type
    // locks.
    lockByRoomType(enable);
    if (potHasCoins) nuoiGa = {true, false};
}

std::string RulePanelState::defaultRule(int roomType, bool potHasCoins) {
    // Rooms of type 2 and 3 give "2,5,1,6" with coins in the pot, others "3,6".
    std::string out = roomType == 2 || roomType == 3 ? "2,5,1," : "3,";
    if (potHasCoins) out += RuleCodes::CHOI_NUOI_GA;
    return out;
}

void RulePanelState::clickBoU() {
    // A locked box ignores the click, so the room type's tick holds.
    if (!boU.enabled) return;
    boU.ticked = !boU.ticked;
    if (boU.ticked) {
        offerChoice(true);
    } else {
        choice = 0;
        offerChoice(false);
    }
}

}  // namespace danhchan
