/*
 * Lays out a column of tappable number rows and hands the tapped number to the device, or shows it
 * in a notice where the device can't take it. The constructor fills rows_ first, then draws the
 * shadow and makes one sprite per row, so an index means the same row in rows_ and rowSprites_. A
 * tap goes to dial() with that index, which ends by calling the owner's callback.
 */
#include "shell/screens/support/HotLineScreen.h"

#include <algorithm>

#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"
#include "runtime/platform/Device.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/platform/OutsideOpener.h"
#include "shell/services/WebserviceInfo.h"
#include "shell/widgets/IPanelHost.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

// A handset, or the Viber bubble, drawn at (x, y) in a 44 x 44 box.
std::shared_ptr<runtime::Shape> icon(bool viber) {
    auto shape = std::make_shared<runtime::Shape>();
    shape->setName(viber ? "ViberIcon" : "PhoneIcon");
    auto& g = shape->graphics();
    g.beginFill(viber ? 0x7360F2 : 0x2E9E3E);
    g.drawCircle(22, 22, 22);
    g.endFill();
    g.beginFill(0xFFFFFF);
    if (viber) {
        g.drawRoundRect(10, 10, 24, 20, 10);
        g.endFill();
        g.beginFill(0xFFFFFF);
        // The tail starts at y 28, inside the bubble that ends at 30, so the two join without a
        // gap.
        g.drawRect(14, 28, 6, 7);
    } else {
        g.drawRoundRect(12, 10, 8, 24, 6);
        g.endFill();
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(12, 10, 20, 7, 4);
        g.drawRoundRect(12, 27, 20, 7, 4);
    }
    g.endFill();
    shape->setX(18);
    // Centres the 44-unit icon in the 76-unit row: (76 - 44) / 2 = 16.
    shape->setY(16);
    return shape;
}

}  // namespace

// Turns "12.34.56" into "123456"; spaces, plus signs and other characters stay as they are.
std::string HotLineScreen::dialNumber(const std::string& configured) {
    std::string number = configured;
    std::erase(number, '.');
    return number;
}

HotLineScreen::HotLineScreen(IPanelHost& shell, std::function<void()> dialled)
    : shell_(shell), dialled_(std::move(dialled)) {
    setName("hotLineScreen");
    for (const auto& number : shell_.webService().hotline())
        rows_.push_back({number, dialNumber(number), false});
    // Comes last, and shows the word rather than the number it dials.
    rows_.push_back({"Viber", dialNumber(shell_.webService().viber()), true});
    // One shadow under the whole column.
    auto shadow = std::make_shared<runtime::Shape>();
    shadow->setName("shadow");
    shadow->graphics().beginFill(0x000000, 0.35);
    // Needs the final row count: three hotlines and Viber make 4 x 76 = 304 units of height,
    // shifted by 6 so that the shadow shows at the right and bottom edges.
    shadow->graphics().drawRoundRect(6, 6, ROW_WIDTH, ROW_HEIGHT * rows_.size(), 12);
    shadow->graphics().endFill();
    addChild(shadow);
    for (size_t i = 0; i < rows_.size(); ++i)
        addRow(rows_[i], i);
    setVisible(false);
}

void HotLineScreen::addRow(const Row& row, size_t index) {
    auto sprite = std::make_shared<runtime::Sprite>();
    sprite->setName(row.viber ? "viberRow" : "hotlineRow" + std::to_string(index));
    auto& g = sprite->graphics();
    g.beginFill(0x14233A, 0.96);
    g.drawRect(0, 0, ROW_WIDTH, ROW_HEIGHT);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRect(22, 75, 326, 1);
    g.endFill();
    sprite->addChild(icon(row.viber));
    // A width of 364 - 17 - 70 = 277 from x 70 ends the right-aligned text 17 units short of the
    // row's edge.
    auto label = makeTextLine(runtime::TextFormat{.font = "Arial",
                                                  .size = 36,
                                                  .color = 0xFFFFFF,
                                                  .bold = true,
                                                  .align = runtime::TextFormatAlign::Right},
                              ROW_WIDTH - 17 - 70, 50, false);
    label->setName("number");
    label->setText(row.shown);
    label->setX(70);
    label->setY((ROW_HEIGHT - 50) / 2);
    sprite->addChild(label);
    sprite->setY(ROW_HEIGHT * index);
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
    sprite->addEventListener(runtime::MouseEvent::CLICK,
                             [this, index](runtime::Event&) { dial(index); });
    addChild(sprite);
    rowSprites_.push_back(sprite);
}

std::shared_ptr<runtime::Sprite> HotLineScreen::row(size_t index) const {
    return index < rowSprites_.size() ? rowSprites_[index] : nullptr;
}

void HotLineScreen::show() {
    setVisible(true);
}

void HotLineScreen::hide() {
    setVisible(false);
}

void HotLineScreen::dial(size_t index) {
    if (index >= rows_.size()) return;
    const std::string number = rows_[index].dial;
    const std::string address = "tel:" + number;
    if (OutsideOpener::canOpenURL(address))
        runtime::openURL(address);
    else
        shell_.showNotify(TextContentConstants::HOT_LINE_MESSAGE + number);
    // Runs on both paths, so the owner is also told when only the notice was shown; an empty
    // callback is skipped.
    if (dialled_) dialled_();
}

}  // namespace shell
