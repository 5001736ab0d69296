#pragma once

#include <deque>

#include "network/gamebox/card_content.h"
#include "network/look/shapes.h"

namespace brambleroo {

// "expand ¬" or "collapse ¬": acts at the click, with no feedback.
class FoldLabel : public look::Label {
public:
    FoldLabel(Node& parent, std::string name, Point place, std::string_view text);
};

// The red card itself, with the inventory and the list of achievements that show once it is expanded.
class CardBody : public Node {
public:
    static constexpr double collapsedHeight = 600;

    CardBody(Node& parent, const CardContent& content);

    bool expanded() const { return !mask; }
    const RoundedRect& form() const { return background_.form(); }
    void setExpanded(bool expanded);

    // Either "collapse" label was clicked on the expanded card.
    Signal<> collapseAsked;

private:
    class Entry : public Node {
    public:
        Entry(Node& parent, Point place, const CardContent::Achievement& achievement);

    private:
        Shape disc_;
        Bitmap picture_;
        look::Label text_;
    };

    void createInventoryBlock(const std::vector<PicturePtr>& ownedItems);
    void createAchievementsBlock(const std::vector<CardContent::Achievement>& achievements);

    Shape background_;
    FoldLabel bottomCollapse_;
    FoldLabel topCollapse_;
    look::Label inventoryHeading_;
    std::deque<Bitmap> items_;
    look::Label achievementsHeading_;
    std::deque<Entry> entries_;
    Handles clicks_;
};

}  // namespace brambleroo
