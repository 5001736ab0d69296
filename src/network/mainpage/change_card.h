#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "network/look/button.h"
#include "network/look/input_box.h"
#include "network/mainpage/page_context.h"

namespace brambleroo {

struct ChangeField {
    const char* name;
    std::string_view label;
    look::Typed typed;
};

struct ChangeCardLook {
    std::string_view title;
    std::span<const ChangeField> fields;
    std::size_t columns;
    double height;
    const char* buttonName;
};

// A card of the profile editor: labelled inputs, a SUBMIT button, a status line, and one request at a time.
class ChangeCard : public Node {
public:
    // `submit` runs only when every input is filled and no request is pending.
    ChangeCard(Node& parent, const MainPageContext& context, const ChangeCardLook& look,
               std::function<void()> submit);

    std::string typed(std::size_t field) const { return fields_[field].input.text(); }
    void showStatus(std::string_view text);

    // Asks the server for the change, and shows what it answers. On success `keep` runs even when the card
    // has gone by then, so it must own all that it touches; `onSuccess` runs only while the card is there.
    void send(const protocol::Form& variables, std::function<void()> keep,
              std::function<void()> onSuccess = {});

    // Empties the inputs and hides the status. A pending request goes on.
    void clear();

private:
    struct Field {
        Field(Node& card, Platform& platform, const ChangeField& field, Point place);

        look::Label label;
        look::InputBox input;
    };

    void submitPressed();

    ServerLink& link_;
    Handles& lastingRequests_;
    std::function<void()> submit_;
    look::Panel card_;
    look::Label title_;
    std::deque<Field> fields_;
    look::Label status_;
    look::Button button_;
    Handles enterKeys_;
    Handle request_;
};

}  // namespace brambleroo
