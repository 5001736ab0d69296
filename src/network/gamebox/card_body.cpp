/*
 * Lays out a foldable card whose two lists, owned items in four columns and achievements in two,
 * are built only around the part in view. The card starts collapsed; setExpanded makes the holder
 * of pictures and cells, but cells appear only once follow is told the view, and it must be told
 * again when the view moves. It turns the view into the body's units, Grid picks the cells, and
 * keepOnly brings each map into line.
 */
#include "network/gamebox/card_body.h"

#include <algorithm>
#include <cmath>

#include "network/gamebox/medallion.h"

namespace brambleroo {
namespace {

struct Cells {
    std::size_t first;
    std::size_t end;
};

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
    // Rounds up to whole rows: 5 cells in 4 columns give (5 + 3) / 4 = 2 rows, and no cells give a
    // height of 0.
    double heightOf(std::size_t cells) const {
        const std::size_t rows = (cells + columns - 1) / columns;
        return step.height * static_cast<double>(rows);
    }
    // Of `count` cells, those whose rows reach between `top` and `bottom`, which count from the grid's own
    // origin less `shift`.
    Cells within(double top, double bottom, double shift, std::size_t count) const {
        const auto rowAt = [&](double y) {
            const double row = std::floor((y - shift - origin.y) / step.height);
            // Clamped before the cast, since a negative or huge double has no defined value as a
            // size_t. A view above the grid therefore counts as row 0.
            return static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(count)));
        };
        // A row's drawing reaches a little beyond its step.
        const double slack = step.height / 2;
        // For 30 items in the inventory grid and a view from 1100 to 1400, the top less 98 falls
        // in row 1 and the bottom in row 3, so the cells are 4 up to, but not including, 16. Below
        // the grid both ends become `count`, which leaves nothing.
        return {std::min(count, rowAt(top - slack) * columns),
                std::min(count, (rowAt(bottom) + 1) * columns)};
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

// Measured from the lower edge of the background, but as if that were at least 600 high: a height
// of 1000 gives 922.5, and one of 360 gives 522.5.
Point bottomCollapsePlace(const Shape& background) {
    return {topCollapsePlace.x,
            std::max(CardBody::collapsedHeight, background.height()) - bottomCollapseRise};
}

// Lets go of the cells built outside `cells`, and builds those inside that are missing.
template <class Built, class Build>
void keepOnly(std::map<std::size_t, Built>& built, Cells cells, Build build) {
    // Cells that stay in range are left untouched, so a small move of the view builds only the
    // rows that come in.
    std::erase_if(built,
                  [&](const auto& cell) { return cell.first < cells.first || cell.first >= cells.end; });
    for (std::size_t k = cells.first; k < cells.end; ++k) {
        if (!built.contains(k)) build(k);
    }
}

// Moves the text down by a quarter of the free height, rounded to a whole unit: 44 units of text
// in a frame of 144 move by 25.
void verticalAlignTextField(TextField& field) {
    field.y += std::floor((field.frame().height - field.textHeight()) / 4 + 0.5);
}

}  // namespace

FoldLabel::FoldLabel(Node& parent, std::string name, Point place, std::string_view text)
    : Label(parent, place, look::regular(46, look::accent), look::oneLine(260, 64), text) {
    this->name = std::move(name);
}

// A picture smaller than the disc sits in its middle.
CardBody::Entry::Entry(Node& parent, Point place, PicturePtr picture, std::string_view text)
    : Node(parent),
      disc_(*this, circle({Medallion::radius, Medallion::radius}, Medallion::radius), look::black),
      picture_(*this, std::move(picture)),
      text_(*this, entryTextPlace, look::bold(40), entryTextFrame, text) {
    moveTo(place);
    picture_.moveTo({Medallion::radius - picture_.width() / 2, Medallion::radius - picture_.height() / 2});
    verticalAlignTextField(text_);
}

// bottomCollapse_ is placed by the height of background_, so background_ must stay declared before
// it.
CardBody::CardBody(Node& parent, const CardContent& content)
    : Node(parent, "gameBoxSprite"),
      content_(content),
      background_(*this, cardForm(content.reply.shapeSize + heightBeyondShapeSize), cardFill),
      bottomCollapse_(*this, "gameBoxCollapseTextField", bottomCollapsePlace(background_), "collapse ¬"),
      topCollapse_(*this, "gameBoxCollapse2TextField", topCollapsePlace, "collapse ¬"),
      inventoryHeading_(*this, inventoryHeadingPlace, headingStyle, headingFrame, "INVENTORY"),
      achievementsHeading_(*this, achievementsHeadingPlace, headingStyle, headingFrame, "ACHIEVEMENTS") {
    moveTo(placeInBox);
    // The heading starts where an empty inventory would leave it. Five items take two rows, 392
    // units, and push it from 693.5 to 1085.5; the achievements count from there.
    achievementsHeading_.y += inventoryGrid.heightOf(content.ownedItems.size());
    for (FoldLabel* label : {&bottomCollapse_, &topCollapse_}) {
        // Collapsing hides only the top label, so the bottom one has to ignore clicks by this
        // test.
        clicks_.add(label->clicked.connect([this] {
            if (expanded()) collapseAsked.emit();
        }));
    }
    setExpanded(false);
}

void CardBody::setExpanded(bool expanded) {
    // The mask is also the state itself: expanded() only asks whether there is one.
    mask = expanded ? std::nullopt : std::optional(cardForm(collapsedHeight));
    topCollapse_.visible = expanded;
    // Expanding an expanded card again keeps the cells it has. Collapsing drops them together with
    // the unpacked sheets.
    if (expanded && !unfolded_) unfolded_.emplace(CardPictures(content_));
    if (!expanded) unfolded_.reset();
}

double CardBody::listsBottom() const {
    // Worked out from the counts, not from built cells, so it holds while collapsed too.
    return achievementsHeading_.y + achievementGrid.origin.y +
           achievementGrid.heightOf(content_.achievementCount());
}

void CardBody::follow(const Rect& view) {
    if (!unfolded_) return;
    showItems(view.y - y, view.bottom() - y);
    showEntries(view.y - y, view.bottom() - y);
}

void CardBody::showItems(double top, double bottom) {
    const Cells cells = inventoryGrid.within(top, bottom, 0, content_.ownedItems.size());
    keepOnly(unfolded_->items, cells, [&](std::size_t k) {
        // Here k is a place in ownedItems, not a frame of the sheet; ownedItem(k) looks the frame
        // up.
        unfolded_->items.try_emplace(k, *this, unfolded_->pictures.ownedItem(k))
            .first->second.moveTo(inventoryGrid.cell(k));
    });
}

void CardBody::showEntries(double top, double bottom) {
    const Cells cells =
        achievementGrid.within(top, bottom, achievementsHeading_.y, content_.achievementCount());
    keepOnly(unfolded_->entries, cells, [&](std::size_t k) {
        const Point cell = achievementGrid.cell(k);
        unfolded_->entries.try_emplace(k, *this, Point{cell.x, achievementsHeading_.y + cell.y},
                                       unfolded_->pictures.achievement(k),
                                       content_.reply.achievementsText[k]);
    });
}

}  // namespace brambleroo
