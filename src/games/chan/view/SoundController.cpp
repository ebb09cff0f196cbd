/*
 * Announcements reach one voice clip along three paths: played at once, queued in slots, or walked
 * through from a list of cước codes. The queue and the walk each keep at most one pending step,
 * whose id is 0 when none waits, and that step starts the next one. All paths share the clip, so
 * an immediate or walked line cuts into a queued one. ResetAll empties both lists together with
 * their steps.
 */
#include "games/chan/view/SoundController.h"

#include <cmath>
#include <exception>
#include <random>

#include "games/chan/rules/ActionKeys.h"
#include "games/chan/rules/utils/CuocParser.h"
#include "games/chan/view/PendingSteps.h"

namespace danhchan {

namespace {
bool isDaU(int frame) {
    return frame == 164 || frame == 165;
}
}  // namespace

void ActionSound::gotoAndStop(int frame, int id) {
    frame_ = frame;
    if (frame > 1) played_.push_back({id, frame});
}

SoundController::SoundController(PendingSteps& pending) : pending_(pending) {
    random = [engine = std::mt19937(std::random_device{}())]() mutable {
        return std::uniform_real_distribution<double>(0, 1)(engine);
    };
}

int SoundController::randomNumberRange(double low, double high) {
    // The span is one wider than high - low so that floor can reach high: for 164 to 165 a draw of
    // 0.6 gives floor(165.2), which is 165. A source that answered 1 would give high + 1.
    return static_cast<int>(std::floor(low + random() * (high + 1 - low)));
}

int SoundController::frameOf(int first, int last) {
    return first == last ? first : randomNumberRange(first, last);
}

void SoundController::playActionSound(int id) {
    actionSound.gotoAndStop(1);
    const auto line = ActionKeys::line(id);
    if (!line || !line->immediate) return;
    actionSound.gotoAndStop(frameOf(line->first, line->last), id);
}

void SoundController::PlayArrActionSound(int id) {
    const auto line = ActionKeys::line(id);
    if (!line || !line->queued) return;
    if (id == ActionKeys::DA_U) {
        // A second request is dropped until the slot of the first has ended, whether that one
        // waits or plays.
        if (uState != -1) return;
        uState = 0;
    }
    listPlayActionSound.push_back(frameOf(line->first, line->last));
    queuedIds_.push_back(id);
    // Only a line that finds the queue empty starts here; the others are started by endSlot.
    if (listPlayActionSound.size() == 1) startHead();
}

void SoundController::startHead() {
    if (listPlayActionSound.empty()) return;
    const int frame = listPlayActionSound.front();
    if (isDaU(frame) && uState == 0) uState = 1;
    actionSound.gotoAndStop(1);
    actionSound.gotoAndStop(frame, queuedIds_.front());
    // Table scope lets the slot outlast cancelMatch. If the step were lost there, the head would
    // stay queued and no later line would find the queue empty and start.
    slot_ = pending_.after(SLOT_MS, [this] { endSlot(); }, PendingSteps::Scope::Table);
}

void SoundController::endSlot() {
    slot_ = 0;
    if (uState == 1) uState = -1;
    if (!listPlayActionSound.empty()) {
        listPlayActionSound.erase(listPlayActionSound.begin());
        queuedIds_.erase(queuedIds_.begin());
    }
    if (!listPlayActionSound.empty()) startHead();
}

void SoundController::ResetAll() {
    listPlayActionSound.clear();
    queuedIds_.clear();
    uState = -1;
    if (slot_) pending_.cancel(slot_);
    slot_ = 0;
    listSound.clear();
    if (timer_) pending_.cancel(timer_);
    timer_ = 0;
}

void SoundController::AddSoundsXuongCuoc(const std::vector<std::string>& codes) {
    listSound.insert(listSound.end(), codes.begin(), codes.end());
}

void SoundController::PlayAllSound() {
    if (timer_) pending_.cancel(timer_);
    timer_ = 0;
    walkStep();
}

void SoundController::walkStep() {
    timer_ = 0;
    if (listSound.empty()) return;
    if (onGameScreen && !onGameScreen()) {
        ResetAll();
        return;
    }
    // A copy, because the erase below changes what a reference to the front would name.
    const std::string code = listSound.front();
    listSound.erase(listSound.begin());
    PlayASound(code);
    if (!listSound.empty())
        timer_ = pending_.after(SLOT_MS, [this] { walkStep(); }, PendingSteps::Scope::Table);
}

void SoundController::PlayASound(const std::string& code) {
    int value = 0;
    try {
        size_t used = 0;
        value = std::stoi(code, &used);
        // stoi stops at the first character that is no digit, so "12a" uses two of its three
        // characters and is refused.
        if (used != code.size()) return;
    } catch (const std::exception&) {
        return;
    }
    // A lone Địa Ù or Chíu Ù code stands for itself; the one code of both has no line.
    const auto entries = CuocParser::ParseDataCuocXuongFromServerFormatToClientFormat({value});
    if (entries.size() != 1) return;
    if (const auto line = ActionKeys::cuocLine(entries[0].id, entries[0].cc))
        playActionSound(*line);
}

}  // namespace danhchan
