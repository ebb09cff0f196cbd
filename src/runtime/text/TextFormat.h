#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

enum class TextFormatAlign { Left, Center, Right };

// How a text field fits itself to its text. Left keeps its left edge, Right its right edge,
// Center its middle; with word wrap only the height follows the text.
enum class TextFieldAutoSize { None, Left, Right, Center };

enum class TextFieldType { Dynamic, Input };

// Character and paragraph format; a field left unset leaves what is there. Sizes are pixels of
// the field's own coordinates. Paragraph fields (align, margins) take effect from the format at
// the paragraph's first character. Write one with the fields it sets:
// TextFormat{.font = "Arial", .size = 28, .bold = true}.
struct TextFormat {
    std::optional<std::string> font{};  // a name the code asks for ("Arial"); see fonts::fileFor
    std::optional<double> size{};
    std::optional<uint32_t> color{};  // 0xRRGGBB
    std::optional<bool> bold{};
    std::optional<TextFormatAlign> align{};
    std::optional<double> leading{};  // extra space below each line
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};

    // This format with the fields set in `over` replaced.
    TextFormat merged(const TextFormat& over) const;
    // Every field set: this format over the defaults (Arial 12, black, regular, left, 0).
    TextFormat complete() const;

    bool operator==(const TextFormat&) const = default;
};

// A piece of text in one format.
struct TextRun {
    std::string text;  // UTF-8
    TextFormat format;
    bool operator==(const TextRun&) const = default;
};

// The small HTML subset text fields take: <b>, <br> (also <br/> and </br>), </p> as a line
// break, <font color="#RRGGBB" size="N" (or "+N"/"-N") face="name">, the entities &amp; &lt;
// &gt; &quot; &apos; &nbsp; &#NN; &#xNN;, and line breaks as they stand. Tag names are read in
// any case; other tags are left out and unknown entities kept as typed. Malformed markup never
// fails: a "<" without its ">" is text. Runs of equal format are joined; formats are base with
// the markup over it.
std::vector<TextRun> parseHtmlText(std::string_view html, const TextFormat& base);

// The text escaped so that parseHtmlText gives it back as it stands.
std::string escapeHtmlText(std::string_view text);

}  // namespace runtime
