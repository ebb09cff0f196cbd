#pragma once

#include <array>
#include <memory>

#include "games/taixiu/rules/DiceMotion.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace host {
class IScreen;
}

namespace taixiu {

// One die of the box: its cube drawn as textured triangles, the sides facing away left out. The
// pictures are mapped without the perspective term, which varies by under 4 % across a die.
class Dice : public runtime::Sprite {
  public:
    explicit Dice(const std::array<std::shared_ptr<runtime::BitmapData>, 6>& textures);
    void redraw(const dice::Die& state);

  private:
    std::shared_ptr<runtime::Shape> drawing_;
    const std::array<std::shared_ptr<runtime::BitmapData>, 6>& textures_;
};

// The dice box: the dealer's picture and the three dice rolling in her bowl to the server's
// faces. Its loop runs on display frames only while a roll is on, in steps of stepMs.
class BoxShakeDice : public runtime::Sprite {
  public:
    BoxShakeDice(const host::IScreen& screen, TaiXiuRules::RandomFraction random, double stepMs);
    ~BoxShakeDice() override;

    void shake(const std::array<std::array<double, 2>, 3>& velocities, const std::array<int, 3>& faces);
    void stopShakeDices();
    void changeGirl(int number);
    bool rolling() const { return frameHandler_ != 0; }

    dice::Box& simulation() { return box_; }
    const std::array<std::shared_ptr<Dice>, 3>& listDice() const { return dice_; }
    std::shared_ptr<runtime::Sprite> girl;

  private:
    void loop();
    void redraw();

    std::array<std::shared_ptr<runtime::BitmapData>, 6> textures_;
    dice::Box box_;
    std::array<std::shared_ptr<Dice>, 3> dice_;
    uint32_t frameHandler_ = 0;
};

}  // namespace taixiu
