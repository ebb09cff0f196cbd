#include "shell/screens/login/AccountPopup.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/widgets/ShellForm.h"
#include "shell/widgets/TextLine.h"
#include "shell/webpages/WebPageFrame.h"

namespace shell {

AccountPopup::AccountPopup(PreLoader& preloader, const char* name, const char* title,
                           const char* clipName, double strip, double scale)
    : preloader_(preloader), panel_(runtime::ClipLibrary::create(clipName)) {
    setName(name);
    const double s = scale > 0 ? scale : 1;
    const double width = preloader_.fullScreenWidth() / s;
    const double height = preloader_.fullScreenHeight() / s;
    if (preloader_.backgroundInCompoBMD) {
        auto background = std::make_shared<runtime::Bitmap>(preloader_.backgroundInCompoBMD, true);
        background->setWidth(width);
        background->setHeight(height);
        addChild(background);
    } else {
        auto background = std::make_shared<runtime::Shape>();
        background->graphics().beginFill(0x14213D);
        background->graphics().drawRect(0, 0, width, height);
        background->graphics().endFill();
        addChild(background);
    }
    // Presses on the background go no further than the popup.
    setMouseEnabled(true);
    auto heading = WebPageFrame::label(title, 40, width, strip);
    heading->setName("title");
    heading->setY((strip - 56) / 2);
    addChild(heading);
    panel_->setX((width - panel_->width()) / 2);
    panel_->setY(strip + 20);
    addChild(panel_);
    closeButton_ = WebPageFrame::closeButton();
    closeButton_->setX(width - 70);
    addChild(closeButton_);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        preloader_.playSoundClick();
        hide();
    });
}

void AccountPopup::hide() {
    setVisible(false);
}

std::shared_ptr<runtime::TextField> AccountPopup::input(const char* part) const {
    auto holder = panel_->getChildByName<runtime::DisplayObjectContainer>(part);
    return holder ? holder->getChildByName<runtime::TextField>("txbInput") : nullptr;
}

void AccountPopup::setUpForm(std::initializer_list<std::pair<const char*, const char*>> fields,
                             std::function<void()> onDone) {
    for (const auto& [part, prompt] : fields) {
        input(part)->setText("");
        setPrompt(input(part), prompt);
    }
    ShellForm::submitOnEnter(*panel_, onDone);
    panel_->getChildByName("btnDone")->addEventListener(
        runtime::MouseEvent::CLICK, [onDone = std::move(onDone)](runtime::Event&) { onDone(); });
    setVisible(false);
}

std::shared_ptr<runtime::TextField> AccountPopup::promptOf(const runtime::TextField* field) const {
    const auto found = prompts_.find(field);
    return found == prompts_.end() ? nullptr : found->second;
}

void AccountPopup::setPrompt(const std::shared_ptr<runtime::TextField>& field,
                             const std::string& text) {
    auto& label = prompts_[field.get()];
    if (!label) {
        label = makeTextLine(
            runtime::TextFormat{
                .font = "Arial", .size = field->defaultTextFormat().size, .color = 0x8A8A8A},
            field->width(), field->height(), false);
        label->setName("prompt");
        auto* parent = field->parent();
        parent->addChildAt(label, parent->getChildIndex(field.get()) + 1);
        std::weak_ptr<runtime::TextField> weakField = field, weakLabel = label;
        const auto hideLabel = [weakLabel](runtime::Event&) {
            if (auto l = weakLabel.lock()) l->setVisible(false);
        };
        field->addEventListener(runtime::FocusEvent::FOCUS_IN, hideLabel);
        field->addEventListener(runtime::Event::CHANGE, hideLabel);
        field->addEventListener(runtime::FocusEvent::FOCUS_OUT,
                                [weakField, weakLabel](runtime::Event&) {
                                    auto f = weakField.lock();
                                    auto l = weakLabel.lock();
                                    if (f && l && f->text().empty()) l->setVisible(true);
                                });
    }
    label->setX(field->x());
    label->setY(field->y());
    label->setText(text);
    label->setVisible(field->text().empty());
}

}  // namespace shell
