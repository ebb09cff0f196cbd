#include "shell/widgets/SearchTools.h"

#include "runtime/display/ClipLibrary.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace shell {

SearchTools::SearchTools(runtime::DisplayObjectContainer& into, double listWidth, Look look,
                         std::function<void(const std::string&)> onLetter,
                         std::function<void(const std::string&)> onFind)
    : hint_(std::move(look.hint)), onLetter_(std::move(onLetter)) {
    strip_ = std::make_shared<runtime::Sprite>();
    strip_->setName("choiceCompo");
    strip_->setX(look.stripX);
    strip_->setY(look.stripY);
    into.addChild(strip_);
    const double cell = listWidth / 27;
    runtime::TextFormat format;
    format.font = "Arial";
    format.size = 31;
    format.color = 0;
    format.align = runtime::TextFormatAlign::Center;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string name(1, c);
        auto box = std::make_shared<runtime::Sprite>();
        box->setName(name);
        box->setX((c - 'A') * cell);
        box->graphics().beginFill(0xFFFFFF, 0);
        box->graphics().drawRect(0, 0, cell, CELL_HEIGHT);
        box->graphics().endFill();
        auto character = std::make_shared<runtime::TextField>();
        character->setName("character");
        character->setDefaultTextFormat(format);
        character->setSelectable(false);
        character->setMouseEnabled(false);
        character->setWidth(cell);
        character->setHeight(CELL_HEIGHT);
        character->setText(name);
        box->addChild(character);
        box->setMouseChildren(false);
        box->setButtonMode(true);
        box->addEventListener(runtime::MouseEvent::CLICK,
                              [this, name](runtime::Event&) { pick(name); });
        strip_->addChild(box);
    }
    input_ = runtime::ClipLibrary::create(look.inputClip);
    input_->setName(look.inputName);
    input_->setX(20);
    input_->setY(look.inputY);
    into.addChild(input_);
    field_ = input_->getChildByName<runtime::TextField>("input_tf");
    if (field_) {
        runtime::TextFormat grey;
        grey.font = "Arial";
        grey.size = 33;
        grey.color = 0xA8A5A5;
        grey.bold = false;
        field_->setDefaultTextFormat(grey);
        field_->setText(hint_);
        field_->addEventListener(runtime::MouseEvent::MOUSE_DOWN, [this](runtime::Event&) {
            if (!hint_.empty() && field_->text() == hint_) field_->setText("");
        });
    }
    button_ = runtime::ClipLibrary::create(look.buttonClip);
    button_->setName(look.buttonName);
    button_->setX(input_->x() + input_->width() + 20);
    button_->setY(input_->y() + 10);
    button_->setMouseChildren(false);
    button_->setButtonMode(true);
    button_->addEventListener(runtime::MouseEvent::CLICK,
                              [this, find = std::move(onFind)](runtime::Event&) {
                                  if (find) find(text());
                              });
    into.addChild(button_);
}

std::shared_ptr<runtime::TextField> SearchTools::letter(char c) const {
    if (c < 'A' || c > 'Z') return nullptr;
    auto box = strip_->getChildByName<runtime::DisplayObjectContainer>(std::string(1, c));
    return box ? box->getChildByName<runtime::TextField>("character") : nullptr;
}

std::string SearchTools::selected() const {
    for (char c = 'A'; c <= 'Z'; ++c)
        if (auto field = letter(c); field && field->textColor() == RED) return std::string(1, c);
    return "";
}

void SearchTools::clearHighLight() {
    for (char c = 'A'; c <= 'Z'; ++c)
        if (auto field = letter(c)) field->setTextColor(0);
}

void SearchTools::pick(const std::string& chosen) {
    auto field = chosen.size() == 1 ? letter(chosen[0]) : nullptr;
    if (!field || field->textColor() == RED) return;
    clearHighLight();
    field->setTextColor(RED);
    if (onLetter_) onLetter_(chosen);
}

std::string SearchTools::text() const {
    // The hint is no key: an input that shows it is empty.
    if (!field_ || (!hint_.empty() && field_->text() == hint_)) return "";
    return field_->text();
}

void SearchTools::reset() {
    clearHighLight();
    if (field_) field_->setText(hint_);
}

void SearchTools::setVisible(bool visible) {
    strip_->setVisible(visible);
    input_->setVisible(visible);
    button_->setVisible(visible);
}

}  // namespace shell
