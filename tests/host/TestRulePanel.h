/*
 * Stands in for a game's rules panel, holding its state in public fields that tests read or
 * preset. Changes made through the interface update a field and redraw the label at once, and
 * setRule and showEnable are also logged in calls. Writing a field directly does not redraw, so
 * the label then shows the old state until the next interface call.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/api/ICompoLuat.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace hosttest {

// A game's rules panel as the host sees one: it keeps the rule string, the solo option and
// whether either may be changed, records what the host asked of it, and draws its state.
class TestRulePanel : public runtime::Sprite, public host::ICompoLuat {
  public:
    TestRulePanel() : label_(std::make_shared<runtime::TextField>()) {
        graphics().beginFill(0x2B4A6F, 1);
        graphics().drawRoundRect(0, 0, 760, 150, 20);
        graphics().endFill();
        // The label keeps inside the 760 by 150 background: 12 + 740 ends at 752 and 10 + 130 at
        // 140.
        label_->setWidth(740);
        label_->setHeight(130);
        label_->setX(12);
        label_->setY(10);
        label_->setWordWrap(true);
        label_->setMultiline(true);
        label_->setDefaultTextFormat({.font = "Arial", .size = 26, .color = 0xFFFFFF});
        addChild(label_);
        // The fields already have their default values here, so the panel shows a complete text
        // before the host sets anything.
        redraw();
    }

    std::string rule;
    std::string defaultRuleText = "1";
    bool enabled = true;
    bool solo = false;
    bool soloShown = true;
    bool soloEnabled = true;
    std::vector<std::string> calls;

    std::string Rule() override { return rule; }
    void setRule(const std::string& rules) override {
        calls.push_back("setRule " + rules);
        rule = rules;
        redraw();
    }
    void showEnable(bool on) override {
        calls.push_back(on ? "showEnable true" : "showEnable false");
        enabled = on;
        redraw();
    }
    // An empty rule gives an empty text, so no bare prefix is left for an invitation.
    std::string getInviteString(const std::string& rules) override {
        return rules.empty() ? "" : "luật " + rules;
    }
    std::string defaultRule() override { return defaultRuleText; }
    nlohmann::json getMoreData() override { return nullptr; }
    // Must match the rectangle drawn in the constructor, as must Height().
    double Width() override { return 760; }
    double Height() override { return 150; }
    bool isSolo() override { return solo; }
    void setIsSolo(bool on) override {
        solo = on;
        redraw();
    }
    void hideOptionSolo() override {
        soloShown = false;
        // Hiding the option also turns it off, so isSolo() cannot report a choice nobody can see.
        // Showing it again does not bring the old choice back.
        solo = false;
        redraw();
    }
    void showOptionSolo() override {
        soloShown = true;
        redraw();
    }
    void setEnableOptionSolo(bool on) override {
        soloEnabled = on;
        redraw();
    }

  private:
    // Builds the whole text anew from the fields. The solo line appears only while the option is
    // shown, and an empty rule gets a placeholder.
    void redraw() {
        std::string text = "Luật của game: " + (rule.empty() ? std::string("(không)") : rule);
        text += enabled ? "  [đổi được]" : "  [khóa]";
        if (soloShown) text += std::string("\nChơi solo: ") + (solo ? "có" : "không");
        label_->setText(text);
    }

    std::shared_ptr<runtime::TextField> label_;
};

}  // namespace hosttest
