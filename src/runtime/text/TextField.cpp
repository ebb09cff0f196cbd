/*
 * Holds a field's text as UTF-32 characters with format runs over them, breaks it into lines and
 * draws it into a cached bitmap. Setters and edits alter characters or runs and then mark what is
 * stale: layout, picture, or the overlay with caret and selection. Layout is rebuilt when
 * something asks for it, picture and overlay inside draw. Input arrives as events, replaces the
 * selected range and ends in a change event. Positions are character indexes inside and UTF-16
 * units in the int-based calls, with charIndex and unitIndex converting between them.
 */
#include "runtime/text/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextUnits.h"

namespace runtime {

namespace {

// Blank rim inside each edge of the box, in the field's own units; padding comes on top of it.
constexpr double GUTTER = 2;
// Upper limit for either side of the cached bitmap, in pixels, however large the field or its
// scale.
constexpr int MAX_PICTURE_SIDE = 4096;

// Turns "\r\n" and a lone "\r" into one "\n", so that layout has a single kind of line break to
// look for: "a\r\nb" becomes three characters.
std::u32string decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = utf16::next(utf8, pos);
        if (c == U'\r') {
            if (pos < utf8.size() && utf8[pos] == '\n') ++pos;
            c = U'\n';
        }
        out += c;
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        utf16::append(out, c);
    return out;
}

// Blanks at which a line may wrap. A no-break space (0xA0) counts as one here too.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000;
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// The share of a line's spare width that goes to its left.
double alignFactor(TextFormatAlign a) {
    switch (a) {
        case TextFormatAlign::Center:
            return 0.5;
        case TextFormatAlign::Right:
            return 1.0;
        default:
            return 0.0;
    }
}

}  // namespace

// The code dereferences the optional fields of a format without checking them, so every format
// that gets into defaultFormat_ or a run must have gone through complete() first.
TextField::TextField() : defaultFormat_(TextFormat{}.complete()) {}

TextField::~TextField() = default;

// ---- text and formats ----

std::string TextField::text() const {
    return encode(chars_);
}

// Keeps an escaped copy in html_, so the HTML form matches the plain text. The whole text takes
// the default format as one run.
void TextField::setText(std::string_view text) {
    html_ = escapeHtmlText(text);
    replaceText({TextRun{std::string(text), defaultFormat_}});
}

void TextField::setHtmlText(std::string_view html) {
    html_ = std::string(html);
    replaceText(parseHtmlText(html, defaultFormat_));
}

// Rebuilds characters and runs together. A run stores only its exclusive end, counted from the
// start of the text, and begins where the one before it ends: "ab" and "cde" give the ends 2 and
// 5.
void TextField::replaceText(const std::vector<TextRun>& runs) {
    std::u32string chars;
    std::vector<Run> before = std::move(runs_);
    runs_.clear();
    for (const TextRun& r : runs) {
        chars += decode(r.text);
        // Skips pieces that add no characters, because an empty run would have the same end as its
        // neighbour.
        if (runs_.empty() ? !chars.empty() : chars.size() > runs_.back().end)
            runs_.push_back({chars.size(), r.format.complete()});
    }
    joinRuns();
    // The same text again (a clock set every frame) changes nothing: no layout, no drawing.
    if (chars == chars_ && runs_ == before) return;
    chars_ = std::move(chars);
    // The caret goes behind the new text. scrollV_ is left alone, since scrollV() clamps it to the
    // new line count when read.
    selBegin_ = selEnd_ = chars_.size();
    scrollH_ = 0;
    changed();
}

// Adds to html_ instead of rebuilding it, so markup from an earlier setHtmlText survives. The new
// text takes the default format even if the last run looks different, and the selection stays
// where it is.
void TextField::appendText(std::string_view text) {
    html_ += escapeHtmlText(text);
    replaceRange(chars_.size(), chars_.size(), decode(text), defaultFormat_);
    changed();
}

// Counts UTF-16 units, not characters: one outside the basic plane, such as an emoji, counts as
// two. maxChars_ is measured in the same units.
size_t TextField::length() const {
    size_t n = 0;
    for (char32_t c : chars_)
        n += utf16::units(c);
    return n;
}

// Makes pos a run edge, so that a range can be changed in whole runs. Splitting a run [0, 10) at 4
// leaves the ends 4 and 10 with the same format. At an existing edge, at 0 or past the text it
// does nothing.
void TextField::splitRunAt(size_t pos) {
    size_t start = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (pos > start && pos < runs_[i].end) {
            runs_.insert(runs_.begin() + i, Run{pos, runs_[i].format});
            return;
        }
        start = runs_[i].end;
    }
}

// Restores the rule for runs after an edit: ends rise strictly and neighbours differ in format.
// Empty runs are dropped and equal neighbours merged, which also lets replaceText compare two run
// lists directly.
void TextField::joinRuns() {
    std::vector<Run> out;
    size_t start = 0;
    for (Run& r : runs_) {
        if (r.end > start) {
            if (!out.empty() && out.back().format == r.format)
                out.back().end = r.end;
            else
                out.push_back(std::move(r));
        }
        start = std::max(start, r.end);
    }
    runs_ = std::move(out);
}

