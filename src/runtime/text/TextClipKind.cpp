// The clip-layout child kind "text": a text field (the fields are in assets/clips/README.md).
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/display/ClipLibrary.h"
#include "runtime/text/TextField.h"

namespace runtime {

namespace {

using nlohmann::json;

// Gives nullopt when the entry yields no text for the key, so the caller leaves the field's own
// setting alone. A name that is in the entry but not in the list throws instead of falling back;
// "what" ends that message, as in: "type" must be "dynamic" or "input".
template <class E>
std::optional<E> choice(const json& entry, const char* key,
                        std::initializer_list<std::pair<const char*, E>> names, const char* what) {
    auto name = clipfield::text(entry, key);
    if (!name) return std::nullopt;
    for (auto& [n, e] : names)
        if (*name == n) return e;
    throw std::runtime_error(std::string("\"") + key + "\" must be " + what);
}

// Builds one field from a layout entry. Options that are absent are skipped, so those settings
// stay as the TextField constructor made them.
std::shared_ptr<DisplayObject> makeText(const json& entry) {
    using namespace clipfield;
    auto f = std::make_shared<TextField>();
    TextFormat format;
    format.font = text(entry, "font");
    format.size = number(entry, "size");
    format.color = colour(entry, "color");
    format.bold = flag(entry, "bold");
    format.leading = number(entry, "leading");
    format.align = choice<TextFormatAlign>(entry, "align",
                                           {{"left", TextFormatAlign::Left},
                                            {"center", TextFormatAlign::Center},
                                            {"right", TextFormatAlign::Right}},
                                           "\"left\", \"center\" or \"right\"");
    // Has to come before the text is set: setText and setHtmlText stamp the default format of that
    // moment on their runs, and a later change of the default leaves existing runs as they are.
    f->setDefaultTextFormat(format);
    if (auto type = choice<TextFieldType>(
            entry, "type", {{"dynamic", TextFieldType::Dynamic}, {"input", TextFieldType::Input}},
            "\"dynamic\" or \"input\""))
        f->setType(*type);
    if (auto v = flag(entry, "multiline")) f->setMultiline(*v);
    if (auto v = flag(entry, "wordWrap")) f->setWordWrap(*v);
    if (auto v = flag(entry, "selectable")) f->setSelectable(*v);
    if (auto v = flag(entry, "password")) f->setDisplayAsPassword(*v);
    if (auto v = whole(entry, "maxChars")) f->setMaxChars(*v);
    if (auto v = text(entry, "restrict")) f->setRestrict(*v);
    if (auto v = number(entry, "padding")) f->setPadding(*v);
    // The colour doubles as the switch: naming a background turns it on, and no separate flag is
    // read. The border works the same way.
    if (auto v = colour(entry, "background")) {
        f->setBackground(true);
        f->setBackgroundColor(*v);
    }
    if (auto v = colour(entry, "border")) {
        f->setBorder(true);
        f->setBorderColor(*v);
    }
    // "html" wins when both keys are given; with neither, the field gets empty text.
    if (auto html = text(entry, "html"))
        f->setHtmlText(*html);
    else
        f->setText(text(entry, "text").value_or(""));
    // Comes last, so that the box is fitted once to the finished text. Set earlier, each later
    // setter that calls changed() would resize the field and, for "right" or "center", move it
    // again.
    if (auto a = choice<TextFieldAutoSize>(entry, "autoSize",
                                           {{"none", TextFieldAutoSize::None},
                                            {"left", TextFieldAutoSize::Left},
                                            {"right", TextFieldAutoSize::Right},
                                            {"center", TextFieldAutoSize::Center}},
                                           "\"none\", \"left\", \"right\" or \"center\""))
        f->setAutoSize(*a);
    return f;
}

// The library sets the place and then the size, which for a text field is its box: an
// auto-sized field then keeps the edge it grows from where the layout puts that box.
const bool registered = [] {
    // Runs while the program's statics are initialised; the lambda returns a value only so that a
    // constant can hold the call.
    ClipLibrary::registerKind("text", makeText);
    return true;
}();

}  // namespace

}  // namespace runtime
