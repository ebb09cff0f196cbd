/*
 * Keeps two buttons, the selected value and the stored preference in step. Hovering the button not
 * chosen previews its picked look; leaving either button, or clicking the one not chosen, goes
 * through SetSelectedValue, which redraws both and writes the store. The callback follows only a
 * click that changes the value, so code that calls SetSelectedValue itself gets none.
 */
#include "games/maubinh/view/ChonKieuBinh_mc.h"

#include "games/maubinh/view/BinhClips.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/storage/LocalStorage.h"

namespace binh {

ChonKieuBinh_mc::ChonKieuBinh_mc(std::function<void()> changed) : changed_(std::move(changed)) {
    setName("_ChonKieuBinh_mc");
    BinhHienDai_btn = drawnClip("BinhHienDai_btn");
    BinhHienDai_btn->setName("BinhHienDai_btn");
    BinhTruyenThong_btn = drawnClip("BinhTruyenThong_btn");
    BinhTruyenThong_btn->setName("BinhTruyenThong_btn");
    BinhTruyenThong_btn->setX(210);
    for (const auto& clip : {BinhHienDai_btn, BinhTruyenThong_btn}) {
        clip->setButtonMode(true);
        clip->gotoAndStop(1);
        addChild(clip);
    }
    // Both buttons share one frame number, 2 for true and 1 for false, so frame 1 here shows this
    // button as it would look once picked.
    BinhHienDai_btn->addEventListener(runtime::MouseEvent::MOUSE_OVER, [this](runtime::Event&) {
        if (selectedValue) BinhHienDai_btn->gotoAndStop(1);
    });
    BinhTruyenThong_btn->addEventListener(runtime::MouseEvent::MOUSE_OVER,
                                          [this](runtime::Event&) {
                                              if (!selectedValue) BinhTruyenThong_btn->gotoAndStop(2);
                                          });
    for (auto* clip : {BinhHienDai_btn.get(), BinhTruyenThong_btn.get()})
        clip->addEventListener(runtime::MouseEvent::MOUSE_OUT,
                               [this](runtime::Event&) { SetSelectedValue(selectedValue); });
    // The value is set before the callback runs, so the callback already reads the new one; a
    // click on the way already chosen ends here.
    BinhHienDai_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (!selectedValue) return;
        SetSelectedValue(false);
        if (changed_) changed_();
    });
    BinhTruyenThong_btn->addEventListener(runtime::MouseEvent::CLICK, [this](runtime::Event&) {
        if (selectedValue) return;
        SetSelectedValue(true);
        if (changed_) changed_();
    });
}

void ChonKieuBinh_mc::showFrames() {
    const int frame = selectedValue ? 2 : 1;
    BinhHienDai_btn->gotoAndStop(frame);
    BinhTruyenThong_btn->gotoAndStop(frame);
}

void ChonKieuBinh_mc::SetSelectedValue(bool value) {
    selectedValue = value;
    showFrames();
    auto store = runtime::SharedObject::getLocal(STORE);
    store.set(KEY, store.has(KEY) ? value : true);
}

}  // namespace binh
