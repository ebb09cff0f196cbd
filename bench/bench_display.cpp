// Drawing a table's worth of pictures headless, and a bubbling pointer event through a deep tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Loop.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

using namespace runtime;

namespace {

// Card-like pictures: opaque faces with transparent corners.
std::vector<std::shared_ptr<BitmapData>> cardPictures(int count) {
    std::vector<std::shared_ptr<BitmapData>> cards;
    for (int i = 0; i < count; ++i) {
        auto card = std::make_shared<BitmapData>(60, 84, true, 0xFFFFFFFF);
        card->fillRect({4, 4, 52, 76}, 0xFF000000u | uint32_t(i * 4901) % 0xFFFFFF);
        for (int c = 0; c < 3; ++c) {
            card->setPixel32(c, 0, 0), card->setPixel32(59 - c, 0, 0);
            card->setPixel32(c, 83, 0), card->setPixel32(59 - c, 83, 0);
        }
        cards.push_back(card);
    }
    return cards;
}

// 500 card pictures spread over a 1280 x 720 stage.
void addBitmaps(Stage& stage, const std::vector<std::shared_ptr<BitmapData>>& cards) {
    for (int i = 0; i < 500; ++i) {
        auto b = std::make_shared<Bitmap>(cards[i % cards.size()]);
        b->setX((i * 37) % 1220);
        b->setY((i * 53) % 636);
        stage.addChild(b);
    }
}

// 50 labels of a table: names, coins and notices, some bold, some HTML, some wrapped.
std::vector<std::shared_ptr<TextField>> addTexts(Stage& stage) {
    std::vector<std::shared_ptr<TextField>> texts;
    for (int i = 0; i < 50; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(
            TextFormat{.size = double(18 + i % 4 * 4), .color = 0xFFEE00u, .bold = i % 3 == 0});
        t->setWidth(220);
        t->setWordWrap(i % 5 == 0);
        t->setAutoSize(TextFieldAutoSize::Left);
        if (i % 2)
            t->setHtmlText("<b>Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i " + std::to_string(i) +
                           "</b><br>1.250.000 Gold");
        else
            t->setText("Ti\xE1\xBA\xBFn l\xC3\xAAn mi\xE1\xBB\x81n Nam " + std::to_string(i));
        t->setX((i * 97) % 1060);
        t->setY((i * 61) % 660);
        stage.addChild(t);
        texts.push_back(t);
    }
    return texts;
}

void BM_HeadlessFrameOf500Bitmaps(benchmark::State& state) {
    Loop loop(Loop::ClockMode::Manual);
    auto stage = Stage::createHeadless(1280, 720);
    auto cards = cardPictures(52);
    addBitmaps(*stage, cards);
    stage->render();  // textures made once, as the first frame of a scene would
    for (auto _ : state)
        stage->render();
}
BENCHMARK(BM_HeadlessFrameOf500Bitmaps)->Unit(benchmark::kMillisecond);

// The same table with 50 text fields over it; their pictures are made on the first frame.
void BM_HeadlessFrameOf500BitmapsAnd50Texts(benchmark::State& state) {
    Loop loop(Loop::ClockMode::Manual);
    auto stage = Stage::createHeadless(1280, 720);
    auto cards = cardPictures(52);
    addBitmaps(*stage, cards);
    addTexts(*stage);
    stage->render();
    for (auto _ : state)
        stage->render();
}
BENCHMARK(BM_HeadlessFrameOf500BitmapsAnd50Texts)->Unit(benchmark::kMillisecond);

// The worst case: every one of the 50 texts changes before each frame (clocks, counters).
void BM_HeadlessFrameWith50ChangingTexts(benchmark::State& state) {
    Loop loop(Loop::ClockMode::Manual);
    auto stage = Stage::createHeadless(1280, 720);
    auto cards = cardPictures(52);
    addBitmaps(*stage, cards);
    auto texts = addTexts(*stage);
    stage->render();
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (auto& t : texts)
            t->setText("00:" + std::to_string(tick % 60) + " - " + std::to_string(tick));
        stage->render();
    }
}
BENCHMARK(BM_HeadlessFrameWith50ChangingTexts)->Unit(benchmark::kMillisecond);

// A notice or chat line of one word without a blank, wrapped in a 300-pixel box: the layout
// costs in proportion to the text's length (range: characters).
void BM_WrapOneLongWord(benchmark::State& state) {
    const std::string word(static_cast<size_t>(state.range(0)), 'W');
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(TextFormat{.size = 20});
    field->setWidth(300);
    field->setWordWrap(true);
    for (auto _ : state) {
        field->setText(word);
        benchmark::DoNotOptimize(field->numLines());
        field->setText("");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapOneLongWord)->RangeMultiplier(4)->Range(1875, 30000)->Complexity()->Unit(
    benchmark::kMillisecond);

// A chain of 20 nested sprites, each listening to the press as it bubbles.
std::shared_ptr<Sprite> deepChain(Stage& stage, int depth, int& heard) {
    std::shared_ptr<Sprite> parent;
    std::shared_ptr<Sprite> leaf;
    for (int i = 0; i < depth; ++i) {
        auto s = std::make_shared<Sprite>();
        s->addEventListener(MouseEvent::MOUSE_DOWN, [&heard](Event&) { ++heard; });
        if (parent)
            parent->addChild(s);
        else
            stage.addChild(s);
        parent = leaf = s;
    }
    leaf->graphics().beginFill(0);
    leaf->graphics().drawRect(0, 0, 10, 10);
    return leaf;
}

void BM_BubblingPointerEvent20Deep(benchmark::State& state) {
    Loop loop(Loop::ClockMode::Manual);
    auto stage = Stage::createHeadless(1280, 720);
    int heard = 0;
    auto leaf = deepChain(*stage, 20, heard);
    for (auto _ : state) {
        MouseEvent e(MouseEvent::MOUSE_DOWN);
        leaf->dispatchEvent(e);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_BubblingPointerEvent20Deep)->Unit(benchmark::kMicrosecond);

// The same press from the stage: finding the target through the 20 levels, then dispatching.
void BM_StagePressReleaseClick20Deep(benchmark::State& state) {
    Loop loop(Loop::ClockMode::Manual);
    auto stage = Stage::createHeadless(1280, 720);
    int heard = 0;
    deepChain(*stage, 20, heard);
    for (auto _ : state) {
        stage->pointerPress(5, 5);
        stage->pointerRelease(5, 5);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_StagePressReleaseClick20Deep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
