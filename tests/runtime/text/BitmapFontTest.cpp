/*
 * Checks bitmap fonts from descriptor to pixels: parsing the text and XML forms, measuring a line,
 * drawing it into a bitmap and showing it as a display object. The two descriptors and page()
 * describe one tiny font whose numbers are simple enough to work out by hand. parse() hands the
 * descriptor to BitmapFont with a callback that supplies page pictures by name; the last test goes
 * through real files instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/text/BitmapFont.h"
#include "support/Ink.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

using namespace runtime;

namespace {

// Two glyphs side by side on one page: "A" a white block, "V" a grey one; a space without a
// picture; kerning pulls "V" 3 pixels towards "A".
const char* TEXT_FORM = R"(info face="Arial" size=16 bold=0 charset="" unicode=1
common lineHeight=18 base=14 scaleW=32 scaleH=16 pages=1 packed=0
page id=0 file="arial_0.png"
chars count=3
char id=65   x=0  y=0  width=8 height=10 xoffset=1 yoffset=2 xadvance=9 page=0 chnl=15
char id=86   x=8  y=0  width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=15
char id=32   x=0  y=0  width=0 height=0  xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15
char id=7890 x=99 y=oops
kernings count=1
kerning first=65 second=86 amount=-3
)";

// The same numbers as TEXT_FORM, without its malformed line for character 7890. Equal answers from
// both show that the bad line disturbs nothing else.
const char* XML_FORM = R"(<?xml version="1.0"?>
<font>
  <info face="Arial" size="16"/>
  <common lineHeight="18" base="14" scaleW="32" scaleH="16" pages="1"/>
  <pages><page id="0" file="arial_0.png"/></pages>
  <chars count="3">
    <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="9" page="0"/>
    <char id="86" x="8" y="0" width="8" height="10" xoffset="0" yoffset="2" xadvance="9" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="86" amount="-3"/></kernings>
</font>)";

// Transparent outside the two blocks. White takes a tint in full and grey takes half of it, so a
// pixel's colour tells which glyph it came from.
std::shared_ptr<BitmapData> page() {
    auto p = std::make_shared<BitmapData>(32, 16, true, 0);
    p->fillRect({0, 0, 8, 10}, 0xFFFFFFFF);
    p->fillRect({8, 0, 8, 10}, 0xFF808080);
    return p;
}

// Answers only to the file name written in the descriptor; a parser that asked for another name
// would get no picture and fail.
std::shared_ptr<BitmapFont> parse(const char* descriptor) {
    return BitmapFont::parse(descriptor, [](const std::string& file) {
        return file == "arial_0.png" ? page() : nullptr;
    });
}

}  // namespace

TEST(BitmapFont, ReadsBothFormsAlike) {
    for (const char* form : {TEXT_FORM, XML_FORM}) {
        auto font = parse(form);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->size(), 16);
        EXPECT_EQ(font->lineHeight(), 18);
        EXPECT_EQ(font->base(), 14);
        ASSERT_TRUE(font->glyph('A'));
        EXPECT_EQ(font->glyph('V')->x, 8);
        EXPECT_EQ(font->glyph('A')->xoffset, 1);
        EXPECT_EQ(font->kerning('A', 'V'), -3);
        // Pairs are ordered: the entry for A then V says nothing about V then A.
        EXPECT_EQ(font->kerning('V', 'A'), 0);
        // Two advances and the pair: 9 - 3 + 9 = 15.
        EXPECT_EQ(font->measure("AV"), 15);
        // 9 + 5 + 9 = 23.
        EXPECT_EQ(font->measure("A V"), 23);              // no pair across the blank
        // Z and the Vietnamese letter add no width and do not part the pair: A and V still count
        // as neighbours, so the -3 applies and the sum stays 15.
        EXPECT_EQ(font->measure("AZ\xE1\xBA\xBFV"), 15);  // glyphs it lacks are skipped
        EXPECT_EQ(font->measure(""), 0);
    }
}

TEST(BitmapFont, RefusesBrokenDescriptors) {
    const auto pages = [](const std::string&) { return page(); };
    EXPECT_FALSE(BitmapFont::parse("", pages));
    EXPECT_FALSE(BitmapFont::parse("not a font at all", pages));
    EXPECT_FALSE(BitmapFont::parse("<font><chars/>", pages));
    // The descriptor is good here, but a page whose picture cannot be had refuses the whole font.
    EXPECT_FALSE(BitmapFont::parse(TEXT_FORM, [](const std::string&) { return nullptr; }));
    // A page outside the font's folder is never asked for.
    bool asked = false;
    EXPECT_FALSE(BitmapFont::parse("common lineHeight=10\npage id=0 file=\"../secret.png\"",
                                   [&](const std::string&) {
                                       asked = true;
                                       return page();
                                   }));
    // Refusing the font is not enough: the name has to be turned down before the callback sees it.
    EXPECT_FALSE(asked);
    // Numbers out of shape read as zero; nothing breaks.
    auto odd = BitmapFont::parse("common lineHeight=x base=\nchar id=65 xadvance=\"9", pages);
    // This descriptor names no page and is still accepted. The unclosed quote makes the advance 0,
    // so three letters measure 0.
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->lineHeight(), 0);
    EXPECT_EQ(odd->measure("AAA"), 0);
}

TEST(BitmapFont, DrawsALineWithKerningAndColour) {
    auto font = parse(TEXT_FORM);
    ASSERT_TRUE(font);
    BitmapData target(40, 20, false, 0xFF000000);
    font->drawText(target, "AV", 2, 1, 0xFFFF00);
    // "A": x 2 + 1, y 1 + 2, 8 x 10, white tinted yellow.
    EXPECT_EQ(target.getPixel32(3, 3), 0xFFFFFF00u);
    // The last row of "A" (3 + 10 - 1 = 12), in the last column that "V" leaves uncovered.
    EXPECT_EQ(target.getPixel32(7, 12), 0xFFFFFF00u);
    // The column at the pen itself stays black, because xoffset moves the glyph one pixel to the
    // right.
    EXPECT_EQ(target.getPixel32(2, 3), 0xFF000000u);
    // "V" at 2 + 9 - 3 = 8: grey tinted yellow, over the end of "A".
    EXPECT_EQ(target.getPixel32(8, 3), 0xFF808000u);
    // The far corner of "V": 8 + 8 - 1 = 15 across and 12 down. Column 16 is the first one past
    // it.
    EXPECT_EQ(target.getPixel32(15, 12), 0xFF808000u);
    EXPECT_EQ(target.getPixel32(16, 3), 0xFF000000u);
}

namespace {
class BitmapTextOnStage : public support::StageFixture {
  protected:
    BitmapTextOnStage() : StageFixture(80, 40) {}
};
}  // namespace

TEST_F(BitmapTextOnStage, ShowsItsLineFromFiles) {
    support::TempDir dir;
    std::ofstream(dir / "arial.fnt") << TEXT_FORM;
    std::string png = encodePNG(*page());
    std::ofstream(dir / "arial_0.png", std::ios::binary)
        .write(png.data(), std::streamsize(png.size()));
    // Reads the descriptor and finds the page picture beside it, in the same folder.
    auto font = BitmapFont::load(dir / "arial.fnt");
    ASSERT_TRUE(font);
    EXPECT_FALSE(BitmapFont::load(dir / "missing.fnt"));

    auto text = std::make_shared<BitmapText>(font, "AV A");
    text->setColor(0xFFFF00);
    text->setX(10);
    text->setY(18);
    stage->addChild(text);
    // 15 for "AV", 5 for the blank and 9 for the last "A" make 29.
    EXPECT_EQ(text->width(), font->measure("AV A"));
    EXPECT_EQ(text->height(), 18);

    auto shot = stage->snapshot();
    const Rectangle ink = support::inkBox(*shot, 0xFF000000);
    // The first glyph's offsets come on top of the position: 10 + 1 across and 18 + 2 down.
    EXPECT_EQ(ink.x, 11);
    EXPECT_EQ(ink.y, 20);
    EXPECT_EQ(ink.height, 10);
    EXPECT_EQ(ink.right(), 10 + 15 + 5 + 1 + 8);  // "AV", the blank, then "A" after its offset
    EXPECT_EQ(shot->getPixel32(12, 22), 0xFFFFFF00u);

    text->setText("");
    EXPECT_EQ(text->width(), 0);
    // A second snapshot has to show that the old line is gone, not only that the width is 0.
    EXPECT_TRUE(support::inkBox(*stage->snapshot(), 0xFF000000).isEmpty());
}
