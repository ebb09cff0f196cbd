/*
 * Forwards the rule and solo calls to the current rules panel, which luat() casts afresh each
 * time. Without a usable panel the setters do nothing and the getters answer an empty string or
 * false, so callers needn't check first.
 */
#include "host/CompoSettingM.h"

#include "host/ICompoLuat.h"
#include "runtime/display/DisplayObject.h"

namespace host {

CompoSettingM::CompoSettingM() : DialogBase(900, 560, "Cài đặt bàn chơi") {}

CompoSettingM::~CompoSettingM() = default;

ICompoLuat* CompoSettingM::luat() const {
    return dynamic_cast<ICompoLuat*>(compoLuatGame.get());
}

void CompoSettingM::setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel) {
    compoLuatGame = std::move(panel);
    if (compoLuatGame) compoLuatGame->setName("compoLuatGame");
}

void CompoSettingM::SetRule(const std::string& rules) {
    if (auto* l = luat()) l->setRule(rules);
}

std::string CompoSettingM::GetRules() const {
    auto* l = luat();
    return l ? l->Rule() : "";
}

std::string CompoSettingM::GetRuleString(const std::string& rules) const {
    auto* l = luat();
    return l ? l->getInviteString(rules) : "";
}

std::string CompoSettingM::GetDefaultRule() const {
    auto* l = luat();
    return l ? l->defaultRule() : "";
}

bool CompoSettingM::isSolo() const {
    auto* l = luat();
    // False can also mean that there is no panel; luat() tells the two cases apart.
    return l && l->isSolo();
}

void CompoSettingM::setIsSolo(bool solo) {
    if (auto* l = luat()) l->setIsSolo(solo);
}

void CompoSettingM::Show(bool closeButton) {
    // Records the request even when no btnClose child exists, so isShowCloseButton() reports what
    // was asked.
    closeShown_ = closeButton;
    if (auto close = getChildByName("btnClose")) close->setVisible(closeButton);
    DialogBase::Show();
}

}  // namespace host
