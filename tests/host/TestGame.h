/*
 * Stands in for a game module, so that tests can see what the host tells a game and decide what
 * the game answers. Notifications from the host are appended to one list as an operation name with
 * JSON arguments, and the tests search that list by name, count or latest entry. Answers come from
 * public fields that a test fills before the host asks: the result text, who is playing, and the
 * children found by name. Seat panels are made by the test through seat(), which puts them both on
 * the display and in the lookup map.
 */
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/seat/CompoUserInfoPlay.h"
#include "host/api/IGame.h"
#include "kit/disposable/VTSprite.h"
#include "runtime/display/DisplayObject.h"

namespace hosttest {

// A game module's main object as the host sees one: it records every call of the contract,
// in order, and shows a seat panel per seat it is told of.
class TestGame : public kit::VTSprite, public host::IGame {
  public:
    // Holds one argument as it is, several as a JSON array in parameter order, and null when the
    // operation takes none.
    struct Call {
        std::string operation;
        nlohmann::json args;
    };

    std::vector<Call> calls;
    std::string resultText;  // what operation 5 answers
    // Keyed by user id; an id that is missing counts as not playing.
    std::map<double, bool> playing;
    std::map<std::string, std::shared_ptr<runtime::DisplayObject>> children;

    // The operations called, in order.
    std::vector<std::string> operations() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            out.push_back(c.operation);
        return out;
    }
    size_t count(const std::string& operation) const {
        size_t n = 0;
        for (const auto& c : calls)
            if (c.operation == operation) ++n;
        return n;
    }
    // Searches from the newest entry back and gives null when the operation was never called. The
    // pointer leads into calls, so the next recorded call may invalidate it; read it before
    // driving the host further.
    const Call* last(const std::string& operation) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->operation == operation) return &*it;
        return nullptr;
    }
    std::shared_ptr<host::CompoUserInfoPlay> seat(int position) {
        auto panel = std::make_shared<host::CompoUserInfoPlay>();
        panel->setName("compoUserInfoPlay_" + std::to_string(position));
        // Positions count from 1 and stand 200 apart: position 1 is at x 80, position 3 at 480.
        panel->setX(80 + 200.0 * (position - 1));
        panel->setY(300);
        addChild(panel);
        // The host finds a panel through this map, not through the display list. A second seat()
        // for the same position replaces the map entry, but the earlier panel stays a child on the
        // display.
        children[panel->name()] = panel;
        return panel;
    }

    void playMove(const nlohmann::json& content) override {
        calls.push_back({"playMove", content});
    }
    std::shared_ptr<runtime::DisplayObject> getChildObjectbyName(const std::string& name) override {
        auto it = children.find(name);
        return it == children.end() ? nullptr : it->second;
    }
    // Keeps only the ids, in the order given, so a test can compare seating without user objects.
    // Two players 7 and 9 with an effect are recorded as [[7, 9], true].
    void updatePosition(const std::vector<sorv::UserPtr>& players, bool hasEffect) override {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto& p : players)
            ids.push_back(p->getId());
        calls.push_back({"updatePosition", {ids, hasEffect}});
    }
    void setGameConfig(const nlohmann::json& gameConfig) override {
        calls.push_back({"setGameConfig", gameConfig});
    }
    std::string updateInterfaceWhenEndMatchAndGetResultString(
        const nlohmann::json& resultData, const std::string& moreInfo) override {
        calls.push_back({"updateInterfaceWhenEndMatchAndGetResultString", {resultData, moreInfo}});
        return resultText;
    }
    void userLeaveGame(double userId, int32_t position) override {
        calls.push_back({"userLeaveGame", {userId, position}});
    }
    void processGameDataForViewer(const nlohmann::json& content) override {
        calls.push_back({"processGameDataForViewer", content});
    }
    void addUserSit(double userId) override { calls.push_back({"addUserSit", userId}); }
    void clearUI() override { calls.push_back({"clearUI", nullptr}); }
    void setDisplayDealerButton(double userId) override {
        calls.push_back({"setDisplayDealerButton", userId});
    }
    bool isPlaying(double userId) override {
        // Uses find because operator[] would add an entry for each id asked about.
        auto it = playing.find(userId);
        return it != playing.end() && it->second;
    }
    // The board and card style calls leave no trace in calls, and both getters answer false
    // whatever was set.
    void setInterfaceBoard(bool) override {}
    void setCardStyle(bool) override {}
    bool getInterfaceBoard() override { return false; }
    bool getCardStyle() override { return false; }
    void setLockBoard(bool isLocked) override { calls.push_back({"setLockBoard", isLocked}); }
    int32_t getTotalPlayer() override { return 0; }
    void updateBoardOwner(double previousOwnerId, double newOwnerId) override {
        calls.push_back({"updateBoardOwner", {previousOwnerId, newOwnerId}});
    }
    void updateCompoUserInfoPlay(double userId) override {
        calls.push_back({"updateCompoUserInfoPlay", userId});
    }
    void hideStartButton() override { calls.push_back({"hideStartButton", nullptr}); }
    void handleUnknownObject(const std::string& cmd, const nlohmann::json& data) override {
        calls.push_back({"handleUnknownObject", {cmd, data}});
    }
};

}  // namespace hosttest
