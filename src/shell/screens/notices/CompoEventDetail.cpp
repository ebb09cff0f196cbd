/*
 * Puts an article page into the shared web view and turns a load error that carries a page command
 * into the start of a game. load() and hide() switch the web view and this sprite together, and
 * the sprite follows even when the host has no web view. onError() acts only while the page's
 * location passes the web host check.
 */
#include "shell/screens/notices/CompoEventDetail.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/platform/WebView.h"
#include "shell/webpages/PageCommand.h"

namespace shell {

namespace {

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, at);)
        pieces.push_back(piece);
    return pieces;
}

}  // namespace

CompoEventDetail::CompoEventDetail(WebPageHost& host, double top, double width, double height)
    : host_(host), viewPort_{10, top, width, height} {
    errorHandler_ = WebViewController::handler([this](runtime::Event& e) { onError(e); });
}

void CompoEventDetail::load(const std::string& address) {
    if (host_.webView) {
        host_.webView->show(viewPort_, nullptr, errorHandler_, nullptr);
        host_.webView->loadURL(address);
    }
    setVisible(true);
}

void CompoEventDetail::hide() {
    if (host_.webView) host_.webView->hide();
    setVisible(false);
}

// An error without a command passes on untouched. One with a command is stopped before its checks,
// so a refused or malformed command does not reach later listeners either.
void CompoEventDetail::onError(runtime::Event& e) {
    auto* error = dynamic_cast<runtime::WebViewErrorEvent*>(&e);
    if (!error || !PageCommand::holdsCommand(error->text)) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    if (!host_.webView || !PageCommand::fromWebHost(host_.webView->location())) {
        runtime::log::warn("a page command from a page off the portal was ignored");
        return;
    }
    // Text that ends in triggercode:loadGame,12 splits at the colon into triggercode and
    // loadGame,12, then at the comma into loadGame and 12, so game 12 is loaded.
    const auto pieces = split(error->text.substr(error->text.find("triggercode")), ':');
    if (pieces.size() < 2) return;
    const auto call = split(pieces[1], ',');
    if (call.empty() || call[0] != "loadGame" || call.size() < 2) return;
    int id = 0;
    const auto [end, ec] = std::from_chars(call[1].data(), call[1].data() + call[1].size(), id);
    if (ec != std::errc() || end == call[1].data()) return;
    WebPageHost::call(host_.noticeBoardBack);
    WebPageHost::call(host_.menuBack);
    WebPageHost::call(host_.loadGame, id);
}

}  // namespace shell
