#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"

using namespace runtime;

namespace {

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF,
                   BLACK = 0xFF000000;

// Left half red, right half blue, 4 x 4.
std::shared_ptr<BitmapData> halves() {
    auto b = std::make_shared<BitmapData>(4, 4, false, BLUE);
    b->fillRect({0, 0, 2, 4}, RED);
    return b;
}

// Equal but for rounding in the blending.
bool sameColour(uint32_t a, uint32_t b) {
    for (int shift = 0; shift <= 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) return false;
    return true;
}

#define EXPECT_PIXEL(pic, x, y, colour)                      \
    EXPECT_PRED2(sameColour, (pic).getPixel32(x, y), colour) \
        << "at (" << (x) << ", " << (y) << ") got " << std::hex << (pic).getPixel32(x, y)

class Render : public support::StageFixture {
  protected:
    Render() : StageFixture(160, 120) {}
};

}  // namespace

TEST_F(Render, SnapshotShowsShapesAndBitmaps) {
    stage->setColor(0x000000);
    auto shapes = std::make_shared<Shape>();
    auto& g = shapes->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, 40, 40);
    g.beginFill(0x00FF00);
    g.drawCircle(60, 20, 15);
    g.beginFill(0x0000FF, 0.5);  // half over the white square
    g.drawRoundRect(20, 20, 40, 20, 7);
    g.endFill();
    g.lineStyle(2, 0xFF0000);
    g.moveTo(0, 60);
    g.lineTo(80, 60);
    stage->addChild(shapes);

    auto picture = std::make_shared<Bitmap>(halves());
    picture->setX(100);
    picture->setY(0);
    picture->setScaleX(10);  // 40 x 40: red 100..119, blue 120..139
    picture->setScaleY(10);
    stage->addChild(picture);

    auto turned = std::make_shared<Bitmap>(halves());
    turned->setX(120);
    turned->setY(80);
    turned->setScaleX(5);
    turned->setScaleY(5);
    turned->setRotation(90);  // runs left of x = 120 and down from y = 80: red on top
    stage->addChild(turned);

    auto pic = stage->snapshot();
    ASSERT_EQ(pic->width(), 160);
    EXPECT_PIXEL(*pic, 5, 5, WHITE);
    EXPECT_PIXEL(*pic, 60, 10, GREEN);
    EXPECT_PIXEL(*pic, 30, 30, 0xFF8080FFu);  // half blue over white
    EXPECT_PIXEL(*pic, 45, 38, 0xFF000080u);  // half blue over black
    EXPECT_PIXEL(*pic, 40, 60, RED);
    EXPECT_PIXEL(*pic, 40, 65, BLACK);
    EXPECT_PIXEL(*pic, 105, 20, RED);
    EXPECT_PIXEL(*pic, 135, 20, BLUE);
    EXPECT_PIXEL(*pic, 110, 84, RED);
    EXPECT_PIXEL(*pic, 110, 96, BLUE);
    EXPECT_PIXEL(*pic, 150, 110, BLACK);

    support::TempDir dir;
    ASSERT_TRUE(stage->saveSnapshot((dir / "stage.png").string()));
    std::ifstream in(dir / "stage.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = BitmapData::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_PIXEL(*decoded, 60, 10, GREEN);
}

TEST_F(Render, AlphaVisibilityAndMasks) {
    auto parent = std::make_shared<Sprite>();
    parent->setAlpha(0.5);
    auto child = std::make_shared<Shape>();
    child->graphics().beginFill(0xFFFFFF);
    child->graphics().drawRect(0, 0, 40, 40);
    parent->addChild(child);
    stage->addChild(parent);

    auto hidden = std::make_shared<Shape>();
    hidden->graphics().beginFill(0xFF0000);
    hidden->graphics().drawRect(60, 0, 40, 40);
    hidden->setVisible(false);
    stage->addChild(hidden);

    auto masked = std::make_shared<Shape>();
    masked->graphics().beginFill(0x00FF00);
    masked->graphics().drawRect(0, 60, 160, 40);
    auto window = std::make_shared<Shape>();
    window->graphics().beginFill(0);
    window->graphics().drawRect(50, 0, 20, 200);
    stage->addChild(masked);
    stage->addChild(window);  // a mask on the list is not drawn
    masked->setMask(window);

    // A see-through fill that is not a rectangle blends too.
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFFFFF, 0.5);
    disc->graphics().drawCircle(130, 20, 15);
    stage->addChild(disc);

    auto pic = stage->snapshot();
    EXPECT_PIXEL(*pic, 10, 10, 0xFF808080u);
    EXPECT_PIXEL(*pic, 130, 20, 0xFF808080u);
    EXPECT_PIXEL(*pic, 130, 8, 0xFF808080u);
    EXPECT_PIXEL(*pic, 80, 10, BLACK);
    EXPECT_PIXEL(*pic, 60, 80, GREEN);
    EXPECT_PIXEL(*pic, 40, 80, BLACK);
    EXPECT_PIXEL(*pic, 80, 80, BLACK);
    EXPECT_PIXEL(*pic, 60, 20, BLACK);
}

