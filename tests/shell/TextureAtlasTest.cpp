#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "shell/assets/TextureAtlas.h"

using runtime::BitmapData;
using runtime::Rectangle;
using shell::TextureAtlas;

namespace {

// 8 x 4: column c holds the colour 0xFF0000c0 + c, so a copy shows where it came from.
std::shared_ptr<BitmapData> columns() {
    auto b = std::make_shared<BitmapData>(8, 4, true, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            b->setPixel32(x, y, 0xFF0000C0u + x);
    return b;
}

std::string regions(const std::string& body) {
    return "<TextureAtlas imagePath=\"a.png\">" + body + "</TextureAtlas>";
}

}  // namespace

TEST(TextureAtlas, RegionFileRules) {
    TextureAtlas atlas(columns(), regions(R"(
        <SubTexture name="a" x="0" y="0" width="2" height="2"/>
        <SubTexture name="b" x="1" y="1" width="3" height="2" frameX="-1" frameY="-2"
                    frameWidth="6" frameHeight="5"/>
        <SubTexture name="halfFrame" x="0" y="0" width="1" height="1" frameWidth="6"/>
        <SubTexture name="zeroFrame" x="0" y="0" width="1" height="1" frameWidth="0" frameHeight="4"/>
        <Other name="ignored" x="0" y="0" width="1" height="1"/>
        <SubTexture name="noSize" x="0" y="0"/>
        <SubTexture name="notNumber" x="left" y="0" width="1" height="1"/>
        <SubTexture name="a" x="4" y="0" width="2" height="3"/>)"));

    // A later region of the same name replaces the earlier one.
    ASSERT_NE(atlas.getRegion("a"), nullptr);
    EXPECT_EQ(*atlas.getRegion("a"), (Rectangle{4, 0, 2, 3}));
    EXPECT_EQ(atlas.getFrame("a"), nullptr);

    ASSERT_NE(atlas.getFrame("b"), nullptr);
    EXPECT_EQ(*atlas.getFrame("b"), (Rectangle{-1, -2, 6, 5}));
    // A frame needs both sizes above 0.
    EXPECT_EQ(atlas.getFrame("halfFrame"), nullptr);
    EXPECT_EQ(atlas.getFrame("zeroFrame"), nullptr);

    for (const char* left : {"ignored", "noSize", "notNumber"})
        EXPECT_EQ(atlas.getRegion(left), nullptr) << left;
}

TEST(TextureAtlas, CopiesAreTheStoredPixels) {
    TextureAtlas atlas(columns(), regions(R"(
        <SubTexture name="trimmed" x="3" y="1" width="2" height="3" frameX="-5" frameY="-5"
                    frameWidth="20" frameHeight="20"/>
        <SubTexture name="fractional" x="5" y="0" width="2.9" height="1.5"/>
        <SubTexture name="flat" x="0" y="0" width="0" height="4"/>
        <SubTexture name="thin" x="0" y="0" width="3" height="0.5"/>
        <SubTexture name="outside" x="6" y="0" width="4" height="2"/>)"));

    // The frame is not applied: the copy is the trimmed picture as stored.
    auto copy = atlas.getTexture("trimmed");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width(), 2);
    EXPECT_EQ(copy->height(), 3);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF0000C3u);
    EXPECT_EQ(copy->getPixel32(1, 2), 0xFF0000C4u);

    auto fractional = atlas.getTexture("fractional");
    ASSERT_TRUE(fractional);
    EXPECT_EQ(fractional->width(), 2);
    EXPECT_EQ(fractional->height(), 1);

    // No picture, and no crash, for empty regions or ones that leave the picture.
    for (const char* none : {"flat", "thin", "outside", "unknown"})
        EXPECT_EQ(atlas.getTexture(none), nullptr) << none;

    // Copies belong to the caller and outlive the atlas picture.
    atlas.texture()->setPixel32(3, 1, 0);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF0000C3u);
    atlas.dispose();
    EXPECT_EQ(atlas.texture()->width(), 0);
    EXPECT_EQ(copy->getPixel32(1, 2), 0xFF0000C4u);
    EXPECT_EQ(atlas.getTexture("trimmed"), nullptr);
}

TEST(TextureAtlas, NamesByPrefixSortedIgnoringCase) {
    TextureAtlas atlas(columns());
    for (const char* name : {"x2", "x10", "x1", "E2", "e10", "e1", "y1"})
        atlas.addRegion(name, {0, 0, 1, 1});

    EXPECT_EQ(atlas.getNames("x"), (std::vector<std::string>{"x1", "x10", "x2"}));
    EXPECT_EQ(atlas.getNames("e"), (std::vector<std::string>{"e1", "e10"}));
    EXPECT_EQ(atlas.getNames(),
              (std::vector<std::string>{"e1", "e10", "E2", "x1", "x10", "x2", "y1"}));

    // The target list is appended to and then sorted as a whole.
    EXPECT_EQ(atlas.getNames("y", {"Z", "a"}), (std::vector<std::string>{"a", "y1", "Z"}));

    atlas.removeRegion("x10");
    EXPECT_EQ(atlas.getNames("x"), (std::vector<std::string>{"x1", "x2"}));
    EXPECT_EQ(atlas.getTextures("x").size(), 2u);
}