// Swaps [begin, end) for text in both characters and runs. It touches neither selection, html_ nor
// the stale marks, so the caller has to see to those and call changed().
void TextField::replaceRange(size_t begin, size_t end, const std::u32string& text,
                             const TextFormat& format) {
    end = std::min(end, chars_.size());
    begin = std::min(begin, end);
    // With both ends on run edges, each run lies wholly before, inside or after the range, and the
    // loop below can drop the inside ones by matching neither branch.
    splitRunAt(begin);
    splitRunAt(end);
    std::vector<Run> out;
    bool inserted = false;
    auto insert = [&] {
        if (!inserted && !text.empty()) out.push_back({begin + text.size(), format.complete()});
        inserted = true;
    };
    size_t start = 0;
    for (const Run& r : runs_) {
        if (r.end <= begin) {
            out.push_back(r);
        } else if (start >= end) {
            insert();
            // Later ends move by the difference in length: replacing [2, 5) with four characters
            // turns an end of 10 into 10 + 4 - 3 = 11. Adding before subtracting keeps the
            // unsigned sum from going below zero.
            out.push_back({r.end + text.size() - (end - begin), r.format});
        }
        start = r.end;
    }
    // Covers a range that reaches the end of the text, where no later run triggered the insertion.
    // The flag inside insert keeps it from happening twice.
    insert();
    runs_ = std::move(out);
    chars_.replace(begin, end - begin, text);
    joinRuns();
}

// A position at or past the end belongs to the last run. Without runs the result is 0, which is no
// valid index; formatAt checks for that first.
size_t TextField::runAt(size_t pos) const {
    for (size_t i = 0; i < runs_.size(); ++i)
        if (pos < runs_[i].end) return i;
    return runs_.empty() ? 0 : runs_.size() - 1;
}

// The reference points into runs_ or at defaultFormat_, so it must not be held across an edit.
const TextFormat& TextField::formatAt(size_t pos) const {
    return runs_.empty() ? defaultFormat_ : runs_[runAt(pos)].format;
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_ = defaultFormat_.merged(format).complete();
    if (chars_.empty()) changed();  // the empty line takes its height from it
}

// Turns UTF-16 units into a character index. Negative input gives 0, and input past the end gives
// the text's length. An index inside a surrogate pair falls back to its start: if the second of
// three characters takes two units, 2 gives index 1 and 3 gives index 2.
size_t TextField::charIndex(int units) const {
    size_t n = 0, i = 0;
    while (i < chars_.size() && n + utf16::units(chars_[i]) <= size_t(std::max(units, 0)))
        n += utf16::units(chars_[i++]);
    return i;
}

int TextField::unitIndex(size_t chars) const {
    size_t n = 0;
    for (size_t i = 0; i < chars && i < chars_.size(); ++i)
        n += utf16::units(chars_[i]);
    return int(n);
}

// endIndex is exclusive. Two negative indexes mean the whole text, and a begin with a negative end
// means one character. Empty or reversed ranges change nothing.
void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    if (chars_.empty()) return;
    const size_t b = beginIndex < 0 ? 0 : charIndex(beginIndex);
    size_t e = chars_.size();
    if (endIndex >= 0)
        e = charIndex(endIndex);
    else if (beginIndex >= 0)
        e = std::min(b + 1, e);  // one character
    if (e <= b) return;
    // The splits guarantee that no run straddles an edge of the range, so the test in the loop can
    // pick whole runs.
    splitRunAt(b);
    splitRunAt(e);
    size_t start = 0;
    for (Run& r : runs_) {
        if (start >= b && r.end <= e) r.format = r.format.merged(format).complete();
        start = r.end;
    }
    joinRuns();
    changed();
}

// The index is held to the last character. For empty text formatAt falls back to the default
// format.
TextFormat TextField::getTextFormat(int beginIndex) const {
    return formatAt(std::min(charIndex(beginIndex), chars_.empty() ? 0 : chars_.size() - 1));
}

uint32_t TextField::textColor() const {
    return *formatAt(0).color;
}

// Recolours the default format as well as the runs, so text added later matches. Runs that
// differed only in colour are merged afterwards.
void TextField::setTextColor(uint32_t rgb) {
    defaultFormat_.color = rgb & 0xFFFFFF;
    for (Run& r : runs_)
        r.format.color = rgb & 0xFFFFFF;
    joinRuns();
    changed();
}

// ---- properties ----

void TextField::setType(TextFieldType type) {
    // The overlay is marked too, because caret and selection are drawn for input fields only.
    if (type == type_) return;
    type_ = type;
    overlayDirty_ = true;
    changed();  // an input line stands midway
}

