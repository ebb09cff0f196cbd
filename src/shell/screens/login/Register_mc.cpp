/*
 * Registers a new account and logs it in with the same reply. onRegister() collects the fields
 * into one web service call; onReply() either finishes through LoginScreen::loginSuccess() or
 * shows the refusal and asks for a captcha with getURLCaptcha(). onCaptchaReply() then sets
 * captchaRequired_, which makes the next onRegister() insist on an answer. The panel does not
 * fetch a captcha when it is shown, so a first attempt goes out without one unless getURLCaptcha()
 * was called from outside.
 */
#include "shell/screens/login/Register_mc.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/services/StringUtils.h"

namespace shell {

namespace {

constexpr double kPanelHeight = 470;
constexpr double kCaptchaX = 360;
constexpr double kCaptchaY = 260;

// One byte per number of the list: its low eight bits (-1 and 255 are the same byte).
std::string captchaBytes(const nlohmann::json& list) {
    // For example, the list 137, -1, 256 gives the bytes 0x89, 0xFF and 0x00.
    std::string bytes;
    bytes.reserve(list.size());
    for (const auto& n : list)
        bytes += static_cast<char>(static_cast<uint8_t>(runtime::wire::int64FromAny(n) & 0xFF));
    return bytes;
}

}  // namespace

Register_mc::Register_mc(PreLoader& preloader)
    : AccountPanel(preloader, "Register_mc", kPanelHeight, [this] { onRegister(); }) {
    setName("register_mc");
    wireField("captcha_txt", CAPTCHA_PLACEHOLDER);
    // The hint says what a nick should be like; it never stops the registration.
    auto nick = field("nickName_txt");
    // Both outcomes are set each time the field is left, so the hint goes away again once the nick
    // has been corrected.
    nick->addEventListener(runtime::FocusEvent::FOCUS_OUT, [this](runtime::Event&) {
        const std::string text = field("nickName_txt")->text();
        panel_->getChildByName("info_txt")
            ->setVisible(text.find(' ') != std::string::npos || StringUtils::checkUnicode(text));
    });
    panel_->getChildByName("register_btn")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) { onRegister(); });

    captchaBox_ = std::make_shared<runtime::Sprite>();
    captchaBox_->setName("captchaBox");
    auto& g = captchaBox_->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, CAPTCHA_WIDTH, CAPTCHA_HEIGHT);
    g.endFill();
    captchaBox_->setX(kCaptchaX);
    captchaBox_->setY(kCaptchaY);
    // The box only displays; it takes no mouse events itself.
    captchaBox_->setMouseEnabled(false);
    panel_->addChild(captchaBox_);
    setPlaceholders();
    panel_->getChildByName("info_txt")->setVisible(false);
    showCaptcha(false);
}

void Register_mc::setPlaceholders() {
    field("nickName_txt")->setText(NICK_PLACEHOLDER);
    auto password = field("password_txt");
    // The mask is taken off along with the typed password, or the placeholder would show as mask
    // characters.
    password->setDisplayAsPassword(false);
    password->setText(PASS_PLACEHOLDER);
    field("captcha_txt")->setText(CAPTCHA_PLACEHOLDER);
}

// The answer field, its background and the picture box belong together and are switched only here,
// so none of them is left on the panel alone.
void Register_mc::showCaptcha(bool shown) {
    field("captcha_txt")->setVisible(shown);
    panel_->getChildByName("bgInputCaptcha")->setVisible(shown);
    captchaBox_->setVisible(shown);
}

void Register_mc::show() {
    setVisible(true);
    setPlaceholders();
    panel_->getChildByName("info_txt")->setVisible(false);
    showCaptcha(false);
}

void Register_mc::hide() {
    setVisible(false);
}

// Starts no loading state, and onCaptchaReply() ends none: the request runs quietly behind the
// notice of a refused registration.
void Register_mc::getURLCaptcha() {
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService(preloader_.webserviceInfo.apiTemplate("GET_CAPTCHA"),
                         [this, alive](const std::string& reply) {
                             if (alive.lock()) onCaptchaReply(reply);
                         });
}

void Register_mc::onCaptchaReply(const std::string& text) {
    const auto reply = AccountReply::read(text);
    // A failed request leaves the present picture and captchaRequired_ as they were.
    if (!reply.ok()) return preloader_.showNotify(reply.notice());
    // The old picture goes before the new list is looked at. It would otherwise stay in the box
    // under the next one, or remain attached when no captcha is wanted any more.
    if (captchaPicture_) {
        captchaBox_->removeChild(captchaPicture_);
        captchaPicture_.reset();
    }
    const auto& list = runtime::wire::arrayOrEmpty(reply.first, "base64ImageCapcha");
    // An empty list is the service's way of asking for no captcha: the requirement is lifted and
    // the box hidden.
    captchaRequired_ = !list.empty();
    showCaptcha(captchaRequired_);
    if (!captchaRequired_) return;
    const auto image = runtime::BitmapData::decode(captchaBytes(list));
    if (!image) return;  // the box stays empty
    // Drawn over opaque white, so a transparent picture reads as it would on paper.
    auto opaque = std::make_shared<runtime::BitmapData>(image->width(), image->height(), false);
    opaque->copyPixels(*image, image->rect(), {0, 0}, true);
    captchaPicture_ = std::make_shared<runtime::Bitmap>(opaque, true);
    captchaPicture_->setName("captchaPicture");
    // The picture is stretched to the box whatever its own size or proportions: one of 108 by 33
    // is drawn at about twice its size.
    captchaPicture_->setWidth(CAPTCHA_WIDTH);
    captchaPicture_->setHeight(CAPTCHA_HEIGHT);
    captchaBox_->addChild(captchaPicture_);
}

void Register_mc::onRegister() {
    preloader_.playSoundClick();
    std::string nick, pass;
    if (!readCredentials(nick, pass)) return;
    const std::string captcha = captchaRequired_ ? typed("captcha_txt", CAPTCHA_PLACEHOLDER) : "";
    if (captchaRequired_ && captcha.empty()) return preloader_.showNotify(ENTER_CAPTCHA);
    if (auto* s = stage()) s->setFocus(nullptr);
    // The order of the values is fixed: five leading ones, the origin fields, then the captcha.
    // The captcha is added even when empty, so the count does not depend on whether one was asked
    // for; with three origin fields the list has nine values.
    std::vector<std::string> values{"", StringUtils::escape(nick),
                                    StringUtils::encodeToByteString(pass), "0", ""};
    for (auto& f : AccountOrigin::fields(preloader_))
        values.push_back(std::move(f));
    values.push_back(captcha);
    std::weak_ptr<bool> alive = alive_;
    WebServiceControler::create(preloader_.webserviceInfo.wsPath())
        ->callWebService({preloader_.webserviceInfo.apiTemplate("REGISTER_V3"), std::move(values)},
                         [this, alive, pass](const std::string& reply) {
                             if (alive.lock()) onReply(reply, pass);
                         });
    startLoad();
}

void Register_mc::onReply(const std::string& text, const std::string& rawPass) {
    preloader_.endLoad();
    const auto reply = AccountReply::read(text);
    if (!reply.ok()) {
        preloader_.showNotify(reply.notice());
        // Each refused registration asks for a captcha anew, so the next attempt is made with
        // whatever the service wants by then.
        getURLCaptcha();
        return;
    }
    LoginScreen::loginSuccess(preloader_, reply.first, "0", "",
                              [&](LoginInfo& info) { info.rawPass = rawPass; });
    hide();
}

}  // namespace shell
