/*
 * Builds the module's small picture clips from atlas regions. BinhArt fetches a region through the
 * host's screen, and each clip's constructor lines the pictures up as frames with their offsets.
 * Frame numbers are computed from rule constants elsewhere, so the order of every list here is
 * part of the contract.
 */
#include "games/maubinh/view/BinhClips.h"

#include "games/maubinh/view/ResourceName.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ClipLibrary.h"

namespace binh {

namespace {
// Stands in for the session's game id while there is no session.
constexpr int GAME_ID = 34;

using Frame = kit::VTSpriteSheetMovie::Frame;

// A transparent pixel holds frame 0, so a badge can show nothing without shifting the frames after
// it.
std::shared_ptr<runtime::BitmapData> empty() {
    return std::make_shared<runtime::BitmapData>(1, 1, true, 0x00000000);
}

Frame at(const BinhArt& art, const char* name, double x, double y) {
    return {art.picture(name), {x, y}};
}
}  // namespace

std::shared_ptr<runtime::MovieClip> drawnClip(const std::string& name) {
    auto clip = runtime::ClipLibrary::createOrEmpty(name);
    clip->stop();
    return clip;
}

std::shared_ptr<runtime::BitmapData> BinhArt::picture(const std::string& name) const {
    return screen_->getBitmapDataTextureOfAtlas(
        name, session_->hasSession() ? session_->gameID() : GAME_ID, ResourceName::ATLAS_BINH);
}

SapHam_mc::SapHam_mc(const BinhArt& art) {
    init({{empty(), {0, 0}}, at(art, ResourceName::THANGSAPHAM, 0, 0),
          at(art, ResourceName::THUASAPHAM, 4, 8)});
}

TypeCard_mc::TypeCard_mc(const BinhArt& art) {
    // Without the region the label goes on with no background.
    if (auto bg = art.picture(ResourceName::BG_TYPE_CARD2)) {
        auto picture = std::make_shared<runtime::Bitmap>(bg);
        picture->setName("bgTypeCard");
        picture->setX(-55.05);
        picture->setY(5.2);
        addChild(picture);
    }
    // The order follows the type numbers 1 to 9: _CU is 7, so its picture must be frame 6.
    std::vector<Frame> frames;
    for (const char* name : {ResourceName::MAUTHAU, ResourceName::DZACH, ResourceName::THU,
                             ResourceName::XAM, ResourceName::SANH, ResourceName::THUNG,
                             ResourceName::CULU})
        frames.push_back(at(art, name, -46.25, 5.35));
    frames.push_back(at(art, ResourceName::TUQUI, -37.75, 5.35));
    frames.push_back(at(art, ResourceName::THUNGPHASANH, -65.4, 5.35));
    init(frames);
}

MauBinhType_mc::MauBinhType_mc(const BinhArt& art) {
    // Kinds 10 to 18 follow the empty frame in order, so kind 13 lands on frame 4.
    std::vector<Frame> frames{{empty(), {0, 0}}};
    for (const char* name :
         {ResourceName::BA_CHISANHBM, ResourceName::BA_CHITHUNGBM, ResourceName::LUCPHEBM,
          ResourceName::SANH13LABM, ResourceName::SANHRONGBM, ResourceName::MUOI_HAI_DODENBM,
          ResourceName::MUOI_HAI_DEN1DOBM, ResourceName::MUOI_BA_DOBM, ResourceName::MUOI_BA_DENBM})
        frames.push_back(at(art, name, 0, 0));
    init(frames);
}

}  // namespace binh