TEST_F(Render, HugeShapesDrawWithoutOverflowingAnInteger) {
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    g.beginFill(0x00FF00);
    g.drawEllipse(10, 10, 20, 1e116);
    g.drawCircle(0, 0, 1e300);
    g.drawRoundRect(0, 0, 1e200, 1e200, 1e200, 1e200);
    g.drawRect(-1e300, -1e300, 1e300, 1e300);
    g.endFill();
    g.lineStyle(1e300, 0xFF0000);
    g.moveTo(0, 0);
    g.curveTo(1e300, -1e300, 1e10, 1e300);
    stage->addChild(shape);
    shape->setScaleX(1e300);
    EXPECT_NE(stage->snapshot(), nullptr);
    (void)shape->getBounds(stage.get());
}

TEST_F(Render, BitmapFillsRepeatOrStopAtTheEdge) {
    // A 4 x 4 picture doubled: 8 units a copy, red then blue across.
    auto tiled = std::make_shared<Shape>();
    tiled->graphics().beginBitmapFill(halves(), Matrix::scaling(2, 2), true);
    tiled->graphics().drawRect(0, 0, 160, 20);
    stage->addChild(tiled);
    auto single = std::make_shared<Shape>();
    single->graphics().beginBitmapFill(halves(), Matrix::translation(20, 40), false);
    single->graphics().drawRect(0, 40, 160, 20);
    stage->addChild(single);
    // A rotated repeated fill still covers its whole rectangle.
    auto turned = std::make_shared<Shape>();
    Matrix m = Matrix::scaling(3, 3);
    m.rotate(-2.38);
    turned->graphics().beginBitmapFill(halves(), m, true, true);
    turned->graphics().drawRect(0, 80, 160, 40);
    stage->addChild(turned);

    auto pic = stage->snapshot();
    EXPECT_PIXEL(*pic, 1, 10, RED);
    EXPECT_PIXEL(*pic, 5, 10, BLUE);
    EXPECT_PIXEL(*pic, 9, 10, RED);
    EXPECT_PIXEL(*pic, 157, 10, BLUE);  // far from the first copy
    EXPECT_PIXEL(*pic, 20, 42, RED);
    EXPECT_PIXEL(*pic, 23, 42, BLUE);
    EXPECT_PIXEL(*pic, 10, 42, BLACK);  // no repeat: nothing outside the picture
    EXPECT_PIXEL(*pic, 30, 42, BLACK);
    for (int x = 2; x < 160; x += 13)
        for (int y = 82; y < 120; y += 9)
            EXPECT_NE(pic->getPixel32(x, y), BLACK) << x << "," << y;
}

TEST_F(Render, TexturedTrianglesAndCulling) {
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginBitmapFill(halves(), {}, false, false);
    // A 40 x 40 square of two triangles at (10, 10); and a third, wound the other way.
    std::vector<double> vertices{10, 10, 50, 10, 50, 50, 10, 50, 100, 10, 100, 50, 140, 10};
    std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6};
    std::vector<double> uvt{0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0};
    g.drawTriangles(vertices, indices, uvt, TriangleCulling::Negative);
    g.endFill();
    stage->addChild(s);
    auto pic = stage->snapshot();
    EXPECT_PIXEL(*pic, 15, 40, RED);
    EXPECT_PIXEL(*pic, 45, 20, BLUE);
    EXPECT_PIXEL(*pic, 110, 20, BLACK);  // culled
}

