#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/UIComponent.h"

namespace runtime {

// A closed box showing the chosen item, with a drop-down list of items. A click on the box
// opens the list on the stage, under the box (above it when there is no room below), at stage
// scale: its width and row height are stage pixels. A click on a row chooses it and closes
// the list; a press anywhere else closes it. The wheel scrolls a list longer than rowCount.
//
// Events on the box: "change" when the player chooses another item (never for a choice made by
// code), "open" once the list is placed, "close".
class ComboBox : public UIComponent {
  public:
    struct Item {
        std::string label;
        std::string data;
    };
    // A look drawn by the program's art in place of the built-in one; each call gives a fresh
    // object, sized by its width and height.
    using SkinFactory = std::function<std::shared_ptr<DisplayObject>()>;
    enum class Skin { Up, Over, Down, Disabled, CellUp, CellSelected };

    ComboBox();
    ~ComboBox() override;

    void addItem(Item item);
    void removeAll();
    int length() const { return int(items_.size()); }
    // Throws std::out_of_range for an index that holds no item.
    const Item& getItemAt(int index) const;

    // -1: nothing chosen. Another index that holds no item is ignored.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const Item* selectedItem() const;
    std::string selectedLabel() const;

    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double h);
    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    // 0: as wide as the box.
    double dropdownWidth() const { return dropdownWidth_; }
    void setDropdownWidth(double w);
    // The closed box's text, and the rows' text.
    void setTextFormat(const TextFormat& format);
    void setDropdownTextFormat(const TextFormat& format);
    void setSkin(Skin part, SkinFactory factory);

    void open();
    void close();
    bool isOpen() const { return list_->parent() != nullptr; }
    // The list; on the stage while open.
    Sprite& dropdown() { return *list_; }

  protected:
    void draw() override;
    void pointerStateChanged(bool over, bool down) override;
    // Puts the open list under the box, in stage coordinates. Runs at every opening, before
    // "open"; a subclass may move the list further.
    virtual void placeList();

  private:
    void buildRows();
    void pick(int index);
    double listWidth() const { return dropdownWidth_ > 0 ? dropdownWidth_ : width_; }
    std::shared_ptr<DisplayObject> faceSkin();

    std::vector<Item> items_;
    int selected_ = -1;
    double rowHeight_ = 20;
    int rowCount_ = 5;
    double dropdownWidth_ = 0;
    int firstRow_ = 0;
    int hoverRow_ = -1;
    bool over_ = false, down_ = false;
    TextFormat rowFormat_;

    std::shared_ptr<TextField> label_;
    std::shared_ptr<Shape> arrow_;
    std::shared_ptr<Sprite> list_;
    SkinFactory factories_[6];
    std::shared_ptr<DisplayObject> faces_[4];  // made on first use, by state
    ListenerGroup stagePress_;
};

}  // namespace runtime
