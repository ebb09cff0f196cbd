/*
 * Catches web view events whose address or text carries a page command and turns the command into
 * calls on the host or the holder. The location and error handlers cancel the event first and then
 * pass the parsed command to run. run checks the page now showing before it acts, so direct
 * callers get the same check.
 */
#include "shell/webpages/PageBridge.h"

#include <charconv>

#include "runtime/core/Log.h"
#include "runtime/platform/WebView.h"
#include "shell/services/StringUtils.h"

namespace shell {

// The handlers capture this, so the bridge must stay alive, at the same address, for as long as
// they can be called.
PageBridge::PageBridge(WebPageHost& host, Actions actions)
    : host_(host), actions_(std::move(actions)) {
    onLocationChanging_ = WebViewController::handler([this](runtime::Event& e) {
        auto* change = dynamic_cast<runtime::LocationChangeEvent*>(&e);
        if (!change || !PageCommand::holdsCommand(change->location)) return;
        // The event is cancelled before the referrer is checked, so a refused command address does
        // not load either.
        e.stopImmediatePropagation();
        e.preventDefault();
        if (host_.webView) host_.webView->stop();
        // A frame of another site inside the page asks with its own address.
        if (!PageCommand::fromWebHost(change->referrer)) {
            runtime::log::warn("a page command asked by a frame off the portal was ignored");
            return;
        }
        if (auto command = PageCommand::read(change->location)) run(*command);
    });
    onError_ = WebViewController::handler([this](runtime::Event& e) {
        auto* error = dynamic_cast<runtime::WebViewErrorEvent*>(&e);
        if (!error || !PageCommand::holdsCommand(error->text)) return;
        e.stopImmediatePropagation();
        e.preventDefault();
        if (auto command = PageCommand::read(error->text)) run(*command);
    });
    onComplete_ = WebViewController::handler([this](runtime::Event& e) {
        if (host_.webView && PageCommand::holdsCommand(host_.webView->location()))
            e.stopImmediatePropagation();
        // Stands outside the test above: pageLoaded is called even when the event is withheld from
        // later listeners.
        if (actions_.pageLoaded) actions_.pageLoaded();
    });
}

bool PageBridge::pageMayCommand() const {
    return host_.webView && PageCommand::fromWebHost(host_.webView->location());
}

void PageBridge::run(const PageCommand& command) {
    if (!pageMayCommand()) {
        runtime::log::warn("a page command from a page off the portal was ignored");
        return;
    }
    // A missing argument reads as empty text, so the branches need no count check.
    const auto arg = [&](size_t i) {
        return i < command.arguments.size() ? command.arguments[i] : std::string();
    };
    if (command.function == "loadGame") {
        int id = 0;
        const std::string text = arg(0);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // Parsing stops at the first character that is not a digit, so "12x" still gives 12; text
        // without a leading number, or one too large for int, ends here.
        if (ec != std::errc() || end == text.data()) return;  // no game id: nothing to start
        WebPageHost::call(actions_.hideHolder);
        WebPageHost::call(host_.hideAllBackAndTitle);
        WebPageHost::call(host_.loadGame, id);
    } else if (command.function == "goToStore") {
        // Only addresses a store page can have; a page cannot open anything else through it.
        const std::string url =
            PageCommand::isStoreAddress(StringUtils::unescape(arg(0))) ? arg(0) : "";
        const std::string fallback =
            PageCommand::isStoreAddress(StringUtils::unescape(arg(1))) ? arg(1) : "";
        // The two addresses are checked separately, and a refused one is passed on as empty; the
        // call is dropped only when neither is left.
        if (url.empty() && fallback.empty()) return;
        WebPageHost::call(host_.openStore, url, fallback);
    } else if (command.function == "UploadImage" && actions_.uploadImage) {
        int type = 0;
        const std::string text = arg(0);
        // When the text is no number, type keeps its 0 and the upload still goes ahead.
        std::from_chars(text.data(), text.data() + text.size(), type);
        actions_.uploadImage(type, arg(1));
    }
}

}  // namespace shell
