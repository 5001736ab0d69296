#pragma once

#include <map>
#include <optional>

#include "network/gamebox/card_pictures.h"
#include "network/look/shapes.h"

namespace brambleroo {

// "expand ¬" or "collapse ¬": acts at the click, with no feedback.
class FoldLabel : public look::Label {
public:
    FoldLabel(Node& parent, std::string name, Point place, std::string_view text);
};

// The red card itself, with the inventory and the list of achievements that show once it is expanded.
// Of those, only the ones in view are built.
class CardBody : public Node {
public:
    static constexpr double collapsedHeight = 600;

    // `content` must outlive the body.
    CardBody(Node& parent, const CardContent& content);

    bool expanded() const { return !mask; }
    const RoundedRect& form() const { return background_.form(); }
    void setExpanded(bool expanded);

    // How far down the inventory and the achievements reach, in its own units, when it is expanded.
    double listsBottom() const;

    // Builds the items and entries of an expanded body that lie within `view`, in its parent's units, and
    // lets go of the others.
    void follow(const Rect& view);

    // Either "collapse" label was clicked on the expanded card.
    Signal<> collapseAsked;

private:
    class Entry : public Node {
    public:
        Entry(Node& parent, Point place, PicturePtr picture, std::string_view text);

    private:
        Shape disc_;
        Bitmap picture_;
        look::Label text_;
    };

    // What shows only while it is expanded.
    struct Unfolded {
        CardPictures pictures;
        std::map<std::size_t, Bitmap> items;
        std::map<std::size_t, Entry> entries;
    };

    void showItems(double top, double bottom);
    void showEntries(double top, double bottom);

    const CardContent& content_;
    Shape background_;
    FoldLabel bottomCollapse_;
    FoldLabel topCollapse_;
    look::Label inventoryHeading_;
    look::Label achievementsHeading_;
    std::optional<Unfolded> unfolded_;
    Handles clicks_;
};

}  // namespace brambleroo
