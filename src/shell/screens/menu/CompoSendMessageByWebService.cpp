/*
 * Builds a message panel that stays hidden until show names the receiver, and sends the typed text
 * through the shell. onSend refuses an empty, untouched or short text with a notice, and otherwise
 * posts it if a player is signed in; the reply closes the panel and its message is shown. The
 * panel is reused, so show sets the receiver, the text and the first-tap flag anew each time.
 */
#include "shell/screens/menu/CompoSendMessageByWebService.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextUnits.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/ShellForm.h"

namespace shell {

CompoSendMessageByWebService::CompoSendMessageByWebService(IPanelHost& shell) : shell_(shell) {
    setName("popUpSendMessageByWS");
    ShellForm::frame(*this, TITLE);
    ShellForm::label(*this, "captionReceive", "Người nhận:", 220, 170, 200, 0xA8B4C4);
    lblUserReceive = ShellForm::label(*this, "lblUserReceive", "", 420, 170, 600);
    lblMessage = ShellForm::input(*this, "lblMessage", 220, 240, 840, 220);
    lblMessage->setMultiline(true);
    lblMessage->setWordWrap(true);
    // The leading caret turns the set around: any character but & and = may be typed.
    lblMessage->setRestrict("^&=");
    lblMessage->setMaxChars(500);
    sendBtn = ShellForm::button(*this, "sendBtn", "Gửi", 530, 520);
    btnClose = ShellForm::closeButton(*this);
    // The first tap of each opening empties the field.
    lblMessage->addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) {
        // Later taps leave the text alone, so a half-written message survives them.
        if (!firstTap_) return;
        firstTap_ = false;
        lblMessage->setText("");
    });
    sendBtn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onSend(); });
    btnClose->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (playSoundClick) playSoundClick();
        hide();
    });
    setVisible(false);
}

CompoSendMessageByWebService::~CompoSendMessageByWebService() = default;

void CompoSendMessageByWebService::show(double receiverId, const std::string& nick) {
    receiverId_ = receiverId;
    lblUserReceive->setText(nick);
    lblMessage->setText(PLACEHOLDER);
    firstTap_ = true;
    setVisible(true);
}

void CompoSendMessageByWebService::hide() {
    setVisible(false);
}

void CompoSendMessageByWebService::onSend() {
    const std::string text = lblMessage->text();
    if (text.empty() || text == PLACEHOLDER) return shell_.showNotify(EMPTY);
    // Counts UTF-16 units, not bytes: ế is three bytes in UTF-8 but one unit, so accented letters
    // do not help a short text pass.
    if (runtime::utf16::length(text) < MIN_LENGTH) return shell_.showNotify(TOO_SHORT);
    // Signed out, the panel stays open with its text and nothing is sent.
    if (!shell_.signedIn()) return;
    std::weak_ptr<bool> alive = alive_;
    shell_.callAction(
        "SEND_OFFLINE_MESS",
        {std::to_string(shell_.signedIn()->userId), runtime::wire::numberText(receiverId_), text},
        [this, alive](const nlohmann::json& reply) {
            // The reply may come after the panel is destroyed, so the token is tested before any
            // member is touched.
            if (!alive.lock()) return;
            hide();
            // Failures speak through their message like successes.
            shell_.showNotify(
                runtime::escapeHtmlText(runtime::wire::textFromAny(reply, "message")));
        },
        {});
}

}  // namespace shell
