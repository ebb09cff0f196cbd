/*
 * Drives a clip's playhead and keeps its children matching the current frame. Playing clips sit in
 * a process-wide list of raw pointers, which advancePlaying walks once per display frame. Those
 * steps and the goto calls both end in enter, which places the frame's children, applies its stop
 * mark, starts its sound and then runs its script. Placement compares the frame's child list with
 * what is shown and reuses objects made earlier under the same key.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/core/Guarded.h"
#include "runtime/display/ClipLibrary.h"

namespace runtime {

namespace {

std::function<void(const std::string&)>& soundHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Never destroyed: clips held by statics may go after it at exit.
std::vector<MovieClip*>& playingClips() {
    static auto* clips = new std::vector<MovieClip*>();
    return *clips;
}

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(std::shared_ptr<const ClipLayout> layout) : layout_(std::move(layout)) {
    // A layout without frames counts as none, so code that finds layout_ set can index its frames.
    if (layout_ && layout_->frames.empty()) layout_.reset();
    enter(1);  // first: a failing layout leaves nothing registered behind
    setPlaying(totalFrames() > 1 && !layout_->frames.front().stop);
}

MovieClip::~MovieClip() {
    setPlaying(false);
}

int MovieClip::totalFrames() const {
    return layout_ ? static_cast<int>(layout_->frames.size()) : 1;
}

// The sole writer of playing_ and of the list, so a clip is listed once exactly while playing_ is
// true. The early return keeps find from missing in the erase.
void MovieClip::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    auto& clips = playingClips();
    if (playing) {
        clips.push_back(this);
        if (totalFrames() > 1) requestDisplayFrame();
    } else
        clips.erase(std::find(clips.begin(), clips.end(), this));
}

void MovieClip::play() {
    setPlaying(true);
}

void MovieClip::stop() {
    setPlaying(false);
}

void MovieClip::gotoAndStop(int frame) {
    setPlaying(false);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_) enter(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    // Started before entering, so a stop mark or script on the target frame can still halt the
    // clip.
    setPlaying(true);
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != current_) enter(frame);
}

void MovieClip::nextFrame() {
    gotoAndStop(current_ + 1);
}

void MovieClip::prevFrame() {
    gotoAndStop(current_ - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        scripts_[frame] = std::move(script);
    else
        scripts_.erase(frame);
}

void MovieClip::setSoundHook(std::function<void(const std::string&)> hook) {
    soundHook() = std::move(hook);
}

bool MovieClip::advancePlaying() {
    static bool running = false;
    static std::vector<std::shared_ptr<MovieClip>> batch;
    if (running) return false;
    running = true;
    // Entering a frame can start, stop or destroy clips, which changes the list, so owning
    // pointers are collected first. A clip that no shared_ptr owns is skipped.
    for (MovieClip* c : playingClips())
        if (c->totalFrames() > 1)
            if (auto sp = c->weak_from_this().lock())
                batch.push_back(std::static_pointer_cast<MovieClip>(sp));
    for (auto& c : batch) {
        if (!c->playing_) continue;  // stopped by an earlier clip's frame
        // With 5 frames, frame 3 gives 3 % 5 + 1 = 4 and frame 5 gives 5 % 5 + 1 = 1. A nonzero
        // next_ overrides this.
        int to = c->next_ ? c->next_ : c->current_ % c->totalFrames() + 1;
        guarded("clip frame", [&] { c->enter(std::clamp(to, 1, c->totalFrames())); });
    }
    const bool moved = !batch.empty();
    batch.clear();
    running = false;
    return moved;
}

void MovieClip::enter(int frame) {
    current_ = frame;
    next_ = 0;
    if (layout_) {
        try {
            placeChildren(frame);
        } catch (const std::exception& e) {
            throw std::runtime_error("clip " + layout_->name + ", frame " + std::to_string(frame) +
                                     ": " + e.what());
        }
        const ClipLayout::Frame& f = layout_->frames[frame - 1];
        if (f.stop) setPlaying(false);
        next_ = f.next;
        if (!f.sound.empty() && soundHook()) soundHook()(f.sound);
    }
    // Looked up after the stop mark is applied, so a script that calls play() keeps the clip
    // running.
    auto it = scripts_.find(frame);
    if (it != scripts_.end()) {
        auto script = it->second;  // it may replace itself
        script();
    }
}

void MovieClip::placeChildren(int frame) {
    const auto& list = layout_->frames[frame - 1].children;
    // Compared by address: consecutive frames that share one list leave the children untouched.
    if (list.get() == shownList_) return;
    ClipLibrary::BuildScope build;
    shownList_ = list.get();
    static const std::vector<ClipLayout::Child> none;
    const std::vector<ClipLayout::Child>& children = list ? *list : none;
    auto listed = [&](const std::string& key) {
        return std::any_of(children.begin(), children.end(),
                           [&](const ClipLayout::Child& c) { return c.key == key; });
    };

    // What the new frame leaves out goes first, so names stay unique among the children.
    auto previous = std::move(shown_);
    shown_.clear();
    // A child that code has moved to another parent stays there.
    for (auto& [key, object] : previous)
        if (!listed(key) && object->parent() == this) removeChild(object.get());

    DisplayObject* below = nullptr;
    for (const ClipLayout::Child& c : children) {
        auto found = made_.find(c.key);
        std::shared_ptr<DisplayObject> object;
        if (found == made_.end() || !ClipLibrary::sameContent(*found->second.entry, *c.entry)) {
            if (found != made_.end() && found->second.object->parent() == this)
                removeChild(found->second.object.get());
            object = ClipLibrary::buildChild(*c.entry);
            // Entries stay in made_ when a frame drops the child, so a later frame shows the same
            // object again.
            made_[c.key] = {object, c.entry};
        } else {
            object = found->second.object;
            bool wasShown = std::any_of(previous.begin(), previous.end(),
                                        [&](const auto& p) { return p.second == object; });
            // A child coming back, or one the layout changes, takes the layout's values; one
            // that stays as it was keeps what code did to it.
            if (!wasShown || *found->second.entry != *c.entry)
                ClipLibrary::applyProperties(*object, *c.entry, false);
            found->second.entry = c.entry;
        }
        if (object->parent() != this) {
            // Each child goes just above the previous listed one, the first at the bottom. One
            // already parented here keeps its depth.
            int index = below ? getChildIndex(below) + 1 : 0;
            addChildAt(object, std::clamp(index, 0, numChildren()));
        }
        below = object.get();
        shown_.push_back({c.key, object});
    }
}

}  // namespace runtime
