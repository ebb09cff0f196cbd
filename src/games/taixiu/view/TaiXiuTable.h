#pragma once

#include <memory>
#include <string>

#include "games/taixiu/rules/MatchHistory.h"
#include "games/taixiu/rules/TaiXiuRules.h"
#include "games/taixiu/view/BetGroup.h"
#include "games/taixiu/view/PhinhAnimationHandler.h"
#include "games/taixiu/view/ResultDisplay.h"
#include "games/taixiu/view/SoundHandler.h"
#include "host/api/GameServices.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace taixiu {

// The dice table's fixed parts and the state that outlives a match: the board picture with the
// own gold and stake, the betting board and its chips, the win or loss effect, the sounds, the
// own stake of the running match, the banker-left flag and the two histories. Everything is
// placed on the 1280 x 720 design grid by the screen's scales.
class TaiXiuTable : public runtime::Sprite {
  public:
    explicit TaiXiuTable(const host::GameServices& services);
    const host::GameServices& services() const { return services_; }
    ~TaiXiuTable() override;

    // The random source of the table's draws (dice throws, chip faces, songs); tests seed it.
    static TaiXiuRules::RandomFraction& randomSource();
    // The folder of the module's file (its song lies below it).
    static std::string& moduleDir();

    // Builds the screen once, in the main object's order.
    void buildTable();
    bool built() const { return betGroup != nullptr; }

    double getAppScaleX() const;
    double getAppScaleY() const;
    double getStageScaleX(double v) const { return v * getAppScaleX(); }
    double getStageScaleY(double v) const { return v * getAppScaleY(); }

    // The local user's id; 0 before the host knows him.
    static int64_t myUserId();

    // The own gold text, from the user's gold variable.
    void refreshAllInfo();
    double tienDaDat() const { return tienDaDat_; }
    void setTienDaDat(double value);

    std::shared_ptr<runtime::Sprite> board_mc;
    std::shared_ptr<runtime::TextField> goldText, stakeText;
    std::shared_ptr<BetGroup> betGroup;
    std::unique_ptr<PhinhAnimationHandler> phinhAnimation;
    std::shared_ptr<HieuUngThangThua> hieuUngThangThua;
    std::unique_ptr<SoundHandler> soundHandler;
    MatchHistory history;
    bool isNhaCaiLeave = false;
    bool alreadyPlaySoundLayTayRaNha = false;
    int currentGirlShakeDice = 1;

  protected:
    // Made after the betting board, before the effect (the online-count button, the history
    // button and the chat).
    virtual void tableBuilt() {}

  private:
    void makeBoard();
    double tienDaDat_ = 0;
    host::GameServices services_;
};

}  // namespace taixiu
