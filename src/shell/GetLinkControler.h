#pragma once

namespace shell {

class PreLoader;

// The link service: page addresses by link type. Made at start-up; what it asks for comes with
// the menu's actions.
class GetLinkControler {
  public:
    explicit GetLinkControler(PreLoader& preloader) : preloader_(preloader) {}
    PreLoader& preloader() const { return preloader_; }

  private:
    PreLoader& preloader_;
};

}  // namespace shell
