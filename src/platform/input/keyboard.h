#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/core/signal.h"

namespace brambleroo {

enum class EditKey { left, right, home, end, backspace, deleteForward, tab, backTab, enter };

// Typing and pasting. Every input listens, and the one with the focus acts.
class Keyboard {
public:
    Signal<std::string_view> typed;  // UTF-8
    Signal<EditKey> keyPressed;

    // Asks for text entry, with the on-screen keyboard where there is one, until the handle is dropped.
    // `field` is the part of the stage that the keyboard should leave uncovered.
    Handle requestEntry(const Rect& field) {
        auto request = std::make_shared<Handle::Task>();
        request_ = request;
        field_ = field;
        return Handle(std::move(request));
    }

    bool entryRequested() const { return !request_.expired(); }
    const Rect& entryField() const { return field_; }

private:
    std::weak_ptr<Handle::Task> request_;
    Rect field_;
};

}  // namespace brambleroo
