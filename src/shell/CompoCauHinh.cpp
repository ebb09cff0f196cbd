#include "shell/CompoCauHinh.h"

#include "kit/controllers/OnOffController.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/components/ShellButton.h"
#include "shell/components/ShellForm.h"
#include "shell/screens/login/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/utils/StringUtils.h"

namespace shell {

CompoCauHinh::CompoCauHinh(PreLoader& preloader) : preloader_(preloader) {
    setName("CompoCauHinh");
    auto background = std::make_shared<runtime::Shape>();
    background->graphics().beginFill(0xFFFFFF);
    background->graphics().drawRect(0, 84, 1280, 636);
    background->graphics().endFill();
    addChild(background);

    const auto row = [&](const char* name, const char* label, double y,
                         std::shared_ptr<kit::OnOffController>& toggle) {
        auto button = std::make_shared<ShellButton>(name, label, 520, 80, 0x2874A6, 28);
        button->setX(380);
        button->setY(y);
        addChild(button);
        toggle = std::make_shared<kit::OnOffController>("");
        toggle->setMouseEnabled(false);
        toggle->setMouseChildren(false);
        toggle->setX(920);
        toggle->setY(y + 20);
        addChild(toggle);
        return button;
    };
    btnSound = row("btnSound", "Âm thanh", 120, soundSwitch);
    btnShake = row("btnShake", "Rung", 220, shakeSwitch);
    btnSound->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        soundSwitch->setON(!soundSwitch->isON());
        preloader_.setSoundOn(soundSwitch->isON());
    });
    btnShake->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        shakeSwitch->setON(!shakeSwitch->isON());
        preloader_.setShakeOn(shakeSwitch->isON());
    });

    txtOldPass = ShellForm::input(*this, "txtOldPass", 380, 350, 520);
    txtNewPass = ShellForm::input(*this, "txtNewPass", 380, 420, 520);
    txRetNewPass = ShellForm::input(*this, "txRetNewPass", 380, 490, 520);
    ShellForm::wirePlaceholder(txtOldPass, OLD_PLACEHOLDER, true);
    ShellForm::wirePlaceholder(txtNewPass, NEW_PLACEHOLDER, true);
    ShellForm::wirePlaceholder(txRetNewPass, REPEAT_PLACEHOLDER, true);
    btnChangePass = ShellForm::button(*this, "btnChangePass", "Đổi mật khẩu", 530, 570);
    btnChangePass->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (onChangePassword) onChangePassword();
    });
    ShellForm::submitOnEnter(*this, [this] {
        if (onChangePassword) onChangePassword();
    });
    // Sign-out is the menu's own function; the layout's button stays hidden.
    btnLogout = ShellForm::button(*this, "btnLogout", "Đăng xuất", 1000, 570, 200, 0xB3261E);
    btnLogout->setVisible(false);
}

CompoCauHinh::~CompoCauHinh() = default;

void CompoCauHinh::show() {
    soundSwitch->setON(preloader_.soundOn());
    shakeSwitch->setON(preloader_.shakeOn());
    ShellForm::showPlaceholder(*txtOldPass, OLD_PLACEHOLDER, true);
    ShellForm::showPlaceholder(*txtNewPass, NEW_PLACEHOLDER, true);
    ShellForm::showPlaceholder(*txRetNewPass, REPEAT_PLACEHOLDER, true);
    setVisible(true);
}

int CompoCauHinh::checkValidateChangePass() const {
    const std::string oldPass = ShellForm::typed(*txtOldPass, OLD_PLACEHOLDER);
    const std::string newPass = ShellForm::typed(*txtNewPass, NEW_PLACEHOLDER);
    if (oldPass.empty() || newPass.empty()) return -1;
    if (StringUtils::checkUnicode(oldPass) || StringUtils::checkUnicode(newPass)) return -2;
    if (newPass != ShellForm::typed(*txRetNewPass, REPEAT_PLACEHOLDER)) return -3;
    return 1;
}

void CompoCauHinh::changePassword() {
    const auto& info = preloader_.loginInfo;
    if (!info) return;
    if (info->isLoginWithOpenID == "1") return preloader_.showNotify(OPEN_ID);
    preloader_.playSoundClick();
    // One change at a time: a second press while one is under way sends nothing.
    if (changing_) return;
    if (const char* refusal = PasswordChange::refusal(checkValidateChangePass()))
        return preloader_.showNotify(refusal);
    const std::string oldPass = ShellForm::typed(*txtOldPass, OLD_PLACEHOLDER);
    const std::string newPass = ShellForm::typed(*txtNewPass, NEW_PLACEHOLDER);
    changing_ = true;
    preloader_.startActionLoad();
    std::weak_ptr<bool> alive = alive_;
    preloader_.callAction(
        "CHANGE_PASS",
        {StringUtils::escape(info->nickName), StringUtils::encodeToByteString(oldPass),
         StringUtils::encodeToByteString(newPass)},
        [this, alive, newPass](const nlohmann::json& reply) {
            if (alive.lock()) onChangeReply(reply, newPass);
        },
        [this, alive] {
            if (!alive.lock()) return;
            changing_ = false;
            preloader_.endLoad();
        });
}

void CompoCauHinh::onChangeReply(const nlohmann::json& reply, const std::string& newPass) {
    using namespace runtime::wire;
    if (int64FromAny(reply, "status") != 1)
        return preloader_.showNotify(runtime::escapeHtmlText(textFromAny(reply, "message")));
    preloader_.showNotify(CHANGED);
    auto& info = preloader_.loginInfo;
    if (!info) return;
    info->pass = textFromAny(firstData(reply), "pass");
    info->rawPass = newPass;
    InfoStoredOnClientManager::saveNickNameAndPass(info->nickName, newPass);
    InfoStoredOnClientManager::savePass(info->pass);
    if (preloader_.hasLoginScreen()) preloader_.loginScreen()->updateUserData();
}

}  // namespace shell