void TextField::setAutoSize(TextFieldAutoSize autoSize) {
    autoSize_ = autoSize;
    changed();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setDisplayAsPassword(bool v) {
    password_ = v;
    changed();
}

void TextField::setPadding(double px) {
    // Negative, infinite and NaN values all become 0.
    padding_ = std::isfinite(px) && px > 0 ? px : 0;
    changed();
}

void TextField::setBackground(bool v) {
    background_ = v;
    // A fill changes no line, so the picture alone is stale and the layout is kept. The other
    // background and border setters rely on the same.
    pictureDirty_ = true;
}

void TextField::setBackgroundColor(uint32_t rgb) {
    backgroundColor_ = rgb & 0xFFFFFF;
    pictureDirty_ = true;
}

void TextField::setBorder(bool v) {
    border_ = v;
    pictureDirty_ = true;
}

void TextField::setBorderColor(uint32_t rgb) {
    borderColor_ = rgb & 0xFFFFFF;
    pictureDirty_ = true;
}

// Takes the width as seen in the parent and stores it unscaled: 200 at a scale of 2 is kept as
// 100. At scale 0 the value is stored as given, which avoids dividing by zero. Without word wrap
// an auto-sized field replaces it with its own width at once, through changed().
void TextField::setWidth(double w) {
    if (!std::isfinite(w) || w < 0) return;
    const double sx = std::abs(scaleX());
    width_ = sx > 0 ? w / sx : w;
    changed();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h) || h < 0) return;
    const double sy = std::abs(scaleY());
    height_ = sy > 0 ? h / sy : h;
    changed();
}

// ---- layout ----

void TextField::changed(bool relayout) {
    if (relayout) layoutDirty_ = true;
    pictureDirty_ = overlayDirty_ = true;
    if (autoSize_ != TextFieldAutoSize::None) applyAutoSize();
}

// The scaled size is rounded to whole pixels: size 12 at scale 1.5 asks for 18. The result may be
// null, so callers test it.
std::shared_ptr<Font> TextField::fontOf(const TextFormat& f, double scale) const {
    return Font::get(*f.font, *f.bold, int(std::lround(*f.size * scale)));
}

// The text as shown. Each character gives one shown character, and both measuring and drawing use
// this string, so for a password the caret is placed by the width of the stars and not by that of
// the hidden letters.
std::string TextField::displayUtf8(size_t begin, size_t end) const {
    std::string out;
    out.reserve(end - begin);
    for (size_t i = begin; i < end && i < chars_.size(); ++i) {
        const char32_t c = chars_[i];
        if (password_)
            out += '*';
        else if (isControl(c))
            out += ' ';
        else
            utf16::append(out, c);
    }
    return out;
}

// The range must lie inside the given run, because a single font measures it. Without a font the
// width counts as 0.
double TextField::measure(size_t run, size_t begin, size_t end, double scale) const {
    if (end <= begin) return 0;
    auto font = fontOf(runs_[run].format, scale);
    return font ? font->measure(displayUtf8(begin, end)) : 0;
}

// Called before lines_ is read. It works from const getters, so the layout is a cache and not part
// of the field's visible state. placeLines needs the widths and heights that layout finds.
void TextField::ensureLayout() const {
    if (!layoutDirty_) return;
    layout();
    placeLines();
    layoutDirty_ = false;
}

