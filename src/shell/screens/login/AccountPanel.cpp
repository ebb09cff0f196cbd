/*
 * Shows a library clip with a nick and a password field over a dimmed screen, and reads what the
 * player typed. The constructor centres the clip and connects focus, Enter and the close button;
 * readCredentials then hands over both texts or refuses them. Placeholders are real text in the
 * fields, so values must be read through typed, which turns them into empty strings. Closing only
 * hides the panel.
 */
#include "shell/screens/login/AccountPanel.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ShellForm.h"
#include "shell/screens/login/AccountReply.h"
#include "shell/services/StringUtils.h"

namespace shell {

// The clip must have children named nickName_txt, password_txt and close_btn, as they are used
// without a null check. The height is in the clip's own units, before scaling.
AccountPanel::AccountPanel(PreLoader& preloader, const char* clipName, double height,
                           std::function<void()> onEnter)
    : preloader_(preloader),
      darkLayer_(preloader.createMask(0, 0.4)),
      panel_(runtime::ClipLibrary::create(clipName)) {
    darkLayer_->setMouseEnabled(false);
    addChild(darkLayer_);
    const double s = preloader_.appScaleSize;
    panel_->setScaleX(s);
    panel_->setScaleY(s);
    // Centred by the scaled size: a panel 800 wide at scale 1.5 covers 1200 of a 1920 screen and
    // starts at 360.
    panel_->setX((preloader_.fullScreenWidth() - PANEL_WIDTH * s) / 2);
    panel_->setY((preloader_.fullScreenHeight() - height * s) / 2);
    addChild(panel_);

    wireField("nickName_txt", NICK_PLACEHOLDER);
    wireField("password_txt", PASS_PLACEHOLDER);
    // Runs at the nick field itself, before the panel's submit hears the key.
    field("nickName_txt")
        ->addEventListener<runtime::KeyboardEvent>(
            runtime::KeyboardEvent::KEY_UP, [this](runtime::KeyboardEvent& e) {
                if (e.keyCode != runtime::Keyboard::ENTER || !visible()) return;
                // With a password already typed, the key goes on to the panel and submits.
                if (!typed("password_txt", PASS_PLACEHOLDER).empty()) return;
                auto* s = stage();
                if (!s) return;
                // Stops the key before it bubbles to the panel, which would submit without a
                // password. The focus change then runs the FOCUS_IN listener, which clears the
                // placeholder.
                e.stopPropagation();
                s->setFocus(field("password_txt"));
            });
    ShellForm::submitOnEnter(*panel_, std::move(onEnter));
    panel_->getChildByName("close_btn")
        ->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
            preloader_.playSoundClick();
            setVisible(false);
        });
}

std::shared_ptr<runtime::TextField> AccountPanel::field(const char* name) const {
    return panel_->getChildByName<runtime::TextField>(name);
}

void AccountPanel::wireField(const char* name, const char* placeholder) {
    auto text = field(name);
    // Compared as std::string, because == on two const char* would compare addresses.
    const bool secret = std::string(name) == "password_txt";
    // The field stores this listener, so a shared pointer in it would keep the field alive through
    // itself. The placeholder is kept as a bare pointer and must outlive the field.
    std::weak_ptr<runtime::TextField> weak = text;
    text->addEventListener(runtime::FocusEvent::FOCUS_IN,
                           [this, weak, placeholder, secret](runtime::Event&) {
                               auto f = weak.lock();
                               if (!f) return;
                               if (f->text() == placeholder) f->setText("");
                               // A placeholder reads as text; what the player types is masked.
                               if (secret) f->setDisplayAsPassword(true);
                               // A press has put its caret by now; this comes after it.
                               if (caretToEnd_) f->setSelection(int(f->length()), int(f->length()));
                           });
}

// Works for fields wired earlier, as their listeners read caretToEnd_ when focus arrives. Call it
// once: each call adds another key listener.
void AccountPanel::caretToEndWhenReached() {
    caretToEnd_ = true;
    // The stage's Tab selects the whole text of the field it reaches, after the focus event;
    // the key's release comes after that.
    panel_->addEventListener<runtime::KeyboardEvent>(
        runtime::KeyboardEvent::KEY_UP, [](runtime::KeyboardEvent& e) {
            if (e.keyCode != runtime::Keyboard::TAB) return;
            // The release bubbles up to the panel, so the target is the field Tab has reached; the
            // cast gives null for anything that is not a text field.
            auto* f = dynamic_cast<runtime::TextField*>(e.target());
            if (!f || f->type() != runtime::TextFieldType::Input) return;
            f->setSelection(int(f->length()), int(f->length()));
        });
}

// A player who types exactly the placeholder counts as having typed nothing. Spaces are not
// trimmed and count as input.
std::string AccountPanel::typed(const char* name, const char* placeholder) const {
    const std::string text = field(name)->text();
    return text == placeholder ? "" : text;
}

// Both outputs are written even when the result is false, so use them only after true. Two empty
// fields give false without a message.
bool AccountPanel::readCredentials(std::string& nick, std::string& pass) const {
    nick = typed("nickName_txt", NICK_PLACEHOLDER);
    pass = typed("password_txt", PASS_PLACEHOLDER);
    if (nick.empty() && pass.empty()) return false;
    // A placeholder is never sent: one empty field stops with a word to the player.
    if (nick.empty() || pass.empty()) return preloader_.showNotify(FIELD_MISSING), false;
    // The comma operator runs showNotify first and then returns false.
    if (StringUtils::checkUnicode(pass)) return preloader_.showNotify(PASSWORD_HAS_ACCENTS), false;
    return true;
}

void AccountPanel::startLoad() const {
    AccountFlow::startLoad(preloader_);
}

}  // namespace shell
