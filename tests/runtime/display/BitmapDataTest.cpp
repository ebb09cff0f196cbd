#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DecodeLater.h"
#include "support/LogCapture.h"

using runtime::BitmapData;
using runtime::Point;
using runtime::Rectangle;

namespace {

// Four distinct pixels, one of them half transparent and one fully transparent.
std::shared_ptr<BitmapData> sample() {
    auto b = std::make_shared<BitmapData>(2, 2, true, 0);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(1, 0, 0x8000FF00);
    b->setPixel32(0, 1, 0x00000000);
    b->setPixel32(1, 1, 0xFF123456);
    return b;
}

int channelDistance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

}  // namespace

TEST(BitmapData, PngRoundTripKeepsEveryPixelAndAlpha) {
    auto src = sample();
    std::string png = runtime::encodePNG(*src);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png.substr(1, 3), "PNG");
    auto back = BitmapData::decode(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 2);
    ASSERT_EQ(back->height(), 2);
    EXPECT_TRUE(back->transparent());
    EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(back->getPixel32(1, 0), 0x8000FF00u);
    EXPECT_EQ(back->getPixel32(0, 1) >> 24, 0u);
    EXPECT_EQ(back->getPixel32(1, 1), 0xFF123456u);

    // Decoded on a thread of its own: the same picture.
    auto later = runtime::decodeLater(png);
    ASSERT_TRUE(later.valid());
    auto threaded = later.get();
    ASSERT_TRUE(threaded);
    EXPECT_TRUE(threaded->transparent());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(threaded->getPixel32(x, y), back->getPixel32(x, y)) << x << "," << y;
}

TEST(BitmapData, JpegOfQualityHundredDecodesCloseToTheSource) {
    BitmapData src(16, 16, false, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            src.setPixel32(x, y, 0xFF000000u | (x * 16) << 16 | (y * 16) << 8 | 0x80);
    std::string jpg = runtime::encodeJPEG(src, 100);
    ASSERT_FALSE(jpg.empty());
    auto back = BitmapData::decode(jpg);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 16);
    EXPECT_FALSE(back->transparent());
    // Colour is sampled at half resolution, so single pixels drift a little; the mean stays close.
    int worst = 0, total = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(back->getPixel32(x, y) >> 24, 0xFFu);
            int d = channelDistance(src.getPixel32(x, y), back->getPixel32(x, y));
            worst = std::max(worst, d);
            total += d;
        }
    EXPECT_LE(worst, 16);
    EXPECT_LE(total / 256.0, 4.0);
    EXPECT_LT(runtime::encodeJPEG(src, 70).size(), jpg.size());
}

TEST(BitmapData, GifWithATransparentPixelDecodes) {
    static const unsigned char gif[] = {
        'G',  'I',  'F',  '8',  '9',  'a',  0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF,
        0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    auto b = BitmapData::decode(std::string_view(reinterpret_cast<const char*>(gif), sizeof gif));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width(), 1);
    EXPECT_TRUE(b->transparent());
    EXPECT_EQ(b->getPixel32(0, 0) >> 24, 0u);
}

