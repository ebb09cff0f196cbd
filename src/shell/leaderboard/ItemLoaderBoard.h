#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

// One leaderboard row: rank, name and two texts over its background, in the wide form (the
// whole list's width) or the narrow one (beside the per-game menu). Made hidden.
class ItemLoaderBoard : public runtime::Sprite {
  public:
    static constexpr double HEIGHT = 98;

    ItemLoaderBoard();
    void Init(int id, const std::string& rank, const std::string& text2, const std::string& text3,
              const std::string& text4);
    void release() { setVisible(false); }
    void expand();
    void collapse();

    int id() const { return id_; }
    bool isExpanded() const { return expanded_; }
    // The columns in order: rank, name, text3, text4.
    const std::shared_ptr<runtime::TextField>& column(int i) const { return columns_[i]; }
    const std::shared_ptr<runtime::MovieClip>& background() const { return background_; }

  private:
    void place(const double (&xs)[4], int frame);

    int id_ = 0;
    bool expanded_ = true;
    std::shared_ptr<runtime::MovieClip> background_;
    std::shared_ptr<runtime::TextField> columns_[4];
};

}  // namespace shell
