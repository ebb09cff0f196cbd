#include "runtime/text/FitText.h"

#include <algorithm>
#include <cmath>

#include "runtime/text/TextField.h"

namespace runtime {

namespace {

// The gutter of 2 pixels each side.
constexpr double GUTTER = 4;

void setSize(TextField& field, double size) {
    TextFormat format = field.defaultTextFormat();
    format.size = size;
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

bool fits(const TextField& field, int maxLines) {
    if (field.textHeight() > field.height() - GUTTER + 0.5) return false;
    if (field.wordWrap()) return field.numLines() <= maxLines && field.maxScrollV() <= 1;
    return field.textWidth() <= field.width() - GUTTER + 0.5;
}

}  // namespace

bool fitText(TextField& field, double minSize, int maxLines) {
    if (field.text().empty() || field.autoSize() != TextFieldAutoSize::None) return true;
    const double current = field.defaultTextFormat().complete().size.value_or(12);
    // A field fitted before starts again from its own size and wrapping, so that a short text
    // after a long one is not left small; a size its owner set since then is its own again.
    auto& fitting = field.fitting();
    if (!fitting || fitting->fittedSize != current)
        fitting = TextField::Fitting{current, field.multiline(), field.wordWrap(), current};
    const double size = fitting->ownSize;
    field.setMultiline(fitting->ownMultiline);
    field.setWordWrap(fitting->ownWordWrap);
    minSize = std::min(minSize, size);
    const auto shrink = [&](double least, int lines) {
        for (double s = size;; s = std::max(least, s - 1)) {
            setSize(field, s);
            fitting->fittedSize = s;
            if (fits(field, lines)) return true;
            if (s <= least) return false;
        }
    };
    if (maxLines < 2) return shrink(minSize, 1);
    if (!field.wordWrap() && shrink(std::max(minSize, std::floor(size * 0.8)), 1)) return true;
    field.setMultiline(true);
    field.setWordWrap(true);
    return shrink(minSize, maxLines);
}

}  // namespace runtime
