#include "shell/widgets/ScrollingMessage.h"

#include <algorithm>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/media/Tween.h"
#include "runtime/text/TextField.h"
#include "shell/widgets/CloseButton.h"

namespace shell {

namespace {

constexpr uint32_t TEXT_COLOUR = 0xFFEE00;

std::shared_ptr<runtime::Shape> background() {
    auto bg = std::make_shared<runtime::Shape>();
    auto& g = bg->graphics();
    g.beginFill(0x000000, 0.65);
    g.drawRect(0, 0, 1280, ScrollingMessage::HEIGHT);
    g.beginFill(TEXT_COLOUR, 0.8);
    g.drawRect(0, ScrollingMessage::HEIGHT - 3, 1280, 3);
    g.endFill();
    bg->setName("ScrollingMessageBG");
    return bg;
}

std::shared_ptr<runtime::Sprite> closeButton() {
    auto button = CloseButton::make(0xC92A2A);
    button->setName("ScrollingMessageCloseBtn");
    button->setX(ScrollingMessage::TEXT_WIDTH);
    return button;
}

}  // namespace

ScrollingMessage::ScrollingMessage()
    : textContainer_(std::make_shared<runtime::Sprite>()),
      txt_(std::make_shared<runtime::TextField>()),
      closeButton_(closeButton()) {
    addChild(background());
    addChild(closeButton_);
    closeButton_->addEventListener(runtime::MouseEvent::CLICK,
                                   [this](runtime::Event&) { onClose(); });

    runtime::TextFormat format;
    format.font = "Arial";
    format.size = 32;
    format.color = TEXT_COLOUR;
    txt_->setDefaultTextFormat(format);
    txt_->setSelectable(false);
    txt_->setMouseEnabled(false);
    txt_->setY(10.5);
    txt_->setHeight(40);
    txt_->setCacheAsBitmap(true);  // the scroll moves a picture, not the text's layout
    txt_->setName("txt");
    textContainer_->addChild(txt_);
    textContainer_->setMouseEnabled(false);
    textContainer_->setMouseChildren(false);
    auto window = std::make_shared<runtime::Shape>();
    window->graphics().beginFill(0xFFFFFF);
    window->graphics().drawRect(0, 0, TEXT_WIDTH, HEIGHT);
    window->graphics().endFill();
    textContainer_->addChild(window);
    textContainer_->setMask(window);
    addChild(textContainer_);
}

ScrollingMessage::~ScrollingMessage() {
    if (tween_) tween_->kill();
}

void ScrollingMessage::showMessage(const std::string& text) {
    if (isPlaying_) {
        arrMessage_.push_back(text);
        return;
    }
    if (text == lastMessage_) return;
    setVisible(true);
    lastMessage_.clear();
    txt_->setText(text);
    const double width = txt_->textWidth();
    txt_->setWidth(width + 10);
    txt_->setX(TEXT_WIDTH);
    const double seconds = std::max(MIN_PASS_SECONDS, (TEXT_WIDTH + width) / SPEED);
    runtime::TweenOptions options;
    options.ease = runtime::ease::linear;
    options.repeat = repeat;
    options.onComplete = [this] { onComplete(); };
    tween_ = runtime::Tween::to(*txt_, seconds, {{"x", -width}}, options);
    isPlaying_ = true;
}

void ScrollingMessage::clearText() {
    txt_->setX(0);
    txt_->setHeight(40);
    txt_->setText("");
}

void ScrollingMessage::onComplete() {
    tween_.reset();
    clearText();
    isPlaying_ = false;
    if (!arrMessage_.empty()) {
        const std::string next = arrMessage_.front();
        arrMessage_.pop_front();
        showMessage(next);
    } else {
        setVisible(false);
    }
}

void ScrollingMessage::stop() {
    arrMessage_.clear();
    if (tween_) tween_->kill();
    tween_.reset();
    clearText();
    isPlaying_ = false;
    setVisible(false);
}

void ScrollingMessage::Hide() {
    // A scroll left running would end in the middle of the next message and clear it.
    if (tween_) tween_->kill();
    tween_.reset();
    clearText();
    setVisible(false);
    isPlaying_ = false;
}

void ScrollingMessage::onClose() {
    lastMessage_ = txt_->text();
    stop();
}

}  // namespace shell
