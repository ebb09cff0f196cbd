/*
 * Draws the player badge and loads its picture. The constructor stacks the box, the picture holder
 * and the two text lines in that order, which removePicture relies on. showAvatar resolves the
 * address, swaps in an empty holder and starts the loads, whose callbacks store image keys in the
 * shared loginInfo. Without preLoader the picture is still requested, but no key is stored and the
 * guest picture is not fetched.
 */
#include "shell/screens/menu/MyInfoMC.h"

#include "kit/images/ImageLoader.h"
#include "runtime/display/Shape.h"
#include "shell/PreLoader.h"
#include "shell/widgets/AvatarPicture.h"
#include "shell/widgets/TextLine.h"

namespace shell {

namespace {

// (105 - 95) / 2 = 5, which centres the picture in the box.
constexpr double kMargin = (MyInfoMC::BOX - MyInfoMC::PICTURE) / 2;

}  // namespace

MyInfoMC::MyInfoMC() : avatar_(std::make_shared<runtime::Sprite>()) {
    setName("myInfoMC");
    auto box = std::make_shared<runtime::Shape>();
    box->graphics().lineStyle(3, 0xE8B04A);
    box->graphics().beginFill(0x0B1626, 0.9);
    box->graphics().drawRoundRect(0, 0, BOX, BOX, 24);
    box->graphics().endFill();
    addChild(box);
    avatar_->setName("avatar");
    avatar_->setX(kMargin);
    avatar_->setY(kMargin);
    addChild(avatar_);
    const auto line = [&](const char* name, uint32_t colour, double y) {
        auto text = makeTextLine(
            runtime::TextFormat{.font = "Arial", .size = 24, .color = colour, .bold = true}, 260,
            34, false);
        text->setName(name);
        text->setX(BOX + 14);
        text->setY(y);
        addChild(text);
        return text;
    };
    txtNickName = line("txtNickName", 0xFFFFFF, 18);
    txtCoin = line("txtCoin", 0xF5D36B, 56);
}

MyInfoMC::~MyInfoMC() = default;

std::string MyInfoMC::guestAvatarOf(const std::string& url) {
    return AvatarPicture::guestAvatarOf(url);
}

void MyInfoMC::removePicture() {
    // A new holder: a picture still on its way lands in the old one, which is gone.
    removeChild(avatar_);
    avatar_ = std::make_shared<runtime::Sprite>();
    avatar_->setName("avatar");
    avatar_->setX(kMargin);
    avatar_->setY(kMargin);
    // Index 1 puts the new holder back above the box at 0 and below the texts; a plain addChild
    // would place it over them.
    addChildAt(avatar_, 1);
}

void MyInfoMC::showAvatar(const std::string& address) {
    const std::string url = AvatarPicture::addressOf(address);
    avatarUrl_ = url;
    removePicture();
    auto& cache = kit::ImageLoader::getInstance();
    const std::string guest = guestAvatarOf(url);
    // The callbacks capture this, so they lock this token first: once the badge is destroyed the
    // lock fails and no member is touched.
    std::weak_ptr<bool> alive = alive_;
    AvatarPicture::load(avatar_, url, PICTURE, PICTURE, [this, alive](const std::string& key) {
        if (alive.lock() && preLoader && preLoader->loginInfo)
            preLoader->loginInfo->hashKeyMainAvatar = key;
    });
    // Other views draw the guest picture by its key: fetched once per login.
    if (preLoader && preLoader->loginInfo && preLoader->loginInfo->hashKeySubAvatar.empty()) {
        auto sub = std::make_shared<kit::ImageDescriptor>();
        sub->onComplete = [this, alive](const std::string& key, kit::ImageDescriptor&) {
            if (alive.lock() && preLoader && preLoader->loginInfo)
                preLoader->loginInfo->hashKeySubAvatar = key;
        };
        cache.loadImagePath(guest, sub);
    }
}

// Keys already stored in loginInfo stay as they are; only the badge's own state is reset.
void MyInfoMC::clear() {
    removePicture();
    avatarUrl_.clear();
    txtNickName->setText("");
    txtCoin->setText("");
}

}  // namespace shell
