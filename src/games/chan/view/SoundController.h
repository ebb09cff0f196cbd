#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace danhchan {

class PendingSteps;

// The voice clip: frame 1 is silent, each other frame starts one recorded line. Here it keeps
// what it was asked to play (the announcement and its frame) and plays silence.
class ActionSound {
  public:
    struct Played {
        int id, frame;
        bool operator==(const Played&) const = default;
    };
    int currentFrame() const { return frame_; }
    void gotoAndStop(int frame, int id = -1);
    const std::vector<Played>& played() const { return played_; }

  private:
    int frame_ = 1;
    std::vector<Played> played_;
};

// The voice announcements: a line at once, or queued in slots of 1500 ms. The 'đã ù' line is
// guarded so that it is never queued twice.
class SoundController {
  public:
    static constexpr double SLOT_MS = 1500;

    explicit SoundController(PendingSteps& pending);

    // An integer from low to high, both included, drawn with the controller's random source.
    int randomNumberRange(double low, double high);
    // The source of uniform numbers in [0, 1); tests fix it.
    std::function<double()> random;

    void playActionSound(int id);
    void PlayArrActionSound(int id);
    // Empties the queue and the end-of-match walk, frees the 'đã ù' guard and cancels the slot
    // under way and the walk's next step.
    void ResetAll();

    // The end-of-match walk over the winner's cước, given as server codes: one line at once,
    // then one every 1500 ms, each the line the declaration board plays for that cước and
    // count (nothing for cước gà, Địa Chíu Ù or a code that is no number or no cước). The
    // walk stops when the game screen is no longer shown.
    void AddSoundsXuongCuoc(const std::vector<std::string>& codes);
    void PlayAllSound();
    void PlayASound(const std::string& code);
    // Whether the host still shows the game screen; unset counts as shown.
    std::function<bool()> onGameScreen;
    std::vector<std::string> listSound;

    ActionSound actionSound;
    // Frames waiting, the head in its slot.
    std::vector<int> listPlayActionSound;
    // -1 free, 0 a 'đã ù' line waits, 1 it plays.
    int uState = -1;

  private:
    int frameOf(int first, int last);
    void startHead();
    void endSlot();
    void walkStep();

    PendingSteps& pending_;
    uint32_t slot_ = 0;
    uint32_t timer_ = 0;
    std::vector<int> queuedIds_;
};

}  // namespace danhchan
