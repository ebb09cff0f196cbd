#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Settings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/WebView.h"
#include "shell/PreLoader.h"
#include "shell/webpages/WebViewController.h"
#include "shell/webpages/WebPageHost.h"
#include "support/WebServiceStandin.h"

namespace shelltest {

// The shell's web view on a headless stage, with the web-service stand-in serving the portal's
// pages (its address is the portal's web address) and a host that notes what was asked of it.
struct WebPageEnv : ShellEnv {
    runtime::Loop loop{runtime::Loop::ClockMode::Manual};
    std::shared_ptr<runtime::Stage> stage = runtime::Stage::createHeadless(1280, 720);
    std::unique_ptr<standin::WebStandin> server;
    std::shared_ptr<runtime::Sprite> shellRoot = std::make_shared<runtime::Sprite>();
    std::unique_ptr<shell::PreLoader> preloader;
    std::unique_ptr<shell::WebViewController> webView;
    shell::WebPageHost host;
    std::vector<std::string> calls;
    std::vector<std::string> loadedPages;  // every page loaded, as the view saw it

    WebPageEnv() {
        auto settings = runtime::Settings::current();
        settings.set("google.clientId", "client-1.apps.test");
        settings.set("google.clientSecret", "Ab-Cd_Ef0123456789-_xYz");
        runtime::Settings::setCurrent(settings);
        server = support::startWebStandin();
        settings.set("portal.webUrl", server->baseUrl());
        runtime::Settings::setCurrent(settings);
        stage->addChild(shellRoot);
        preloader = std::make_unique<shell::PreLoader>();
        preloader->urlGamePath.apiConfig = server->baseUrl() + "/apiconfig.txt";
        bool loaded = false;
        preloader->webserviceInfo.addEventListener("LOAD_CONFIG_WS",
                                                   [&](runtime::Event&) { loaded = true; });
        preloader->webserviceInfo.init(preloader->urlGamePath.apiConfig);
        EXPECT_TRUE(loop.runUntil([&] { return loaded; }));
        preloader->urlGamePath.imagePath = preloader->webserviceInfo.imagePath();
        webView = std::make_unique<shell::WebViewController>(*shellRoot);
        host.webView = webView.get();
        if (webView->available())
            webView->webView()->addEventListener(
                runtime::Event::COMPLETE,
                [this](runtime::Event&) { loadedPages.push_back(webView->location()); }, false,
                100);
        host.loadGame = [this](int id) { calls.push_back("loadGame " + std::to_string(id)); };
        host.openStore = [this](const std::string& a, const std::string& b) {
            calls.push_back("openStore " + a + " " + b);
        };
        host.hideAllBackAndTitle = [this] { calls.push_back("hideAllBackAndTitle"); };
        host.noticeBoardBack = [this] { calls.push_back("noticeBoardBack"); };
        host.menuBack = [this] { calls.push_back("menuBack"); };
        host.startLoad = [this] { calls.push_back("startLoad"); };
        host.endLoad = [this] { calls.push_back("endLoad"); };
        host.refeshGoldInLobby = [this] { calls.push_back("refeshGoldInLobby"); };
        host.showNotify = [this](const std::string& t) { calls.push_back("notify " + t); };
        host.playSoundClick = [this] { calls.push_back("click"); };
        // A page's upload asks the shell itself who is signed in and where the services are.
        const auto& shellHost = preloader->services().webPageHost();
        host.userId = shellHost.userId;
        host.apiTemplate = shellHost.apiTemplate;
        host.wsPath = shellHost.wsPath;
        host.imagePath = shellHost.imagePath;
    }

    void SetUp() override { ASSERT_TRUE(webView->webView()) << "the web view did not start"; }

    std::string page(const std::string& name) const {
        return server->baseUrl() + "/pages/" + name + ".html";
    }
    // The same page from another origin (another host name for the same server).
    std::string foreignPage(const std::string& name) const {
        return "http://localhost:" + std::to_string(server->port()) + "/pages/" + name + ".html";
    }

    bool waitFor(const std::function<bool()>& pred, double ms = 30000) {
        return loop.runUntil(pred, ms);
    }

    // Runs a script in the page of the shell's web view, or of another view.
    std::string script(const std::string& code, runtime::WebView* view = nullptr) {
        std::string value;
        bool done = false;
        (view ? view : webView->webView())->runScript(code, [&](bool ok, const std::string& v) {
            done = true;
            value = ok ? v : "<failed>";
        });
        EXPECT_TRUE(waitFor([&] { return done; })) << code;
        return value;
    }

    // Waits until the page at the address has loaded.
    bool pageLoaded(const std::string& url) {
        return waitFor([&] {
            return !loadedPages.empty() && loadedPages.back() == url && webView->location() == url;
        });
    }

    // Waits until the page's picture shows the colour (0xRRGGBB) at (x, y) of the view port:
    // the page has been drawn, in as many frames as the machine's pace makes of it.
    bool drawn(runtime::WebView& view, int x, int y, uint32_t rgb) {
        return waitFor([&] {
            const auto picture = view.getBitmap();
            return picture && (picture->getPixel32(x, y) & 0xFFFFFF) == rgb;
        });
    }

    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

}  // namespace shelltest
