#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/phom/match/ProtocolFactory.h"
#include "sorv/SF.h"
#include "support/LogCapture.h"

namespace {

using nlohmann::json;
using u::InterfaceProtocol;
using u::ProtocolFactory;

// Stand-in handlers: each records what the dispatcher asked of it.
struct Calls {
    int made = 0;
    std::vector<json> parsed;
    int checked = 0;
    std::vector<json> accepted;
};

class RecordingHandler : public InterfaceProtocol {
  public:
    RecordingHandler(Calls& calls, bool valid) : calls_(calls), valid_(valid) {}
    void parsePackage(const json& content) override {
        last_ = content;
        calls_.parsed.push_back(content);
    }
    bool checkValid() override {
        ++calls_.checked;
        return valid_;
    }
    void accept() override { calls_.accepted.push_back(last_); }

  private:
    Calls& calls_;
    bool valid_;
    json last_;
};

class UDispatch : public ::testing::Test {
  protected:
    UDispatch() {
        ProtocolFactory::resetForTests();
        for (const auto& route : ProtocolFactory::ROUTES)
            install(route.command, true);
        sorv::SF::isShowLog = true;
    }
    ~UDispatch() override {
        sorv::SF::isShowLog = false;
        ProtocolFactory::resetForTests();
    }
    void install(int command, bool valid) {
        ProtocolFactory::setMaker(command, [this, command, valid] {
            ++calls[command].made;
            return std::make_unique<RecordingHandler>(calls[command], valid);
        });
    }
    std::map<int, Calls> calls;
};

TEST_F(UDispatch, TheSixteenCommandsAndTheirDropRules) {
    // A refused change of meld (5) is dropped like the other refused moves.
    const std::map<int, bool> dropped = {{0, false},  {2, true},   {3, true},   {4, true},
                                         {5, true},  {6, true},   {7, true},   {12, false},
                                         {13, false}, {16, true},  {17, true},  {50, false},
                                         {53, false}, {54, false}, {55, false}, {94, false}};
    ASSERT_EQ(ProtocolFactory::ROUTES.size(), dropped.size());
    for (const auto& route : ProtocolFactory::ROUTES)
        EXPECT_EQ(route.dropWithError, dropped.at(route.command)) << route.handler;
    for (const auto& [cmd, drops] : dropped) {
        SCOPED_TRACE(cmd);
        const json withError = {{"cmd", cmd}, {"em", "Không được"}};
        EXPECT_EQ(ProtocolFactory::dispatch(withError), !drops);
        // Read in every case; a dropped message is not checked further.
        EXPECT_EQ(calls[cmd].parsed, std::vector<json>{withError});
        EXPECT_EQ(calls[cmd].accepted.size(), drops ? 0u : 1u);
        // A null "em" is no error; the same handler takes the next message.
        const json next = {{"cmd", cmd}, {"em", nullptr}, {"c", 5}};
        EXPECT_TRUE(ProtocolFactory::dispatch(next));
        EXPECT_EQ(calls[cmd].accepted.back(), next);
        EXPECT_EQ(calls[cmd].made, 1);
    }
    EXPECT_EQ(ProtocolFactory::listHandler.size(), 16u);
}

TEST_F(UDispatch, OneHandlerPerCommandAlsoForACommandSentAsText) {
    InterfaceProtocol* first = ProtocolFactory::getPacket({{"cmd", 2}, {"c", 9}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProtocolFactory::cached(2), first);
    EXPECT_TRUE(ProtocolFactory::dispatch({{"cmd", "2"}, {"c", 10}}));
    EXPECT_EQ(ProtocolFactory::getPacket({{"cmd", 2.0}}), first);
    EXPECT_EQ(calls[2].made, 1);
    ASSERT_EQ(calls[2].accepted.size(), 1u);
    EXPECT_EQ(calls[2].accepted[0]["c"], 10);
    EXPECT_EQ(calls[2].parsed.size(), 3u);
}

TEST_F(UDispatch, ACommandWithoutAHandlerIsLoggedOnceAndIgnored) {
    struct Case {
        json content;
        std::string line;
    };
    const Case cases[] = {
        {{{"cmd", 8}}, R"(Error---8 content:{"cmd":8})"},
        {{{"cmd", 1}}, R"(Error---1 content:{"cmd":1})"},
        {{{"cmd", 9}, {"pn", 2}}, R"(Error---9 content:{"cmd":9,"pn":2})"},
        {{{"cmd", 10}}, R"(Error---10 content:{"cmd":10})"},
        {{{"cmd", 14}}, R"(Error---14 content:{"cmd":14})"},
        {{{"cmd", "15"}}, R"(Error---15 content:{"cmd":"15"})"},
        {{{"cmd", 99}}, R"(Error---99 content:{"cmd":99})"},
        {{{"cmd", -1}}, R"(Error----1 content:{"cmd":-1})"},
        // No command to read: logged, and never taken for the deal (0).
        {{{"pn", 1}}, R"(Error--- content:{"pn":1})"},
        {{{"cmd", "2x"}}, R"(Error---"2x" content:{"cmd":"2x"})"},
        {{{"cmd", ""}}, R"(Error---"" content:{"cmd":""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.dump());
        support::LogCapture log;
        EXPECT_FALSE(ProtocolFactory::dispatch(c.content));
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_NE(log.lines()[0].find(c.line), std::string::npos) << log.text();
    }
    EXPECT_TRUE(ProtocolFactory::listHandler.empty());
    for (const auto& [cmd, c] : calls)
        EXPECT_EQ(c.made, 0) << cmd;
    // The log line is written only while the debug log is on.
    sorv::SF::isShowLog = false;
    support::LogCapture quiet;
    EXPECT_FALSE(ProtocolFactory::dispatch({{"cmd", 8}}));
    EXPECT_TRUE(quiet.lines().empty());
}

TEST_F(UDispatch, AHandlerMayRefuseAMessageItself) {
    ProtocolFactory::resetForTests();
    install(0, false);
    EXPECT_FALSE(ProtocolFactory::dispatch({{"cmd", 0}}));
    EXPECT_EQ(calls[0].checked, 1);
    EXPECT_TRUE(calls[0].accepted.empty());
    // A command of the map whose handler is not installed counts as one without a handler.
    support::LogCapture log;
    EXPECT_FALSE(ProtocolFactory::dispatch({{"cmd", 2}}));
    EXPECT_TRUE(log.contains("Error---2 content:")) << log.text();
    EXPECT_THROW(ProtocolFactory::setMaker(8, [] { return nullptr; }), std::invalid_argument);
}

TEST_F(UDispatch, TheReconnectSideChannelMakesANewHandlerEveryTime) {
    const json snapshot = {{"mt", {{"cp", 2}}}, {"isp", true}};
    EXPECT_TRUE(ProtocolFactory::reconnect(snapshot));
    EXPECT_TRUE(ProtocolFactory::reconnect(snapshot));
    EXPECT_EQ(calls[17].made, 2);
    EXPECT_EQ(calls[17].accepted.size(), 2u);
    EXPECT_EQ(ProtocolFactory::cached(17), nullptr);
    // Its drop rule is the snapshot message's.
    EXPECT_FALSE(ProtocolFactory::reconnect({{"em", "x"}}));
    EXPECT_EQ(calls[17].parsed.size(), 3u);
    EXPECT_EQ(calls[17].accepted.size(), 2u);
    // The snapshot as a message goes through the table.
    EXPECT_TRUE(ProtocolFactory::dispatch({{"cmd", 17}, {"isp", false}}));
    EXPECT_NE(ProtocolFactory::cached(17), nullptr);
    EXPECT_EQ(calls[17].made, 4);
}

}  // namespace
