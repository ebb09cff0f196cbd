#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace host {

// A game's rules panel (besides being a display object): the host shows it in its settings and
// create-board dialogs and moves rule strings (codes joined by ",") through it unread.
class ICompoLuat {
  public:
    virtual ~ICompoLuat();

    virtual std::string Rule() = 0;
    virtual void setRule(const std::string& rules) = 0;
    virtual void showEnable(bool enabled) = 0;
    virtual std::string getInviteString(const std::string& rules) = 0;
    virtual std::string defaultRule() = 0;
    // May be null.
    virtual nlohmann::json getMoreData() = 0;
    virtual double Width() = 0;
    virtual double Height() = 0;
    virtual bool isSolo() = 0;
    virtual void setIsSolo(bool solo) = 0;
    // Hides the solo option and unticks it.
    virtual void hideOptionSolo() = 0;
    virtual void showOptionSolo() = 0;
    virtual void setEnableOptionSolo(bool enabled) = 0;
};

}  // namespace host
