#include "games/lieng/view/LiengMovie.h"

#include "games/shared/table/CardPool.h"
#include "games/lieng/view/ResourceName.h"
#include "games/shared/betting/Cards.h"
#include "host/api/CardsManager.h"
#include "host/api/IGameHost.h"

namespace lieng {

namespace {

std::shared_ptr<kit::VTSpriteSheetMovie> pictures(std::initializer_list<const char*> names,
                                                  bool shared) {
    auto movie = std::make_shared<kit::VTSpriteSheetMovie>();
    auto* host = host::IGameHost::getInstance();
    std::vector<kit::VTSpriteSheetMovie::Frame> frames;
    for (const char* name : names) {
        std::shared_ptr<runtime::BitmapData> picture;
        if (host)
            picture = shared ? host->getBitmapDataTextureOfAtlas(name, 0,
                                                                 ResourceName::ATLAS_BOARD_SHARED)
                             : host->getBitmapDataTextureOfAtlas(name, host->gameID(),
                                                                 ResourceName::ATLAS_LIENG);
        frames.push_back({picture, {0, 0}});
    }
    movie->init(frames);
    return movie;
}

}  // namespace

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::UpBo_effect_mc() {
    return pictures({ResourceName::UPBAI}, false);
}

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::winEff_mc() {
    return pictures({ResourceName::THANG}, false);
}

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::BackGroundBoard() {
    return pictures({ResourceName::BACK_GROUND_1, ResourceName::BACK_GROUND_2}, true);
}

FakeCard_mc::FakeCard_mc() {
    int i = 0;
    for (auto* slot : {&card1, &card2, &card3}) {
        // The trio's own backs, outside the table's pool: the pool's reset at a match start
        // cannot hand them to another seat while this one still shows them.
        *slot = std::make_shared<games::Card_mc>();
        (*slot)->createCard(betting::Cards::FACE_DOWN, host::CardsManager::BACK);
        (*slot)->inUse = true;
        (*slot)->setWidth(70);
        (*slot)->setHeight(93);
        (*slot)->setX(21 * i++);
        (*slot)->setY(0);
        addChild(*slot);
    }
    setMouseChildren(false);
}

FakeCard_mc::~FakeCard_mc() {
    for (auto* slot : {&card1, &card2, &card3})
        if (*slot) (*slot)->clearUI();
}

}  // namespace lieng