// Breaks the text at line feeds first and then, with word wrap, at blanks. Finds each line's
// range, pieces, width and font metrics; the positions come from placeLines.
void TextField::layout() const {
    lines_.clear();
    // Splits [begin, end) at run edges into pieces measured from x = 0, and finishes the line.
    auto emit = [&](size_t begin, size_t end, bool wrapped) {
        Line line;
        line.begin = begin;
        line.end = end;
        double x = 0;
        size_t pos = begin;
        while (pos < end) {
            const size_t run = runAt(pos);
            const size_t pieceEnd = std::min(end, runs_[run].end);
            // x is relative to the start of the line; the alignment offset is kept in line.x, so
            // placeLines can move a line without measuring it again.
            Piece p{pos, pieceEnd, run, x, measure(run, pos, pieceEnd)};
            x += p.width;
            const TextFormat& f = runs_[run].format;
            if (auto font = fontOf(f)) {
                line.ascent = std::max(line.ascent, double(font->ascent()));
                line.descent = std::max(line.descent, double(font->descent()));
            }
            line.leading = std::max(line.leading, *f.leading);
            line.pieces.push_back(p);
            pos = pieceEnd;
        }
        // An empty line has no piece to take its height from, so it uses the format at its
        // position: that of its line feed, of the last run at the end of the text, or the default
        // when there is no text.
        if (line.pieces.empty()) {
            const TextFormat& f = formatAt(begin);
            if (auto font = fontOf(f)) {
                line.ascent = font->ascent();
                line.descent = font->descent();
            }
            line.leading = *f.leading;
        }
        line.width = x;
        if (wrapped) {  // blanks at a wrap hang outside the box
            size_t last = end;
            while (last > begin && isSpace(chars_[last - 1]))
                --last;
            // The blanks stay within the line's range and only its width shrinks. When "ab cd"
            // wraps after the blank, the first line covers [0, 3) but is as wide as "ab", so right
            // or centred alignment ignores the blank.
            if (last < end) {
                line.width = 0;
                for (const Piece& p : line.pieces)
                    if (p.begin < last)
                        line.width =
                            p.x + (p.end <= last ? p.width : measure(p.run, p.begin, last));
            }
        }
        lines_.push_back(std::move(line));
    };
    // Width of [begin, end) across runs.
    auto span = [&](size_t begin, size_t end) {
        double w = 0;
        for (size_t pos = begin; pos < end;) {
            const size_t run = runAt(pos);
            const size_t e = std::min(end, runs_[run].end);
            w += measure(run, pos, e);
            pos = e;
        }
        return w;
    };

    // The largest e in [begin, end] with base + span(begin, e) <= limit. It measures about as
    // much text as fits on the line, never the whole rest of a long word, so that wrapping
    // stays in proportion to the text's length.
    auto fitEnd = [&](size_t begin, size_t end, double base, double limit) {
        size_t lo = begin, hi = begin;  // [begin, lo) fits, [begin, hi) does not
        // Doubles the tried length until it is too wide, then halves the gap. If 100 of 1000
        // characters fit, 64 passes and 128 fails, and the search goes on between those two.
        for (size_t step = 64;; step *= 2) {
            const size_t probe = std::min(end, begin + step);
            if (base + span(begin, probe) > limit) {
                hi = probe;
                break;
            }
            lo = probe;
            if (probe == end) return end;
        }
        while (hi - lo > 1) {
            const size_t mid = lo + (hi - lo) / 2;
            if (base + span(begin, mid) <= limit)
                lo = mid;
            else
                hi = mid;
        }
        return lo;
    };

    // Each paragraph emits at least one line, even for empty text, and other methods count on that
    // when they use lines_.front() and lines_.back(). A final line feed gives one more, empty
    // line: "a\n" has two.
    size_t pos = 0;
    while (true) {
        size_t paraEnd = chars_.find(U'\n', pos);
        if (paraEnd == std::u32string::npos) paraEnd = chars_.size();
        // Margins come from the format of the paragraph's first character.
        const TextFormat& pf = formatAt(pos);
        // At least 1, so that margins wider than the box still leave a positive limit to wrap
        // against.
        const double avail =
            std::max(1.0, width_ - 2 * (GUTTER + padding_) - *pf.leftMargin - *pf.rightMargin);
        if (!wordWrap_ || pos == paraEnd) {
            emit(pos, paraEnd, false);
        } else {
            size_t lineStart = pos;
            double lineWidth = 0;
            size_t chunk = pos;
            size_t wordEnd = chunk, chunkEnd = chunk;  // of the word at chunk, kept as it is cut
            while (chunk < paraEnd) {
                // A chunk is a word and the blanks after it. The word's end is looked up again
                // only once chunk has passed it, so a long word cut over many lines is scanned
                // once.
                if (wordEnd <= chunk) {
                    wordEnd = chunk;
                    while (wordEnd < paraEnd && !isSpace(chars_[wordEnd]))
                        ++wordEnd;
                    chunkEnd = wordEnd;
                    while (chunkEnd < paraEnd && isSpace(chars_[chunkEnd]))
                        ++chunkEnd;
                }
                // Only the word has to fit, not its blanks; these may run past the edge and are
                // left out of the width at the wrap.
                const size_t fit = fitEnd(chunk, wordEnd, lineWidth, avail);
                if (fit < wordEnd) {
                    // The word is not first on its line: finish the line before it and try the
                    // same word again on an empty one.
                    if (lineStart != chunk) {
                        emit(lineStart, chunk, true);
                        lineStart = chunk;
                        lineWidth = 0;
                        continue;
                    }
                    // A word longer than the line: as many characters as fit, at least one.
                    const size_t cut = std::max(fit, chunk + 1);
                    if (cut < wordEnd) {
                        emit(lineStart, cut, true);
                        lineStart = chunk = cut;
                        // lineWidth is still 0 here, since the cut word began the line.
                        continue;
                    }
                }
                lineWidth += span(chunk, chunkEnd);
                chunk = chunkEnd;
            }
            emit(lineStart, paraEnd, false);
        }
        // Compares with the text's length so that a line feed in last place goes round once more
        // for the empty line behind it.
        if (paraEnd >= chars_.size()) break;
        pos = paraEnd + 1;
    }

    // The leading below the last line is not counted. Empty text reports 0 by 0 although lines_
    // holds one line with a height.
    textWidth_ = textHeight_ = 0;
    if (!chars_.empty()) {
        for (size_t i = 0; i < lines_.size(); ++i) {
            textWidth_ = std::max(textWidth_, lines_[i].width);
            textHeight_ += lines_[i].height() + (i + 1 < lines_.size() ? lines_[i].leading : 0);
        }
    }
}

// Needs finished lines but measures nothing, so applyAutoSize can call it again after the width
// has changed.
void TextField::placeLines() const {
    // Padding applies above the text only in multiline fields; in a single-line field it works
    // sideways.
    double y = GUTTER + (multiline_ ? padding_ : 0);
    // The line of an entry box stands midway, where the player looks for what he types.
    const bool entry = padding_ > 0 || type_ == TextFieldType::Input;
    if (entry && !multiline_ && lines_.size() == 1)
        y = std::max(GUTTER, (height_ - lines_.front().height()) / 2);
    for (Line& line : lines_) {
        const TextFormat& pf = formatAt(line.begin);
        const double inset = GUTTER + padding_;
        const double avail = width_ - 2 * inset - *pf.leftMargin - *pf.rightMargin;
        // With 96 to spare and a line of 40, centring adds 28. A line wider than the space gets no
        // offset, so it begins at the left whatever its alignment.
        line.x =
            inset + *pf.leftMargin + std::max(0.0, avail - line.width) * alignFactor(*pf.align);
        line.y = y;
        y += line.height() + line.leading;
    }
}

