/*
 * Requests a new password by e-mail and offers a call to the support number. The constructor wires
 * the e-mail field and the button, and adds the support lines with an invisible tap area only if a
 * number is already known. onClickNhan() sends the address and starts the loading state, which
 * callBackRequestPassword() ends before it shows the result. A tap on the number runs
 * onCallHotline(), which dials the phone_ stored when the lines were made.
 */
#include "shell/screens/login/PasswordRecoveryScreen.h"

#include <exception>

#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/widgets/ShellForm.h"
#include "shell/widgets/TextLine.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

constexpr double kLinesX = 380;
constexpr double kLinesY = 470;
constexpr double kLineSize = 24;
const char* const kCallPrefix = "Bạn vui lòng gọi về số ";

runtime::TextFormat linesFormat() {
    return runtime::TextFormat{.font = "Arial", .size = kLineSize, .color = 0xFFFFFF};
}

}  // namespace

// The header height is divided by the same scale that is passed after it: a height of 90 at scale
// 1.5 goes in as 60.
PasswordRecoveryScreen::PasswordRecoveryScreen(PreLoader& preloader)
    : AccountPopup(preloader, "quenMatKhauScreen", TextContentConstants::QUEN_MAT_KHAU,
                   "QuenMatKhauBg", preloader.headerHeight / preloader.appScaleSize,
                   preloader.appScaleSize) {
    auto email = panel_->getChildByName<runtime::TextField>("txtEmail");
    // The field holds this listener, so a shared pointer captured in it would make the field keep
    // itself alive. The weak one avoids that cycle.
    std::weak_ptr<runtime::TextField> weak = email;
    email->addEventListener(runtime::FocusEvent::FOCUS_IN, [weak](runtime::Event&) {
        auto f = weak.lock();
        if (f && f->text() == EMAIL_PLACEHOLDER) f->setText("");
    });
    auto button = panel_->getChildByName("btn_nhanmatkhau");
    button->addEventListener(runtime::MouseEvent::CLICK,
                             [this](runtime::Event&) { onClickNhan(); });
    button->addEventListener(runtime::KeyboardEvent::KEY_UP,
                             [this](runtime::Event&) { onClickNhan(); });
    ShellForm::submitOnEnter(*panel_, [this] { onClickNhan(); });
    // The lines are made only now: a support number that arrives later adds none.
    if (!preloader_.urlGamePath.supportText.empty())
        addSupportLines(preloader_.urlGamePath.supportText);
    setVisible(false);
}

void PasswordRecoveryScreen::addSupportLines(const std::string& phone) {
    phone_ = phone;
    // Room for the four lines of the text at one and a half times the font size: 4 * 24 * 1.5 =
    // 144 units.
    supportLines_ = makeTextLine(linesFormat(), 700, 4 * kLineSize * 1.5, true);
    supportLines_->setName("supportLines");
    supportLines_->setHtmlText("Hoặc <br>" + std::string(kCallPrefix) + "<font color=\"#3FA9F5\">" +
                               runtime::escapeHtmlText(phone) +
                               "</font><br>để được bộ phận chăm sóc khách hàng <br>hỗ trợ.");
    supportLines_->setX(kLinesX);
    supportLines_->setY(kLinesY);
    addChild(supportLines_);
    // The tap area covers the number on the second line.
    auto measure = makeTextLine(linesFormat(), 2000, 40, false);
    // The prefix is measured with the same wording and format as the visible line. Changing one
    // without the other would move the tap area off the number.
    measure->setText(kCallPrefix);
    const double before = measure->textWidth();
    measure->setText(phone);
    const double width = measure->textWidth();
    const auto line = supportLines_->getLineMetrics(0);
    hotlineArea_ = std::make_shared<runtime::Sprite>();
    hotlineArea_->setName("hotlineArea");
    auto& g = hotlineArea_->graphics();
    // Zero alpha keeps the rectangle unseen while it still gives the sprite a surface to tap.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, width + 8, line.height + 8);
    g.endFill();
    hotlineArea_->setX(kLinesX + 2 + before - 4);
    hotlineArea_->setY(kLinesY + 2 + line.height - 4);
    hotlineArea_->setButtonMode(true);
    addChild(hotlineArea_);
    hotlineArea_->addEventListener(runtime::MouseEvent::CLICK,
                                   [this](runtime::Event&) { onCallHotline(); });
}

void PasswordRecoveryScreen::show() {
    setVisible(true);
    panel_->getChildByName<runtime::TextField>("txtEmail")->setText(EMAIL_PLACEHOLDER);
}

void PasswordRecoveryScreen::onClickNhan() {
    preloader_.playSoundClick();
    const std::string email = panel_->getChildByName<runtime::TextField>("txtEmail")->text();
    // The placeholder is no address: it is never sent.
    if (email.empty() || email == EMAIL_PLACEHOLDER) return;
    // The reply may come after the screen is destroyed; the callback must check this before it
    // touches any member.
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService(
            {preloader_.webserviceInfo.apiTemplate("FORGET_PASS"), {StringUtils::escape(email)}},
            [this, alive](const std::string& reply) {
                if (alive.lock()) callBackRequestPassword(reply);
            });
    AccountFlow::startLoad(preloader_);
}

void PasswordRecoveryScreen::callBackRequestPassword(const std::string& text) {
    preloader_.endLoad();
    const auto reply = AccountReply::read(text);
    preloader_.showNotify(reply.status == 1 ? CHECK_MAIL : reply.notice());
}

// phone_ is filled only by addSupportLines(), so a call from elsewhere has a number to dial only
// when hotlineArea() is not null.
void PasswordRecoveryScreen::onCallHotline() {
    try {
        const std::string link = "tel:" + phone_;
        if (OutsideOpener::canOpenURL(link))
            OutsideOpener::open(link,
                                [this](const std::string& text) { preloader_.showNotify(text); });
        else
            preloader_.showNotify(TextContentConstants::HOT_LINE_MESSAGE +
                                  runtime::escapeHtmlText(phone_));
    } catch (const std::exception& e) {
        // The exception ends here as a notice, so the hotline popup is hidden below on this path
        // as well.
        preloader_.showNotify(runtime::escapeHtmlText(e.what()));
    }
    preloader_.hidePopUpHotLineAndFeedBack();
}

}  // namespace shell
