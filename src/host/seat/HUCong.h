#pragma once

#include <memory>
#include <string>

#include "kit/disposable/VTMovieClip.h"

namespace runtime {
class TextField;
}

namespace host {

// A seat's coin effect: the amount in the text "coin" of the child "effect", played over 60
// frames; on the last one the clip stops and hides itself.
class CoinEffectClip : public kit::VTMovieClip {
  public:
    static constexpr int FRAMES = 60;

    explicit CoinEffectClip(const std::string& layout);
    ~CoinEffectClip() override;

    // The text of the amount, as the present frame shows it.
    std::shared_ptr<runtime::TextField> coinText() const;
};

// The win effect.
class HUCong : public CoinEffectClip {
  public:
    HUCong() : CoinEffectClip("HUCong") {}
};

// The lose effect.
class HUTru : public CoinEffectClip {
  public:
    HUTru() : CoinEffectClip("HUTru") {}
};

}  // namespace host
