#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/disposable/VTSprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace host {

// Asks for the password of a locked board before sitting or watching; says so when the server
// refused the last one. OK reports the typed password with a bubbling "ENTER_PASSWORD".
class CompoInputPassword : public kit::VTSprite {
  public:
    CompoInputPassword();
    ~CompoInputPassword() override;

    std::shared_ptr<runtime::MovieClip> mainMovie;

    // pos -1: the player only watches.
    void show(double roomID, int32_t pos, const std::string& roomname = "",
              const std::string& boardname = "");
    // Opens again for the same board, with an empty field and the wrong-password label.
    void showWrongPassword();
    void hide();

    double roomId = 0;
    int32_t position = 0;
    std::string roomName;
    std::string boardName;

  private:
    void onOk();
    runtime::TextField& field(const char* name) const;
};

}  // namespace host
