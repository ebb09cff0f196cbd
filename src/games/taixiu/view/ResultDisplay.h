#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/taixiu/rules/Countdown.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace host {
class IScreen;
}

namespace taixiu {

// The dealer shaking the bowl: a body at rest, then the cells of the sheet copied one after
// another into one raster, with the head and legs above; 45 cells a second, on display frames.
class GirlShakeDiceOptimize : public runtime::Sprite {
  public:
    explicit GirlShakeDiceOptimize(const host::IScreen& screen);
    ~GirlShakeDiceOptimize() override;

    void startShakeDice();
    void stopShakeDice();
    bool running() const { return frameHandler_ != 0; }
    int curFrame() const { return cells_.curFrame; }

    std::shared_ptr<runtime::Bitmap> body, layer, head, legs;

  private:
    void stageChanged(bool onStage) override;
    void frame();
    void drawCanvasFromIndexNew(int index);

    std::shared_ptr<runtime::BitmapData> sheet_;
    DealerCells cells_;
    uint32_t frameHandler_ = 0;
    bool started_ = false;
};

// The result: three die pictures that fly in to the bottom of the table.
class ResultDicesMc : public runtime::Sprite {
  public:
    ResultDicesMc();
    // Faces 1 to 6; another value leaves that die as it was.
    void showResult(const std::array<int, 3>& faces, double sx, double sy);
    std::array<std::shared_ptr<runtime::MovieClip>, 3> dice;
    double toTargetX = 0, toTargetY = 0;
};

// The win or loss amount that plays over the table at the result.
class HieuUngThangThua : public runtime::Sprite {
  public:
    HieuUngThangThua();
    // A value that is not a number is ignored.
    void setCoinWinLose(double amount);
    void reset();
    void start();

    std::shared_ptr<runtime::MovieClip> congTien, truTien;
    runtime::MovieClip* chosen() const { return chosen_; }
    double amount() const { return amount_; }
    std::string shownText() const;
    // The picture the clip carries in place of its amount text ("bitmapWin", "bitmapLose").
    std::shared_ptr<runtime::Bitmap> bitmapWin, bitmapLose;

  private:
    runtime::MovieClip* chosen_ = nullptr;
    double amount_ = 0;
};

// The countdown's two digit pictures ("hangchuc" and "hangdonvi").
struct NumberStyleController {
    static void showNumberOf(runtime::MovieClip& display, int value);
    static void hideAllNumberOf(runtime::MovieClip& display);
};

}  // namespace taixiu
