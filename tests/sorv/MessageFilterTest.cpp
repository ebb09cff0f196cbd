/*
 * Feeds hand-built frames to a MessageFilter, without a socket, and checks that they come out as
 * whole messages in order however the bytes are cut. The fixture's handlers record what the filter
 * delivers, traces and reports as protocol errors. A bad payload costs only its own frame, while a
 * bad length ends the reading and empties the buffer.
 */
#include <gtest/gtest.h>

#include "SorvFixture.h"
#include "runtime/net/ByteOrder.h"
#include "sorv/MessageFilter.h"
#include "sorv/utils/RC4.h"

namespace {

using nlohmann::json;
using namespace sorv;

// A frame is a 4-byte length, two id bytes and the encrypted text. The length counts the ids but
// not itself: {} gives 4 characters, so the length is 6 and the frame 10 bytes.
std::string frameOf(int controllerId, int requestId, const json& content) {
    const std::string payload = RC4::encrypt(content.dump());
    std::string out;
    runtime::bytes::appendU32(out, static_cast<uint32_t>(payload.size() + 2));
    out.push_back(static_cast<char>(controllerId));
    out.push_back(static_cast<char>(requestId));
    return out + payload;
}

// A negative length goes out as its two's complement, so -1 becomes four 0xff bytes.
std::string lengthOnly(int32_t length) {
    std::string out;
    runtime::bytes::appendU32(out, static_cast<uint32_t>(length));
    return out + std::string("\x01\x00", 2);
}

class MessageFilterTest : public sorvtest::SorvFixture {
  protected:
    MessageFilterTest() { reset(); }

    // Starts over with a new filter and empty records; onDeliver is kept as it was.
    void reset(size_t cap = MessageFilter::DEFAULT_MAX_FRAME_BYTES) {
        got.clear();
        traced.clear();
        protocolErrors = 0;
        MessageFilter::Handlers h;
        h.decipher = [](std::string_view p) { return RC4::decrypt(p); };
        // Records the message before calling onDeliver, so a message whose hook throws is still
        // counted.
        h.deliver = [this](Message& m) {
            got.push_back(m);
            if (onDeliver) onDeliver(m);
        };
        h.trace = [this](const std::string& t) { traced.push_back(t); };
        h.protocolError = [this](const std::string&) { ++protocolErrors; };
        filter = std::make_unique<MessageFilter>(std::move(h), cap);
    }

    std::unique_ptr<MessageFilter> filter;
    std::vector<Message> got;
    std::vector<std::string> traced;
    int protocolErrors = 0;
    std::function<void(Message&)> onDeliver;
};

TEST_F(MessageFilterTest, AFrameSplitAtAnyByteGivesOneMessageWhenItsLastByteArrives) {
    const json content = {{"c", "pm"}, {"p", {{"cmd", 3}, {"name", "Sâm lốc"}}}};
    const std::string bytes = frameOf(1, 0, content);
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        got.clear();
        // One filter serves all the cuts, so a byte left over from one round would spoil the next.
        filter->receive(std::string_view(bytes).substr(0, cut));
        EXPECT_TRUE(got.empty()) << cut;
        filter->receive(std::string_view(bytes).substr(cut));
        ASSERT_EQ(got.size(), 1u) << cut;
        EXPECT_EQ(got[0].content, content);
        EXPECT_EQ(filter->buffered(), 0u);
    }
    // Byte by byte, which also holds exactly 4 bytes once without reading the length.
    got.clear();
    for (char ch : bytes)
        filter->receive(std::string_view(&ch, 1));
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(MessageFilterTest, TwoFramesInOneArrivalGiveTwoMessagesInOrder) {
    filter->receive(frameOf(0, 41, {{"n", 1}}) + frameOf(0, 45, {{"n", 2}}) +
                    frameOf(1, 0, {{"n", 3}}).substr(0, 7));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].requestId, 41);
    EXPECT_EQ(got[1].content["n"], 2);
    // Seven bytes of the third frame wait: its length, both ids and one payload character.
    EXPECT_EQ(filter->buffered(), 7u);
}

TEST_F(MessageFilterTest, IdsAbove127ComeBackAsSignedBytes) {
    filter->receive(frameOf(200, 255, json::object()));
    ASSERT_EQ(got.size(), 1u);
    // Ids are single signed bytes: 200 - 256 = -56 and 255 - 256 = -1.
    EXPECT_EQ(got[0].controllerId, -56);
    EXPECT_EQ(got[0].requestId, -1);
}

TEST_F(MessageFilterTest, ABadPayloadIsDroppedAndTheNextFrameIsStillRead) {
    auto raw = [](const std::string& payload) {
        std::string out;
        runtime::bytes::appendU32(out, static_cast<uint32_t>(payload.size() + 2));
        return out + std::string("\x00\x01", 2) + payload;
    };
    onDeliver = [](Message& m) {
        if (m.content.contains("boom")) throw std::runtime_error("handler failed");
    };
    // Nested so deep that copying or printing it would overflow the stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    filter->receive(raw("@@not base64@@") + raw(RC4::encrypt("{not json")) +
                    raw(RC4::encrypt(deep)) + frameOf(0, 1, {{"boom", 1}}) +
                    frameOf(0, 1, {{"ok", 1}}));
    // The message whose handler threw and the one after it. The four traces are for bad Base64,
    // bad JSON, too deep nesting and the throwing handler.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].content, (json{{"ok", 1}}));
    EXPECT_EQ(traced.size(), 4u);
    EXPECT_EQ(protocolErrors, 0);
    EXPECT_EQ(filter->buffered(), 0u);
}

TEST_F(MessageFilterTest, ALengthBelowTwoOrAboveTheCapIsAProtocolError) {
    // 0 and 1 cannot cover the two ids, and 4097 is one above the cap. The lowest int is written
    // as a difference because 2147483648 does not fit an int.
    for (int32_t length : {0, 1, -1, -2147483647 - 1, 4097}) {
        reset(4096);
        filter->receive(frameOf(0, 1, {{"before", 1}}) + lengthOnly(length) +
                        frameOf(0, 1, {{"after", 1}}));
        EXPECT_EQ(got.size(), 1u) << length;  // what came before the bad length was read
        EXPECT_EQ(protocolErrors, 1) << length;
        EXPECT_EQ(filter->buffered(), 0u) << length;  // nothing held, nothing grows
        EXPECT_FALSE(traced.empty());
    }
    // A frame exactly at the cap is fine.
    reset(6);
    filter->receive(frameOf(0, 1, json::object()));
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(MessageFilterTest, AResetFromInsideAHandlerDropsTheRestOfTheArrival) {
    // Empties the buffer while receive is still working through it, so the filter must not go on
    // with the second frame afterwards.
    onDeliver = [this](Message&) { filter->reset(); };
    filter->receive(frameOf(0, 1, {{"a", 1}}) + frameOf(0, 1, {{"a", 2}}));
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(filter->buffered(), 0u);
}

}  // namespace
