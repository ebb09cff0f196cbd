#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "kit/popups/CompoNotify.h"
#include "runtime/core/Loop.h"
#include "runtime/core/ModuleLoader.h"
#include "runtime/core/NamedOperations.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Sound.h"
#include "runtime/text/TextField.h"
#include "shell/PreLoader.h"
#include "shell/services/WebServiceControler.h"
#include "shell/assets/DynamicAssetsManager.h"
#include "shell/keys/TextContentConstants.h"
#include "shell/accounts/LoginInfo.h"
#include "shell/accounts/InfoStoredOnClientManager.h"
#include "shell/screens/login/LoginScreen.h"
#include "shell/screens/menu/MenuGame.h"
#include "shell/services/ChannelHelper.h"
#include "support/WebServiceStandin.h"

namespace shelltest {

// The whole shell on a headless 1280 x 720 stage and the manual clock, against the web-service
// stand-in, with the test game host and test games as its modules.
struct ShellFlow : ShellEnv {
    static constexpr const char* GAME_SERVER = "127.0.0.1:19090";

    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::unique_ptr<standin::WebStandin> server;
    std::shared_ptr<runtime::Stage> stage = runtime::Stage::createHeadless(1280, 720);
    std::shared_ptr<shell::PreLoader> preloader;
    std::vector<std::string> sounds;
    int backActions = 0;
    int exits = 0;

    ShellFlow() {
        standin::WebStandin::Options options;
        options.dataDir =
            std::filesystem::path(VTOLA_SOURCE_DIR) / "tools" / "standin" / "data" / "web";
        options.signSecret = runtime::Settings::current().text("webService.signSecret");
        options.gameServer = GAME_SERVER;
        server = std::make_unique<standin::WebStandin>(options);
        auto settings = runtime::Settings::current();
        settings.set("configHost.baseUrl", server->baseUrl());
        settings.set("webService.apiUrl", server->baseUrl() + "/mobile/api");
        settings.set("imageServer.baseUrl", server->baseUrl() + "/images/");
        runtime::Settings::setCurrent(settings);
        shell::DynamicAssetsManager::reset();
        runtime::sound::setNamedSoundHook([this](const std::string& name) {
            sounds.push_back(name);
            return std::shared_ptr<runtime::SoundChannel>();
        });
        runtime::MovieClip::setSoundHook(
            [this](const std::string& name) { sounds.push_back(name); });
        stage->setBackAction([this] { ++backActions; });
        hostCall("reset");
    }

    ~ShellFlow() override {
        // The channel file's read (it keeps itself) is let end; then requests still in flight
        // are dropped, so nothing holds a connection to the stand-in.
        loop.runUntil([] { return !shell::ChannelHelper::isLoading(); });
        shell::WebServiceControler::destroyAll();
        if (preloader) {
            stage->removeChild(preloader);
            preloader.reset();
        }
        shell::DynamicAssetsManager::reset();
        runtime::sound::setNamedSoundHook({});
        runtime::MovieClip::setSoundHook({});
        shell::PreloaderAPI::isMustRefeshAvatar = false;
    }

    // The entry object, made and put on the stage: its start-up begins.
    void make(const std::string& modules = VTOLA_SHELL_TEST_MODULES_DIR) {
        preloader = std::make_shared<shell::PreLoader>();
        preloader->gameLoading().moduleLoader = runtime::ModuleLoader(modules);
        preloader->exitApplication = [this] { ++exits; };
        adjust();
        stage->addChild(preloader);
    }
    // Runs before the start-up (a test points a download elsewhere).
    std::function<void()> adjust = [] {};

