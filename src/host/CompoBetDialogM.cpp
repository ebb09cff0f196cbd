/*
 * Holds the dialog's replaceable rules panel and finds its ICompoLuat side by a cast at each call.
 */
#include "host/CompoBetDialogM.h"

#include "host/ICompoLuat.h"
#include "runtime/display/DisplayObject.h"

namespace host {

CompoBetDialogM::CompoBetDialogM() : DialogBase(1000, 620, "Tạo bàn") {}

CompoBetDialogM::~CompoBetDialogM() = default;

ICompoLuat* CompoBetDialogM::luat() const {
    // Null without a panel, or with one that is no ICompoLuat.
    return dynamic_cast<ICompoLuat*>(compoLuatGame.get());
}

void CompoBetDialogM::setCompoLuatGame(std::shared_ptr<runtime::DisplayObject> panel) {
    compoLuatGame = std::move(panel);
    if (compoLuatGame) compoLuatGame->setName("compoLuatGame");
}

}  // namespace host
