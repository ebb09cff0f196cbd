/*
 * Cleans chat text and breaks it into one text field per line. The three text helpers are
 * independent, and the caller chooses their order; layOut then measures the finished message in a
 * scratch field and copies out its lines. Vertical position and parent are left to the caller.
 */
#include "host/social/ChatLines.h"

#include <algorithm>

#include "runtime/text/TextField.h"
#include "runtime/text/TextUnits.h"

namespace host::chatlines {

// "a<b>c" gives "ac", while "1 < 2" stays whole because no ">" follows.
std::string withoutTags(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] != '<') {
            // The search starts at i + 2 because a tag needs at least one character inside, so
            // "<>" alone is kept. Meeting another "<" first means this one opens no tag and is
            // copied.
            const size_t end = text.find_first_of("<>", i + 2);
            if (end != std::string_view::npos && text[end] == '>') {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Anything in parentheses goes, not just known codes: "hi (ok)" gives "hi ". An opening "(" with
// no ")" before the line ends is kept as typed.
std::string withoutEmoticons(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '(') {
            const size_t end = text.find_first_of(")\n\r", i + 1);
            if (end != std::string_view::npos && text[end] == ')') {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Replaces character for character, so "\r\n" becomes two blanks.
std::string oneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::vector<std::shared_ptr<runtime::TextField>> layOut(const std::string& nickPart,
                                                        const std::string& body,
                                                        const runtime::TextFormat& nickFormat,
                                                        const runtime::TextFormat& bodyFormat,
                                                        double width) {
    constexpr double gutters = 4;
    // The paragraph laid out once at the width gives where each line breaks.
    runtime::TextField paragraph;
    paragraph.setWordWrap(true);
    // The extra 4 makes up for the field's side gutters, leaving the full width for text.
    paragraph.setWidth(width + gutters);
    paragraph.setDefaultTextFormat(bodyFormat);
    paragraph.setText(nickPart + body);
    if (!nickPart.empty())
        paragraph.setTextFormat(nickFormat, 0, static_cast<int>(runtime::utf16::length(nickPart)));
    std::vector<std::shared_ptr<runtime::TextField>> lines;
    // Counts the nick's UTF-16 units not yet formatted, the unit the format ranges use; bytes
    // would go wrong with accented names. With a nick part of 10 units and a first line of 6, that
    // line is all nick and the next formats its first 4.
    size_t nickLeft = runtime::utf16::length(nickPart);
    for (int i = 0; i < paragraph.numLines(); ++i) {
        const std::string text = paragraph.getLineText(i);
        auto line = std::make_shared<runtime::TextField>();
        line->setSelectable(false);
        line->setMouseEnabled(false);
        line->setMouseWheelEnabled(false);
        line->setAutoSize(runtime::TextFieldAutoSize::Left);
        line->setDefaultTextFormat(bodyFormat);
        line->setText(text);
        const size_t units = runtime::utf16::length(text);
        if (nickLeft > 0) {
            const size_t inNick = std::min(nickLeft, units);
            line->setTextFormat(nickFormat, 0, static_cast<int>(inNick));
            nickLeft -= inNick;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace host::chatlines