    // Runs the loop (real I/O, manual time standing) until pred holds. The bound is only that
    // of a failure: a busy machine may take its time.
    bool until(const std::function<bool()>& pred, double ms = 60000) {
        return loop.runUntil(pred, ms);
    }
    bool startUp() {
        make();
        return until(
            [this] { return preloader->screens().currentScreen || preloader->startUpAlert(); });
    }
    void advance(double ms) { loop.advance(ms); }
    // Runs the loop until every web-service command sent so far has had its answer (or its
    // failure) handled: what a test that looks for what did not happen waits for.
    bool answered(double ms = 60000) {
        return until([] { return shell::WebServiceControler::pendingCount() == 0; }, ms);
    }
    // Moves the clock on in small steps and lets the downloads and web-service commands under
    // way end between them, as they would in real time: for a test whose time passes the
    // time-outs while a screen still loads over the wire.
    bool advanceServed(double ms, double step = 50) {
        for (double passed = 0; passed < ms; passed += step) {
            advance(std::min(step, ms - passed));
            if (!until([this] {
                    return !preloader->webserviceInfo.isLoading() &&
                           shell::WebServiceControler::pendingCount() == 0;
                }))
                return false;
        }
        return true;
    }

    // A player whose login data the device holds, as a password login leaves it.
    static void storeLogin(const std::string& nick = "tester", const std::string& pass = "123456",
                           const std::string& flag = "0") {
        shell::LoginInfo info = shell::LoginInfo::parse({{"uid", 42},
                                                         {"nick", nick},
                                                         {"pass", "srv-pass"},
                                                         {"email", "tester@example.com"},
                                                         {"avatar", "Avatar/tester.png"},
                                                         {"coin", 2500000}},
                                                        flag, flag == "1" ? "google" : "");
        info.rawPass = pass;
        shell::InfoStoredOnClientManager::saveInfoLoginByEmailAndPass(info);
        shell::InfoStoredOnClientManager::saveNickNameAndPass(nick, pass);
    }
    // Start-up with stored login data, through the automatic re-login to an unmasked menu.
    // The login popups it queues are read and closed once the commands the login sent have
    // their answers (a late one would bring its notice after the test began).
    bool signIn() {
        storeLogin();
        if (!startUp()) return false;
        if (!until([this] { return !preloader->loginToken().empty(); })) return false;
        if (!answered()) return false;
        closeNotices();
        return !preloader->isMaskShown();
    }
    // Closes the notices the popup queue shows, one after another.
    void closeNotices() {
        for (int i = 0; i < 10 && !notice().empty(); ++i)
            clickNoticeButton(noticeFrame() == 1 ? "btnClose" : "btnAgree");
    }

    // ---- What the player sees ----
    std::string screenName() const {
        return preloader->screens().currentScreen ? preloader->screens().currentScreen->name() : "";
    }
    // The notice popup's text while it is shown, "" otherwise.
    std::string notice() const {
        if (!preloader->hasCompoNotify()) return "";
        auto popup = preloader->compoNotify();
        if (!popup->visible() || !popup->stage()) return "";
        auto text = popup->mainMovie->getChildByName<runtime::TextField>("txt_Notify");
        return text ? text->text() : "";
    }
    int noticeFrame() const { return preloader->compoNotify()->mainMovie->currentFrame(); }
    // Presses and releases at the middle of a display object.
    void click(const std::shared_ptr<runtime::DisplayObject>& object) {
        ASSERT_TRUE(object);
        const auto r = object->getBounds(nullptr);
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        stage->pointerMove(x, y);
        stage->pointerPress(x, y);
        stage->pointerRelease(x, y);
    }
    // Presses the field (it takes the focus) and types into it. A notice on screen is closed
    // first, as the player would.
    void typeInto(const std::shared_ptr<runtime::TextField>& field, const std::string& text) {
        if (!notice().empty()) clickNoticeButton("btnClose");
        click(field);
        ASSERT_EQ(stage->focus(), field);
        stage->textInput(text);
    }
    // What the player must see and touch: wholly inside the window, and what a press at its
    // middle reaches is the object itself or one of its children.
    void expectReachable(const std::shared_ptr<runtime::DisplayObject>& object,
                         const std::string& what) {
        ASSERT_TRUE(object) << what;
        const auto r = object->getBounds(nullptr);
        EXPECT_GE(r.x, 0) << what;
        EXPECT_GE(r.y, 0) << what;
        EXPECT_LE(r.x + r.width, stage->stageWidth()) << what;
        EXPECT_LE(r.y + r.height, stage->stageHeight()) << what;
        auto* target = stage->pointerTargetAt({r.x + r.width / 2, r.y + r.height / 2});
        auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object.get());
        EXPECT_TRUE(target == object.get() || (container && container->contains(target)))
            << what << " is covered by " << (target ? target->name() : std::string("nothing"));
    }
    void clickNoticeButton(const char* name) {
        auto popup = preloader->compoNotify();
        click(popup->mainMovie->getChildByName(name));
    }
    void backKey() {
        stage->keyDown(runtime::Keyboard::BACK);
        stage->keyUp(runtime::Keyboard::BACK);
    }

