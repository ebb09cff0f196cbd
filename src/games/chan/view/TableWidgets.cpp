#include "games/chan/view/TableWidgets.h"

#include <algorithm>

#include "games/chan/view/ChanArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

namespace danhchan {

using R = DanhChanGameResource;

std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonU() {
    return ChanArt::button("btnU", R::BTN_U_IMAGE, R::BTN_U_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDanh() {
    return ChanArt::button("btnDanh", R::BTN_DANH_IMAGE, R::BTN_DANH_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonChiu() {
    return ChanArt::button("btnChiu", R::BTN_CHIU_IMAGE, R::BTN_CHIU_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonAn() {
    return ChanArt::button("btnAn", R::BTN_AN_IMAGE, R::BTN_AN_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDuoi() {
    return ChanArt::button("btnDuoi", R::BTN_DUOI_IMAGE, R::BTN_DUOI_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonTraCua() {
    return ChanArt::button("btnTraCua", R::BTN_TRACUA_IMAGE, R::BTN_TRACUA_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonLuat() {
    return ChanArt::button("", R::BTN_LUAT_IMAGE, R::BTN_LUAT_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonKetQua() {
    return ChanArt::button("btnKetQua", R::BTN_KETQUA_IMAGE, R::BTN_KETQUA_IMAGE);
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonXemNoc() {
    return ChanArt::button("xemNoc_btn", R::BTN_XEMNOC_IMAGE, R::BTN_XEMNOC_IMAGE, 1.05,
                           {-1, -1});
}
std::shared_ptr<runtime::SimpleButton> TableWidgets::ButtonDealCards() {
    return ChanArt::button("dealCards_btn", R::BTN_BATDAUOVER_IMAGE, R::BTN_BATDAUCLICK_IMAGE, 1);
}

std::shared_ptr<runtime::Sprite> TableWidgets::ButtonUGray() {
    auto picture = std::make_shared<runtime::Sprite>();
    picture->setName("btUGray");
    ChanArt::draw(R::BTN_UGRAY_IMAGE, *picture);
    return picture;
}

std::shared_ptr<runtime::Sprite> TableWidgets::BackGroundBasic() {
    auto picture = std::make_shared<runtime::Sprite>();
    picture->setName("BackGroundBasic");
    picture->setMouseChildren(false);
    ChanArt::draw(R::BG_BANCHOI_IMAGE, *picture);
    return picture;
}

BaiXoeButtons::BaiXoeButtons() {
    auto place = [this](std::shared_ptr<runtime::SimpleButton> b, double x, double y) {
        b->setX(x);
        b->setY(y);
        addChild(b);
        return b;
    };
    btnAn = place(TableWidgets::ButtonAn(), 895, 0);
    btnChiu = place(TableWidgets::ButtonChiu(), 1110, 0);
    btnDanh = place(TableWidgets::ButtonDanh(), 895, -100);
    btnDuoi = place(TableWidgets::ButtonDuoi(), 170, 0);
    btnTraCua = place(TableWidgets::ButtonTraCua(), 895, -210);
    btnU = place(TableWidgets::ButtonU(), 569, -197);
}

ThongTinVanDau::ThongTinVanDau() : bg(std::make_shared<runtime::Sprite>()) {
    setName("ThongTinVanDau");
    ChanArt::draw(DanhChanGameResource::BG_THONGTINVANDAU_IMAGE, *bg);
    addChild(bg);
    txtThongTin = std::make_shared<runtime::TextField>();
    txtThongTin->setName("txtThongTin");
    txtThongTin->setSelectable(false);
    txtThongTin->setMouseEnabled(false);
    txtThongTin->setDefaultTextFormat(
        runtime::TextFormat{.font = "Arial", .size = 22, .color = 0xFFFFFF, .bold = true});
    txtThongTin->setAutoSize(runtime::TextFieldAutoSize::Left);
    addChild(txtThongTin);
}

void ThongTinVanDau::setText(const std::string& text) {
    txtThongTin->setText(text);
    txtThongTin->setAutoSize(runtime::TextFieldAutoSize::Left);
    const double h = bg->numChildren() ? bg->height() : 0;
    if (bg->width() > 0) bg->setScaleX(txtThongTin->width() / (bg->width() / bg->scaleX()));
    if (h > 0) bg->setScaleY(std::max(1.0, txtThongTin->height() / (h / bg->scaleY())));
}

}  // namespace danhchan
