#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

namespace runtime {
class Bitmap;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace danhchan {

// The picture-built widgets of the table. Each draws its texture once, when it is made; a
// texture the atlas lacks leaves it empty (and a button without anything to press).
struct TableWidgets {
    TableWidgets() = delete;
    static std::shared_ptr<runtime::SimpleButton> ButtonU();
    static std::shared_ptr<runtime::SimpleButton> ButtonDanh();
    static std::shared_ptr<runtime::SimpleButton> ButtonChiu();
    static std::shared_ptr<runtime::SimpleButton> ButtonAn();
    static std::shared_ptr<runtime::SimpleButton> ButtonDuoi();
    static std::shared_ptr<runtime::SimpleButton> ButtonTraCua();
    static std::shared_ptr<runtime::SimpleButton> ButtonLuat();
    static std::shared_ptr<runtime::SimpleButton> ButtonKetQua();
    static std::shared_ptr<runtime::SimpleButton> ButtonXemNoc();
    static std::shared_ptr<runtime::SimpleButton> ButtonDealCards();
    // Pictures that are no buttons.
    static std::shared_ptr<runtime::Sprite> ButtonUGray();
    static std::shared_ptr<runtime::Sprite> BackGroundBasic();
};

// The six action buttons at their places in the set's own units.
class BaiXoeButtons : public runtime::Sprite {
  public:
    BaiXoeButtons();
    std::shared_ptr<runtime::SimpleButton> btnAn, btnChiu, btnDanh, btnDuoi, btnTraCua, btnU;
};

// The strip of the match's rules: the background stretched under a bold white text.
class ThongTinVanDau : public runtime::Sprite {
  public:
    ThongTinVanDau();
    std::shared_ptr<runtime::Sprite> bg;
    std::shared_ptr<runtime::TextField> txtThongTin;
    // The text shown, the background as wide as it.
    void setText(const std::string& text);
};

}  // namespace danhchan
