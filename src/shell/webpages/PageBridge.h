#pragma once

#include <functional>
#include <string>

#include "shell/webpages/WebViewController.h"
#include "shell/webpages/WebPageHost.h"
#include "shell/webpages/PageCommand.h"

namespace shell {

// The page-to-client bridge of a holder of the shared web view: a navigation to an address
// holding "triggercode" never loads, and the command in it runs when the page showing is one of
// the portal's own and the page itself asks (a page of another origin, or a frame of one inside
// a portal page, asks for nothing). A command address is no web page: the web view reports the
// page's own request for one as a load error, and a frame's not at all; a web address holding a
// command runs only when the portal's own page sent it. The holder passes the three handlers to
// WebViewController::show.
class PageBridge {
  public:
    struct Actions {
        std::function<void()> hideHolder;  // before a game starts
        std::function<void()> pageLoaded;  // any page, after the command check
        // The picture upload; a holder without it ignores the command.
        std::function<void(int type, const std::string& text)> uploadImage;
    };

    PageBridge(WebPageHost& host, Actions actions);

    const WebViewController::Handler& onComplete() const { return onComplete_; }
    const WebViewController::Handler& onError() const { return onError_; }
    const WebViewController::Handler& onLocationChanging() const { return onLocationChanging_; }

    // Runs a command of the page shown now.
    void run(const PageCommand& command);

  private:
    bool pageMayCommand() const;

    WebPageHost& host_;
    Actions actions_;
    WebViewController::Handler onComplete_;
    WebViewController::Handler onError_;
    WebViewController::Handler onLocationChanging_;
};

}  // namespace shell
