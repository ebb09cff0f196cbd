#pragma once

#include <memory>

#include "host/components/DialogBase.h"

namespace runtime {
class DisplayObject;
}

namespace host {

class ICompoLuat;

// The create-board and invitation dialog.
class CompoBetDialogM : public DialogBase {
  public:
    CompoBetDialogM();
    ~CompoBetDialogM() override;

    std::shared_ptr<runtime::DisplayObject> compoLuatGame;
    ICompoLuat* luat() const;
    void setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel);
    // Back to its first state for a newly installed game.
    void reset() { resets_++; }
    int resets() const { return resets_; }
    // The "Góp Gà" box.
    bool gopGaTicked = false;

  private:
    int resets_ = 0;
};

}  // namespace host
