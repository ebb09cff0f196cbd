#include "shell/screens/support/PopUpHotLineFeedBack.h"

#include "shell/PreLoader.h"

namespace shell {

PopUpHotLineFeedBack::PopUpHotLineFeedBack(PreLoader& preloader) : preloader_(preloader) {
    setName("popUpHotLineFeedBack");
    auto& g = graphics();
    g.lineStyle(2, 0xE8B04A);
    g.beginFill(0x14233A, 0.96);
    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 20);
    g.endFill();
    addChild(icon("btnHotline", "Hotline", 14, [this] { preloader_.showHotline(); }));
    addChild(icon("btnFeedback", "Góp ý", 76, [this] { preloader_.showFeedBack(); }));
    addChild(icon("btnGuide", "Hướng dẫn", 138, [this] { preloader_.showGuideScreen(); }));
    setVisible(false);
}

std::shared_ptr<runtime::PushButton> PopUpHotLineFeedBack::icon(const char* name, const char* label,
                                                                double y,
                                                                std::function<void()> action) {
    auto button = runtime::UIComponent::create<runtime::PushButton>(
        label, [this, action = std::move(action)](runtime::MouseEvent&) {
            preloader_.playSoundClick();
            // The menu makes way for the screen its item opens.
            hide();
            action();
        });
    button->setName(name);
    button->setSize(WIDTH - 28, 48);
    button->setX(14);
    button->setY(y);
    return button;
}

void PopUpHotLineFeedBack::show() {
    setVisible(true);
}

void PopUpHotLineFeedBack::hide() {
    setVisible(false);
}

}  // namespace shell
