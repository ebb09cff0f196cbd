/*
 * Checks text fields from markup to pixels: reading simple HTML into formatted runs, laying lines
 * out, taking typed input on a stage, and building fields from clip layouts. Layout is judged by
 * the field's own measures and by the ink in a picture drawn on white, mostly by comparing two
 * fields or two states of one field, so few results hang on the exact shape of a font. The Typing
 * tests send presses, keys and text to the stage, which passes them to the focused field.
 * Positions and lengths count UTF-16 units, not bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Paths.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextUnits.h"
#include "support/Ink.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

using namespace runtime;

namespace {

// The background of every picture here; the ink helpers are given it as the colour that does not
// count.
constexpr uint32_t WHITE = 0xFFFFFFFF;

// The literal is split before "c" because a hex escape takes every hex digit that follows: "\x91c"
// would be read as one number.
const std::string VIETNAMESE =
    "Ti\xE1\xBA\xBFn l\xC3\xAAn mi\xE1\xBB\x81n Nam \xE2\x80\x93 S\xC3\xA2m l\xE1\xBB\x91"
    "c "
    "\xE2\x80\x93 Ph\xE1\xBB\x8Fm";  // "Tiến lên miền Nam – Sâm lốc – Phỏm"
// One character of four UTF-8 bytes and two UTF-16 units, which shows whether lengths count units
// and whether a pair is ever split.
const std::string EMOJI = "\xF0\x9F\x98\x80";

// The format is set before the text, since new text takes the default format of that moment. All
// but the size stays at the field's defaults.
std::shared_ptr<TextField> field(const std::string& text, double size = 20) {
    auto f = std::make_shared<TextField>();
    f->setDefaultTextFormat(TextFormat{.size = size});
    f->setText(text);
    return f;
}

// The field drawn alone on white.
std::shared_ptr<BitmapData> picture(const TextField& f) {
    // int() cuts the fraction off, so one more pixel keeps the last part column: a width of 104.6
    // gives 105.
    auto pic = std::make_shared<BitmapData>(int(f.width()) + 1, int(f.height()) + 1, false, WHITE);
    drawInto(*pic, f);
    return pic;
}

std::string runText(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs)
        s += r.text;
    return s;
}

}  // namespace

TEST(HtmlText, ReadsTheSubsetAndSurvivesMalformedMarkup) {
    const TextFormat base = TextFormat{.size = 20, .color = 0x111111u}.complete();
    struct Case {
        std::string html;
        std::string text;
    } cases[] = {
        {"<b>Hi</b> there", "Hi there"},
        {"a<br>b<br/>c</br>d<BR />e", "a\nb\nc\nd\ne"},
        {"line\r\nnext\rlast", "line\nnext\nlast"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&nbsp;", "&<>\"'AB\xC2\xA0"},
        {"&bogus; & &#; &#xZZ; &amp", "&bogus; & &#; &#xZZ; &amp"},
        {"<i>x</i><u>y</u><span class='k'>z</span>", "xyz"},
        {"a < b", "a < b"},
        {"<b>unclosed", "unclosed"},
        {"x</b></font>y", "xy"},
        {"<", "<"},
        {"<font color=>c</font><font size='huge' face=''>d</font>", "cd"},
        {"<<b>>", ">"},
        {"", ""},
    };
    // Markup that cannot be read stays as text: an unknown entity, "&amp" without its semicolon, a
    // "<" that no ">" closes. A tag runs from the first "<" to the next ">", so "<<b>>" loses
    // "<<b>" and leaves ">". Paragraphs are parted by a break but the last one adds none, and a
    // carriage return, alone or before a line feed, becomes one line feed.
    for (const Case& c : cases)
        EXPECT_EQ(runText(parseHtmlText(c.html, base)), c.text) << c.html;

    auto runs = parseHtmlText(
        "A <B>nick</B> and <font size='25' color='#FF0000'><b>5 Gold</b></font>!", base);
    // The runs are "A ", "nick", " and ", "5 Gold" and "!": text under both font and b makes one
    // run that carries both formats.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].format, base);
    EXPECT_EQ(runs[1].text, "nick");
    EXPECT_TRUE(*runs[1].format.bold);
    // A closing tag gives back the format from before it, so the text between the tags equals base
    // in every field.
    EXPECT_EQ(runs[2].format, base);
    EXPECT_EQ(runs[3].text, "5 Gold");
    EXPECT_TRUE(*runs[3].format.bold);
    EXPECT_EQ(*runs[3].format.size, 25);
    EXPECT_EQ(*runs[3].format.color, 0xFF0000u);
    EXPECT_EQ(runs[4].format, base);

    auto relative = parseHtmlText("<font size='+5' color='#0f0' face='Tahoma'>x</font>", base);
    ASSERT_EQ(relative.size(), 1u);
    // A signed size is added to the surrounding one: 20 + 5 = 25.
    EXPECT_EQ(*relative[0].format.size, 25);
    // Three digits are doubled one by one: 0f0 reads as 00ff00.
    EXPECT_EQ(*relative[0].format.color, 0x00FF00u);
    EXPECT_EQ(*relative[0].format.font, "Tahoma");

    // Escaped text comes back as it stands.
    const std::string typed = "<b>1 & 2</b> \"q\" 'a'";
    EXPECT_EQ(runText(parseHtmlText(escapeHtmlText(typed), base)), typed);
}

TEST(TextFieldText, HtmlAndPlainTextAndNull) {
    auto f = std::make_shared<TextField>();
    f->setHtmlText("Xin ch\xC3\xA0o <B>An</B><br>&lt;3");
    EXPECT_EQ(f->text(), "Xin ch\xC3\xA0o An\n<3");
    EXPECT_FALSE(*f->getTextFormat(0).bold);
    // Index 9 is the "A" of "An". The accented letter before it takes two bytes but one unit, so
    // counting bytes would land on the blank.
    EXPECT_TRUE(*f->getTextFormat(9).bold);
    EXPECT_EQ(f->numLines(), 2);
    EXPECT_EQ(f->getLineText(1), "<3");
    // Eleven units on the first line, one for the break and two for "<3".
    EXPECT_EQ(f->length(), 14u);

    f->setHtmlText(nullptr);
    EXPECT_EQ(f->text(), "");
    EXPECT_EQ(f->textWidth(), 0);
    f->setText(static_cast<const char*>(nullptr));
    EXPECT_EQ(f->text(), "");

    // Formats: setTextFormat changes what is there; new text takes the default again.
    f->setText("ab");
    f->setTextFormat(TextFormat{.color = 0xFF0000u});
    EXPECT_EQ(*f->getTextFormat(1).color, 0xFF0000u);
    // The end is exclusive: 1 to 2 covers the "b" alone.
    f->setTextFormat(TextFormat{.bold = true}, 1, 2);
    EXPECT_FALSE(*f->getTextFormat(0).bold);
    EXPECT_TRUE(*f->getTextFormat(1).bold);
    f->setText("cd");
    // The red given to the old text went with it; black is the default colour.
    EXPECT_EQ(*f->getTextFormat(0).color, 0u);
    f->appendText(EMOJI);
    // Two letters and the two units of the emoji.
    EXPECT_EQ(f->length(), 4u);
}

TEST(TextFieldLayout, AutoSizeKeepsItsEdgeAndMeasures) {
    for (auto mode :
         {TextFieldAutoSize::Left, TextFieldAutoSize::Right, TextFieldAutoSize::Center}) {
        auto f = std::make_shared<TextField>();
        f->setX(100);
        f->setWidth(100);  // right edge 200, middle 150
        // The box as it stands now fixes the edge that has to hold while the text changes the
        // width. Were the text to need 254 pixels, Right would move x to -54 and Center to 23.
        f->setAutoSize(mode);
        f->setDefaultTextFormat(TextFormat{.size = 28});
        f->setText("Hello world, a long label");
        EXPECT_GT(f->textWidth(), 150);
        // The 4 is the gutter, 2 pixels on each side of the text.
        EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
        EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
        if (mode == TextFieldAutoSize::Left) {
            EXPECT_DOUBLE_EQ(f->x(), 100);
        } else if (mode == TextFieldAutoSize::Right) {
            EXPECT_DOUBLE_EQ(f->x() + f->width(), 200);
        } else {
            EXPECT_DOUBLE_EQ(f->x() + f->width() / 2, 150);
        }
    }

    auto plain = field("Hello", 20), big = field("Hello", 40), bold = field("Hello", 20);
    bold->setTextFormat(TextFormat{.bold = true});
    EXPECT_GT(plain->textWidth(), 0);
    // Widths and heights need not grow exactly with the type size because of rounding, so the
    // check asks for clearly more than half as much again rather than for double.
    EXPECT_GT(big->textWidth(), plain->textWidth() * 1.7);
    EXPECT_GT(big->textHeight(), plain->textHeight() * 1.7);
    EXPECT_GT(bold->textWidth(), plain->textWidth());
    // Without auto-size the box stays; setting the width sizes the box, not the scale.
    EXPECT_EQ(plain->width(), 100);
    plain->setWidth(300);
    EXPECT_EQ(plain->width(), 300);
    EXPECT_EQ(plain->scaleX(), 1);
    // An empty auto-sized field is one line high.
    auto empty = std::make_shared<TextField>();
    empty->setAutoSize(TextFieldAutoSize::Left);
    EXPECT_GT(empty->height(), 10);
    // With no text only the gutter is left.
    EXPECT_EQ(empty->width(), 4);
}

TEST(TextFieldLayout, WordWrapMakesItTaller) {
    const std::string text =
        "Trong b\xC3\xA0n hi\xE1\xBB\x87n t\xE1\xBA\xA1i nhi\xE1\xBB\x81u h\xC6\xA1n 2 "
        "ng\xC6\xB0\xE1\xBB\x9Di";
    auto one = field(text), wrapped = field(text);
    wrapped->setWordWrap(true);
    // The same box for both: without wrapping auto-size widens it to hold one line, with wrapping
    // it keeps the 150 and grows downwards.
    for (auto& f : {one, wrapped}) {
        f->setWidth(150);
        f->setAutoSize(TextFieldAutoSize::Left);
    }
    EXPECT_EQ(one->numLines(), 1);
    EXPECT_GT(wrapped->numLines(), 2);
    EXPECT_EQ(wrapped->width(), 150);
    // 150 less the gutter of 4.
    EXPECT_LE(wrapped->textWidth(), 146);
    EXPECT_GT(wrapped->height(), one->height() * 2);
    // Lines break at blanks: every line is whole words.
    std::string joined;
    for (int i = 0; i < wrapped->numLines(); ++i) {
        std::string line = wrapped->getLineText(i);
        // The blank at a break stays at the end of the line before it, so no line starts with one
        // and the joined lines still give the text back whole.
        EXPECT_NE(line.front(), ' ');
        joined += line;
    }
    EXPECT_EQ(joined, text);

    // A word wider than the box is cut by characters; an explicit break always breaks.
    auto word = field(std::string(40, 'W'));
    word->setWidth(100);
    word->setWordWrap(true);
    EXPECT_GT(word->numLines(), 3);
    EXPECT_EQ(field("two\nlines")->numLines(), 2);
}

TEST(TextFieldLayout, OneLongWordWrapsInProportionToItsLength) {
    // 30,000 characters without a blank, as a notice or a chat line may bring.
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "a\xE1\xBA\xBFW";  // "aếW"
    auto f = field("");
    // Width and wrapping are set while the field is empty, so the long text is laid out only in
    // its final box.
    f->setWidth(300);
    f->setWordWrap(true);
    // The counter is shared by all fonts and keeps running, so only the difference belongs to this
    // text.
    const uint64_t before = Font::measuredBytes();
    f->setText(text);
    // Asking for the lines makes sure that the layout has been done before the counter is read
    // again.
    ASSERT_GT(f->numLines(), 100);
    // The text has 50,000 bytes, so the limit is 2,000,000. Measuring all the remaining text again
    // for each line would cost about 25,000 bytes a line on average, 2,500,000 for 100 lines, and
    // fail.
    EXPECT_LT(Font::measuredBytes() - before, 40 * text.size());

    // Cut by characters: the lines give the word back, each fits, and none could take the
    // next line's first character.
    std::string joined;
    for (int i = 0; i < f->numLines(); ++i) {
        const std::string line = f->getLineText(i);
        EXPECT_LE(f->getLineMetrics(i).width, 296) << i;
        if (i + 1 < f->numLines()) {
            // The first unit of the next line is a whole character, as every letter in this text
            // is one unit. The trial field does not wrap, so textWidth() gives the full length;
            // above 296, the 300 less its gutter, the letter could not have stayed on the line.
            auto longer = field(line + std::string(utf16::slice(f->getLineText(i + 1), 0, 1)));
            EXPECT_GT(longer->textWidth(), 296) << i;
        }
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

TEST(TextFieldLayout, AlignmentPlacesTheInk) {
    auto box = [](TextFormatAlign align) {
        auto f = field("Gold", 20);
        f->setWidth(200);
        f->setHeight(30);
        // Changes the text already in the field, so it has to come after field() has set it.
        f->setTextFormat(TextFormat{.align = align});
        return support::inkBox(*picture(*f), WHITE);
    };
    Rectangle left = box(TextFormatAlign::Left), center = box(TextFormatAlign::Center),
              right = box(TextFormatAlign::Right);
    // Left and right ink keep 2 pixels from the sides, the gutter; the tolerance takes up the
    // blank space that glyphs carry at their own edges.
    EXPECT_NEAR(left.x, 2, 2);
    EXPECT_NEAR(center.x + center.width / 2, 100, 2);
    EXPECT_NEAR(right.right(), 198, 2);
}

TEST(TextFieldLayout, PaddingInsetsTheTextAndCentresASingleLine) {
    struct Case {
        const char* what;
        bool multiline;
    };
    for (const Case c : {Case{"one line", false}, Case{"multiline", true}}) {
        auto f = field("Hxy", 26);
        f->setMultiline(c.multiline);
        f->setWidth(300);
        f->setHeight(60);
        const Rectangle bare = support::inkBox(*picture(*f), WHITE);
        // The padding is the only change between the two pictures, so the difference in ink is its
        // doing.
        f->setPadding(10);
        const Rectangle padded = support::inkBox(*picture(*f), WHITE);
        EXPECT_NEAR(padded.x - bare.x, 10, 1) << c.what;
        if (c.multiline) {
            EXPECT_NEAR(padded.y - bare.y, 10, 1) << c.what;
        } else {
            // The line's box (ascent and descent) stands midway: the ink a little above.
            const double lineTop = padded.y - bare.y + 2;
            // The bare line's box starts 2 pixels down, below the gutter, and the ink sits equally
            // deep in the line in both pictures. The shift of the ink plus 2 is therefore the top
            // of the padded line: for a text height of 30 it would be (60 - 30) / 2 = 15.
            EXPECT_NEAR(lineTop, (60 - f->textHeight()) / 2, 2) << c.what;
        }
    }
}

// What the player types stands midway in its box, padding or not; a label stays at the top.
TEST(TextFieldLayout, TheLineOfASingleLineInputStandsMidway) {
    auto f = field("Hxy", 26);
    f->setWidth(300);
    f->setHeight(60);
    const Rectangle label = support::inkBox(*picture(*f), WHITE);
    f->setType(TextFieldType::Input);
    const Rectangle typed = support::inkBox(*picture(*f), WHITE);
    // Measured as for padding: the shift of the ink plus the 2 pixels of gutter is where the
    // line's box begins.
    EXPECT_NEAR(typed.y - label.y + 2, (60 - f->textHeight()) / 2, 2);
    EXPECT_NEAR(typed.x, label.x, 1);
}

TEST(TextFieldLayout, ScrollsByLines) {
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "line " + std::to_string(i) + "\n";
    text += "last";
    auto f = field(text, 12);
    // An eleventh of the text height is one line; the 6 holds the gutter of 4 and a little to
    // spare.
    f->setHeight(3 * f->textHeight() / 11 + 6);  // about three lines
    EXPECT_EQ(f->numLines(), 11);
    EXPECT_EQ(f->scrollV(), 1);
    // Lines count from 1. With three of eleven in view the last start is 11 - 3 + 1 = 9; should
    // rounding let a fourth in, it is 8.
    EXPECT_GE(f->maxScrollV(), 8);
    EXPECT_LE(f->maxScrollV(), 9);
    f->setScrollV(100);
    // A position past the end is held to the last one that still fills the box.
    EXPECT_EQ(f->scrollV(), f->maxScrollV());
    EXPECT_EQ(f->bottomScrollV(), 11);
    f->setText("short");
    // The old position would lie beyond the new text, so it goes back to the first line.
    EXPECT_EQ(f->scrollV(), 1);
    EXPECT_EQ(f->maxScrollV(), 1);
}

namespace {

// Puts one input field at the top left of the stage and counts its CHANGE events, so a test can
// tell an edit by the player from one by code.
class Typing : public support::StageFixture {
  protected:
    Typing() : StageFixture(400, 100) {
        input = std::make_shared<TextField>();
        input->setType(TextFieldType::Input);
        input->setWidth(300);
        input->setHeight(40);
        stage->addChild(input);
        input->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
    }

    // Takes the focus as a player would, by a press inside the field. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void focus() {
        stage->pointerPress(10, 10);
        stage->pointerRelease(10, 10);
        ASSERT_EQ(stage->focus(), input);
    }

    std::shared_ptr<TextField> input;
    int changes = 0;
};

}  // namespace

TEST_F(Typing, TypesAndEditsAtTheCaret) {
    focus();
    stage->textInput("Ti");
    stage->textInput("\xE1\xBA\xBFn");  // "ến"
    EXPECT_EQ(input->text(), "Ti\xE1\xBA\xBFn");
    // The accented letter counts once, so four letters put the caret at 4.
    EXPECT_EQ(input->caretIndex(), 4);
    stage->keyDown(Keyboard::LEFT);
    // The caret stands between the accented letter and "n", so the whole letter goes, all three of
    // its bytes.
    stage->keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(input->text(), "Tin");
    stage->keyDown(Keyboard::HOME);
    stage->keyDown(Keyboard::DELETE);
    stage->textInput("X");
    EXPECT_EQ(input->text(), "Xin");
    stage->keyDown(Keyboard::END);
    stage->keyDown(Keyboard::ENTER);  // single line: no break
    EXPECT_EQ(input->text(), "Xin");
    // Two insertions, a backspace, a delete and the "X". Moving the caret and the ignored ENTER
    // report nothing.
    EXPECT_EQ(changes, 5);

    input->setSelection(0, 3);
    stage->textInput("Ch\xC3\xA0o");  // replaces the selection
    EXPECT_EQ(input->text(), "Ch\xC3\xA0o");

    // A listener that prevents the typed text keeps it out.
    auto h = input->addEventListener<TextEvent>(TextEvent::TEXT_INPUT,
                                                [](TextEvent& e) { e.preventDefault(); });
    stage->textInput("!");
    EXPECT_EQ(input->text(), "Ch\xC3\xA0o");
    input->removeEventListener(h);

    // Code sets text without "change"; a field that is not input ignores typing.
    const int before = changes;
    input->setText("abc");
    EXPECT_EQ(changes, before);
    // The field still holds the focus, so the typing below does reach it and is turned down for
    // its type.
    input->setType(TextFieldType::Dynamic);
    stage->textInput("z");
    EXPECT_EQ(input->text(), "abc");
}

TEST_F(Typing, APressPutsTheCaretAtTheNearestPlace) {
    input->setText("aaaaaa");
    const double w = input->textWidth();
    // The 2 is the gutter. Half of six equal letters ends after the third, so one pixel further on
    // the nearest gap is still 3. The press also gives the focus that the typing below needs.
    stage->pointerPress(2 + w / 2 + 1, 10);  // just right of the middle
    stage->pointerRelease(2 + w / 2 + 1, 10);
    EXPECT_EQ(input->caretIndex(), 3);
    stage->textInput("X");
    EXPECT_EQ(input->text(), "aaaXaaa");
    stage->pointerPress(1, 10);
    stage->pointerRelease(1, 10);
    EXPECT_EQ(input->caretIndex(), 0);
    // Far past the text, which counts as its end: seven letters with the "X".
    stage->pointerPress(290, 10);
    stage->pointerRelease(290, 10);
    EXPECT_EQ(input->caretIndex(), 7);
}

TEST_F(Typing, APressInAPaddedBoxFindsTheSamePlaces) {
    input->setPadding(10);
    input->setText("aaaaaa");
    const double w = input->textWidth();
    // The text now starts at 12, the padding of 10 and the gutter of 2; a hit test that left the
    // padding out would give a later place.
    stage->pointerPress(12 + w / 2 + 1, 20);
    stage->pointerRelease(12 + w / 2 + 1, 20);
    EXPECT_EQ(input->caretIndex(), 3);
    stage->pointerPress(3, 3);  // in the margin, before the text
    stage->pointerRelease(3, 3);
    EXPECT_EQ(input->caretIndex(), 0);
}

TEST_F(Typing, MaxCharsCountsUnitsAndNeverSplits) {
    // In the first case "ab", the emoji and "c" use 2 + 2 + 1 = 5 units, so "d" is refused. A
    // limit of 0 means none.
    struct Case {
        int maxChars;
        std::string typed;
        std::string kept;
    } cases[] = {
        {5, "ab" + EMOJI + "cd", "ab" + EMOJI + "c"},
        {3, "ab" + EMOJI, "ab"},                     // one unit left: the emoji does not fit whole
        {4, "Ti\xE1\xBA\xBFng", "Ti\xE1\xBA\xBFn"},  // a Vietnamese letter is one unit
        {2, EMOJI + "x", EMOJI},
        {0, std::string(50, 'a'), std::string(50, 'a')},
    };
    focus();
    for (const Case& c : cases) {
        input->setText("");
        input->setMaxChars(c.maxChars);
        for (size_t pos = 0; pos < c.typed.size();) {  // one character at a time, as typed
            size_t start = pos;
            // Moves pos past one whole character, so the piece cut out below is never part of one.
            utf16::next(c.typed, pos);
            stage->textInput(c.typed.substr(start, pos - start));
        }
        EXPECT_EQ(input->text(), c.kept) << c.maxChars;
        // Pasted in one piece, the same.
        input->setText("");
        // A paste that is too long is cut to what fits, not refused as a whole.
        stage->textInput(c.typed);
        EXPECT_EQ(input->text(), c.kept) << c.maxChars;
    }
    // Text set by code is not cut.
    input->setMaxChars(2);
    input->setText("abcdef");
    EXPECT_EQ(input->text(), "abcdef");
}

TEST_F(Typing, RestrictKeepsOnlyAllowedCharacters) {
    // A pattern lists characters and ranges. A "^" turns what follows into exclusions, from the
    // start or midway: "a-z^x" is every small letter but x. A backslash makes "-" or "^" an
    // ordinary character. No value at all lifts the limit.
    struct Case {
        std::optional<std::string> restrict;
        std::string typed;
        std::string kept;
    } cases[] = {
        {std::nullopt, "a&b=c", "a&b=c"},
        {"0-9", "a1b2 3", "123"},
        {"^&=", "a&b=c", "abc"},
        {"A-Z a-z", "A1b c!", "Ab c"},
        {"", "abc", ""},
        {"a-z^x", "axbxc", "abc"},
        {"\\-", "a-b", "-"},
        {"\\^a", "^ab", "^a"},
        {"^0-9", "Ti\xE1\xBA\xBFn1", "Ti\xE1\xBA\xBFn"},
    };
    focus();
    for (const Case& c : cases) {
        input->setText("");
        input->setRestrict(c.restrict);
        // Sent in one piece: the characters that are not allowed drop out and the others stay, so
        // "a1b2 3" leaves "123".
        stage->textInput(c.typed);
        EXPECT_EQ(input->text(), c.kept) << c.restrict.value_or("(none)");
    }
}

TEST_F(Typing, FocusComesFromAPressOnlyWhenSelectable) {
    input->setSelectable(false);
    stage->pointerPress(10, 10);
    stage->pointerRelease(10, 10);
    EXPECT_EQ(stage->focus(), nullptr);
    input->setSelectable(true);
    input->setMultiline(true);
    focus();
    stage->textInput("a");
    // In a multiline field the key itself puts in the line break, where a single-line field
    // ignores it.
    stage->keyDown(Keyboard::ENTER);
    stage->textInput("b");
    EXPECT_EQ(input->text(), "a\nb");
    EXPECT_EQ(input->numLines(), 2);
}

TEST_F(Typing, PasswordShowsStarsOnTheBaselineOfTheText) {
    input->setDefaultTextFormat(TextFormat{.size = 26});
    input->setText("xxxx");
    // The letter x stands on the baseline with nothing below it, so the bottom of this ink marks
    // the baseline.
    const Rectangle letters = support::inkBox(*picture(*input), WHITE);
    input->setDisplayAsPassword(true);
    input->setText("iiii");
    auto a = picture(*input);
    input->setText("WWWW");
    auto b = picture(*input);
    // Two blank pictures would be equal as well, so there has to be ink before they are compared.
    EXPECT_GT(support::inkCount(*a, a->rect(), WHITE), 0);
    // The narrowest and the widest letters must give the same picture, or the stars would betray
    // the width of what was typed.
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x)
            ASSERT_EQ(a->getPixel32(x, y), b->getPixel32(x, y)) << x << "," << y;
    EXPECT_EQ(input->text(), "WWWW");
    // The stars end where the letters do, not up at the top of the capitals.
    EXPECT_NEAR(support::inkBox(*a, WHITE).bottom(), letters.bottom(), 1);
}

// Tab walks the focusable fields shown on the stage in display order; Shift+Tab walks back.
TEST_F(Typing, TabMovesTheFocusThroughTheFieldsShown) {
    // Each field joins its parent at once, so the order of the calls below is the display order
    // that Tab follows.
    auto make = [&](runtime::DisplayObjectContainer& parent, const std::string& text) {
        auto f = std::make_shared<TextField>();
        f->setType(TextFieldType::Input);
        f->setText(text);
        parent.addChild(f);
        return f;
    };
    auto form = std::make_shared<runtime::Sprite>();
    stage->addChild(form);
    auto second = make(*form, "second");
    auto hidden = make(*form, "hidden");
    hidden->setVisible(false);
    auto shown = make(*form, "");
    auto label = make(*form, "label");
    label->setType(TextFieldType::Dynamic);
    auto closed = std::make_shared<runtime::Sprite>();
    closed->setMouseChildren(false);  // a covered list: no press reaches it, nor the Tab key
    stage->addChild(closed);
    // An input field like the others; only its parent's setting keeps it out of the round.
    make(*closed, "closed");

    // One full stroke, down and up, with the same modifier on both. Of the six fields on the stage
    // only input, second and shown can take the focus, so the round is three long.
    auto tab = [&](bool shift = false) {
        stage->keyDown(Keyboard::TAB, 9, shift ? Keyboard::MOD_SHIFT : 0);
        stage->keyUp(Keyboard::TAB, 9, shift ? Keyboard::MOD_SHIFT : 0);
        return stage->focus();
    };
    EXPECT_EQ(tab(), input) << "with nothing focused, the first field";
    EXPECT_EQ(tab(), second);
    EXPECT_EQ(second->selectionBeginIndex(), 0) << "a field reached by Tab selects its text";
    EXPECT_EQ(second->selectionEndIndex(), 6);
    EXPECT_EQ(tab(), shown);
    EXPECT_EQ(tab(), input) << "round from the last to the first";
    EXPECT_EQ(tab(true), shown);
    EXPECT_EQ(tab(true), second);
    // Coming back by Shift+Tab selected all six letters again, so one typed letter takes their
    // place.
    stage->textInput("X");
    EXPECT_EQ(second->text(), "X") << "typing replaces the selected text";

    // A field that keeps Tab for itself keeps the focus.
    auto keep =
        second->addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [](KeyboardEvent& e) {
            if (e.keyCode == Keyboard::TAB) e.preventDefault();
        });
    // The listener cancels the key press itself, and the move to the next field is what that press
    // would have done.
    EXPECT_EQ(tab(), second);
    second->removeEventListener(keep);
    EXPECT_EQ(tab(), shown);
}

namespace {

class TextSnapshot : public support::StageFixture {
  protected:
    TextSnapshot() : StageFixture(380, 100) {}
};

}  // namespace

TEST_F(TextSnapshot, VietnameseIsDrawnWithItsDiacritics) {
    stage->setColor(0xFFFFFF);
    auto add = [&](const std::string& text, double y) {
        auto f = field(text, 20);
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setX(10);
        f->setY(y);
        stage->addChild(f);
        return f;
    };
    // The same letters with and without marks, then a line of plain x to measure by. The rows are
    // 30 apart so that their boxes do not overlap.
    auto viet = add(VIETNAMESE, 5);
    auto bare = add("Tien len mien Nam \xE2\x80\x93 Sam loc \xE2\x80\x93 Phom", 35);
    auto xs = add("xxxx", 65);

    support::TempDir dir;
    // The picture goes through a PNG file and back, so saving and loading are checked with it.
    ASSERT_TRUE(stage->saveSnapshot((dir / "text.png").string()));
    auto shot = BitmapData::load((dir / "text.png").string());
    ASSERT_TRUE(shot);

    // Ink inside each field, none outside the fields.
    const Rectangle vb = viet->getBounds(nullptr);
    EXPECT_GT(support::inkCount(*shot, vb, WHITE), 300);
    const int total = support::inkCount(*shot, shot->rect(), WHITE);
    // The sum can equal the total only if no ink lies outside the three boxes and none is counted
    // twice.
    EXPECT_EQ(total, support::inkCount(*shot, vb, WHITE) +
                         support::inkCount(*shot, bare->getBounds(nullptr), WHITE) +
                         support::inkCount(*shot, xs->getBounds(nullptr), WHITE));

    // The row above the x-height: the marks of "ế", "ề", "â", "ố", "ỏ" put ink there that the
    // same words without them lack.
    const Rectangle xBox = support::inkBox(*shot->copyRegion(xs->getBounds(nullptr)), WHITE);
    ASSERT_FALSE(xBox.isEmpty());
    // Counted from the top of the copied field, so it serves the other two as well: they share its
    // type size. The row just above the letters is left out, as soft edges may colour it.
    const double above = xBox.y - 1;  // rows of a field above its x-height
    auto band = [&](const TextField& f) {
        return support::inkCount(*shot, {f.x(), f.y(), f.width(), above}, WHITE);
    };
    // Capitals and tall letters put the same ink in both bands, so what the first has more comes
    // from the marks.
    EXPECT_GT(band(*viet), band(*bare) + 40);
}

TEST(TextFieldClip, LayoutsMakeTextChildren) {
    support::TempDir dir;
    // The directory is shared by the whole program, so the last line of the test sets it back to
    // the real clips.
    ClipLibrary::setDirectory(dir.path());
    std::ofstream(dir / "Notice_mc.json") << R"({"frames": [{"children": [
        {"name": "title", "kind": "text", "x": 10, "y": 5, "width": 500, "height": 55,
         "text": "C\u00c1C LO\u1ea0I JACKPOT", "font": "Arial", "size": 45, "bold": true,
         "color": "#FFFFFF", "align": "center", "selectable": false, "mouseEnabled": false},
        {"name": "coin", "kind": "text", "x": 0, "width": 300, "html": "<b>G </b>1.000",
         "autoSize": "right"},
        {"name": "pass", "kind": "text", "type": "input", "password": true, "maxChars": 12,
         "restrict": "^&=", "border": "#999999", "width": 200, "height": 40},
        {"name": "note", "kind": "text", "type": "input", "maxChars": 1e12}
    ]}]})";
    std::ofstream(dir / "Broken_mc.json")
        << R"({"frames": [{"children": [{"kind": "text", "size": "big"}]}]})";

    auto clip = ClipLibrary::create("Notice_mc");
    auto title = clip->getChildByName<TextField>("title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(),
              "C\xC3\x81"
              "C LO\xE1\xBA\xA0I JACKPOT");  // "CÁC LOẠI JACKPOT"
    EXPECT_EQ(title->x(), 10);
    EXPECT_EQ(title->width(), 500);  // the box, not a scale
    EXPECT_EQ(title->scaleX(), 1);
    const TextFormat f = title->getTextFormat(0);
    EXPECT_EQ(*f.size, 45);
    EXPECT_TRUE(*f.bold);
    EXPECT_EQ(*f.color, 0xFFFFFFu);
    EXPECT_EQ(*f.align, TextFormatAlign::Center);
    EXPECT_FALSE(title->selectable());
    EXPECT_FALSE(title->mouseEnabled());

    auto coin = clip->getChildByName<TextField>("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->text(), "G 1.000");
    EXPECT_TRUE(*coin->getTextFormat(0).bold);
    // The layout gives x 0 and width 300 with "autoSize" right, so the right edge stays at 300
    // whatever the text needs.
    EXPECT_DOUBLE_EQ(coin->x() + coin->width(), 300);  // grows to the left from the box's edge

    auto pass = clip->getChildByName<TextField>("pass");
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->type(), TextFieldType::Input);
    EXPECT_TRUE(pass->displayAsPassword());
    EXPECT_EQ(pass->maxChars(), 12);
    EXPECT_EQ(pass->restrict(), "^&=");
    EXPECT_TRUE(pass->border());
    // The layout asks for 1e12, far more than an int can hold.
    EXPECT_EQ(clip->getChildByName<TextField>("note")->maxChars(), INT_MAX)
        << "held to the range of int";

    try {
        // Must throw, because "size" is a word where a number belongs; if it returns, the next
        // line reports the failure.
        ClipLibrary::create("Broken_mc");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message has to name the key, in its quotes, so that whoever wrote the layout can
        // find the entry.
        EXPECT_NE(std::string(e.what()).find("\"size\""), std::string::npos) << e.what();
    }
    ClipLibrary::setDirectory(paths::assetsDir() / "clips");
}
