#include "shell/widgets/ShellForm.h"

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextFormat.h"
#include "shell/widgets/ShellButton.h"
#include "shell/widgets/TextLine.h"

namespace shell {

void ShellForm::frame(runtime::Sprite& panel, const std::string& title) {
    auto background = std::make_shared<runtime::Shape>();
    background->graphics().beginFill(0x000000, 0.6);
    background->graphics().drawRect(0, 0, 1280, 720);
    background->graphics().endFill();
    background->graphics().lineStyle(3, 0xE8B04A);
    background->graphics().beginFill(0x14233A);
    background->graphics().drawRoundRect(140, 60, 1000, 600, 30);
    background->graphics().endFill();
    panel.addChild(background);
    auto heading = label(panel, "title", title, 140, 80, 1000, 0xFFFFFF, 36);
    runtime::TextFormat format = heading->defaultTextFormat();
    format.bold = true;
    format.align = runtime::TextFormatAlign::Center;
    heading->setDefaultTextFormat(format);
    heading->setText(title);
}

std::shared_ptr<ShellButton> ShellForm::closeButton(runtime::Sprite& panel) {
    auto close = std::make_shared<ShellButton>("btnClose", "X", 60, 60, 0xE67E22, 28);
    close->setX(1090);
    close->setY(40);
    panel.addChild(close);
    return close;
}

std::shared_ptr<ShellButton> ShellForm::button(runtime::Sprite& panel, const char* name,
                                               const std::string& text, double x, double y,
                                               double width, uint32_t colour) {
    auto made = std::make_shared<ShellButton>(name, text, width, 64, colour, 26);
    made->setX(x);
    made->setY(y);
    panel.addChild(made);
    return made;
}

std::shared_ptr<runtime::TextField> ShellForm::label(runtime::Sprite& panel, const char* name,
                                                     const std::string& text, double x, double y,
                                                     double width, uint32_t colour, double size) {
    auto field = makeTextLine(runtime::TextFormat{.font = "Arial", .size = size, .color = colour},
                              width, size + 14, false);
    field->setName(name);
    field->setText(text);
    field->setX(x);
    field->setY(y);
    panel.addChild(field);
    return field;
}

std::shared_ptr<runtime::TextField> ShellForm::input(runtime::Sprite& panel, const char* name,
                                                     double x, double y, double width,
                                                     double height) {
    auto field = std::make_shared<runtime::TextField>();
    field->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 26, .color = 0x202020});
    field->setType(runtime::TextFieldType::Input);
    field->setBackground(true);
    field->setBackgroundColor(0xFFFFFF);
    field->setBorder(true);
    field->setBorderColor(0x9A9A9A);
    field->setPadding(10);
    field->setWidth(width);
    field->setHeight(height);
    field->setName(name);
    field->setX(x);
    field->setY(y);
    panel.addChild(field);
    return field;
}

void ShellForm::wirePlaceholder(const std::shared_ptr<runtime::TextField>& field,
                                std::string placeholder, bool secret) {
    std::weak_ptr<runtime::TextField> weak = field;
    field->addEventListener(runtime::FocusEvent::FOCUS_IN,
                            [weak, placeholder, secret](runtime::Event&) {
                                auto f = weak.lock();
                                if (!f || f->text() != placeholder) return;
                                f->setText("");
                                if (secret) f->setDisplayAsPassword(true);
                            });
    field->addEventListener(runtime::FocusEvent::FOCUS_OUT,
                            [weak, placeholder, secret](runtime::Event&) {
                                auto f = weak.lock();
                                if (f && f->text().empty())
                                    showPlaceholder(*f, placeholder, secret);
                            });
}

void ShellForm::showPlaceholder(runtime::TextField& field, const std::string& placeholder,
                                bool secret) {
    if (secret) field.setDisplayAsPassword(false);
    field.setText(placeholder);
}

std::string ShellForm::typed(const runtime::TextField& field, const std::string& placeholder) {
    const std::string text = field.text();
    return text == placeholder ? "" : text;
}

void ShellForm::submitOnEnter(runtime::DisplayObject& form, std::function<void()> submit) {
    form.addEventListener<runtime::KeyboardEvent>(
        runtime::KeyboardEvent::KEY_UP, [submit = std::move(submit)](runtime::KeyboardEvent& e) {
            if (e.keyCode != runtime::Keyboard::ENTER || !submit) return;
            const auto* field = dynamic_cast<const runtime::TextField*>(e.target());
            if (!field || field->type() != runtime::TextFieldType::Input || field->multiline())
                return;
            submit();
        });
}

}  // namespace shell