// Small headers whose decoder would size its picture at 20000 x 20000 (gigabytes) while the
// fields a naive check reads say 1 x 1 or 16 x 16.
TEST(BitmapData, PictureBombsAreRefusedBySizesTheDecoderUses) {
    const std::string gif1x1(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00"  // screen 1 x 1
        "\x21\xF9\x04\x01\x00\x00\x00\x00"                            // control
        "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00"                    // image 1 x 1
        "\x02\x02\x44\x01\x00",
        42);
    const std::string giantImage("\x2C\x00\x00\x00\x00\x20\x4E\x20\x4E\x00\x02\x02\x44\x01\x00",
                                 15);
    std::string gifBomb = gif1x1.substr(0, 27) + giantImage + ";";  // its only image is giant
    std::string secondFrame = gif1x1 + giantImage + ";";            // a giant second frame

    // The frame header a marker walk finds is a 16 x 16 one hidden in a comment: the walk takes
    // the filler "FF 00" for a segment and jumps into the comment; the decoder skips the filler
    // and the comment, and reads the real frame header, patched to 20000 x 20000.
    BitmapData src(16, 16, false, 0xFF336699);
    const std::string jpg = runtime::encodeJPEG(src, 80);
    ASSERT_FALSE(jpg.empty());
    const std::string decoy("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    const std::string lead = std::string("\xFF\x00\x00\x06\xFF\xFE\x00\x0F", 8) + decoy;
    std::string jpgBomb = jpg.substr(0, 2) + lead + jpg.substr(2);
    const size_t sof = jpgBomb.find("\xFF\xC0", 2 + lead.size());
    ASSERT_NE(sof, std::string::npos);
    jpgBomb.replace(sof + 5, 4, std::string("\x4E\x20\x4E\x20", 4));

    for (const auto* bomb : {&gifBomb, &secondFrame, &jpgBomb}) {
        support::LogCapture log;
        EXPECT_EQ(BitmapData::decode(*bomb), nullptr) << bomb->size() << " bytes";
        EXPECT_TRUE(log.contains("beyond what the program shows")) << bomb->size() << " bytes";
    }
    // The same files with honest sizes decode.
    EXPECT_NE(BitmapData::decode(gif1x1 + ";"), nullptr);
    std::string oddJpg = jpg.substr(0, 2) + lead + jpg.substr(2);
    auto odd = BitmapData::decode(oddJpg);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->width(), 16);
}

namespace {

// The PNG chunk checksum, so a forged header is otherwise valid.
uint32_t crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

}  // namespace

TEST(BitmapData, AnythingButAPictureIsRefused) {
    std::string png = runtime::encodePNG(*sample());
    // A well-formed header that claims 20000 x 20000 pixels (1.6 GB) in a few bytes.
    std::string huge = png;
    huge.replace(16, 8, std::string("\x00\x00\x4e\x20\x00\x00\x4e\x20", 8));
    const uint32_t crc = crc32(std::string_view(huge).substr(12, 17));  // "IHDR" and its data
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    const std::string cases[] = {
        "",
        "hello, not a picture",
        "<html><body>404</body></html>",
        std::string("\x7f"
                    "ELF\x02\x01\x01",
                    7) +
            std::string(64, '\0'),         // a program
        "CWS\x0a" + std::string(32, 'x'),  // a compressed movie
        "BM" + std::string(64, '\0'),      // a bitmap file: decodable by SDL, not one we accept
        png.substr(0, png.size() / 2),     // cut short
        huge,
    };
    for (const auto& bytes : cases) {
        EXPECT_EQ(BitmapData::decode(bytes), nullptr) << "payload of " << bytes.size() << " bytes";
        // On a thread: refused at once by the header, or by the decode's result.
        auto later = runtime::decodeLater(bytes);
        EXPECT_TRUE(!later.valid() || !later.get()) << "payload of " << bytes.size() << " bytes";
    }
    EXPECT_EQ(BitmapData::load("/nonexistent/picture.png"), nullptr);
    {
        support::LogCapture log;
        EXPECT_EQ(BitmapData::decode(huge), nullptr);
        EXPECT_TRUE(log.contains("beyond what the program shows")) << "refused before decoding";
    }
    // A long strip within the limits still decodes.
    auto strip = BitmapData::decode(runtime::encodePNG(BitmapData(8192, 1, true, 0xFF112233)));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width(), 8192);
}

