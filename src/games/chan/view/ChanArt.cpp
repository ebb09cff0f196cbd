/*
 * Turns texture names of the game's atlas into pictures, push buttons and clips for the table.
 * Each picture goes through draw, which asks texture for the data and adds nothing when there is
 * none; button builds its two faces on that result. The clip kind set up in the constructor leads
 * back to draw as well, so a layout made by clip can show atlas textures while an art lives.
 */
#include "games/chan/view/ChanArt.h"

#include <nlohmann/json.hpp>

#include "host/api/IScreen.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"

namespace danhchan {

ChanArt::ChanArt(const host::IScreen& screen)
    : screen_(screen), self_(std::make_shared<const ChanArt*>(this)) {
    // The registered callback can outlive this art, because the destructor does not unregister it.
    // It therefore holds a weak pointer to self_ and not this: once the art is gone, lock gives
    // null and the entry yields an empty holder.
    std::weak_ptr<const ChanArt*> art = self_;
    runtime::ClipLibrary::registerKind("danhChanTexture", [art](const nlohmann::json& entry) {
        auto holder = std::make_shared<runtime::Sprite>();
        auto self = art.lock();
        if (auto name = runtime::clipfield::text(entry, "texture"); self && name)
            (*self)->draw(*name, *holder);
        return std::static_pointer_cast<runtime::DisplayObject>(holder);
    });
}

ChanArt::~ChanArt() = default;

std::shared_ptr<runtime::BitmapData> ChanArt::texture(const std::string& name) const {
    return screen_.getBitmapDataTextureOfAtlas(name, DanhChanGameResource::GAME_ID,
                                               DanhChanGameResource::ATLAS_RESOURCE_NAME);
}

std::shared_ptr<runtime::Bitmap> ChanArt::draw(const std::string& name,
                                               runtime::DisplayObjectContainer& target, double x,
                                               double y) const {
    auto data = texture(name);
    if (!data) return nullptr;
    auto picture = std::make_shared<runtime::Bitmap>(data, true);
    picture->setX(x);
    picture->setY(y);
    target.addChild(picture);
    return picture;
}

std::shared_ptr<runtime::SimpleButton> ChanArt::button(const std::string& name,
                                                       const std::string& up,
                                                       const std::string& down, double downScale,
                                                       runtime::Point downOffset) const {
    auto button = std::make_shared<runtime::SimpleButton>();
    button->setName(name);
    auto upFace = std::make_shared<runtime::Sprite>();
    auto downFace = std::make_shared<runtime::Sprite>();
    if (draw(up, *upFace)) {
        if (auto pressed = draw(down, *downFace, downOffset.x, downOffset.y)) {
            pressed->setScaleX(downScale);
            pressed->setScaleY(downScale);
        }
        button->setUpState(upFace);
        button->setOverState(upFace);
        button->setDownState(downFace);
        // The hit area is the pressed face with its scale and offset: at downScale 1.05 a texture
        // 100 wide answers over 105.
        button->setHitTestState(downFace);
    } else {
        // Nothing to show and nothing to press.
        button->setUpState(upFace);
        button->setHitTestState(std::make_shared<runtime::Sprite>());
    }
    return button;
}

std::shared_ptr<runtime::MovieClip> ChanArt::clip(const std::string& name) {
    // A missing layout gives an empty clip and not null, so callers can name it, place it and move
    // its frame without a check; their child lookups then find nothing.
    if (!runtime::ClipLibrary::has(name)) {
        runtime::log::warn("Chắn: no clip layout " + name);
        return std::make_shared<runtime::MovieClip>();
    }
    return runtime::ClipLibrary::create(name);
}

}  // namespace danhchan
