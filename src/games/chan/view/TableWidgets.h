#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

namespace runtime {
class Bitmap;
class SimpleButton;
class TextField;
}  // namespace runtime

namespace danhchan {

class ChanArt;

// The picture-built widgets of the table. Each draws its texture once, when it is made; a
// texture the atlas lacks leaves it empty (and a button without anything to press).
struct TableWidgets {
    TableWidgets() = delete;
    static std::shared_ptr<runtime::SimpleButton> ButtonU(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonDanh(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonChiu(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonAn(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonDuoi(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonTraCua(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonLuat(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonKetQua(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonXemNoc(const ChanArt& art);
    static std::shared_ptr<runtime::SimpleButton> ButtonDealCards(const ChanArt& art);
    // Pictures that are no buttons.
    static std::shared_ptr<runtime::Sprite> ButtonUGray(const ChanArt& art);
    // The felt stretched over width x height, made once as an opaque picture of that size: a
    // stretched copy cannot be drawn in part, so each frame would draw the whole table again
    // wherever it changed.
    static std::shared_ptr<runtime::Sprite> BackGroundBasic(const ChanArt& art, int width,
                                                            int height);
};

// The six action buttons at their places in the set's own units.
class BaiXoeButtons : public runtime::Sprite {
  public:
    explicit BaiXoeButtons(const ChanArt& art);
    std::shared_ptr<runtime::SimpleButton> btnAn, btnChiu, btnDanh, btnDuoi, btnTraCua, btnU;
};

// The strip of the match's rules: the background stretched under a bold white text.
class ThongTinVanDau : public runtime::Sprite {
  public:
    explicit ThongTinVanDau(const ChanArt& art);
    std::shared_ptr<runtime::Sprite> bg;
    std::shared_ptr<runtime::TextField> txtThongTin;
    // The text shown, the background as wide as it.
    void setText(const std::string& text);
};

}  // namespace danhchan
