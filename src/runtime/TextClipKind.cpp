// The clip-layout child kind "text": a text field (the fields are in assets/clips/README.md).
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "runtime/ClipLibrary.h"
#include "runtime/TextField.h"

namespace runtime {

namespace {

using nlohmann::json;

// Treats a missing key and an explicit null alike, as not given. The pointer leads into spec, so
// it must not outlive it.
const json* field(const json& spec, const char* key) {
    auto it = spec.find(key);
    return it == spec.end() || it->is_null() ? nullptr : &*it;
}

std::runtime_error wrong(const char* key, const char* what) {
    return std::runtime_error(std::string("\"") + key + "\" must be " + what);
}

// An absent key gives nullopt, which lets the caller skip a setter; a value of the wrong JSON type
// throws instead of being converted.
template <class T>
std::optional<T> get(const json& spec, const char* key) {
    const json* v = field(spec, key);
    if (!v) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v->is_boolean()) throw wrong(key, "true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v->is_string()) throw wrong(key, "a text");
    } else {
        // An integer T accepts a fraction too and cuts it: a maxChars of 12.7 becomes 12.
        if (!v->is_number()) throw wrong(key, "a number");
    }
    return v->get<T>();
}

std::optional<uint32_t> colour(const json& spec, const char* key) {
    const json* v = field(spec, key);
    if (!v) return std::nullopt;
    // The mask keeps the low 24 bits: 4281558681 (0xFF336699) becomes 0x336699. A negative number
    // is not unsigned and ends in the throw below.
    if (v->is_number_unsigned()) return v->get<uint32_t>() & 0xFFFFFF;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        // With exactly six hex digits after the #, stoul can neither fail nor overflow: "#FF8000"
        // gives 16744448. A short form such as "#F80" is refused.
        if (s.size() == 7 && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            return uint32_t(std::stoul(s.substr(1), nullptr, 16));
    }
    throw wrong(key, "a colour like \"#RRGGBB\"");
}

// Names are matched exactly, case included, so "Left" is refused where "left" is accepted. The
// what text lists the accepted names for the error message and has to be kept in step with names.
template <class E>
std::optional<E> choice(const json& spec, const char* key,
                        std::initializer_list<std::pair<const char*, E>> names, const char* what) {
    auto name = get<std::string>(spec, key);
    if (!name) return std::nullopt;
    for (auto& [n, e] : names)
        if (*name == n) return e;
    throw wrong(key, what);
}

// Reads the keys one by one; the first malformed value throws, and the unfinished field is then
// freed with its shared_ptr.
std::shared_ptr<DisplayObject> makeText(const json& spec) {
    auto f = std::make_shared<TextField>();
    TextFormat format;
    format.font = get<std::string>(spec, "font");
    format.size = get<double>(spec, "size");
    format.color = colour(spec, "color");
    format.bold = get<bool>(spec, "bold");
    format.leading = get<double>(spec, "leading");
    format.align = choice<TextFormatAlign>(spec, "align",
                                           {{"left", TextFormatAlign::Left},
                                            {"center", TextFormatAlign::Center},
                                            {"right", TextFormatAlign::Right}},
                                           "\"left\", \"center\" or \"right\"");
    f->setDefaultTextFormat(format);
    if (auto type = choice<TextFieldType>(
            spec, "type", {{"dynamic", TextFieldType::Dynamic}, {"input", TextFieldType::Input}},
            "\"dynamic\" or \"input\""))
        f->setType(*type);
    // These tests ask whether the key was given, not what it holds: "multiline": false still calls
    // setMultiline(false).
    if (auto v = get<bool>(spec, "multiline")) f->setMultiline(*v);
    if (auto v = get<bool>(spec, "wordWrap")) f->setWordWrap(*v);
    if (auto v = get<bool>(spec, "selectable")) f->setSelectable(*v);
    if (auto v = get<bool>(spec, "password")) f->setDisplayAsPassword(*v);
    if (auto v = get<int>(spec, "maxChars")) f->setMaxChars(*v);
    if (auto v = get<std::string>(spec, "restrict")) f->setRestrict(*v);
    // Giving a colour is what turns the background on, and black (0) counts as given. The border
    // below works the same way.
    if (auto v = colour(spec, "background")) {
        f->setBackground(true);
        f->setBackgroundColor(*v);
    }
    if (auto v = colour(spec, "border")) {
        f->setBorder(true);
        f->setBorderColor(*v);
    }
    // html wins over text, even when it is an empty string, and text is then not read at all, so a
    // wrong type there goes unreported.
    if (auto html = get<std::string>(spec, "html"))
        f->setHtmlText(*html);
    else
        f->setText(get<std::string>(spec, "text").value_or(""));
    if (auto a = choice<TextFieldAutoSize>(spec, "autoSize",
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
    // The variable exists for this side effect: initialising it makes the "text" kind known to the
    // library.
    ClipLibrary::registerKind("text", makeText);
    return true;
}();

}  // namespace

}  // namespace runtime
