/*
 * Builds a two-field form inside a support frame and passes its texts to the shell once they pass
 * the checks. The constructor gives each input a hint label of its own, which follows that input's
 * focus and change events. onSend() runs the checks in turn, then holds sending_ until the shell
 * answers. A good answer hides the form and shows the thanks; a bad one only frees it for another
 * send.
 */
#include "shell/screens/support/FeedBackScreen.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/screens/support/SupportFrame.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/TextLine.h"

namespace shell {

FeedBackScreen::FeedBackScreen(IPanelHost& shell) : shell_(shell) {
    setName("feedBackScreen");
    // A scale that isn't positive falls back to 1, so the frame isn't built at zero size.
    const double scale = shell_.designScale() > 0 ? shell_.designScale() : 1;
    closeButton_ =
        SupportFrame::build(*this, shell_, TextContentConstants::FEEDBACK, 115, scale, scale);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        shell_.playSoundClick();
        hide();
    });
    panel_ = runtime::ClipLibrary::create("FeedbackMC");
    panel_->setName("FeedbackMC");
    panel_->setX((1280 - panel_->width()) / 2);
    panel_->setY(140);
    addChild(panel_);
    field("txbTitle")->setText("");
    field("txbContent")->setText("");
    addPrompt("txbTitle", TITLE_HINT);
    addPrompt("txbContent", CONTENT_HINT);
    panel_->getChildByName("btnSend")->addEventListener(runtime::MouseEvent::CLICK,
                                                        [this](runtime::Event&) { onSend(); });
    setVisible(false);
}

std::shared_ptr<runtime::TextField> FeedBackScreen::field(const char* name) const {
    return panel_->getChildByName<runtime::TextField>(name);
}

std::shared_ptr<runtime::TextField> FeedBackScreen::prompt(const char* name) const {
    return panel_->getChildByName<runtime::TextField>(std::string("promptFor") + name);
}

void FeedBackScreen::addPrompt(const char* name, const char* hint) {
    auto input = field(name);
    runtime::TextFormat format = input->defaultTextFormat();
    format.color = 0x8A8A8A;
    auto label = makeTextLine(format, input->width(), input->height(), input->wordWrap());
    label->setName(std::string("promptFor") + name);
    label->setText(hint);
    label->setX(input->x());
    label->setY(input->y());
    // The hint goes one index above its input, so it is drawn over the field: an input at index 3
    // puts it at 4.
    panel_->addChildAt(label, panel_->getChildIndex(input.get()) + 1);
    // The listeners live on the input, so a strong pointer to it in them would be a cycle that
    // keeps it alive.
    std::weak_ptr<runtime::TextField> weakInput = input, weakLabel = label;
    const auto away = [weakLabel](runtime::Event&) {
        if (auto l = weakLabel.lock()) l->setVisible(false);
    };
    input->addEventListener(runtime::FocusEvent::FOCUS_IN, away);
    input->addEventListener(runtime::Event::CHANGE, away);
    // Only an input left empty gets its hint back; otherwise the hint would cover what was typed.
    input->addEventListener(runtime::FocusEvent::FOCUS_OUT,
                            [weakInput, weakLabel](runtime::Event&) {
                                auto i = weakInput.lock();
                                auto l = weakLabel.lock();
                                if (i && l && i->text().empty()) l->setVisible(true);
                            });
}

void FeedBackScreen::show() {
    setVisible(true);
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

void FeedBackScreen::hide() {
    setVisible(false);
}

void FeedBackScreen::onSend() {
    // One request at a time: a second tap while it is out sends nothing more.
    if (sending_) return;
    const std::string title = field("txbTitle")->text();
    const std::string content = field("txbContent")->text();
    if (title.empty()) return shell_.showNotify(NO_TITLE);
    if (content.empty()) return shell_.showNotify(NO_CONTENT);
    // Exactly 10 units is still refused; 11 is the shortest content that goes out.
    if (field("txbContent")->length() <= MIN_CONTENT) return shell_.showNotify(SHORT_CONTENT);
    // Set before the call, so an answer delivered inside it still ends with the flag cleared.
    sending_ = true;
    std::weak_ptr<bool> alive = alive_;
    shell_.sendFeedBack(title, content, [this, alive](bool ok) {
        // alive_ dies with the screen, so a late answer finds the weak pointer empty and stops
        // before touching a member.
        if (!alive.lock()) return;
        sending_ = false;
        if (!ok) return;  // the form stays open with its texts, for another try
        hide();
        shell_.showNotify(THANKS);
    });
}

}  // namespace shell
