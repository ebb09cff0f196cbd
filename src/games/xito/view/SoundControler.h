#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runtime {
class MovieClip;
}

namespace xito {

// The table's voices: calls, folds, all-ins and top-ups from the clip "Sound_CTT", the spoken
// hand types from "SoundLoaiBaiNam" (male) and "SoundLoaiBaiNu" (female). Every voice first
// stops its clip at the silent frame 1, so a new voice cuts off the one still playing in the
// same clip; the hand-type clips are apart, so a hand type may overlap a call. The variants are
// drawn from the random source (uniform in [0, 1)).
class SoundControler {
  public:
    static constexpr const char* CTT = "Sound_CTT";
    static constexpr const char* LOAI_BAI_NAM = "SoundLoaiBaiNam";
    static constexpr const char* LOAI_BAI_NU = "SoundLoaiBaiNu";

    // male: the local user's gender (1 is male), read when the player is made.
    SoundControler(bool male, std::function<double()> random,
                   std::function<void()> clickSound = nullptr);
    ~SoundControler();

    void playSoundTheo(bool male);
    void playSoundUpBo();
    void playSoundToMax(bool male);
    void playSoundLoaiBai(int code);
    void playSoundDonTay();
    void playSoundClick();

    bool male() const { return male_; }
    const std::shared_ptr<runtime::MovieClip>& clip(const std::string& name) const;
    // The frames each voice started from, in order: (clip name, frame).
    std::vector<std::pair<std::string, int>> played;

  private:
    // A frame between low and high, both included.
    int variant(int low, int high) const;
    void play(const std::shared_ptr<runtime::MovieClip>& clip, const char* name, int frame);

    bool male_;
    std::function<double()> random_;
    std::function<void()> click_;
    std::shared_ptr<runtime::MovieClip> ctt_, nam_, nu_;
};

}  // namespace xito
