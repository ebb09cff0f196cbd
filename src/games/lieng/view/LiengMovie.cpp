/*
 * Turns picture names into sprite clips for the table, and keeps a trio of card backs that stands
 * in for a hidden hand. The three clip makers differ only in the names they pass and in the atlas
 * they ask for; one helper does the building. The trio makes its cards in its constructor and
 * clears them in its destructor, so no other owner takes part.
 */
#include "games/lieng/view/LiengMovie.h"

#include "games/lieng/view/ResourceName.h"
#include "games/shared/betting/Cards.h"
#include "games/shared/table/CardPool.h"
#include "host/api/CardsManager.h"

namespace lieng {

namespace {

std::shared_ptr<kit::VTSpriteSheetMovie> pictures(const LiengMovie::Pictures& source,
                                                  std::initializer_list<const char*> names,
                                                  bool shared) {
    auto movie = std::make_shared<kit::VTSpriteSheetMovie>();
    std::vector<kit::VTSpriteSheetMovie::Frame> frames;
    // Frames keep the order of the names; an unset source gives a null picture, just as a missing
    // name does.
    for (const char* name : names)
        frames.push_back({source ? source(name, shared) : nullptr, {0, 0}});
    movie->init(frames);
    return movie;
}

}  // namespace

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::UpBo_effect_mc(const Pictures& source) {
    return pictures(source, {ResourceName::UPBAI}, false);
}

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::winEff_mc(const Pictures& source) {
    return pictures(source, {ResourceName::THANG}, false);
}

std::shared_ptr<kit::VTSpriteSheetMovie> LiengMovie::BackGroundBoard(const Pictures& source) {
    return pictures(source, {ResourceName::BACK_GROUND_1, ResourceName::BACK_GROUND_2}, true);
}

FakeCard_mc::FakeCard_mc() {
    int i = 0;
    // The cards stand at x 0, 21 and 42, so with 70 wide cards the trio spans 112.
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
    // The card members are public, so a slot may already be empty here.
    for (auto* slot : {&card1, &card2, &card3})
        if (*slot) (*slot)->clearUI();
}

}  // namespace lieng
