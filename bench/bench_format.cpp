// Link removal on chat texts: linear in the length whatever the text, the worst case being
// long words and many dots that a backtracking matcher would try again and again.
#include <benchmark/benchmark.h>

#include <string>

#include "kit/format/StringFormat.h"

namespace {

std::string repeated(const std::string& piece, size_t size) {
    std::string text;
    while (text.size() < size)
        text += piece;
    text.resize(size);
    return text;
}

void RemoveLinks(benchmark::State& state, const std::string& piece) {
    const std::string text = repeated(piece, static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto cleaned = kit::StringFormat::removeLinkInString(text);
        benchmark::DoNotOptimize(cleaned);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void Chat(benchmark::State& state) {
    RemoveLinks(state, "Chào cả nhà, vào shop.vn nhé! ");
}
void LongWordsAndDots(benchmark::State& state) {
    RemoveLinks(state, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.");
}
void PathPieces(benchmark::State& state) {
    RemoveLinks(state, "a.bc////////////////////.");
}

}  // namespace

BENCHMARK(Chat)->Arg(200)->Arg(10000);
BENCHMARK(LongWordsAndDots)->Arg(10000)->Arg(100000);
BENCHMARK(PathPieces)->Arg(10000)->Arg(100000);
BENCHMARK_MAIN();
