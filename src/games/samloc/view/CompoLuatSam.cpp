/*
 * Turns the state of one check box into the rule text the host passes around, and back again. A
 * comma-separated list goes into the box through setRule, comes back out of Rule as a single code
 * or the empty default, and is put into words for an invitation by getInviteString.
 */
#include "games/samloc/view/CompoLuatSam.h"

#include "host/api/StringUtils.h"

namespace samloc {

namespace {
// Compares whole entries, so code "1" is found in "3,1" but not in "10,3", where a plain substring
// search would find it.
bool holdsCode(const std::string& rules, const char* code) {
    for (const auto& c : host::StringUtils::split(rules, ','))
        if (c == code) return true;
    return false;
}
}  // namespace

Luat_mc::Luat_mc() {
    chk_SamGiauSamNgheo = std::make_shared<kit::CheckBox>("checkStyle");
    chk_SamGiauSamNgheo->setName("chk_SamGiauSamNgheo");
    chk_SamGiauSamNgheo->setLabel("Sâm Giàu Nghèo");
    chk_SamGiauSamNgheo->setButtonMode(true);
    chk_SamGiauSamNgheo->setX(5);
    chk_SamGiauSamNgheo->setY(5);
    addChild(chk_SamGiauSamNgheo);
    solo.placeIn(*this, {5, 50}, {5, 95});
}

CompoLuatSam::CompoLuatSam(const host::IScreen& screen) : BodyRulesPanel(screen) {}

std::string CompoLuatSam::Rule() {
    return luat_->chk_SamGiauSamNgheo->selected() ? LUAT_SAMGIAUSAMNGHEO : LUAT_MAC_DINH;
}

// The box is cleared first, so a list without the code also removes an earlier tick.
void CompoLuatSam::setRule(const std::string& rules) {
    luat_->chk_SamGiauSamNgheo->setSelected(false);
    if (holdsCode(rules, LUAT_SAMGIAUSAMNGHEO)) luat_->chk_SamGiauSamNgheo->setSelected(true);
    if (lobby()) showOptionSolo();
}

void CompoLuatSam::showEnable(bool enabled) {
    luat_->chk_SamGiauSamNgheo->setEnabled(enabled);
}

std::string CompoLuatSam::getInviteString(const std::string& rules) {
    if (rules.empty()) return "";
    std::string text = "với luật\n";
    for (const auto& c : host::StringUtils::split(rules, ','))
        if (c == LUAT_SAMGIAUSAMNGHEO) text += "\t- Sâm Giàu Nghèo\n";
    return text;
}

}  // namespace samloc
