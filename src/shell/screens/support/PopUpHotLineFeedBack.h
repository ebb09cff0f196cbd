#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/ui/PushButton.h"

namespace shell {

class PreLoader;

// The small support popup: the hotline, feedback and game-guide icons, each opening its
// screen through the shell. Made hidden.
class PopUpHotLineFeedBack : public runtime::Sprite {
  public:
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 200;

    explicit PopUpHotLineFeedBack(PreLoader& preloader);
    void show();
    void hide();

  private:
    std::shared_ptr<runtime::PushButton> icon(const char* name, const char* label, double y,
                                              std::function<void()> action);
    PreLoader& preloader_;
};

}  // namespace shell