TEST_F(Render, DrawIntoAPictureWithAMatrix) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, 10, 10);
    s->setX(500);  // its own placement is left out
    auto inner = std::make_shared<Bitmap>(halves());
    inner->setX(10);
    s->addChild(inner);

    BitmapData target(40, 20, true, 0x00FFFFFF);
    drawInto(target, *s, Matrix::scaling(2, 2));
    EXPECT_PIXEL(target, 5, 5, GREEN);
    EXPECT_PIXEL(target, 21, 5, RED);
    EXPECT_PIXEL(target, 26, 5, BLUE);
    EXPECT_EQ(target.getPixel32(38, 18) >> 24, 0u);  // untouched stays transparent

    // Drawn again after a change: the cached texture follows the picture's version.
    auto data = inner->bitmapData();
    data->fillRect(data->rect(), WHITE);
    drawInto(target, *s, Matrix::scaling(2, 2));
    EXPECT_PIXEL(target, 22, 5, WHITE);
    stage->addChild(s);
    s->setX(0);
    auto first = stage->snapshot();
    data->fillRect(data->rect(), BLUE);
    auto second = stage->snapshot();
    EXPECT_PIXEL(*first, 12, 2, WHITE);
    EXPECT_PIXEL(*second, 12, 2, BLUE);
}

TEST_F(Render, ResizeChangesTheFullScreenSizeAndTheSnapshot) {
    int resized = 0;
    stage->addEventListener(DisplayEvent::RESIZE, [&](Event&) { ++resized; });
    stage->resize(320, 180);
    stage->resize(320, 180);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(stage->fullScreenWidth(), 320);
    EXPECT_EQ(stage->fullScreenHeight(), 180);
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(300, 170, 20, 10);
    stage->addChild(s);
    auto pic = stage->snapshot();
    EXPECT_EQ(pic->width(), 320);
    EXPECT_PIXEL(*pic, 310, 175, WHITE);
}

namespace {

// A display object with a picture of its own, as text fields draw theirs: here the right,
// blue half of the halves picture, and beside it the whole picture.
class OwnPicture : public DisplayObject {
  public:
    void draw(RenderContext& context) const override {
        const Rectangle right{2, 0, 2, 4};
        context.drawBitmap(picture, false, {}, &right);
        context.drawBitmap(picture, false, Matrix::translation(3, 0));
    }
    std::shared_ptr<BitmapData> picture = halves();
};

}  // namespace

TEST_F(Render, AnyDisplayObjectDrawsItselfThroughTheContext) {
    auto flat = std::make_shared<OwnPicture>();
    flat->setScaleX(10);
    flat->setScaleY(10);
    stage->addChild(flat);
    auto turned = std::make_shared<OwnPicture>();
    turned->setX(80);
    turned->setY(60);
    turned->setScaleX(10);
    turned->setScaleY(10);
    turned->setRotation(90);  // the region's left column now lies at the top
    turned->setAlpha(0.5);
    stage->addChild(turned);
    auto pic = stage->snapshot();
    EXPECT_PIXEL(*pic, 5, 20, BLUE);  // region: blue only
    EXPECT_PIXEL(*pic, 15, 20, BLUE);
    EXPECT_PIXEL(*pic, 35, 20, RED);  // the whole picture from x = 30
    EXPECT_PIXEL(*pic, 55, 20, BLUE);
    EXPECT_PIXEL(*pic, 70, 65, 0xFF000080u);  // half blue
    EXPECT_PIXEL(*pic, 70, 95, 0xFF800000u);  // the whole picture's red half, below
}

TEST(WindowStage, DrawsOnTheLoopsFrames) {
    // SDL's dummy video driver stands in for a display: the window path, minus a screen.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Unset {
        ~Unset() { ::unsetenv("SDL_VIDEODRIVER"); }
    } unset;
    Loop loop(Loop::ClockMode::Manual);
    Stage::Options options;
    options.width = 64;
    options.height = 48;
    std::shared_ptr<Stage> stage;
    try {
        stage = Stage::create(options);
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
    EXPECT_FALSE(stage->headless());
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, 32, 48);
    stage->addChild(s);
    loop.advance(100);  // a few frames drawn and shown
    auto pic = stage->snapshot();
    EXPECT_PIXEL(*pic, 10, 10, GREEN);
    EXPECT_PIXEL(*pic, 50, 10, BLACK);
}

