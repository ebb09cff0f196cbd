#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextFormat.h"

namespace runtime {

class BitmapData;
class Font;

// Where a line of a text field stands and how tall it is (ascent and descent; leading comes
// below it), in the field's coordinates.
struct TextLineMetrics {
    double x = 0, width = 0, height = 0, ascent = 0, descent = 0, leading = 0;
};

// A box of text: plain or from the HTML subset (parseHtmlText), on one line or several, wrapped
// or not, aligned, in the fonts of fonts::fileFor. Like every text field of its kind, it keeps
// a gutter of 2 pixels inside its box; textWidth/textHeight measure the text alone.
//
// Formats: defaultTextFormat applies to text set or typed later; setTextFormat formats the
// text that is there now, and text set afterwards takes defaultTextFormat again.
//
// Indices (caret, selection, format ranges, maxChars, length) count 16-bit units (utf16).
//
// Input fields (type Input) take the focus from a press, typed text from the stage's text
// input, and the editing keys (arrows, Home, End, Backspace, Delete, Enter when multiline,
// Ctrl+A, Ctrl+V); what the player changes raises a bubbling "change". Text set by code is
// never cut by maxChars or restrict, and raises no "change".
//
// The text is drawn into a picture of its own at the scale it is shown at, made again only when
// the text, its format, the box or that scale changes.
class TextField : public InteractiveObject {
  public:
    static constexpr const char* SCROLL = "scroll";

