#pragma once

#include <string>

#include "host/components/DialogBase.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"

namespace host {

// The board password prompt.
class CompoInputPassword : public DialogBase {
  public:
    CompoInputPassword() : DialogBase(700, 380, "Nhập mật khẩu") {}
    void show(double roomId, int position, const std::string& groupName, const std::string& title) {
        this->roomId = roomId;
        this->position = position;
        this->groupName = groupName;
        title_->setText(title);
        wrongPassword = false;
        Show();
    }
    // Opens again with an empty field and the wrong-password label.
    void showWrongPassword() {
        wrongPassword = true;
        Show();
    }
    double roomId = runtime::wire::NaN;
    int position = -1;
    std::string groupName;
    bool wrongPassword = false;
};

}  // namespace host
