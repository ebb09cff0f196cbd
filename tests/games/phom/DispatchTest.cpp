// The match's dispatch of "pm" messages: one handler per command, the drop rule of refused
// moves, what a message without a handler leaves in the debug log, the reconnect side channel.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/phom/match/U9LaPlay.h"
#include "games/phom/view/U9LaTable.h"
#include "host/HostFixture.h"

namespace {

using nlohmann::json;
using u::InterfaceProtocol;
using u::U9LaPlay;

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

// The host's outbox with what the game traced kept; moves go on to the host's.
class TracedOutbox : public host::IOutbox {
  public:
    explicit TracedOutbox(host::IOutbox& host) : host_(host) {}
    bool send(const std::string& command, json content) override {
        return host_.send(command, std::move(content));
    }
    void sendExtCommandRequest() override { host_.sendExtCommandRequest(); }
    runtime::ListenerHandle onConnectionClosed(std::function<void()> handler) override {
        return host_.onConnectionClosed(std::move(handler));
    }
    void trace(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;

  private:
    host::IOutbox& host_;
};

class UDispatch : public hosttest::HostFixture {
  protected:
    UDispatch()
        : hostServices(host->gameServices()),
          outbox(hostServices.outbox),
          services{hostServices.screen,  hostServices.session,
                   hostServices.board,   hostServices.settings,
                   hostServices.match,   hostServices.seats,
                   hostServices.dialogs, hostServices.sounds,
                   hostServices.events,  outbox},
          table(std::make_shared<u::U9LaTable>(services)),
          play(std::make_unique<U9LaPlay>(*table, services)) {
        for (const auto& route : U9LaPlay::ROUTES)
            install(route.command, true);
    }
    void install(int command, bool valid) {
        play->setMaker(command, [this, command, valid] {
            ++calls[command].made;
            return std::make_unique<RecordingHandler>(calls[command], valid);
        });
    }

    host::GameServices hostServices;
    TracedOutbox outbox;
    host::GameServices services;
    std::shared_ptr<u::U9LaTable> table;
    std::unique_ptr<U9LaPlay> play;
    std::map<int, Calls> calls;
};

TEST_F(UDispatch, TheSixteenCommandsAndTheirDropRules) {
    // A refused change of meld (5) is dropped like the other refused moves.
    const std::map<int, bool> dropped = {{0, false},  {2, true},   {3, true},   {4, true},
                                         {5, true},  {6, true},   {7, true},   {12, false},
                                         {13, false}, {16, true},  {17, true},  {50, false},
                                         {53, false}, {54, false}, {55, false}, {94, false}};
    ASSERT_EQ(U9LaPlay::ROUTES.size(), dropped.size());
    for (const auto& route : U9LaPlay::ROUTES)
        EXPECT_EQ(route.dropWithError, dropped.at(route.command)) << route.handler;
    for (const auto& [cmd, drops] : dropped) {
        SCOPED_TRACE(cmd);
        const json withError = {{"cmd", cmd}, {"em", "Không được"}};
        EXPECT_EQ(play->playMove(withError), !drops);
        // Read in every case; a dropped message is not checked further.
        EXPECT_EQ(calls[cmd].parsed, std::vector<json>{withError});
        EXPECT_EQ(calls[cmd].accepted.size(), drops ? 0u : 1u);
        // A null "em" is no error; the same handler takes the next message.
        const json next = {{"cmd", cmd}, {"em", nullptr}, {"c", 5}};
        EXPECT_TRUE(play->playMove(next));
        EXPECT_EQ(calls[cmd].accepted.back(), next);
        EXPECT_EQ(calls[cmd].made, 1);
    }
    EXPECT_EQ(play->listHandler.listHandler.size(), 16u);
}

TEST_F(UDispatch, OneHandlerPerCommandAlsoForACommandSentAsText) {
    EXPECT_TRUE(play->playMove({{"cmd", 2}, {"c", 9}}));
    InterfaceProtocol* first = play->cached(2);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(play->playMove({{"cmd", "2"}, {"c", 10}}));
    EXPECT_TRUE(play->playMove({{"cmd", 2.0}}));
    EXPECT_EQ(play->cached(2), first);
    EXPECT_EQ(calls[2].made, 1);
    ASSERT_EQ(calls[2].accepted.size(), 3u);
    EXPECT_EQ(calls[2].accepted[1]["c"], 10);
    EXPECT_EQ(calls[2].parsed.size(), 3u);
}

TEST_F(UDispatch, ACommandWithoutAHandlerIsTracedOnceAndIgnored) {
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
        // No command to read: traced, and never taken for the deal (0).
        {{{"pn", 1}}, R"(Error--- content:{"pn":1})"},
        {{{"cmd", "2x"}}, R"(Error---"2x" content:{"cmd":"2x"})"},
        {{{"cmd", ""}}, R"(Error---"" content:{"cmd":""})"},
        // A number that is no whole 32-bit command is none (it never wraps onto the discard).
        {{{"cmd", 4294967298.0}}, R"(Error---4294967298.0 content:{"cmd":4294967298.0})"},
        {{{"cmd", 2.5}}, R"(Error---2.5 content:{"cmd":2.5})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.dump());
        outbox.lines.clear();
        EXPECT_FALSE(play->playMove(c.content));
        ASSERT_EQ(outbox.lines.size(), 1u);
        EXPECT_EQ(outbox.lines[0], c.line);
    }
    EXPECT_TRUE(play->listHandler.listHandler.empty());
    for (const auto& [cmd, c] : calls)
        EXPECT_EQ(c.made, 0) << cmd;
}

TEST_F(UDispatch, AHandlerMayRefuseAMessageItself) {
    play->listHandler.clear();
    install(0, false);
    EXPECT_FALSE(play->playMove({{"cmd", 0}}));
    EXPECT_EQ(calls[0].checked, 1);
    EXPECT_TRUE(calls[0].accepted.empty());
    EXPECT_THROW(play->setMaker(8, [] { return nullptr; }), std::invalid_argument);
}

TEST_F(UDispatch, TheReconnectSideChannelMakesANewHandlerEveryTime) {
    const json snapshot = {{"mt", {{"cp", 2}}}, {"isp", true}};
    EXPECT_TRUE(play->reconnect(snapshot));
    EXPECT_TRUE(play->reconnect(snapshot));
    EXPECT_EQ(calls[17].made, 2);
    EXPECT_EQ(calls[17].accepted.size(), 2u);
    EXPECT_EQ(play->cached(17), nullptr);
    // Its drop rule is the snapshot message's.
    EXPECT_FALSE(play->reconnect({{"em", "x"}}));
    EXPECT_EQ(calls[17].parsed.size(), 3u);
    EXPECT_EQ(calls[17].accepted.size(), 2u);
    // The snapshot as a message goes through the table.
    EXPECT_TRUE(play->playMove({{"cmd", 17}, {"isp", false}}));
    EXPECT_NE(play->cached(17), nullptr);
    EXPECT_EQ(calls[17].made, 4);
}

}  // namespace
