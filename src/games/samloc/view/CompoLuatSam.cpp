#include "games/samloc/view/CompoLuatSam.h"

#include "host/api/IScreen.h"
#include "host/api/StringUtils.h"

namespace samloc {

namespace {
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
    solo.chk_Solo->setX(5);
    solo.chk_Solo->setY(50);
    addChild(solo.chk_Solo);
    solo.error_txt->setX(5);
    solo.error_txt->setY(95);
    addChild(solo.error_txt);
}

CompoLuatSam::CompoLuatSam(const host::IScreen& screen)
    : screen_(screen), luat_(std::make_shared<Luat_mc>()) {
    setName("compoLuatGame");
    addChild(luat_);
}

std::string CompoLuatSam::Rule() {
    return luat_->chk_SamGiauSamNgheo->selected() ? LUAT_SAMGIAUSAMNGHEO : LUAT_MAC_DINH;
}

void CompoLuatSam::setRule(const std::string& rules) {
    luat_->chk_SamGiauSamNgheo->setSelected(false);
    if (holdsCode(rules, LUAT_SAMGIAUSAMNGHEO)) luat_->chk_SamGiauSamNgheo->setSelected(true);
    if (screen_.isLobby()) showOptionSolo();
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