    TextField();
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);
    // nullptr shows as empty.
    void setText(const char* text) { setText(std::string_view(text ? text : "")); }
    // The HTML last set, or the plain text escaped.
    const std::string& htmlText() const { return html_; }
    void setHtmlText(std::string_view html);
    void setHtmlText(const char* html) { setHtmlText(std::string_view(html ? html : "")); }
    // Adds text at the end in defaultTextFormat.
    void appendText(std::string_view text);
    size_t length() const;

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Sets the fields given in format over [beginIndex, endIndex) of the present text; -1 for
    // both: all of it.
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The complete format of the character at beginIndex (-1: the first), or defaultTextFormat
    // when the text is empty.
    TextFormat getTextFormat(int beginIndex = -1) const;
    // The colour of all the present text and of text to come.
    uint32_t textColor() const;
    void setTextColor(uint32_t rgb);

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize autoSize);
    // Enter starts a new line in an input field. Line breaks in the text always break.
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) {
        multiline_ = v;
        changed();
    }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // An input field that is not selectable takes no focus from a press.
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool v) { mouseWheelEnabled_ = v; }
    // Each character shown as "*", standing on the line's baseline like the letters it hides.
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool v);
    // Most units the player can bring the text to; 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int units) { maxChars_ = units < 0 ? 0 : units; }
    // Characters the player may type: "0-9", "A-Za-z", "^&=" (all but those); "^" switches
    // between allowing and refusing what follows, "\\" makes the next character plain.
    // nullopt: all; "": none.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> chars) { restrict_ = std::move(chars); }
    // Kept for callers: every font here is drawn from the machine's font files.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }

    bool background() const { return background_; }
    void setBackground(bool v);
    uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(uint32_t rgb);
    // Room between the box and the text of an entry box: the text stands that many pixels
    // further in from the left and right edges (and, in a multiline field, from the top and
    // bottom), and the line of a single-line field stands midway between top and bottom. 0 by
    // default: the gutter alone, the text at the top (the line of a single-line input field
    // stands midway all the same).
    double padding() const { return padding_; }
    void setPadding(double px);

    bool border() const { return border_; }
    void setBorder(bool v);
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t rgb);

    // The box, in the field's own coordinates; setting width or height sizes the box (scale
    // stays), as text fields do.
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The text of a line, its break left out; empty for a line that does not exist.
    std::string getLineText(int lineIndex) const;
    // An empty field has one line, as tall as its default format makes it. Zeros for a line
    // that does not exist.
    TextLineMetrics getLineMetrics(int lineIndex) const;

    // First line shown, from 1; maxScrollV is the highest that still fills the box.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    // The last line shown whole.
    int bottomScrollV() const;
    // Pixels scrolled to the left (single-line input fields keep the caret in sight).
    double scrollH() const { return scrollH_; }

    int caretIndex() const;
    int selectionBeginIndex() const;
    int selectionEndIndex() const;
    void setSelection(int beginIndex, int endIndex);

    // Always false: the desktop has no soft keyboard.
    bool requestSoftKeyboard() { return false; }

    // What runtime::fitText found and left on the field: the type size and wrapping it was
    // given (each fitting starts again from them) and the size fitting set last.
    struct Fitting {
        double ownSize = 0;
        bool ownMultiline = false, ownWordWrap = false;
        double fittedSize = 0;
    };
    std::optional<Fitting>& fitting() { return fitting_; }

    bool focusable() const override;
    bool dispatchEvent(Event& event) override;
    using DisplayObject::dispatchEvent;
    void draw(RenderContext& context) const override;

  protected:
    void addContentBounds(const Matrix& toSpace, Rectangle& acc) const override;
    bool hitContent(Point local) const override;
    // A field reached by the Tab key selects all its text.
    void focusedByTab() override;

  private:
    struct Run {
        size_t end;         // code point index where the run ends
        TextFormat format;  // complete
        bool operator==(const Run&) const = default;
    };
    struct Piece {
        size_t begin, end;  // code points
        size_t run;
        double x, width;  // from the line's start
    };
    struct Line {
        size_t begin, end;  // code points, the break left out
        double x = 0, y = 0, width = 0, ascent = 0, descent = 0, leading = 0;
        std::vector<Piece> pieces;
        double height() const { return ascent + descent; }
    };

    void replaceText(const std::vector<TextRun>& runs);
    // Replaces [begin, end) by text in format; keeps the runs in step.
    void replaceRange(size_t begin, size_t end, const std::u32string& text,
                      const TextFormat& format);
    void splitRunAt(size_t pos);
    void joinRuns();
    size_t runAt(size_t pos) const;
    // Code point index of a unit index (a cut pair counts as before it), and back.
    size_t charIndex(int units) const;
    int unitIndex(size_t chars) const;

    void changed(bool layout = true);
    void ensureLayout() const;
    void layout() const;
    void applyAutoSize();
    void placeLines() const;
    std::shared_ptr<Font> fontOf(const TextFormat& f, double scale = 1) const;
    std::string displayUtf8(size_t begin, size_t end) const;
    double measure(size_t run, size_t begin, size_t end, double scale = 1) const;
    const TextFormat& formatAt(size_t pos) const;

    size_t lineOfIndex(size_t pos) const;
    double caretX(size_t pos) const;
    double xInLine(const Line& line, size_t pos) const;
    size_t indexAtPoint(double x, double y) const;
    void scrollToCaret();
    double visibleHeight() const;
    // How far the text is scrolled up: the first line shown minus the first line.
    double scrolledY() const;

    bool editKey(uint32_t keyCode, bool ctrl);
    void typeText(std::string_view utf8);
    bool allowed(char32_t c) const;
    void userChanged();

    void renderPicture(double scale) const;
    void buildOverlay() const;

    std::u32string chars_;
    std::vector<Run> runs_;
    std::string html_;
    TextFormat defaultFormat_;

    double width_ = 100, height_ = 100;
    TextFieldType type_ = TextFieldType::Dynamic;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool multiline_ = false, wordWrap_ = false, selectable_ = true, mouseWheelEnabled_ = true;
    std::optional<Fitting> fitting_;
    bool password_ = false, embedFonts_ = false;
    bool background_ = false, border_ = false;
    uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0x000000;
    int maxChars_ = 0;
    double padding_ = 0;
    std::optional<std::string> restrict_;

    int scrollV_ = 1;
    double scrollH_ = 0;
    size_t selBegin_ = 0, selEnd_ = 0;  // code points; the caret is at selEnd_

    mutable bool layoutDirty_ = true;
    mutable std::vector<Line> lines_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable std::shared_ptr<BitmapData> picture_;
    mutable RedrawFlag pictureDirty_ = true;
    mutable double pictureScale_ = 0;
    mutable Graphics overlay_;
    mutable RedrawFlag overlayDirty_ = true;
    mutable bool overlayFocused_ = false;
};

}  // namespace runtime
