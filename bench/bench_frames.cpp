// The frame reader against the bare cost of its payload: frames of 200 B and 20 KiB of JSON
// read and routed to the extension controller, next to Base64 + RC4 alone and Base64 + RC4 +
// JSON parse of the same payloads. The reader's own share is the gap to the second.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/core/Settings.h"
#include "runtime/net/ByteOrder.h"
#include "runtime/net/Codec.h"
#include "sorv/MessageFilter.h"
#include "sorv/SorvClient.h"
#include "sorv/utils/RC4.h"

namespace {

const std::string kKey = "0123456789abc";

void useKey() {
    static bool done = [] {
        runtime::Settings settings;
        settings.set("socket.payloadKey", kKey);
        runtime::Settings::setCurrent(settings);
        return true;
    }();
    (void)done;
}

// An extension command whose JSON text is about size bytes.
std::string jsonText(size_t size) {
    nlohmann::json cards = nlohmann::json::array();
    nlohmann::json content = {{"c", "pm"},
                              {"p", {{"cmd", 3}, {"name", "Tiến lên"}, {"cards", cards}}}};
    for (int i = 0; content.dump().size() < size; ++i)
        content["p"]["cards"].push_back({{"id", i % 52}, {"seat", i % 4}, {"up", i % 2 == 0}});
    return content.dump();
}

std::string payloadOf(size_t size) {
    return runtime::codec::base64Encode(runtime::codec::rc4(kKey, jsonText(size)));
}

void DecipherOnly(benchmark::State& state) {
    const std::string payload = payloadOf(state.range(0));
    for (auto _ : state) {
        auto text = runtime::codec::rc4(kKey, *runtime::codec::base64Decode(payload));
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(payload.size() + 6));
}

void DecipherAndParse(benchmark::State& state) {
    const std::string payload = payloadOf(state.range(0));
    for (auto _ : state) {
        auto json = nlohmann::json::parse(
            runtime::codec::rc4(kKey, *runtime::codec::base64Decode(payload)));
        benchmark::DoNotOptimize(json);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(payload.size() + 6));
}

// The whole way of a received frame: framing, decipher, parse, RECEIVE_SERVER_DATA, routing and
// RECEIVE_EXTENSION_DATA on the client.
void ReadFrames(benchmark::State& state) {
    useKey();
    auto& client = sorv::SorvClient::getInstance();
    int64_t commands = 0;
    auto listener = client.addEventListener(sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA,
                                            [&](runtime::Event&) { ++commands; });
    const std::string payload = payloadOf(state.range(0));
    std::string frame;
    runtime::bytes::appendU32(frame, static_cast<uint32_t>(payload.size() + 2));
    frame.push_back(1);
    frame.push_back(0);
    frame += payload;

    sorv::MessageFilter::Handlers h;
    h.decipher = [](std::string_view p) { return sorv::RC4::decipherPayload(p); };
    h.deliver = [&](sorv::Message& m) {
        sorv::SorvEventData data;
        data.message = std::move(m);
        client.raise(sorv::SorvServerEvent::RECEIVE_SERVER_DATA, std::move(data));
    };
    h.trace = [](const std::string&) {};
    sorv::MessageFilter filter(std::move(h));
    for (auto _ : state)
        filter.receive(frame);
    listener.remove();
    if (commands != static_cast<int64_t>(state.iterations())) state.SkipWithError("frames lost");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
}

}  // namespace

BENCHMARK(DecipherOnly)->Arg(200)->Arg(20 * 1024);
BENCHMARK(DecipherAndParse)->Arg(200)->Arg(20 * 1024);
BENCHMARK(ReadFrames)->Arg(200)->Arg(20 * 1024);
BENCHMARK_MAIN();