    // ---- The test game host ----
    static runtime::EventDispatcher* host() {
        return runtime::ModuleLoader(VTOLA_SHELL_TEST_MODULES_DIR).load("GameLoader4").main;
    }
    static std::string hostCall(const std::string& name) {
        auto result = runtime::callByName(host(), name);
        return result.ok() && result.value.has_value() ? std::any_cast<std::string>(result.value)
                                                       : "";
    }
    static nlohmann::json hostCalls() { return nlohmann::json::parse(hostCall("calls")); }
    static std::vector<std::string> hostCallNames() {
        std::vector<std::string> names;
        for (const auto& c : hostCalls())
            names.push_back(c.at("call"));
        return names;
    }
    std::vector<std::string> apiNames() const {
        std::vector<std::string> names;
        for (const auto& r : server->requests())
            names.push_back(r.apiName);
        return names;
    }
    // The commands of that name the stand-in saw, in order.
    std::vector<standin::WebStandin::Request> requestsOf(const std::string& apiName) const {
        std::vector<standin::WebStandin::Request> out;
        for (const auto& r : server->requests())
            if (r.apiName == apiName) out.push_back(r);
        return out;
    }
    // The last request of that command the stand-in saw (an empty one when none came).
    standin::WebStandin::Request lastRequest(const std::string& apiName) const {
        standin::WebStandin::Request found;
        for (const auto& r : server->requests())
            if (r.apiName == apiName) found = r;
        return found;
    }
    size_t count(const std::string& apiName) const {
        size_t n = 0;
        for (const auto& r : server->requests())
            n += r.apiName == apiName;
        return n;
    }
    // The stand-in's web-service configuration, as it serves it.
    std::string standinApiConfig() const {
        std::ifstream in(std::filesystem::path(VTOLA_SOURCE_DIR) /
                         "tools/standin/data/web/apiconfig.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t at; (at = text.find("${BASE_URL}")) != std::string::npos;)
            text.replace(at, 11, server->baseUrl());
        return text;
    }
    // What the player must see and touch: inside the window, and what a press at its middle
    // reaches (nothing lies over it).
    void expectReachable(const std::shared_ptr<runtime::DisplayObject>& object) {
        ASSERT_TRUE(object);
        SCOPED_TRACE(object->name());
        const auto r = object->getBounds(nullptr);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, stage->stageWidth());
        EXPECT_LE(r.y + r.height, stage->stageHeight());
        const runtime::DisplayObject* hit =
            stage->pointerTargetAt({r.x + r.width / 2, r.y + r.height / 2});
        while (hit && hit != object.get())
            hit = hit->parent();
        EXPECT_EQ(hit, object.get()) << "covered";
    }
    // A picture of the stage for a person to look at.
    void snapshot(const std::string& name) {
        std::filesystem::create_directories(VTOLA_TEST_OUTPUT_DIR);
        ASSERT_TRUE(stage->saveSnapshot(std::string(VTOLA_TEST_OUTPUT_DIR) + "/" + name + ".png"));
    }
};

}  // namespace shelltest
