// The payload cipher path of every frame: RC4 then Base64 on the way out, the reverse on the
// way in.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/net/Codec.h"

namespace {

const std::string kKey = "0123456789abc";  // 13 bytes, like the payload key

std::string jsonText(size_t size) {
    const std::string piece = R"({"c":"g","p":{"cmd":2,"cards":[3,17,29],"msg":"Tiến lên"}},)";
    std::string text;
    while (text.size() < size)
        text += piece;
    // The last piece usually overshoots, so the text is cut to exactly size bytes; it may end
    // inside an object or a UTF-8 character, which a byte cipher doesn't mind.
    text.resize(size);
    return text;
}

void EncipherAndEncode(benchmark::State& state) {
    const std::string text = jsonText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto payload = runtime::codec::base64Encode(runtime::codec::rc4(kKey, text));
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void DecodeAndDecipher(benchmark::State& state) {
    // Built once before the loop, so the timing covers only the way in.
    const std::string payload =
        runtime::codec::base64Encode(runtime::codec::rc4(kKey, jsonText(state.range(0))));
    for (auto _ : state) {
        // RC4 is its own inverse, so the same call with the same key deciphers. The dereference
        // relies on payload being base64Encode's own output.
        auto text = runtime::codec::rc4(kKey, *runtime::codec::base64Decode(payload));
        benchmark::DoNotOptimize(text);
    }
    // Counts plain bytes, not the roughly one-third longer Base64 text, so both directions' rates
    // compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(EncipherAndEncode)->Arg(256)->Arg(16 * 1024);
BENCHMARK(DecodeAndDecipher)->Arg(256)->Arg(16 * 1024);
BENCHMARK_MAIN();