namespace {

// The frames of a scene drawn on one surface through one renderer, as a stage draws them.
class Retained : public ::testing::Test {
  protected:
    Retained() {
        // Without alpha, as a window's surface is.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl);
    }
    ~Retained() override {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    bool frame(bool whole = false) {
        renderer->beginFrame();
        renderer->fill(nullptr, 0x203040);
        renderer->render(*root);
        return renderer->endFrame(whole);
    }
    // What the surface shows against what one whole drawing of the scene shows: the pixels with
    // a channel more than tolerance apart.
    int pixelsOff(int tolerance = 0) {
        SDL_RenderFlush(sdl);
        BitmapData whole(200, 100, false, 0xFF203040);
        drawInto(whole, *root);
        int off = 0;
        for (int y = 0; y < 100; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < 200; ++x)
                for (int shift = 0; shift < 24; shift += 8)
                    if (std::abs(int((row[x] >> shift) & 0xFF) -
                                 int((whole.getPixel32(x, y) >> shift) & 0xFF)) > tolerance) {
                        ++off;
                        break;
                    }
        }
        return off;
    }
    long long damagedArea() const {
        long long a = 0;
        for (const SDL_Rect& r : renderer->damage())
            a += (long long)r.w * r.h;
        return a;
    }
    static std::shared_ptr<Shape> box(uint32_t rgb, double x, double y, double w, double h,
                                      double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(rgb, alpha);
        s->graphics().drawRect(0, 0, w, h);
        s->setX(x);
        s->setY(y);
        return s;
    }

    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
};

}  // namespace

// A frame is drawn again only where it differs from the one before, and what it shows then is
// what a whole drawing shows: moved, changed, added and removed things, masks, alpha, scaled
// and turned pictures (whose sampling a cut would shift), and far-apart changes at once.
TEST_F(Retained, OnlyWhereAFrameDiffersIsDrawnAndItShowsTheWholeScene) {
    auto scaled = std::make_shared<Bitmap>(halves());
    scaled->setScaleX(12.5);  // 50 x 50 at (70, 10): crossed by the moves below
    scaled->setScaleY(12.5);
    scaled->setX(70);
    scaled->setY(10);
    root->addChild(scaled);
    auto card = box(0xFFFFFF, 5, 5, 10, 10);
    root->addChild(card);
    auto far = box(0x00FF00, 180, 80, 10, 10, 0.5);
    root->addChild(far);
    auto turned = std::make_shared<Bitmap>(halves());
    turned->setScaleX(4);
    turned->setScaleY(4);
    turned->setX(150);
    turned->setY(20);
    turned->setRotation(30);
    root->addChild(turned);
    auto masked = box(0xFF0000, 0, 60, 60, 30);
    auto window = box(0, 20, 50, 10, 50);
    root->addChild(masked);
    root->addChild(window);
    masked->setMask(window);

    ASSERT_TRUE(frame());
    EXPECT_EQ(damagedArea(), 200 * 100) << "the first frame is drawn whole";
    EXPECT_EQ(pixelsOff(), 0);
    EXPECT_FALSE(frame()) << "nothing changed: nothing drawn";
    EXPECT_TRUE(renderer->damage().empty());

    card->setX(25);
    ASSERT_TRUE(frame());
    EXPECT_LT(damagedArea(), 40 * 20) << "only where the card was and is";
    EXPECT_EQ(pixelsOff(), 0);

    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"a card moves onto the scaled picture", [&] { card->setX(65); }},
        {"a card moves inside it", [&] { card->setY(30); }},
        {"a picture's pixels change", [&] { scaled->bitmapData()->setPixel32(0, 0, GREEN); }},
        {"see-through, far apart at once",
         [&] {
             card->setAlpha(0.5);
             far->setX(170);
         }},
        {"a picture turns", [&] { turned->setRotation(60); }},
        {"the mask moves", [&] { window->setX(35); }},
        {"a shape is added under the others",
         [&] { root->addChildAt(box(0x0000FF, 0, 0, 90, 40), 0); }},
        {"one goes", [&] { root->removeChild(far); }},
        {"the scaled picture moves by a fraction", [&] { scaled->setX(70.4); }},
    };
    for (const auto& step : steps) {
        step.change();
        ASSERT_TRUE(frame()) << step.what;
        EXPECT_LT(damagedArea(), 200 * 100) << step.what;
        EXPECT_EQ(pixelsOff(), 0) << step.what;
    }

    // The target lost its picture: drawn whole though nothing changed.
    SDL_FillRect(surface, nullptr, 0);
    ASSERT_TRUE(frame(true));
    EXPECT_EQ(pixelsOff(), 0);
}