// Fits the box to the text. With word wrap the width stays as set, since it decides where lines
// break, and only the height follows.
void TextField::applyAutoSize() {
    ensureLayout();
    // Empty text keeps the height of one line, so the box does not collapse.
    const double h = (chars_.empty() ? lines_.front().height() : textHeight_) + 2 * GUTTER;
    height_ = h;
    if (!wordWrap_) {
        const TextFormat& pf = formatAt(0);
        const double w = textWidth_ + 2 * (GUTTER + padding_) + *pf.leftMargin + *pf.rightMargin;
        double shift = 0;
        if (autoSize_ == TextFieldAutoSize::Right)
            shift = width_ - w;
        else if (autoSize_ == TextFieldAutoSize::Center)
            shift = (width_ - w) / 2;
        // Moves the field so that its fixed edge stays put: shrinking from 100 to 60 shifts a
        // right-sized field by 40 and a centred one by 20. The shift runs along the field's own x
        // axis, hence m.a and m.b, which keeps it right under scaling and rotation.
        if (shift != 0) {
            const Matrix& m = matrix();
            setX(x() + shift * m.a);
            setY(y() + shift * m.b);
        }
        width_ = w;
        // The lines were aligned to the old width. Without word wrap their breaks do not depend on
        // it, so placing them again is enough.
        placeLines();
    }
}

double TextField::textWidth() const {
    ensureLayout();
    return textWidth_;
}

double TextField::textHeight() const {
    ensureLayout();
    return textHeight_;
}

int TextField::numLines() const {
    ensureLayout();
    return int(lines_.size());
}

// The line feed that ends a paragraph is not part of its line. An index out of range gives an
// empty string.
std::string TextField::getLineText(int lineIndex) const {
    ensureLayout();
    if (lineIndex < 0 || size_t(lineIndex) >= lines_.size()) return {};
    const Line& l = lines_[size_t(lineIndex)];
    return encode(std::u32string_view(chars_).substr(l.begin, l.end - l.begin));
}

TextLineMetrics TextField::getLineMetrics(int lineIndex) const {
    ensureLayout();
    if (lineIndex < 0 || size_t(lineIndex) >= lines_.size()) return {};
    const Line& l = lines_[size_t(lineIndex)];
    return {l.x, l.width, l.height(), l.ascent, l.descent, l.leading};
}

// ---- scrolling ----

double TextField::visibleHeight() const {
    return height_ - 2 * (GUTTER + (multiline_ ? padding_ : 0));
}

// Distance from the first line to the one scrolled to the top; subtracting it from a line's y
// gives its place in the box.
double TextField::scrolledY() const {
    return lines_[size_t(scrollV()) - 1].y - lines_.front().y;
}

// The first line from which all the rest fits, counted from 1. Ten lines of 14 without leading in
// a visible height of 56 give 7. The half unit allows for rounding, and if not even the last line
// fits, the last line is the limit.
int TextField::maxScrollV() const {
    ensureLayout();
    const double bottom = lines_.back().y + lines_.back().height();
    for (size_t i = 0; i < lines_.size(); ++i)
        if (bottom - lines_[i].y <= visibleHeight() + 0.5) return int(i) + 1;
    return int(lines_.size());
}

// Clamps on reading, because the text or box may have shrunk since scrollV_ was stored.
int TextField::scrollV() const {
    return std::clamp(scrollV_, 1, maxScrollV());
}

// Sends the scroll event only when the clamped position really changes, so repeated calls at
// either end stay silent.
void TextField::setScrollV(int line) {
    const int before = scrollV();
    scrollV_ = std::clamp(line, 1, maxScrollV());
    if (scrollV_ == before) return;
    pictureDirty_ = overlayDirty_ = true;
    Event e(SCROLL);
    dispatchEvent(e);
}

// The top line always counts as shown, even when it is taller than the box.
int TextField::bottomScrollV() const {
    ensureLayout();
    const size_t first = size_t(scrollV()) - 1;
    const double top = lines_[first].y;
    size_t last = first;
    for (size_t i = first + 1; i < lines_.size(); ++i) {
        if (lines_[i].y + lines_[i].height() - top > visibleHeight() + 0.5) break;
        last = i;
    }
    return int(last) + 1;
}

// ---- caret and selection ----

int TextField::caretIndex() const {
    return unitIndex(selEnd_);
}

int TextField::selectionBeginIndex() const {
    return unitIndex(std::min(selBegin_, selEnd_));
}

int TextField::selectionEndIndex() const {
    return unitIndex(std::max(selBegin_, selEnd_));
}

// The end is where the caret stands and may lie before the begin; code that needs an ordered range
// takes the smaller and larger of the two.
void TextField::setSelection(int beginIndex, int endIndex) {
    selBegin_ = charIndex(beginIndex);
    selEnd_ = charIndex(endIndex);
    overlayDirty_ = true;
    scrollToCaret();
}

// At a wrap one line's end equals the next one's begin, and such a position belongs to the later
// line.
size_t TextField::lineOfIndex(size_t pos) const {
    ensureLayout();
    size_t line = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].begin <= pos) line = i;
    return line;
}

