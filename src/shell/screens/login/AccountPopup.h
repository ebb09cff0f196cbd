#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "kit/popups/CompoWithLoading.h"

namespace runtime {
class MovieClip;
class TextField;
}  // namespace runtime

namespace shell {

class PreLoader;

// What the account's full-screen popups share, laid out on the 1280 x 720 design grid: the
// shell's popup background over the whole screen, the close button at the top right (click
// sound, then hidden), the title centred in the top strip and the drawn panel. Their fields
// show a prompt label over them while empty.
class AccountPopup : public kit::CompoWithLoading {
  public:
    const std::shared_ptr<runtime::MovieClip>& panel() const { return panel_; }
    const std::shared_ptr<runtime::Sprite>& closeButton() const { return closeButton_; }
    // The prompt label of a field, null before its prompt was set.
    std::shared_ptr<runtime::TextField> promptOf(const runtime::TextField* field) const;

    virtual void hide();

  protected:
    // scale: the design scale the popup is shown at (its background covers the screen then).
    AccountPopup(PreLoader& preloader, const char* name, const char* title, const char* clipName,
                 double strip, double scale);

    // txbInput of the named part of the panel.
    std::shared_ptr<runtime::TextField> input(const char* part) const;
    // The panel's fields emptied, each with its prompt; btnDone runs onDone; hidden until shown.
    void setUpForm(std::initializer_list<std::pair<const char*, const char*>> fields,
                   std::function<void()> onDone);
    // The prompt label of the field, made once directly above it at its place and size; it
    // hides while the field has the focus or holds text.
    void setPrompt(const std::shared_ptr<runtime::TextField>& field, const std::string& text);

    PreLoader& preloader_;
    std::shared_ptr<runtime::MovieClip> panel_;
    std::shared_ptr<runtime::Sprite> closeButton_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    std::map<const runtime::TextField*, std::shared_ptr<runtime::TextField>> prompts_;
};

}  // namespace shell
