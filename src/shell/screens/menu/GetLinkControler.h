#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell {

class PreLoader;
class WebServiceControler;

// The link service: the portal's page address of a link type, asked of the web service and
// handed to the screen that shows that type. One request at a time: a new call drops the one
// still under way, so only the last asked page arrives.
class GetLinkControler {
  public:
    explicit GetLinkControler(PreLoader& preloader) : preloader_(preloader) {}
    ~GetLinkControler();
    PreLoader& preloader() const { return preloader_; }

    // onEnd: runs once the request is over, whatever its end (answered, refused, lost, or
    // dropped for a newer one), so a screen's own wait on it ends too.
    void callWSGetLink(const std::string& type, std::function<void()> onEnd = {});
    void callWSGetLinkWithAssIDParam(const std::string& type, int64_t assId);

    // The screen that takes the address of a link type; nothing for a type nobody shows.
    using Receiver = void (*)(PreLoader&, const std::string& url);
    static Receiver receiverOf(const std::string& type);

  private:
    void send(const std::string& tmpl, std::vector<std::string> values,
              std::function<void()> onEnd = {});
    void ended();
    void loadWSComplete(const std::string& text);

    PreLoader& preloader_;
    std::shared_ptr<WebServiceControler> request_;
    std::function<void()> onEnd_;
};

}  // namespace shell
