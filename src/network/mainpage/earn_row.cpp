/*
 * Draws the rows of the earn-points page. EarnRow builds the common parts and places itself by its
 * row number, and AwardRow adds an amount and a status text, of which show displays one at a time.
 * The state comes from outside; nothing here decides it.
 */
#include "network/mainpage/earn_row.h"

#include "network/mainpage/page_motion.h"

namespace brambleroo {
namespace {

// Leaves 250 - 200 = 50 between rows; row 2 begins at 500.
constexpr double rowPitch = 250;
constexpr double rowHeight = 200;
constexpr Point tilePlace{10, 0};
constexpr Rect cardArea{236, 0, 1274, rowHeight};
constexpr look::ButtonLook buttonLook{
    .center = {1326, rowHeight / 2}, .size = {290, 100}, .captionSize = 56, .easing = pageEasing};

constexpr double textLeft = 284;
constexpr double textWidth = 860;
constexpr double titleHeight = 80;
constexpr double titleAboveAmount = 16;
constexpr look::CoinLabelLook amountLook{
    .room = {textLeft, 92, 740, 96}, .style = look::bold(60, look::accent), .coinScale = 0.75, .gap = 7.5};

double strength(bool bright) {
    return bright ? 1 : look::dimmedAlpha;
}

}  // namespace

EarnRow::EarnRow(Node& page, std::size_t row, std::string buttonName, Timeline& timeline)
    : Node(page),
      cardBack_(*this, {cardArea, look::cardCorner}, look::black),
      card_(*this, cardArea, look::cardCorner),
      tile_(*this, tilePlace),
      title_(*this, {textLeft, (rowHeight - titleHeight) / 2}, look::bold(64),
             look::oneLine(textWidth, titleHeight)),
      button_(*this, std::move(buttonName), timeline, buttonLook) {
    y = rowPitch * static_cast<double>(row);
    // A plain EarnRow is never dimmed, so its back stays hidden; AwardRow shows it when needed.
    cardBack_.visible = false;
}

void EarnRow::setTexts(std::string_view title, std::string_view caption) {
    title_.setText(title);
    button_.caption.setText(caption);
}

// redeemedText_ is a view, so the characters behind it must outlive the row, as the literals in
// awardKinds do.
AwardRow::AwardRow(Node& page, std::size_t row, const AwardKind& kind, Timeline& timeline)
    : EarnRow(page, row, kind.name, timeline),
      redeemedText_(kind.redeemedText),
      amount_(*this, amountLook),
      status_(*this, {textLeft, 0}, look::bold(58), look::paragraph(textWidth, rowHeight)) {
    // The base centres the title at (200 - 80) / 2 = 60; moving it up to 16 makes room for the
    // amount at 92.
    title_.y = titleAboveAmount;
    setTexts(kind.title, kind.caption);
}

// The card is dimmed in both unavailable states, but the tile, button and status only when the
// link is needed. A redeemed row thus has its card at 0.25 over the black back, with the rest at
// full strength.
void AwardRow::show(RowState state) {
    const bool available = state == RowState::available;
    const bool linkNeeded = state == RowState::linkNeeded;
    card_.alpha = strength(available);
    cardBack_.visible = !available;
    tile_.alpha = button_.alpha = status_.alpha = strength(!linkNeeded);
    title_.visible = amount_.visible = available;
    status_.visible = !available;
    status_.setText(linkNeeded ? "FACEBOOK MUST BE\nLINKED" : redeemedText_);
}

}  // namespace brambleroo
