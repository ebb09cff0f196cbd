// A feature message from its arrival on the socket to its handler, next to the socket reader
// alone in the same run: frames of a 200 B "pm" read by the frame reader and raised as
// RECEIVE_EXTENSION_DATA, once counted by a bare listener and once taken by the host's feature
// dispatch to its (made once, empty) handler. The dispatch's own cost is the gap between them,
// and the dispatch alone on a message already read.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/connection/FeatureDispatcher.h"
#include "host/session/RequestKeys.h"
#include "runtime/core/Settings.h"
#include "runtime/net/ByteOrder.h"
#include "runtime/net/Codec.h"
#include "sorv/MessageFilter.h"
#include "sorv/SorvClient.h"
#include "sorv/utils/RC4.h"

namespace {

const std::string kKey = "0123456789abc";

int64_t handledMoves = 0;

class CountingHandler : public host::IHandlerMessage {
  public:
    void handleMessage(const nlohmann::json&) override { ++handledMoves; }
};

std::unique_ptr<host::IHandlerMessage> counting() {
    return std::make_unique<CountingHandler>();
}

std::string frameOf(const std::string& command) {
    runtime::Settings settings;
    settings.set("socket.payloadKey", kKey);
    runtime::Settings::setCurrent(settings);
    nlohmann::json cards = nlohmann::json::array();
    for (int i = 0; i < 6; ++i)
        cards.push_back({{"id", i}, {"seat", i % 4}});
    const nlohmann::json content = {{"c", command}, {"p", {{"cmd", 3}, {"cards", cards}}}};
    const std::string payload =
        runtime::codec::base64Encode(runtime::codec::rc4(kKey, content.dump()));
    std::string frame;
    runtime::bytes::appendU32(frame, static_cast<uint32_t>(payload.size() + 2));
    frame.push_back(1);
    frame.push_back(0);
    return frame + payload;
}

std::unique_ptr<sorv::MessageFilter> reader(sorv::SorvClient& client) {
    sorv::MessageFilter::Handlers h;
    h.decipher = [](std::string_view p) { return sorv::RC4::decipherPayload(p); };
    h.deliver = [&client](sorv::Message& m) {
        sorv::SorvEventData data;
        data.message = std::move(m);
        client.raise(sorv::SorvServerEvent::RECEIVE_SERVER_DATA, std::move(data));
    };
    h.trace = [](const std::string&) {};
    return std::make_unique<sorv::MessageFilter>(std::move(h));
}

void run(benchmark::State& state, bool withDispatch) {
    auto& client = sorv::SorvClient::getInstance();
    host::FeatureDispatcher dispatcher;
    host::FeatureDispatcher::Table table;
    for (const auto& [name, command] : host::RequestKeys::handled)
        table.emplace_back(command, &counting);
    dispatcher.build(table);
    int64_t arrived = 0;
    handledMoves = 0;
    auto listener = client.addEventListener<sorv::SorvServerEvent>(
        sorv::SorvServerEvent::RECEIVE_EXTENSION_DATA, [&](sorv::SorvServerEvent& e) {
            ++arrived;
            if (withDispatch) dispatcher.dispatch(e.data.command.command, e.data.command.content);
        });
    const std::string frame = frameOf("pm");
    auto filter = reader(client);
    for (auto _ : state)
        filter->receive(frame);
    listener.remove();
    const int64_t expected = static_cast<int64_t>(state.iterations());
    if (arrived != expected || (withDispatch && handledMoves != expected))
        state.SkipWithError("messages lost");
    state.SetItemsProcessed(state.iterations());
}

void SocketReaderAlone(benchmark::State& state) {
    run(state, false);
}

void SocketReaderAndFeatureDispatch(benchmark::State& state) {
    run(state, true);
}

// The dispatch by itself on a message already read: the share the gap above is made of.
void FeatureDispatchAlone(benchmark::State& state) {
    host::FeatureDispatcher dispatcher;
    host::FeatureDispatcher::Table table;
    for (const auto& [name, command] : host::RequestKeys::handled)
        table.emplace_back(command, &counting);
    dispatcher.build(table);
    const sorv::RequestCommand move("pm", {{"cmd", 3}, {"cards", {1, 2, 3}}});
    handledMoves = 0;
    for (auto _ : state)
        dispatcher.dispatch(move.command, move.content);
    if (handledMoves != static_cast<int64_t>(state.iterations())) state.SkipWithError("lost");
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(FeatureDispatchAlone);
BENCHMARK(SocketReaderAlone);
BENCHMARK(SocketReaderAndFeatureDispatch);
BENCHMARK_MAIN();