// A large see-through fill of a frame (a table dimmed under a dialog) shows what SDL's own fill
// shows, but for a level of rounding, to its edges at a fractional place, over pictures and
// under what lies above it, drawn whole and where a change beneath it redraws a part.
TEST_F(Retained, ALargeSeeThroughFillShowsWhatSdlsOwnFillShows) {
    auto scaled = std::make_shared<Bitmap>(halves());
    scaled->setScaleX(40);
    scaled->setScaleY(20);
    root->addChild(scaled);
    auto card = box(0x00FF00, 30, 20, 20, 30);
    root->addChild(card);
    root->addChild(box(0x000000, 10.6, 5.3, 150.7, 80.2, 0.3));
    root->addChild(box(0xFFFFFF, 100.2, 40.8, 90, 50, 0.5));
    root->addChild(box(0xFFFF00, 120, 50, 30, 20));

    ASSERT_TRUE(frame());
    EXPECT_EQ(pixelsOff(1), 0);
    card->setX(70);
    ASSERT_TRUE(frame());
    EXPECT_LT(damagedArea(), 200 * 100);
    EXPECT_EQ(pixelsOff(1), 0);
    ASSERT_TRUE(frame(true));
    EXPECT_EQ(pixelsOff(1), 0);
}

// Shapes and scaled or turned pictures drawn again and again are drawn from pictures made ready
// after their first drawing: what shows is what the first drawing showed, for an opaque shape
// with its line, see-through fills under opaque lines (a dialog's body among them, over a felt),
// a second shape with the same drawing elsewhere, and a see-through picture scaled (both
// filters) and turned.
TEST_F(Retained, WhatIsDrawnFromPicturesMadeReadyShowsWhatTheFirstDrawingShowed) {
    auto chip = [](double x, double y) {
        auto s = std::make_shared<Shape>();
        s->graphics().lineStyle(2, 0xFFFFFF);
        s->graphics().beginFill(0x212121);
        s->graphics().drawEllipse(0, 0, 32, 32);
        s->graphics().endFill();
        s->setScaleX(0.75);
        s->setScaleY(0.75);
        s->setX(x);
        s->setY(y);
        return s;
    };
    // Over a felt and white, not black: over black, a picture premultiplied by its alpha looks
    // as the shape did.
    root->addChild(box(0x1E5E3A, 0, 0, 200, 100));
    root->addChild(box(0xFFFFFF, 100, 0, 100, 100));
    root->addChild(chip(10, 10));
    root->addChild(chip(40, 13));
    auto panel = std::make_shared<Shape>();
    panel->graphics().lineStyle(1, 0xFFC107);
    panel->graphics().beginFill(0x2060A0, 0.5);
    panel->graphics().drawRoundRect(0, 0, 90, 60, 16);
    panel->setX(100);
    panel->setY(20);
    root->addChild(panel);
    // A dialog's body: nearly opaque, with a thick line round it.
    auto body = std::make_shared<Shape>();
    body->graphics().beginFill(0x14233A, 0.97);
    body->graphics().drawRoundRect(0, 0, 70, 40, 30);
    body->graphics().endFill();
    body->graphics().lineStyle(3, 0xE8B04A);
    body->graphics().drawRoundRect(0, 0, 70, 40, 30);
    body->setX(120);
    body->setY(50);
    root->addChild(body);
    auto glass = std::make_shared<BitmapData>(4, 4, true, 0x80FF0000);
    glass->fillRect({2, 0, 2, 4}, 0xC00000FF);
    for (const bool smooth : {false, true}) {
        auto scaled = std::make_shared<Bitmap>(glass);
        scaled->setSmoothing(smooth);
        scaled->setScaleX(2.6);
        scaled->setScaleY(3.3);
        scaled->setX(smooth ? 40.4 : 10.7);
        scaled->setY(60.2);
        root->addChild(scaled);
    }
    auto turned = std::make_shared<Bitmap>(glass);
    turned->setScaleX(5);
    turned->setScaleY(5);
    turned->setRotation(30);
    turned->setX(80);
    turned->setY(55);
    root->addChild(turned);

    ASSERT_TRUE(frame(true));
    SDL_RenderFlush(sdl);
    std::vector<uint32_t> first(200 * 100);
    for (int y = 0; y < 100; ++y)
        std::memcpy(first.data() + y * 200,
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, 200 * 4);
    auto pixelsOffFirst = [&](const SDL_Surface* target) {
        int off = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
                if (!sameColour(row[x] | 0xFF000000, first[size_t(y * 200 + x)] | 0xFF000000))
                    ++off;
            }
        return off;
    };
    for (int drawing = 2; drawing <= 3; ++drawing) {
        SDL_FillRect(surface, nullptr, 0);
        ASSERT_TRUE(frame(true));
        SDL_RenderFlush(sdl);
        EXPECT_EQ(pixelsOffFirst(surface), 0) << "drawing " << drawing;
    }
    // The pictures are held by this renderer's textures alone; another renderer (a stage made
    // again) shows the same, and so does this one after it.
    SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* secondSdl = SDL_CreateSoftwareRenderer(second);
    {
        Renderer other(secondSdl);
        for (int drawing = 1; drawing <= 3; ++drawing) {
            SDL_FillRect(second, nullptr, 0);
            other.beginFrame();
            other.fill(nullptr, 0x203040);
            other.render(*root);
            ASSERT_TRUE(other.endFrame(true));
            SDL_RenderFlush(secondSdl);
            EXPECT_EQ(pixelsOffFirst(second), 0) << "the other renderer, drawing " << drawing;
            SDL_FillRect(surface, nullptr, 0);
            ASSERT_TRUE(frame(true));
            SDL_RenderFlush(sdl);
            EXPECT_EQ(pixelsOffFirst(surface), 0) << "this one again, drawing " << drawing;
        }
    }
    SDL_DestroyRenderer(secondSdl);
    SDL_FreeSurface(second);
}

