// Fuzzes the frame reader with arbitrary bytes: it must never crash, hang, leak or hold more
// than one frame's worth of bytes, whatever the peer sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/net/ByteOrder.h"
#include "runtime/net/Codec.h"
#include "runtime/net/WireValue.h"
#include "sorv/MessageFilter.h"

namespace {

constexpr std::string_view kKey = "FuzzKey123456";
constexpr size_t kCap = 64 * 1024;

std::string decipher(std::string_view payload) {
    auto bytes = runtime::codec::base64Decode(payload);
    if (!bytes) throw std::runtime_error("not Base64");
    return runtime::codec::rc4(kKey, *bytes);
}

// Reads, copies and prints the content the way handlers do.
void touch(const nlohmann::json& content) {
    using namespace runtime::wire;
    const nlohmann::json copy = content;
    (void)copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    (void)numberOrNaN(content, "r");
    (void)int32Wrapped(content, "p");
    (void)truthy(content, "ep");
    (void)textOnly(content, "c");
    for (const auto& e : arrayOrEmpty(content, "ul"))
        (void)numberOrNaN(e, 0), (void)int32Wrapped(e, "a");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool protocolError = false;
    sorv::MessageFilter::Handlers h;
    h.decipher = decipher;
    h.deliver = [](sorv::Message& m) { touch(m.content); };
    h.trace = [](const std::string&) {};
    h.protocolError = [&](const std::string&) { protocolError = true; };
    sorv::MessageFilter filter(std::move(h), kCap);

    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string stream;
    if (data[0] & 1) {
        // The rest is a JSON text: frame it properly so the payload reaches the parser.
        const std::string payload = runtime::codec::base64Encode(runtime::codec::rc4(kKey, input));
        runtime::bytes::appendU32(stream, static_cast<uint32_t>(payload.size() + 2));
        stream.push_back(0);
        stream.push_back(static_cast<char>(data[0]));
        stream += payload;
        stream += stream;  // and a second one behind it
    } else {
        stream.assign(input);
    }
    // Arrivals cut at a stride the first byte picks.
    const size_t stride = 1 + (data[0] >> 1);
    for (size_t pos = 0; pos < stream.size() && !protocolError; pos += stride)
        filter.receive(std::string_view(stream).substr(pos, stride));
    if (protocolError && filter.buffered() != 0) std::abort();
    if (filter.buffered() > kCap + 4 + stride) std::abort();
    return 0;
}
