/*
 * Declares a reusable panel whose show sets the receiver and whose onSend checks the text before
 * handing it to the host, with replies guarded by a lifetime token.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace shell {

class IPanelHost;
class ShellButton;

// The offline message to another player ("GỬI TIN NHẮN"), read later among their messages.
class CompoSendMessageByWebService : public runtime::Sprite {
  public:
    static constexpr const char* TITLE = "GỬI TIN NHẮN";
    static constexpr const char* PLACEHOLDER = "Nhập nội dung";
    static constexpr const char* EMPTY = "Vui lòng nhập nội dung!";
    static constexpr const char* TOO_SHORT = "Vui lòng nhập nội dung nhiều hơn 20 kí tự!";
    static constexpr size_t MIN_LENGTH = 20;

    explicit CompoSendMessageByWebService(IPanelHost& shell);
    ~CompoSendMessageByWebService() override;

    void show(double receiverId, const std::string& nick);
    void hide();
    void onSend();

    std::function<void()> playSoundClick;
    double receiverId() const { return receiverId_; }

    std::shared_ptr<runtime::TextField> lblUserReceive, lblMessage;
    std::shared_ptr<ShellButton> sendBtn, btnClose;

  private:
    // Held by reference, so the host must outlive the panel.
    IPanelHost& shell_;
    double receiverId_ = 0;
    // True from show until the first press on the field, which clears the placeholder.
    bool firstTap_ = true;
    // Callbacks hold this weakly; it expires with the panel.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