double TextField::caretX(size_t pos) const {
    return xInLine(lines_[lineOfIndex(pos)], pos);
}

// Measures within the given line, even for a position that lineOfIndex would give to the next one.
// Pieces before pos count with their stored width, and only the piece containing pos is measured
// anew.
double TextField::xInLine(const Line& line, size_t pos) const {
    double x = line.x;
    for (const Piece& p : line.pieces) {
        if (p.end <= pos)
            x = line.x + p.x + p.width;
        else if (p.begin < pos)
            x = line.x + p.x + measure(p.run, p.begin, pos);
    }
    return x;
}

// Takes a point in the field's own coordinates and adds the scroll offsets to reach layout
// coordinates. A point above the text picks the first line, and one below it the last.
size_t TextField::indexAtPoint(double x, double y) const {
    ensureLayout();
    y += scrolledY();
    x += scrollH_;
    size_t li = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].y <= y) li = i;
    const Line& line = lines_[li];
    // The first place at or right of x, then whichever of it and the one before is nearer.
    size_t lo = line.begin, hi = line.end;
    // The search works because x does not decrease along a line; it measures a few prefixes
    // instead of every character.
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (xInLine(line, mid) < x)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo > line.begin && x - xInLine(line, lo - 1) < xInLine(line, lo) - x) --lo;
    return lo;
}

void TextField::scrollToCaret() {
    if (type_ != TextFieldType::Input) return;
    ensureLayout();
    const size_t li = lineOfIndex(selEnd_);
    // Moves up in one jump, but down line by line, since lines can differ in height and how many
    // fit is known only for a given top line.
    if (int(li) + 1 < scrollV()) setScrollV(int(li) + 1);
    while (int(li) + 1 > bottomScrollV() && scrollV() < maxScrollV())
        setScrollV(scrollV() + 1);
    if (!wordWrap_) {
        const double x = caretX(selEnd_) - scrollH_;
        const double before = scrollH_;
        const double inset = GUTTER + padding_;
        // Scrolls just far enough: in a box 100 wide with an inset of 2, a caret at 130 gives an
        // offset of 32 and ends up at 98.
        if (x > width_ - inset)
            scrollH_ += x - (width_ - inset);
        else if (x < inset)
            scrollH_ -= inset - x;
        scrollH_ = std::max(0.0, scrollH_);
        if (scrollH_ != before) pictureDirty_ = true;
    }
    overlayDirty_ = true;
}

// ---- input ----

bool TextField::focusable() const {
    return type_ == TextFieldType::Input && selectable_;
}

void TextField::focusedByTab() {
    ensureLayout();
    // length() gives UTF-16 units, which is what setSelection expects. The caret ends up behind
    // the last character.
    setSelection(0, int(length()));
}

// Checks a character against the restrict rule. Each matching part overrides those before it, and
// "^" switches between allowing and refusing: "a-z^q" takes all of a to z except q. It is asked
// for typed and pasted text only, not by setText.
bool TextField::allowed(char32_t c) const {
    if (!restrict_) return true;
    std::u32string rule = decode(*restrict_);
    // A rule that opens with "^" starts from everything allowed: under "^0-9" a letter passes
    // because nothing refuses it.
    bool accept = !rule.empty() && rule[0] == U'^';
    bool including = true;
    for (size_t i = 0; i < rule.size(); ++i) {
        char32_t first = rule[i];
        if (first == U'^') {
            including = !including;
            continue;
        }
        // A backslash makes the next character literal, so "^", "-" or the backslash itself can be
        // named.
        if (first == U'\\' && i + 1 < rule.size()) first = rule[++i];
        char32_t last = first;
        if (i + 2 < rule.size() && rule[i + 1] == U'-') {
            last = rule[i + 2];
            i += 2;
            if (last == U'\\' && i + 1 < rule.size()) last = rule[++i];
        }
        if (c >= first && c <= last) accept = including;
    }
    return accept;
}

// Shared by keyboard text, Enter and paste. Filters the input, cuts it to the room left, then puts
// it in place of the selection.
void TextField::typeText(std::string_view utf8) {
    std::u32string typed;
    for (char32_t c : decode(utf8)) {
        // Line feeds pass in multiline fields only, and they are not checked against restrict.
        if (c == U'\n' ? !multiline_ : isControl(c)) continue;
        if (c != U'\n' && !allowed(c)) continue;
        typed += c;
    }
    const size_t b = std::min(selBegin_, selEnd_), e = std::max(selBegin_, selEnd_);
    if (maxChars_ > 0) {
        // The selected text is about to go, so its units are free again: with a limit of 5 and two
        // of five selected, kept is 3 and room is 2. A character needing two units is not split to
        // fill a last single one.
        const size_t kept = length() - size_t(unitIndex(e) - unitIndex(b));
        size_t room = size_t(maxChars_) > kept ? size_t(maxChars_) - kept : 0;
        size_t take = 0;
        while (take < typed.size() && utf16::units(typed[take]) <= room)
            room -= utf16::units(typed[take++]);
        typed.resize(take);
    }
    // If nothing is left after filtering, the selection stays and no change event is sent.
    if (typed.empty()) return;
    replaceRange(b, e, typed, defaultFormat_);
    selBegin_ = selEnd_ = b + typed.size();
    userChanged();
}

