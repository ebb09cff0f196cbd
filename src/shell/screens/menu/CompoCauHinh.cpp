/*
 * Builds the settings page in code and runs the password change behind it. The sound and vibration
 * rows pass each flip straight to PreLoader, and show() reads both states back from there. The
 * change button and the Enter key only call the onChangePassword hook; changePassword() does the
 * work, from validation through the CHANGE_PASS call to onChangeReply(), which updates the login
 * data in memory and on the client. changing_ spans the time the call is under way and blocks a
 * second one.
 */
#include "shell/screens/menu/CompoCauHinh.h"

#include "kit/widgets/OnOffController.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/ShellForm.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

// One card of settings on the page, the width of its rows.
constexpr double kCardX = 300, kCardWidth = 680;
// Rows keep 40 units from both card edges: they run from x 340 to 940 while the card runs from 300
// to 980.
constexpr double kRowX = kCardX + 40, kRowWidth = kCardWidth - 80;

std::shared_ptr<runtime::TextField> heading(runtime::Sprite& panel, const char* name,
                                            const char* text, double y) {
    auto h = ShellForm::label(panel, name, text, kRowX, y, kRowWidth, 0x14233A, 26);
    // The label is created with its text already in it, so the text is set once more after bold
    // has become the default format; a default format applies to text set later.
    runtime::TextFormat format = h->defaultTextFormat();
    format.bold = true;
    h->setDefaultTextFormat(format);
    h->setText(text);
    return h;
}

}  // namespace

CompoCauHinh::CompoCauHinh(PreLoader& preloader) : preloader_(preloader) {
    setName("CompoCauHinh");
    // Added before anything else, so the page and its card lie beneath the rows, headings and
    // fields that follow.
    auto background = std::make_shared<runtime::Shape>();
    auto& g = background->graphics();
    g.beginFill(0xE9EEF4);
    g.drawRect(0, 84, 1280, 636);
    g.endFill();
    g.lineStyle(2, 0xC9D3DE);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(kCardX, 104, kCardWidth, 596, 24);
    g.endFill();
    addChild(background);

    // A row is one button: its label on the left, its switch on the right; a tap anywhere on
    // it, the switch included, flips the switch.
    const auto row = [&](const char* name, const char* label, double y,
                         std::shared_ptr<kit::OnOffController>& toggle) {
        auto button = std::make_shared<ShellButton>(name, "", kRowWidth, 72, 0xF1F4F8, 28);
        button->setX(kRowX);
        button->setY(y);
        auto text = ShellForm::label(*button, "label", label, 24, 18, 300, 0x14233A, 28);
        // Label and switch take no mouse events of their own, so a tap on either one reaches the
        // row button. If the switch reacted too, one tap could flip it twice.
        text->setMouseEnabled(false);
        toggle = std::make_shared<kit::OnOffController>("");
        toggle->setMouseEnabled(false);
        toggle->setMouseChildren(false);
        // The switch gets a slot 300 wide that ends 20 units before the right edge of the row: 600
        // - 300 - 20 = 280.
        toggle->setX(kRowWidth - 300 - 20);
        toggle->setY(16);
        button->addChild(toggle);
        addChild(button);
        return button;
    };
    heading(*this, "titleSound", "Âm thanh và rung", 124);
    btnSound = row("btnSound", "Âm thanh", 170, soundSwitch);
    btnShake = row("btnShake", "Rung", 256, shakeSwitch);
    btnSound->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        // The switch is flipped first and then read, so PreLoader receives the new state.
        soundSwitch->setON(!soundSwitch->isON());
        preloader_.setSoundOn(soundSwitch->isON());
    });
    btnShake->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        shakeSwitch->setON(!shakeSwitch->isON());
        preloader_.setShakeOn(shakeSwitch->isON());
    });

    heading(*this, "titlePassword", "Đổi mật khẩu", 356);
    txtOldPass = ShellForm::input(*this, "txtOldPass", kRowX, 402, kRowWidth);
    txtNewPass = ShellForm::input(*this, "txtNewPass", kRowX, 468, kRowWidth);
    txRetNewPass = ShellForm::input(*this, "txRetNewPass", kRowX, 534, kRowWidth);
    // The placeholder given here must be the one show() and the ShellForm::typed() calls use for
    // the same field, since it is by this text that an untouched field is told from a filled one.
    ShellForm::wirePlaceholder(txtOldPass, OLD_PLACEHOLDER, true);
    ShellForm::wirePlaceholder(txtNewPass, NEW_PLACEHOLDER, true);
    ShellForm::wirePlaceholder(txRetNewPass, REPEAT_PLACEHOLDER, true);
    btnChangePass = ShellForm::button(*this, "btnChangePass", "Đổi mật khẩu",
                                      kCardX + (kCardWidth - 220) / 2, 612);
    // Without a hook the press does nothing. The hook is looked up at each press, so it may be set
    // or replaced after construction.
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
    // Read back at each opening, so the switches show the stored settings even if these were
    // changed elsewhere in the meantime.
    soundSwitch->setON(preloader_.soundOn());
    shakeSwitch->setON(preloader_.shakeOn());
    ShellForm::showPlaceholder(*txtOldPass, OLD_PLACEHOLDER, true);
    ShellForm::showPlaceholder(*txtNewPass, NEW_PLACEHOLDER, true);
    ShellForm::showPlaceholder(*txRetNewPass, REPEAT_PLACEHOLDER, true);
    setVisible(true);
}

// The tests run in order and the first failure wins. An empty repeat field is not caught by the
// first test; it differs from the new password and so gives -3.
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
    // refusal() turns the validation code into its message, and gives null when the change may go
    // ahead.
    if (const char* refusal = PasswordChange::refusal(checkValidateChangePass()))
        return preloader_.showNotify(refusal);
    const std::string oldPass = ShellForm::typed(*txtOldPass, OLD_PLACEHOLDER);
    const std::string newPass = ShellForm::typed(*txtNewPass, NEW_PLACEHOLDER);
    // Set before the call goes out, so a press that follows at once is already turned away.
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
            // This second callback is the only place that clears changing_; onChangeReply() leaves
            // both the flag and the loading state alone.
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
    // The login data may be gone by the time the reply comes. The player still sees the success
    // notice, but nothing is stored.
    if (!info) return;
    // Two forms of the password are kept: pass as the service returns it, and rawPass as the
    // player typed it. Both are replaced together so that neither still belongs to the old
    // password.
    info->pass = textFromAny(firstData(reply), "pass");
    info->rawPass = newPass;
    InfoStoredOnClientManager::saveNickNameAndPass(info->nickName, newPass);
    InfoStoredOnClientManager::savePass(info->pass);
    if (preloader_.hasLoginScreen()) preloader_.loginScreen()->updateUserData();
}

}  // namespace shell