// A turned picture (a card of a fan) held still is drawn from its picture made ready, which a
// region can cut like any copy: a change beside it inside its box redraws only that change,
// not the whole box the turned drawing would need.
TEST_F(Retained, ATurnedPictureHeldStillLetsAChangeBesideItRedrawLittle) {
    auto glass = std::make_shared<BitmapData>(4, 4, true, 0x80FF0000);
    auto turned = std::make_shared<Bitmap>(glass);
    turned->setScaleX(10);
    turned->setScaleY(10);
    turned->setRotation(30);  // its box: about x 80..135, y 20..75
    turned->setX(100);
    turned->setY(20);
    root->addChild(turned);
    auto card = box(0xFFFFFF, 82, 22, 4, 4);  // in that box, off the picture's pixels
    root->addChild(card);
    for (int drawing = 1; drawing <= 3; ++drawing)
        ASSERT_TRUE(frame(true));
    card->setX(83);
    ASSERT_TRUE(frame());
    EXPECT_LT(damagedArea(), 200);
    card->setX(84);
    ASSERT_TRUE(frame());
    EXPECT_LT(damagedArea(), 200);
}

// A picture the stage has shown and then shows turned or scaled (a card of a fan) is painted
// into its picture made ready from the stage's texture of it, which goes on holding it alone;
// another renderer that draws it (a snapshot) reads it from there as well.
TEST_F(Retained, APictureShownThenTurnedOrScaledStaysHeldByItsTextureAlone) {
    struct Case {
        const char* name;
        double rotation, scale;
    };
    for (const Case c : {Case{"turned", 30, 1}, Case{"scaled", 0, 1.5}, Case{"both", -20, 0.75}}) {
        SCOPED_TRACE(c.name);
        root = std::make_shared<Sprite>();
        auto card = std::make_shared<BitmapData>(20, 28, true, 0xFFFFFFFF);
        card->fillRect({2, 2, 16, 10}, 0xFFC00000);
        card->fillRect({0, 20, 20, 8}, 0x80000080);
        const std::vector<uint32_t> drawn(card->pixels(), card->pixels() + 20 * 28);
        auto shown = std::make_shared<Bitmap>(card);
        shown->setX(60);
        shown->setY(30);
        root->addChild(shown);
        ASSERT_TRUE(frame(true));
        ASSERT_TRUE(card->lent());
        shown->setRotation(c.rotation);
        shown->setScaleX(c.scale);
        shown->setScaleY(c.scale);
        for (int drawing = 1; drawing <= 3; ++drawing)
            frame(true);
        EXPECT_TRUE(card->lent());
        EXPECT_EQ(pixelsOff(2), 0);
        EXPECT_TRUE(card->lent()) << "the whole drawing of the test read it without keeping it";
        EXPECT_EQ(std::vector<uint32_t>(card->pixels(), card->pixels() + 20 * 28), drawn);
    }
}

