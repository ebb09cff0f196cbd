#pragma once

#include <string>

#include "games/chan/protocol/Messages.h"

namespace danhchan {

// What the module does with each message its handlers accept; every step is a no-op until the
// part of the module that shows it overrides it.
class PlayMoveListener {
  public:
    virtual ~PlayMoveListener() = default;

    virtual void accept(const RandCardMessage&) {}
    virtual void accept(const DanhBaiMessage&) {}
    virtual void accept(const AnMessage&) {}
    virtual void accept(const BocNocMessage&) {}
    virtual void accept(const DuoiMessage&) {}
    virtual void accept(const TraCuaMessage&) {}
    virtual void accept(const ChiuMessage&) {}
    virtual void accept(const GaNhaiMessage&) {}
    virtual void accept(const UserLeaveMessage&) {}
    virtual void accept(const UserUMessage&) {}
    virtual void accept(const XemNocMessage&) {}
    virtual void accept(const BoChiuMessage&) {}
    virtual void accept(const ChonNocMessage&) {}
    virtual void accept(const HaveUserUMessage&) {}
    virtual void accept(const TotalCoinChickenMessage&) {}
    virtual void accept(const ChuaTronBaiMessage&) {}
    // A claim of ù the server refused: its text goes to the notification popup.
    virtual void claimRefused(const std::string&) {}
    // Any other move the server refused, with its text.
    virtual void moveRefused(const std::string&) {}
};

}  // namespace danhchan
