/*
 * Fills a drop-down from "value,label" text, keeps each value as text and turns it into an integer
 * only when it is looked up or read.
 */
#include "host/board/MyCompoBox.h"

#include "host/api/StringUtils.h"
#include "runtime/display/Stage.h"
#include "runtime/net/WireValue.h"

namespace host {

namespace {

int asInt(const std::string& text) {
    // Wrapped as a JSON string so that the loose conversion for wire values can read it.
    const nlohmann::json value = text;
    return runtime::wire::looseInt32(&value);
}

}  // namespace

MyCompoBox::MyCompoBox() {
    setX(193);
    setY(145);
    setSize(377, 72);
    setTextFormat({.font = "Arial",
                   .size = 50,
                   .color = 0x000000,
                   .bold = true,
                   .align = runtime::TextFormatAlign::Center});
    setDropdownTextFormat({.font = "Arial",
                           .size = 42,
                           .color = 0x000000,
                           .bold = true,
                           .align = runtime::TextFormatAlign::Center});
    setRowHeight(50);
}

void MyCompoBox::bind(const std::string& pairs) {
    removeAll();
    if (pairs.empty()) return;
    for (const auto& entry : StringUtils::split(pairs, ';')) {
        const auto parts = StringUtils::split(entry, ',');
        // An entry without a comma gets a blank label but keeps its value.
        addItem({.label = parts.size() > 1 ? parts[1] : "", .data = parts[0]});
    }
}

int MyCompoBox::indexOfValue(int value) const {
    for (int i = 0; i < length(); ++i)
        if (asInt(getItemAt(i).data) == value) return i;
    return -1;
}

int MyCompoBox::selectedValue() const {
    const auto* item = selectedItem();
    // An entry whose value is 0 gives the same result as no selection.
    return item ? asInt(item->data) : 0;
}

void MyCompoBox::placeList() {
    // The base class places the list first, since the shift is added to that position. A scale of
    // 1.5 moves it down 29, 0.8 moves it up 10, and 1 leaves it.
    ComboBox::placeList();
    const double shift = positionScale > 1 ? 58 * (positionScale - 1) : 50 * (positionScale - 1);
    dropdown().setY(dropdown().y() + shift);
}

}  // namespace host