// Pixels lent to a keeper that must decode them again to give them back (a resting atlas) are
// taken back once by the drawing that needs them, not decoded again for each turned picture
// painted from them.
TEST_F(Retained, PixelsDearToReadBackAreTakenBackOnceForEveryPaintingOfThem) {
    auto atlas = std::make_shared<BitmapData>(16, 16, true, 0xFF2080C0);
    atlas->fillRect({0, 0, 8, 8}, 0xFFFFFF00);
    const std::vector<uint32_t> pixels(atlas->pixels(), atlas->pixels() + 256);
    int decodings = 0;
    const int keeper = 0;
    atlas->lendPixels(&keeper, [&](uint32_t* into) {
        ++decodings;
        std::copy(pixels.begin(), pixels.end(), into);
        return true;
    });
    for (int i = 0; i < 3; ++i) {
        auto turned = std::make_shared<Bitmap>(atlas);
        turned->setRotation(20 + 25 * i);
        turned->setX(30 + 50 * i);
        turned->setY(30);
        root->addChild(turned);
    }
    for (int drawing = 1; drawing <= 3; ++drawing)
        frame(true);
    EXPECT_EQ(decodings, 1);
    EXPECT_EQ(pixelsOff(2), 0);
    EXPECT_EQ(decodings, 1);
}

// A picture the frames show is held by the texture alone until something asks for its pixels:
// they come back exactly (colour under clear pixels too), what is written then shows in the next
// frame, a picture that changed keeps its pixels, and a renderer that goes gives them back.
TEST_F(Retained, APictureShownIsHeldByItsTextureAndGivesItsPixelsBackWhenAsked) {
    auto clear = std::make_shared<BitmapData>(8, 4, true, 0x00123456);
    clear->fillRect({0, 0, 4, 4}, 0x80FF0000);
    auto opaque = std::make_shared<BitmapData>(8, 4, false, 0xFF00FF00);
    opaque->setPixel32(7, 3, 0xFF0000FF);
    auto held = [&](int i) { return i == 0 ? clear : opaque; };
    for (int i = 0; i < 2; ++i) {
        auto shown = std::make_shared<Bitmap>(held(i));
        shown->setX(10 + 20 * i);
        shown->setY(10);
        root->addChild(shown);
    }
    const std::vector<uint32_t> before[2] = {
        {clear->pixels(), clear->pixels() + 32}, {opaque->pixels(), opaque->pixels() + 32}};
    ASSERT_TRUE(frame());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "see-through" : "opaque");
        const uint64_t version = held(i)->version();
        EXPECT_TRUE(held(i)->lent());
        const std::vector<uint32_t> back(held(i)->pixels(), held(i)->pixels() + 32);
        EXPECT_EQ(back, before[i]);
        EXPECT_FALSE(held(i)->lent());
        EXPECT_EQ(held(i)->version(), version);
        EXPECT_FALSE(frame()) << "taking them back changes nothing shown";
        EXPECT_TRUE(held(i)->lent()) << "and they are let go again";
    }
    clear->fillRect({4, 0, 4, 4}, 0xFFFFFFFF);
    EXPECT_TRUE(frame());
    EXPECT_FALSE(clear->lent()) << "a picture that changed keeps its pixels";
    EXPECT_TRUE(opaque->lent());
    EXPECT_EQ(pixelsOff(), 0);
    EXPECT_TRUE(frame(true));
    EXPECT_TRUE(opaque->lent());
    renderer.reset();
    EXPECT_FALSE(opaque->lent());
    EXPECT_EQ(opaque->getPixel32(7, 3), 0xFF0000FFu);
    EXPECT_EQ(opaque->getPixel32(0, 0), 0xFF00FF00u);
}
