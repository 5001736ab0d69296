#include "network/gamebox/card_body.h"

#include <algorithm>
#include <cmath>

#include "network/gamebox/medallion.h"

namespace brambleroo {
namespace {

struct Grid {
    Point origin;
    Size step;
    std::size_t columns;

    Point cell(std::size_t index) const {
        const std::size_t column = index % columns;
        const std::size_t row = index / columns;
        return {origin.x + step.width * static_cast<double>(column),
                origin.y + step.height * static_cast<double>(row)};
    }
    double heightOf(std::size_t cells) const {
        const std::size_t rows = (cells + columns - 1) / columns;
        return step.height * static_cast<double>(rows);
    }
};

constexpr Point placeInBox{66, 40};
constexpr double cardWidth = 1434;
constexpr double heightBeyondShapeSize = 260;
constexpr Gradient cardFill{look::red, look::darkRed, 400};

constexpr Point topCollapsePlace{18, 523.5};
constexpr double bottomCollapseRise = 77.5;

constexpr Point inventoryHeadingPlace{22, 629.5};
constexpr Point achievementsHeadingPlace{22, 693.5};  // under an empty inventory
constexpr TextStyle headingStyle = look::bold(52, look::accent);
constexpr TextFrame headingFrame{.height = 84, .middle = true};

constexpr Grid inventoryGrid{{40, 712}, {346, 196}, 4};
constexpr Grid achievementGrid{{30, 90}, {685, 144}, 2};  // its y counts from the heading's
constexpr Point entryTextPlace{126, 0};
constexpr TextFrame entryTextFrame{.width = 545, .height = 144, .wrap = true, .overflow = Overflow::shrink};

RoundedRect cardForm(double height) {
    return {{0, 0, cardWidth, height}, look::cardCorner};
}

Point bottomCollapsePlace(const Shape& background) {
    return {topCollapsePlace.x,
            std::max(CardBody::collapsedHeight, background.height()) - bottomCollapseRise};
}

void verticalAlignTextField(TextField& field) {
    field.y += std::floor((field.frame().height - field.textHeight()) / 4 + 0.5);
}

}  // namespace

FoldLabel::FoldLabel(Node& parent, std::string name, Point place, std::string_view text)
    : Label(parent, place, look::regular(46, look::accent), look::oneLine(260, 64), text) {
    this->name = std::move(name);
}

CardBody::Entry::Entry(Node& parent, Point place, const CardContent::Achievement& achievement)
    : Node(parent),
      disc_(*this, circle({Medallion::radius, Medallion::radius}, Medallion::radius), look::black),
      picture_(*this, achievement.picture),
      text_(*this, entryTextPlace, look::bold(40), entryTextFrame, achievement.text) {
    moveTo(place);
    verticalAlignTextField(text_);
}

CardBody::CardBody(Node& parent, const CardContent& content)
    : Node(parent, "gameBoxSprite"),
      background_(*this, cardForm(content.reply.shapeSize + heightBeyondShapeSize), cardFill),
      bottomCollapse_(*this, "gameBoxCollapseTextField", bottomCollapsePlace(background_), "collapse ¬"),
      topCollapse_(*this, "gameBoxCollapse2TextField", topCollapsePlace, "collapse ¬"),
      inventoryHeading_(*this, inventoryHeadingPlace, headingStyle, headingFrame, "INVENTORY"),
      achievementsHeading_(*this, achievementsHeadingPlace, headingStyle, headingFrame, "ACHIEVEMENTS") {
    moveTo(placeInBox);
    createInventoryBlock(content.ownedItems);
    createAchievementsBlock(content.achievements);
    for (FoldLabel* label : {&bottomCollapse_, &topCollapse_}) {
        clicks_.add(label->clicked.connect([this] {
            if (expanded()) collapseAsked.emit();
        }));
    }
    setExpanded(false);
}

void CardBody::setExpanded(bool expanded) {
    mask = expanded ? std::nullopt : std::optional(cardForm(collapsedHeight));
    topCollapse_.visible = expanded;
}

void CardBody::createInventoryBlock(const std::vector<PicturePtr>& ownedItems) {
    for (const PicturePtr& picture : ownedItems) {
        const Point place = inventoryGrid.cell(items_.size());
        items_.emplace_back(*this, picture).moveTo(place);
    }
    achievementsHeading_.y += inventoryGrid.heightOf(items_.size());
}

void CardBody::createAchievementsBlock(const std::vector<CardContent::Achievement>& achievements) {
    for (const CardContent::Achievement& achievement : achievements) {
        const Point cell = achievementGrid.cell(entries_.size());
        entries_.emplace_back(*this, Point{cell.x, achievementsHeading_.y + cell.y}, achievement);
    }
}

}  // namespace brambleroo
