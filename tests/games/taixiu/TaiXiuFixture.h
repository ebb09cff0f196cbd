/*
 * Runs the dice game inside a headless host and gives tests a grip on what it plays, shows and
 * sends. Sounds stands in for the audio backend, ModuleFixture builds the game on it with a seeded
 * generator, and TableFixture seats three players and connects a scripted server. Server messages
 * enter through pm() and taps through the pointer; the helpers then read the outcome from the
 * game's display objects or from the moves the server collected. Resources are loaded before the
 * game object is made, and the players enter the room before the game screen opens on it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "games/taixiu/module/TaiXiu.h"
#include "games/taixiu/view/SoundHandler.h"
#include "host/HostFixture.h"
#include "host/Pointer.h"
#include "host/ScriptedGameServer.h"
#include "host/session/GlobalComponents.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/text/TextField.h"

namespace taixiutest {

using nlohmann::json;

// The sounds as the tests hear them: effects and packaged sounds by name, songs by file, each
// playback ended or stopped by the test.
struct Sounds {
    // One playback. Being an event dispatcher, it can be handed back to the game as its channel,
    // and a test can end the sound by dispatching an event on it.
    struct Channel : runtime::EventDispatcher {
        std::string name;
        bool stopped = false;
        double volume = 0;
    };
    // What the game plays through.
    taixiu::SoundHandler::Backend backend() {
        // The callbacks below capture this, so the Sounds object must stay at its address and
        // outlive whatever plays through the returned backend.
        taixiu::SoundHandler::Backend b;
        b.play = [this](const std::string& name, double volume) {
            names.push_back(name);
            auto c = std::make_shared<Channel>();
            c->name = name;
            c->volume = volume;
            channels.push_back(c);
            return c;
        };
        // The path is recorded even when the load fails. With songAvailable false the result is
        // null; otherwise the int is only a non-null token, which playSong ignores.
        b.loadSong = [this](const std::string& path) -> std::shared_ptr<void> {
            loaded.push_back(path);
            return songAvailable ? std::make_shared<int>(1) : nullptr;
        };
        b.playSong = [this](const std::shared_ptr<void>&, double volume) {
            auto c = std::make_shared<Channel>();
            c->name = "song";
            c->volume = volume;
            songs.push_back(c);
            return c;
        };
        // The cast holds because play and playSong hand out nothing but Channel objects.
        b.stop = [](runtime::EventDispatcher& ch) { static_cast<Channel&>(ch).stopped = true; };
        return b;
    }
    // Counts the plays started under this name, including those stopped since. Songs are kept
    // apart and do not show up here.
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& s : names)
            n += s == name;
        return n;
    }
    // A song that ended by an event still counts as playing, because only the stopped flag is
    // looked at.
    int playingSongs() const {
        int n = 0;
        for (const auto& s : songs)
            n += !s->stopped;
        return n;
    }
    std::vector<std::string> names, loaded;
    std::vector<std::shared_ptr<Channel>> channels, songs;
    bool songAvailable = true;
};

// The dice game installed in the game host on a headless 1280 x 720 stage, its atlases loaded
// and its random draws seeded.
class ModuleFixture : public hosttest::HostFixture {
  protected:
    ModuleFixture() {
        EXPECT_TRUE(loadSharedAtlases());
        shell::DynamicAssetsManager::loadResourceByGameID("45");
        // Loading advances with the loop, so the loop is run until nothing is pending. The checks
        // are EXPECT because ASSERT returns from its function, which a constructor does not allow.
        EXPECT_TRUE(loop.runUntil([] { return !shell::DynamicAssetsManager::loading(); }));
        taixiu::TaiXiu::Options options;
        options.random = [this] { return std::uniform_real_distribution<double>(0, 1)(rng); };
        options.sounds = sounds.backend();
        game = std::make_shared<taixiu::TaiXiu>(host->gameServices(), std::move(options));
        host->createResources(game, hosttest::hostSettings(), {{"gameId", 45}});
    }

    // The game's options hold callbacks into rng and sounds, so both are declared ahead of game
    // and are destroyed after this reference to it.
    std::mt19937_64 rng{45};
    Sounds sounds;
    std::shared_ptr<taixiu::TaiXiu> game;
    hosttest::Pointer pointer{*stage};
};

// The module at a board, with a loopback game server whose "pm" messages reach the game
// through the host's game screen.
class TableFixture : public ModuleFixture {
  protected:
    static constexpr double ME = 1001;
    static constexpr double BANKER = 1002;

    explicit TableFixture(const std::string& boardName = "Ban default 1", double myGold = 5000000,
                          json roomVars = json::object()) {
        host->global->gameID = 45;
        host->global->myUserId = ME;
        room = hosttest::HostFixture::board(7, boardName, roomVars, BANKER);
        enter(room, ME, 1, {{"c", myGold}, {"nn", "an"}}, true);
        enter(room, BANKER, 2, {{"c", 90000000}, {"nn", "cai"}});
        enter(room, 1003, 3, {{"c", 12000000}, {"nn", "binh"}});
        host->goToGameScreen();
        host->gameScreen->updatePosition(room, false);
        scripted.connect("taixiu-session");
    }
    void pm(const json& content) { scripted.pm(content); }
    std::vector<json> moves() { return scripted.moves(); }
    std::vector<json> waitMoves(size_t n) { return scripted.waitMoves(n); }
    std::string em(const std::string& rmi) {
        return host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(json::array(), rmi);
    }
    std::string notice() {
        auto notify = host->globalComponents->_compoNotify();
        if (!notify || !notify->visible()) return "";
        return notify->mainMovie->getChildByName<runtime::TextField>("txt_Notify")->text();
    }
    void hideNotice() {
        if (auto notify = host->globalComponents->_compoNotify()) notify->Hide();
    }
    taixiu::GUIProcess& flow() { return *game->guiProcess; }
    taixiu::TaiXiuTable& table() { return *game->table; }
    taixiu::BetGroup& board() { return *game->table->betGroup; }
    // Null when no bet group owns the id, so a test can also ask about ids that are not on the
    // board.
    std::shared_ptr<runtime::MovieClip> cell(int id) {
        auto* g = board().getBetCompoByCuocId(id);
        return g ? g->cell(id) : nullptr;
    }
    // Gives -1 when the id has no group or anchor, which keeps a missing pile apart from an empty
    // one, 0.
    int pile(int id) {
        auto* g = board().getBetCompoByCuocId(id);
        auto a = g ? g->anchor(id) : nullptr;
        return a ? a->numChildren() : -1;
    }
    bool marked(int id) {
        auto c = cell(id);
        auto mark = c ? c->getChildByName("highlight") : nullptr;
        return mark && mark->visible();
    }
    // The digits shown: "" when both are hidden.
    std::string digits() {
        // Frames count from 1, so frame 1 shows 0 and frame 10 shows 9. Tens on frame 3 and units
        // on frame 6 read "25"; with the tens hidden the same units read "5", without a leading
        // zero.
        auto& t = table().timeBetMc();
        if (!t.visible()) return "";
        std::string out;
        for (const char* name : {"hangchuc", "hangdonvi"}) {
            auto d = t.getChildByName<runtime::MovieClip>(name);
            if (d && d->visible()) out += std::to_string((d->currentFrame() - 1) % 10);
        }
        return out;
    }
    // A tap on a cell: the board sends the list request.
    void tapCell(int id) { pointer.tap(*cell(id)); }

    static json start(int wbt = 25, double oid = BANKER) {
        return {
            {"cmd", 2}, {"wbt", wbt}, {"md5r", "c4ca4238a0b923820dcc509a6f75849b"}, {"oid", oid}};
    }
    static json bet(int cid, double uid, double bco) {
        return {{"cmd", 0}, {"cid", cid}, {"uid", uid}, {"bco", bco}};
    }
    // The faces go out as the text given, so a test can also send a malformed roll.
    static json closeBets(const std::string& faces = "4,4,6") {
        return {
            {"cmd", 3}, {"or", faces}, {"ek", "k3y"}, {"lnnrl", json::array()}, {"dlrl", false}};
    }
    static json listReply(json users = json::array()) { return {{"cmd", 1}, {"cif", users}}; }

    // Holds on to the loop and host of the base fixture, which are destroyed after it.
    hosttest::ScriptedGameServer scripted{loop, *host};
    sorv::RoomPtr room;
};

}  // namespace taixiutest
