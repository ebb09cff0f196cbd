/*
 * Keeps an amount and a message as plain values beside the drawn box: the setters store them
 * without drawing, so a new value alone changes no picture.
 */
#pragma once

#include <string>

#include "kit/manager/VTSprite.h"

namespace host {

// The game screen's jackpot counter.
class Jackpot : public kit::VTSprite {
  public:
    Jackpot();
    ~Jackpot() override;

    void show();
    void hide();
    double coin() const { return coin_; }
    void setCoin(double coin) { coin_ = coin; }
    void showMessage(const std::string& text) { message_ = text; }
    const std::string& message() const { return message_; }

  private:
    double coin_ = 0;
    std::string message_;
};

}  // namespace host
