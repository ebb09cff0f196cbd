/*
 * Runs one player's seat panel: setters and change hooks write the player's values into the parts
 * of main_movie, and clicks go out as events. The clock, the chat balloon and the emotion each run
 * on a timer of their own, beside the values. Nickname, colour, coin, avatar and stars ask
 * hiddenNames first, because a hidden-name stage replaces or hides them. Pictures load later
 * through ImageLoader, so the error callback checks alive_ before it touches the panel.
 */
#include "host/seat/CompoUserInfoPlay.h"

#include <algorithm>
#include <cmath>

#include "host/api/TextCut.h"
#include "host/seat/AssetsEmotion.h"
#include "host/seat/CompoClock.h"
#include "host/seat/CompoTooltipChat.h"
#include "host/seat/EmotionMC.h"
#include "host/seat/HUCong.h"
#include "host/seat/UserInGame_mc.h"
#include "host/session/GameLoader.h"
#include "host/session/Global.h"
#include "kit/events/IconUserFullEvent.h"
#include "kit/format/Format.h"
#include "kit/images/ImageLoader.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WireValue.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextUnits.h"

namespace host {

namespace {

constexpr uint32_t kMale = 0xFFFF00;
constexpr uint32_t kFemale = 0xFF00FF;
// A balloon below the panel: its tail reaches the panel's foot, clear of the coin line.
constexpr double kBottomTooltipY = UserInGame_mc::FULL_HEIGHT + 16 - 75;

// Null while there is no GameLoader or it holds no Global; hiddenNames then answers false.
Global* global() {
    auto* loader = GameLoader::getInstance();
    return loader ? loader->global.get() : nullptr;
}

// The folder of an address: the text before its last "/".
std::string folderOf(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(0, slash);
}

// Lower-cased, so "A.SWF" and "a.swf" both give "swf". An address without a dot gives an empty
// string.
std::string extensionOf(const std::string& url) {
    const size_t dot = url.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : url.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

void clearHolder(runtime::DisplayObjectContainer& holder) {
    holder.removeChildren();
}

}  // namespace

CompoUserInfoPlay::CompoUserInfoPlay() {
    main_movie = std::make_shared<UserInGame_mc>();
    addChild(main_movie);
    clock_mc = main_movie->clock;
    tooltipChat_mc = std::make_shared<CompoTooltipChat>();
    tooltipChat_mc->setName("tooltipChat_mc");
    addChild(tooltipChat_mc);
    // The top of the body can move with its layout, so the balloon is placed again after each one.
    main_movie->onLayout = [this] { placeTooltip(); };

    main_movie->mask_mc->addEventListener(runtime::MouseEvent::CLICK,
                                          [this](runtime::Event&) { userInfoEvent(); });
    main_movie->collapse_expand->addEventListener(runtime::MouseEvent::CLICK,
                                                  [this](runtime::Event&) {
                                                      main_movie->Collapse_Expand();
                                                      runtime::Event event(COLLAPSE_EXPAND, true);
                                                      dispatchEvent(event);
                                                  });
    // A removed panel keeps no timer running on it.
    addEventListener(runtime::DisplayEvent::REMOVED, [this](runtime::Event& e) {
        // The target check passes over the removal of a part inside the panel, such as a replaced
        // picture, which must not stop the clock.
        if (e.target() == this) stopTimers();
    });

    main_movie->owner_mc->setVisible(false);
    main_movie->ownerIconLeft->gotoAndStop(1);
    main_movie->collapse_expand->setVisible(false);
    main_movie->setAlpha(0.5);
    // Collapse_Expand works as a toggle, as Expand and Collapse use it, so the state set just
    // before the call picks the direction. Here the panel starts expanded.
    main_movie->isCollapse_Expand = UserInGame_mc::COLLAPSING;
    main_movie->Collapse_Expand();
    drawStars();
    applySex();
    showCoin();
}

void CompoUserInfoPlay::tooltipSideChanged(int32_t side) {
    tooltipChat_mc->setOrient(side);
    placeTooltip();
}

void CompoUserInfoPlay::ownerIconSideChanged(int32_t side) {
    main_movie->setOwnerOnLeft(side == LEFT);
}

void CompoUserInfoPlay::toggleSideChanged(int32_t side) {
    main_movie->setToggleOnLeft(side == LEFT);
}

CompoUserInfoPlay::~CompoUserInfoPlay() {
    // From here on the weak pointer held by a pending avatar request no longer locks, so a late
    // error returns before it uses the destroyed panel.
    alive_.reset();
}

bool CompoUserInfoPlay::hiddenNames() {
    auto* g = global();
    return g && g->isVongGiauMat();
}

void CompoUserInfoPlay::setNickName(const std::string& nick) {
    // The replacement name is stored too, so NickName() also returns the default name in a
    // hidden-name stage. Otherwise the full name is kept and just the shown text is cut.
    nickName_ = hiddenNames() ? std::string(Global::defaultNickName) : nick;
    main_movie->txtNickName->setText(TextCut::cut(nickName_, MAX_NICK_UNITS, ".."));
}

void CompoUserInfoPlay::applySex() {
    // Sex is told by length: a value of three UTF-16 units counts as male, any other as female. A
    // hidden-name stage gives everyone the male colour, so the colour tells nothing.
    const bool male = hiddenNames() || runtime::utf16::length(Sex.get()) == 3;
    auto& field = *main_movie->txtNickName;
    auto format = field.defaultTextFormat();
    format.color = male ? kMale : kFemale;
    // The default format colours text set later and setTextColor the text already there; a
    // nickname may come before or after the sex.
    field.setDefaultTextFormat(format);
    field.setTextColor(*format.color);
}

void CompoUserInfoPlay::setCoin(double coin) {
    coin_ = coin;
    showCoin();
}

void CompoUserInfoPlay::setCurrency(const std::string& currency) {
    currency_ = currency;
    showCoin();
}

void CompoUserInfoPlay::showCoin() {
    auto& text = *main_movie->txtCoin;
    text.setText(kit::Format::MobileCoinFormat(coin_));
    // Outside a hidden-name stage the field's visibility is left as it is. Past this line Global
    // is known to exist, since hiddenNames is true only with one, so g needs no null check.
    if (!hiddenNames()) return;
    // Only the poker-like games show coins in a hidden-name stage, and everyone sees their own.
    auto* g = global();
    const bool coinGame = g->gameID == 42 || g->gameID == 200 || g->gameID == 43;
    // The result depends on UserId, which is why userIdChanged calls showCoin again.
    text.setVisible(coinGame || UserId.get() == g->myUserId);
}

void CompoUserInfoPlay::setAvatar(const std::string& address) {
    std::string value = address;
    // The replacement comes before the comparison, so in a hidden-name stage a new address from
    // the game does not reload the same default picture.
    if (hiddenNames()) value = global()->avatarPath() + global()->defaultAvatar();
    if (value == avatar_) return;
    avatar_ = value;
    clearHolder(*main_movie->avatarLoader);
    main_movie->avatarLoader->setVisible(true);
    // An animation module is never run: such an avatar shows the guest picture.
    if (extensionOf(value) == "swf") {
        // The guest picture is taken from the avatar's own folder: "pics/7.swf" leads to
        // "pics/guestavatar.gif". It is loaded without a fallback, as it is the fallback itself.
        loadAvatar(folderOf(value) + "/guestavatar.gif", false);
        return;
    }
    loadAvatar(value, true);
}

void CompoUserInfoPlay::loadAvatar(const std::string& url, bool withFallback) {
    avatarLoaded_ = url;
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = main_movie->avatarLoader;
    request->width = UserInGame_mc::AVATAR_SIZE;
    request->height = UserInGame_mc::AVATAR_SIZE;
    // The handler is set on the first attempt only. The guest picture loads without one, so a
    // missing guest picture cannot start an endless chain of loads.
    if (withFallback) {
        std::weak_ptr<bool> alive = alive_;
        request->onError = [this, alive](const std::string& key, kit::ImageDescriptor&) {
            if (!alive.lock()) return;
            // The failed address is taken out of the loader's cache before the guest picture is
            // requested.
            kit::ImageLoader::getInstance().removeCache(key);
            loadAvatar(folderOf(avatar_) + "/guestavatar.gif", false);
        };
    }
    kit::ImageLoader::getInstance().loadImagePath(url, request);
}

void CompoUserInfoPlay::drawStars() {
    auto& stars = *main_movie->starPanel_mc;
    if (hiddenNames()) {
        stars.setVisible(false);
        return;
    }
    const int32_t level = std::max<int32_t>(Level.get(), 0);
    // Each five levels share one star style, and the place within the five gives the number of lit
    // stars. Level 12 gives lit 2 and step 1 + 11 / 5 = 3; level 10 gives lit 5 and step 2.
    int lit = level % 5 == 0 ? 5 : level % 5;
    int step = level <= 0 ? 1 : 1 + (level - 1) / 5;
    // Step 10 is the last style, so levels above 50 look like level 50.
    if (level > 50) {
        step = 10;
        lit = 5;
    }
    // Each style has two frames in a star clip, lit and then unlit. At step 3 lit stars stop on
    // frame 5 and the others on frame 6. A star missing from the panel is skipped.
    for (int i = 1; i <= 5; ++i) {
        if (auto star = stars.getChildByName<runtime::MovieClip>("Star" + std::to_string(i)))
            star->gotoAndStop(i <= lit ? 2 * step - 1 : 2 * step);
    }
}

void CompoUserInfoPlay::setIsOwner(bool owner) {
    isOwner_ = owner;
    if (owner) {
        main_movie->owner_mc->setVisible(true);
        main_movie->ownerIconLeft->gotoAndPlay(1);
    } else {
        // The icon is stopped as well as hidden, so its animation does not run on unseen.
        main_movie->ownerIconLeft->gotoAndStop(1);
        main_movie->owner_mc->setVisible(false);
    }
}

void CompoUserInfoPlay::setNoPlayer(int32_t playerNo) {
    noPlayer_ = playerNo;
    clock_mc->playerNo = playerNo;
    // A number of 0 or less dims the panel to half, the same look it has when constructed.
    main_movie->setAlpha(playerNo > 0 ? 1 : 0.5);
}

void CompoUserInfoPlay::setIsMe(bool me) {
    isMe = me;
    main_movie->collapse_expand->setVisible(me);
    if (me) {
        // The state is forced to expanded before the toggle, so the own panel ends up collapsed
        // whatever state it was in.
        main_movie->isCollapse_Expand = UserInGame_mc::EXPANDING;
        main_movie->Collapse_Expand();
    }
    placeTooltip();
}

void CompoUserInfoPlay::Expand() {
    if (main_movie->isCollapse_Expand != UserInGame_mc::EXPANDING) main_movie->Collapse_Expand();
}

void CompoUserInfoPlay::Collapse() {
    if (main_movie->isCollapse_Expand == UserInGame_mc::EXPANDING) main_movie->Collapse_Expand();
}

void CompoUserInfoPlay::setFullScale(double scale) {
    main_movie->setFullScale(scale);
}

double CompoUserInfoPlay::bodyHeight() const {
    // From the body's top to its foot, collapsed or not (a collapsed body keeps its foot).
    if (!main_movie || !main_movie->resource) return UserInGame_mc::FULL_HEIGHT;
    // The bounds are taken in main_movie's coordinates, so y + height is the foot even when a
    // collapsed body starts lower down.
    const auto b = main_movie->resource->getBounds(main_movie.get());
    return b.y + b.height;
}

double CompoUserInfoPlay::backgroundWidth() const {
    return main_movie && main_movie->bgUser_mc ? main_movie->bgUser_mc->width()
                                               : UserInGame_mc::WIDTH;
}

double CompoUserInfoPlay::backgroundHeight() const {
    return main_movie && main_movie->bgUser_mc ? main_movie->bgUser_mc->height()
                                               : UserInGame_mc::FULL_HEIGHT;
}

void CompoUserInfoPlay::placeTooltip() {
    if (!tooltipChat_mc || !main_movie) return;
    const int32_t side = TooltipChatPosition.get();
    // backgroundTop is measured inside main_movie, so it is scaled and offset into the panel's
    // coordinates. Only the own panel needs this; on the others a top balloon hangs from y 0.
    const double top =
        isMe ? main_movie->y() + main_movie->backgroundTop() * main_movie->scaleY() : 0;
    tooltipChat_mc->setX(0);
    if (side == CompoTooltipChat::TOP_RIGHT || side == CompoTooltipChat::TOP_LEFT) {
        tooltipChat_mc->setY(top);
    } else if (side == CompoTooltipChat::BOTTOM_LEFT || side == CompoTooltipChat::BOTTOM_RIGHT) {
        // The balloon draws its lower bubble 75 below its origin, which the constant takes off
        // again. The bubble starts at FULL_HEIGHT + 16 and its tail, 13 long, ends 3 below the
        // panel's foot.
        tooltipChat_mc->setY(kBottomTooltipY);
    }
}

void CompoUserInfoPlay::setItemBetPath(const std::string& path) {
    auto& holder = *main_movie->itemBetLoader;
    if (path.empty()) {
        clearHolder(holder);
        // Forgotten with the picture, so the same path shows it again.
        itemBetPath_.clear();
        return;
    }
    // A repeated path keeps the picture already requested and avoids a second load.
    if (path == itemBetPath_) return;
    itemBetPath_ = path;
    clearHolder(holder);
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = main_movie->itemBetLoader;
    request->width = 60;
    request->height = 60;
    kit::ImageLoader::getInstance().loadImagePath(path, request);
}

void CompoUserInfoPlay::addAssets(const std::string& assetsPath) {
    // Unlike the bet picture, this one has no path check, so each call empties the holder and
    // loads again. No size is set on the request.
    clearHolder(*main_movie->itemBarLoader);
    auto request = std::make_shared<kit::ImageDescriptor>();
    request->container = main_movie->itemBarLoader;
    kit::ImageLoader::getInstance().loadImagePath(assetsPath, request);
}

void CompoUserInfoPlay::StartClock(int32_t timeCount, bool needDispatchEvent) {
    // The clock is raised above the other parts, since a coin effect may have been brought to the
    // front since the last turn.
    main_movie->setChildIndex(clock_mc.get(), main_movie->numChildren() - 1);
    clock_mc->TimeCount = timeCount;
    clock_mc->Start(needDispatchEvent);
}

void CompoUserInfoPlay::StopClock() {
    clock_mc->Stop();
}

void CompoUserInfoPlay::ShowClock() {
    clock_mc->setVisible(true);
}

void CompoUserInfoPlay::setUpdateTimerClockFunction(std::function<void(double)> callback) {
    clock_mc->callBackFunction = std::move(callback);
}

bool CompoUserInfoPlay::clockRunning() const {
    return clock_mc->running();
}

bool CompoUserInfoPlay::clockShown() const {
    // Both are needed: the clock can be visible while its face is hidden.
    return clock_mc->visible() && clock_mc->faceVisible();
}

int32_t CompoUserInfoPlay::clockTimeCount() const {
    return clock_mc->TimeCount;
}

void CompoUserInfoPlay::AppendChat(const std::string& str, int time) {
    setChildIndex(tooltipChat_mc.get(), numChildren() - 1);
    tooltipChat_mc->AppendText(str, time);
    // Raises the whole panel among its siblings, so that a neighbouring panel does not cover the
    // balloon. A panel without a parent is left as it is.
    if (isAlwayHighest) {
        if (auto* owner = parent()) owner->setChildIndex(this, owner->numChildren() - 1);
    }
}

void CompoUserInfoPlay::showEffectCoin(double coin, const std::string& noteAtferCoin) {
    // A change of 0 counts as a win and gets the "+" sign.
    const bool win = coin >= 0;
    std::shared_ptr<CoinEffectClip> clip =
        win ? std::static_pointer_cast<CoinEffectClip>(main_movie->thang_mc) : main_movie->thua_mc;
    clip->setVisible(true);
    clip->gotoAndPlay(1);
    if (auto text = clip->coinText()) {
        // The default format is set before the text, because it applies to text set afterwards.
        text->setDefaultTextFormat({.size = 30, .color = win ? 0xFFFF00u : 0xCCCCCCu});
        text->setText((win ? "+" : "") + kit::Format::Coin(runtime::wire::numberText(coin)) +
                      noteAtferCoin);
    }
    main_movie->setChildIndex(clip.get(), main_movie->numChildren() - 1);
}

void CompoUserInfoPlay::ShowFunnyEmotion(const std::string& emotionName) {
    // One one-shot timer serves all emotions. A new emotion resets it and takes over the current
    // emotionTime, so it gets its full time and not the rest of the previous one's.
    if (!emotionTimer_) {
        emotionTimer_ = std::make_unique<runtime::Timer>(std::max(emotionTime, 0), 1);
        emotionTimer_->addEventListener(runtime::TimerEvent::TIMER_COMPLETE,
                                        [this](runtime::Event&) { endEmotion(); });
    } else {
        emotionTimer_->reset();
        emotionTimer_->setDelay(std::max(emotionTime, 0));
    }
    emotionTimer_->start();

    std::string prefix = emotionName;
    // The file extension is cut out and "_" added, which gives the prefix that the names of the
    // animation's frames begin with.
    if (const size_t at = prefix.find(AssetsEmotion::ANIMATION_EXTENSION); at != std::string::npos)
        prefix.erase(at, std::char_traits<char>::length(AssetsEmotion::ANIMATION_EXTENSION));
    auto& emotion = main_movie->emotionMC();
    emotion->setPreName(prefix + "_");
    emotion->start();
    // The tap listener is added once per showing. A second emotion started before the first ends
    // would otherwise make one tap send USER_INFO twice.
    if (!emotionTapOn_) {
        emotionTap_ = emotion->addEventListener(runtime::MouseEvent::CLICK,
                                                [this](runtime::Event&) { userInfoEvent(); });
        emotionTapOn_ = true;
    }
    emotionPlaying_ = true;
    main_movie->emotionPlaying = true;
    main_movie->avatarLoader->setVisible(false);
    main_movie->setChildIndex(emotion.get(), main_movie->getChildIndex(clock_mc.get()));
}

void CompoUserInfoPlay::endEmotion() {
    if (emotionTapOn_) {
        emotionTap_.remove();
        emotionTapOn_ = false;
    }
    emotionPlaying_ = false;
    main_movie->emotionPlaying = false;
    const bool full = main_movie->isCollapse_Expand == UserInGame_mc::EXPANDING;
    // The own panel gets its avatar back only when expanded, because its collapsed form shows
    // none. Another player's panel gets it back in either state.
    if (full || !isMe) main_movie->avatarLoader->setVisible(true);
    // A panel that has played no emotion may have no emotion clip, so this is asked before the
    // clip is used.
    if (main_movie->hasEmotionMC()) {
        main_movie->emotionMC()->stop();
        main_movie->emotionMC()->clear();
    }
}

std::string CompoUserInfoPlay::lastEmotion() const {
    return main_movie->hasEmotionMC() ? main_movie->emotionMC()->preName() : std::string();
}

// Shared by taps on the panel's mask and on a playing emotion, so both report the same user and
// seat.
void CompoUserInfoPlay::userInfoEvent() {
    kit::IconUserFullEvent event(kit::IconUserFullEvent::USER_INFO,
                                 {{"UserId", UserId.get()}, {"Position", PositionSeat}}, true);
    dispatchEvent(event);
}

void CompoUserInfoPlay::stopTimers() {
    if (emotionTimer_) emotionTimer_->stop();
    if (clock_mc) clock_mc->Stop();
}

void CompoUserInfoPlay::dispose() {
    // The timers stop first, so no tick reaches a part that is already disposed. The balloon stops
    // its own line timer in its dispose, and the base class comes last.
    stopTimers();
    if (emotionTimer_) emotionTimer_.reset();
    if (clock_mc) clock_mc->dispose();
    if (tooltipChat_mc) tooltipChat_mc->dispose();
    if (main_movie && main_movie->hasEmotionMC()) main_movie->emotionMC()->dispose();
    kit::VTSprite::dispose();
}

}  // namespace host