// Callers set the selection first, because scrollToCaret uses it. The event goes out last, so that
// listeners find text, layout and scroll position already updated.
void TextField::userChanged() {
    html_ = escapeHtmlText(text());
    changed();
    scrollToCaret();
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

// Returns whether the key was used. Enter counts as used in a single-line field too, although it
// types nothing there.
bool TextField::editKey(uint32_t keyCode, bool ctrl) {
    const size_t b = std::min(selBegin_, selEnd_), e = std::max(selBegin_, selEnd_);
    auto moveTo = [&](size_t pos) {
        selBegin_ = selEnd_ = std::min(pos, chars_.size());
        scrollToCaret();
    };
    auto erase = [&](size_t from, size_t to) {
        if (to <= from) return;
        replaceRange(from, to, {}, defaultFormat_);
        selBegin_ = selEnd_ = from;
        userChanged();
    };
    switch (keyCode) {
        case Keyboard::LEFT:
            // With a selection, Left and Right only collapse it to that side; otherwise they move
            // by one character. moveTo keeps Right within the text.
            moveTo(b != e ? b : (e > 0 ? e - 1 : 0));
            return true;
        case Keyboard::RIGHT:
            moveTo(b != e ? e : e + 1);
            return true;
        case Keyboard::HOME:
            moveTo(lines_[lineOfIndex(selEnd_)].begin);
            return true;
        case Keyboard::END:
            moveTo(lines_[lineOfIndex(selEnd_)].end);
            return true;
        case Keyboard::BACKSPACE:
            if (b != e)
                erase(b, e);
            else if (e > 0)
                erase(e - 1, e);
            return true;
        case Keyboard::DELETE:
            if (b != e)
                erase(b, e);
            else
                erase(e, std::min(e + 1, chars_.size()));
            return true;
        case Keyboard::ENTER:
            if (multiline_) typeText("\n");
            return true;
        default:
            break;
    }
    if (ctrl && keyCode == Keyboard::A) {
        selBegin_ = 0;
        selEnd_ = chars_.size();
        overlayDirty_ = true;
        return true;
    }
    // Letter codes are consecutive, so adding the distance from A gives the code for V. The SDL
    // clipboard belongs to its video subsystem and is not asked before that is running.
    if (ctrl && keyCode == Keyboard::A + ('V' - 'A') && SDL_WasInit(SDL_INIT_VIDEO) &&
        SDL_HasClipboardText()) {
        if (char* clip = SDL_GetClipboardText()) {
            // Copied first, because SDL's buffer has to be given back with SDL_free; typeText then
            // works on memory of our own.
            std::string pasted(clip);
            SDL_free(clip);
            typeText(pasted);
        }
        return true;
    }
    return false;
}

bool TextField::dispatchEvent(Event& event) {
    // Listeners run first, so one of them can cancel the field's own reaction with preventDefault.
    // Events that come from another target are passed on without any reaction here.
    const bool result = InteractiveObject::dispatchEvent(event);
    if (event.target() != this || event.isDefaultPrevented()) return result;
    const std::string& type = event.type();
    const bool input = type_ == TextFieldType::Input;
    if (type == TextEvent::TEXT_INPUT) {
        if (auto* t = dynamic_cast<TextEvent*>(&event); t && input) typeText(t->text);
    } else if (type == KeyboardEvent::KEY_DOWN) {
        if (auto* k = dynamic_cast<KeyboardEvent*>(&event); k && input) {
            // SDL's key state is a second source for Ctrl, used when the event does not carry it.
            const bool ctrl =
                k->ctrlKey || (SDL_WasInit(SDL_INIT_VIDEO) && (SDL_GetModState() & KMOD_CTRL));
            ensureLayout();
            editKey(k->keyCode, ctrl);
        }
    } else if (type == MouseEvent::MOUSE_DOWN) {
        if (auto* m = dynamic_cast<MouseEvent*>(&event); m && input && selectable_) {
            selBegin_ = selEnd_ = indexAtPoint(m->localX, m->localY);
            scrollToCaret();
        }
    } else if (type == MouseEvent::MOUSE_WHEEL) {
        if (auto* m = dynamic_cast<MouseEvent*>(&event); m && mouseWheelEnabled_)
            setScrollV(scrollV() - m->delta);
    }
    return result;
}

// ---- drawing ----

void TextField::addContentBounds(const Matrix& toSpace, Rectangle& acc) const {
    // The box counts, not the text, so text running past it does not enlarge the bounds.
    acc = acc.united(toSpace.transformRect({0, 0, width_, height_}));
}

bool TextField::hitContent(Point local) const {
    // The right and bottom edges lie outside: at a width of 100, an x of 100 misses.
    return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

void TextField::renderPicture(double scale) const {
    pictureDirty_ = false;
    pictureScale_ = scale;
    // The small subtraction absorbs floating-point noise, so 110.0000001 gives 110 pixels and not
    // 111.
    const int w = std::clamp(int(std::ceil(width_ * scale - 1e-6)), 0, MAX_PICTURE_SIDE);
    const int h = std::clamp(int(std::ceil(height_ * scale - 1e-6)), 0, MAX_PICTURE_SIDE);
    // With nothing to show there is no bitmap at all, and draw skips it. The caret of an empty
    // field still appears, since it belongs to the overlay.
    if (w == 0 || h == 0 || (chars_.empty() && !background_ && !border_)) {
        picture_.reset();
        return;
    }
    if (!picture_ || picture_->width() != w || picture_->height() != h)
        picture_ = std::make_shared<BitmapData>(w, h, true, 0);
    const uint32_t fill = background_ ? 0xFF000000 | backgroundColor_ : 0;
    picture_->fillRect(picture_->rect(), fill);

    const double top = scrolledY();
    for (size_t i = size_t(scrollV()) - 1; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const double y = line.y - top;
        // Lines run downwards and pieces to the right, so the first one past the edge ends its
        // loop.
        if (y >= height_) break;
        for (const Piece& p : line.pieces) {
            const TextFormat& f = runs_[p.run].format;
            auto font = fontOf(f, scale);
            if (!font) continue;
            const double x = line.x + p.x - scrollH_;
            if (x >= width_) break;
            const int px = int(std::lround(x * scale));
            // Lines are placed by their baseline. Subtracting this font's own ascent gives its
            // top, so that pieces of different sizes share one baseline.
            int py = int(std::lround((y + line.ascent) * scale)) - font->ascent();
            // "*" is drawn high, like a superscript: lowered, it stands on the baseline.
            if (password_) py += std::max(0, font->glyphBottom(U'*'));
            font->draw(*picture_, displayUtf8(p.begin, p.end), px, py, *f.color);
        }
    }
    if (border_) {
        // The border grows with the scale but is at least one pixel thick. It is drawn after the
        // text and so lies over it.
        const int t = std::max(1, int(std::lround(scale)));
        const uint32_t c = 0xFF000000 | borderColor_;
        picture_->fillRect({0, 0, double(w), double(t)}, c);
        picture_->fillRect({0, double(h - t), double(w), double(t)}, c);
        picture_->fillRect({0, 0, double(t), double(h)}, c);
        picture_->fillRect({double(w - t), 0, double(t), double(h)}, c);
    }
    picture_->markChanged();
}

// Caret and selection live apart from the picture, so moving them does not draw the text again.
// Without focus, or in a dynamic field, the overlay stays empty.
void TextField::buildOverlay() const {
    overlayDirty_ = false;
    overlay_.clear();
    if (!overlayFocused_ || type_ != TextFieldType::Input) return;
    const double top = scrolledY();
    const size_t b = std::min(selBegin_, selEnd_), e = std::max(selBegin_, selEnd_);
    auto visible = [&](double y, double h) { return y + h > 0 && y < height_; };
    if (b != e) {
        overlay_.beginFill(0x3399FF, 0.35);
        for (size_t i = lineOfIndex(b); i < lines_.size() && lines_[i].begin <= e; ++i) {
            const Line& l = lines_[i];
            const double x0 = caretX(std::max(b, l.begin)) - scrollH_;
            const double x1 = caretX(std::min(e, l.end)) - scrollH_;
            const double y = l.y - top;
            if (x1 > x0 && visible(y, l.height()))
                overlay_.drawRect(std::max(x0, 0.0), y, std::min(x1, width_) - std::max(x0, 0.0),
                                  l.height());
        }
        overlay_.endFill();
    }
    const Line& l = lines_[lineOfIndex(selEnd_)];
    const double x = caretX(selEnd_) - scrollH_;
    const double y = l.y - top;
    if (x >= 0 && x <= width_ && visible(y, l.height())) {
        // The caret takes the colour of the character before it, or of the first one when it
        // stands at the start.
        overlay_.beginFill(*formatAt(selEnd_ > 0 ? selEnd_ - 1 : 0).color);
        overlay_.drawRect(std::floor(x), y, 1, l.height());
        overlay_.endFill();
    }
}

void TextField::draw(RenderContext& context) const {
    ensureLayout();
    const Matrix& m = context.matrix();
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // Rounding to sixteenths keeps small changes of scale from redrawing the text: 1.03 uses the
    // picture for 1, and 1.04 the one for 1.0625. The limits bound the font sizes asked for.
    scale = std::clamp(std::round(scale * 16) / 16, 1.0 / 16, 8.0);
    if (pictureDirty_ || scale != pictureScale_) renderPicture(scale);
    if (picture_) {
        const Matrix local = Matrix::scaling(1 / scale, 1 / scale);
        const Matrix shown = local.then(m);
        // True when the picture is shown unrotated at its own size. A field at 1.04 is not exact,
        // because its picture for 1.0625 is shrunk to about 0.98.
        const bool exact = shown.b == 0 && shown.c == 0 && std::abs(shown.a - 1) < 1e-9 &&
                           std::abs(shown.d - 1) < 1e-9;
        context.drawBitmap(picture_, !exact, local);
    }
    const Stage* s = stage();
    // Focus is compared at each drawing, so the overlay follows it without the field being told of
    // a change.
    const bool focused = s && s->focus().get() == this;
    if (focused != overlayFocused_) {
        overlayFocused_ = focused;
        overlayDirty_ = true;
    }
    if (overlayDirty_) buildOverlay();
    context.drawGraphics(overlay_);
}

}  // namespace runtime
