#pragma once

#include <cstdint>
#include <functional>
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
    // Empties the queue, frees the 'đã ù' guard and cancels the slot under way.
    void ResetAll();

    ActionSound actionSound;
    // Frames waiting, the head in its slot.
    std::vector<int> listPlayActionSound;
    // -1 free, 0 a 'đã ù' line waits, 1 it plays.
    int uState = -1;

  private:
    int frameOf(int first, int last);
    void startHead();
    void endSlot();

    PendingSteps& pending_;
    uint32_t slot_ = 0;
    std::vector<int> queuedIds_;
};

}  // namespace danhchan