TEST(BitmapData, CopyPixelsClipsAtEveryEdge) {
    auto src = sample();
    struct Case {
        Rectangle srcRect;
        Point dest;
        // Expected colour of each destination pixel of a 3x3 picture: '.' untouched, or which
        // source pixel ('a' (0,0), 'b' (1,0), 'c' (0,1), 'd' (1,1)) landed there.
        const char* expect;
    };
    const Case cases[] = {
        {{0, 0, 2, 2}, {0, 0}, "ab.cd...."},
        {{0, 0, 2, 2}, {-1, -1}, "d........"},  // off the top-left
        {{0, 0, 2, 2}, {2, 2}, "........a"},    // off the bottom-right
        {{-1, -1, 3, 3}, {0, 0}, "....ab.cd"},  // source rect starts outside the source
        {{1, 0, 5, 5}, {0, 0}, "b..d....."},    // source rect runs past the source
        {{0, 0, 2, 2}, {5, 5}, "........."},    // nothing overlaps
    };
    const uint32_t bg = 0xFF0000FF;
    for (const auto& c : cases) {
        BitmapData dst(3, 3, true, bg);
        dst.copyPixels(*src, c.srcRect, c.dest);
        for (int i = 0; i < 9; ++i) {
            char e = c.expect[i];
            uint32_t want = e == '.' ? bg : src->getPixel32((e - 'a') % 2, (e - 'a') / 2);
            EXPECT_EQ(dst.getPixel32(i % 3, i / 3), want) << c.expect << " at " << i;
        }
    }
}

TEST(BitmapData, MergeAlphaBlendsOverAndOpaquePicturesStayOpaque) {
    BitmapData half(1, 1, true, 0x80FFFFFF);
    BitmapData dst(1, 1, true, 0xFF000000);
    dst.copyPixels(half, half.rect(), {0, 0}, true);
    EXPECT_LE(channelDistance(dst.getPixel32(0, 0), 0xFF808080), 1);
    EXPECT_EQ(dst.getPixel32(0, 0) >> 24, 0xFFu);

    BitmapData clear(1, 1, true, 0);
    clear.copyPixels(half, half.rect(), {0, 0}, true);
    EXPECT_EQ(clear.getPixel32(0, 0), 0x80FFFFFFu);

    // Without merging, an opaque picture takes the colour and keeps its alpha.
    BitmapData opaque(1, 1, false, 0);
    opaque.copyPixels(half, half.rect(), {0, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(BitmapData, CopyWithinOnePictureOverlapping) {
    BitmapData b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x)
        b.setPixel32(x, 0, 0xFF000000u + x);
    b.copyPixels(b, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(b.getPixel32(2, 0), 0xFF000001u);
    EXPECT_EQ(b.getPixel32(3, 0), 0xFF000002u);
}

TEST(BitmapData, RegionsFillsAndDispose) {
    auto src = sample();
    auto region = src->copyRegion({1, 0, 5, 5});
    ASSERT_EQ(region->width(), 1);
    ASSERT_EQ(region->height(), 2);
    EXPECT_EQ(region->getPixel32(0, 1), 0xFF123456u);

    uint64_t before = src->version();
    src->fillRect({-5, -5, 6, 6}, 0x11223344);
    EXPECT_GT(src->version(), before);
    EXPECT_EQ(src->getPixel32(0, 0), 0x11223344u);
    EXPECT_EQ(src->getPixel32(1, 1), 0xFF123456u);

    // Pixels let go keep the size and version; nothing reads or writes them after.
    auto held = sample();
    auto other = sample();
    const uint64_t version = held->version();
    held->releasePixels();
    EXPECT_FALSE(held->hasPixels());
    EXPECT_EQ(held->width(), 2);
    EXPECT_EQ(held->version(), version);
    EXPECT_EQ(held->pixels(), nullptr);
    held->setPixel32(0, 0, 0xFF00FF00);
    held->fillRect(held->rect(), 0xFF00FF00);
    held->copyPixels(*other, other->rect(), {0, 0});
    other->copyPixels(*held, held->rect(), {0, 0});
    EXPECT_EQ(held->getPixel32(0, 0), 0u);
    EXPECT_EQ(other->getPixel32(1, 1), 0xFF123456u);
    EXPECT_EQ(held->copyRegion(held->rect())->getPixel32(1, 1), 0u);
    EXPECT_TRUE(runtime::encodePNG(*held).empty());

    src->dispose();
    EXPECT_TRUE(src->disposed());
    EXPECT_EQ(src->width(), 0);
    EXPECT_EQ(src->getPixel32(0, 0), 0u);
    EXPECT_TRUE(runtime::encodePNG(*src).empty());
    EXPECT_THROW(BitmapData(-1, 2), std::invalid_argument);
}
