/*
 * Lays out a card of labelled inputs and takes a change from the press of the button to the
 * server's answer. Enter in an input clicks the button, and the button leads to submitPressed,
 * which hands over to the owner's submit_ once its checks pass. A request made through send
 * reports back twice: first to keep, which does not depend on the card, then to the card's own
 * callback, which updates the status line.
 */
#include "network/mainpage/change_card.h"

#include <algorithm>

#include "network/mainpage/page_motion.h"
#include "protocol/arcade.h"

namespace brambleroo {
namespace {

constexpr double cardWidth = 1500;
constexpr double margin = 48;
constexpr double textWidth = 1090;
constexpr Point titlePlace{margin, 16};

constexpr double firstFieldTop = 90;
// The pitch leaves 564 - 526 = 38 between columns, and 128 - 46 - 70 = 12 between an input and the
// label below it.
constexpr Size fieldPitch{564, 128};
constexpr double labelHeight = 46;
constexpr Size inputSize{526, 70};

Point fieldPlace(std::size_t row, std::size_t column) {
    return {margin + fieldPitch.width * static_cast<double>(column),
            firstFieldTop + fieldPitch.height * static_cast<double>(row)};
}

// Under the last row of fields.
Point statusPlace(const ChangeCardLook& look) {
    // Rounds the row count up: 3 fields in 2 columns make (3 + 2 - 1) / 2 = 2 rows, so the status
    // stands at 90 + 2 * 128 = 346. The column count must not be 0.
    return fieldPlace((look.fields.size() + look.columns - 1) / look.columns, 0);
}

look::ButtonLook submitLook(double cardHeight) {
    return {.center = {1316, cardHeight / 2},
            .size = {290, 100},
            .caption = "SUBMIT",
            .captionSize = 56,
            .easing = pageEasing};
}

}  // namespace

ChangeCard::Field::Field(Node& card, Platform& platform, const ChangeField& field, Point place)
    : label(card, place, look::regular(36), look::oneLine(inputSize.width), field.label),
      input(card, field.name, platform, {place.x, place.y + labelHeight, inputSize.width, inputSize.height},
            field.typed) {}

ChangeCard::ChangeCard(Node& parent, const MainPageContext& context, const ChangeCardLook& look,
                       std::function<void()> submit)
    : Node(parent),
      link_(context.link),
      lastingRequests_(context.lastingRequests),
      submit_(std::move(submit)),
      card_(*this, {0, 0, cardWidth, look.height}, look::cardCorner),
      title_(*this, titlePlace, look::bold(58), look::oneLine(textWidth), look.title),
      status_(*this, statusPlace(look), look::bold(42, look::accent),
              look::oneLine(cardWidth - 2 * margin, 58)),
      button_(*this, look.buttonName, context.platform.timeline, submitLook(look.height)) {
    for (const ChangeField& field : look.fields) {
        // The size before the insertion is the new field's index: with 2 columns, index 2 lands in
        // row 1, column 0. The deque builds each field in place and never moves it as more are
        // added.
        const Point place = fieldPlace(fields_.size() / look.columns, fields_.size() % look.columns);
        Field& added = fields_.emplace_back(*this, context.platform, field, place);
        // Goes through the button, so that Enter meets the same checks as a press.
        enterKeys_.add(added.input.submitted.connect([this] { button_.click(); }));
    }
    status_.visible = false;
    button_.arm({.afterShrink = [this] { submitPressed(); }});
}

void ChangeCard::showStatus(std::string_view text) {
    status_.setText(text);
    status_.visible = true;
}

// The server makes the change whether or not the card is still there to hear of it, and a saved login that
// the server no longer knows is refused at the next sign-in. So the request is held by the client, and only
// what the card shows goes with the card.
void ChangeCard::send(const protocol::Form& variables, std::function<void()> keep,
                      std::function<void()> onSuccess) {
    if (!canCarryAll(variables)) return showStatus(uncarriableTextMessage);
    Callback<const ServerReply*> shown;  // null when no reply came
    // This callback touches the card, so the card holds its handle, while the call itself goes to
    // lastingRequests_. The same handle tells submitPressed that a request is pending.
    request_ = shown.bind([this, onSuccess = std::move(onSuccess)](const ServerReply* reply) {
        if (!reply) return;
        if (!answered(*reply)) return showStatus(unansweredMessage);
        if (!succeeded(*reply)) return showStatus(reply->text("result"));
        // Must come before showStatus, because clear hides the status line.
        clear();
        showStatus("Success");
        if (onSuccess) onSuccess();
    });
    const auto onReply = [shown, keep = std::move(keep)](const ServerReply& reply) {
        // Runs outside the bound callback, and ahead of it, so that a change the server has made
        // is kept before the card reacts.
        if (succeeded(reply)) keep();
        shown.finish(&reply);
    };
    lastingRequests_.add(link_.call(protocol::script::userMaintenance, variables, onReply,
                                    [shown] { shown.finish(nullptr); }));
}

void ChangeCard::clear() {
    for (Field& field : fields_) field.input.setText("");
    status_.visible = false;
}

void ChangeCard::submitPressed() {
    // A press during a request changes nothing, not even the status on show.
    if (request_.pending()) return;
    status_.visible = false;
    const auto empty = [](const Field& field) { return field.input.text().empty(); };
    if (std::ranges::any_of(fields_, empty)) return showStatus("ALL FIELDS MUST BE FILLED");
    submit_();
}

}  // namespace brambleroo
