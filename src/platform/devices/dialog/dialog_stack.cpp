/*
 * Runs each dialog as a Modal node that lowers its sign, waits for one click, hoists the sign and
 * then reports the button's index. DialogStack owns the modals in a list, oldest first, and is
 * stepped by the timeline only while that list has entries. The end of the hoisting leads back
 * into the closure made in open(), which removes the modal and passes the answer on.
 */
#include "platform/devices/dialog/dialog_stack.h"

#include "platform/devices/dialog/dialog_sign.h"
#include "platform/display/filled_rect.h"
#include "platform/motion/tween.h"

namespace brambleroo {
namespace {

constexpr Color dimmed{paper::plum.rgb, 0.72};
constexpr double hoisted = -stageSize.height;

constexpr Motion lowering{Property::y, hoisted, 0, 0.5, easing::backOut};
constexpr Motion hoisting{Property::y, 0, hoisted, 0.25, easing::regularIn};
// As long as the hoisting, so that the screen clears in the time the sign takes to leave.
constexpr Motion dimming{Property::alpha, 0, 1, hoisting.seconds};

}  // namespace

// The buttons wait until the sign is down, so that a tap meant for the game answers nothing.
class DialogStack::Modal : public Node {
public:
    Modal(Stage& stage, Timeline& timeline, const DialogContent& content)
        : Node(stage, "dialog"),
          dimmer_(*this, stage.shownArea().grown(stageSize.width), dimmed),
          sign_(*this, content),
          fade_(timeline, dimmer_, dimming),
          slide_(timeline, sign_, lowering) {}

    void show(std::function<void(std::size_t)> whenGone) {
        whenGone_ = std::move(whenGone);
        fade_.start();
        slide_.start([this] { arm(); });
    }

private:
    void arm() {
        for (std::size_t index = 0; index < sign_.buttons().size(); ++index) {
            clicks_.add(sign_.buttons()[index].clicked.connect([this, index] { leave(index); }));
        }
    }

    void leave(std::size_t button) {
        // Disconnects all the buttons first, so a second click during the hoisting cannot answer
        // again.
        clicks_.clear();
        fade_.playBack();
        slide_.start(hoisting, [whenGone = std::move(whenGone_), button] { whenGone(button); });
    }

    FilledRect dimmer_;
    DialogSign sign_;
    Tween fade_;
    Tween slide_;
    Handles clicks_;
    std::function<void(std::size_t)> whenGone_;
};

DialogStack::DialogStack(Stage& stage, Timeline& timeline)
    : Timed(timeline), stage_(stage), timeline_(timeline) {}

// Defined here because destroying the list needs the whole of Modal, which the header only
// declares.
DialogStack::~DialogStack() = default;

void DialogStack::open(const DialogContent& content, std::function<void(std::size_t)> answered) {
    // An iterator into a std::list stays valid while other dialogs come and go, so it can name
    // this one until it is erased.
    const auto modal = open_.emplace(open_.end(), stage_, timeline_, content);
    modal->show([this, modal, answered = std::move(answered)](std::size_t button) {
        open_.erase(modal);
        // Comes before the answer, so that an answer which opens another dialog starts the
        // stepping again.
        if (open_.empty()) stop();
        answered(button);
    });
    restart();
}

Handle DialogStack::openOrApologise(Browser& browser, const std::string& address,
                                    std::function<void(bool)> opened) {
    return browser.open(address, [this, opened = std::move(opened)](bool shown) {
        if (!shown) {
            // The apology is only opened here; `opened` hears false without waiting for its
            // button.
            open({.title = "Sorry!", .message = "No browser could be opened.", .buttons = {"OK"}},
                 [](std::size_t) {});
        }
        opened(shown);
    });
}

void DialogStack::step() {
    // Adding them again from oldest to newest, in each step, puts them above what the game has
    // added since and leaves the newest on top.
    for (Modal& modal : open_) stage_.addChild(modal);
}

}  // namespace brambleroo
