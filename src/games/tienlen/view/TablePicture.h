#pragma once

#include <memory>
#include <string>

namespace runtime {
class BitmapData;
}
namespace host {
class IScreen;
class ISession;
}  // namespace host

namespace tlmn {

// The pictures of the game's atlas, as the host draws them for the current game (Tiến lên's id
// before the host has its session).
class TablePictures {
  public:
    TablePictures(const host::IScreen& screen, const host::ISession& session)
        : screen_(screen), session_(session) {}

    // The region of that name; null without it.
    std::shared_ptr<runtime::BitmapData> operator()(const std::string& name) const;

  private:
    const host::IScreen& screen_;
    const host::ISession& session_;
};

}  // namespace tlmn
