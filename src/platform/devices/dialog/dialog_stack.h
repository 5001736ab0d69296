#pragma once

#include <functional>
#include <list>

#include "platform/devices/dialog/dialog_content.h"
#include "platform/display/stage.h"
#include "platform/motion/timeline.h"
#include "platform/net/browser.h"

namespace brambleroo {

// The open dialogs, the newest on top, kept above everything else on the stage. Each dims the screen and
// takes every press. With none open there is nothing on the stage and nothing to do in a frame.
class DialogStack : Timed {
public:
    DialogStack(Stage& stage, Timeline& timeline);
    ~DialogStack() override;

    // The first click on a button decides. `answered` gets its index once the dialog has gone.
    void open(const DialogContent& content, std::function<void(std::size_t)> answered);

    // Opens a page that the player asked for in a dialog, or says in another that it cannot be done.
    // Between frames, `opened` learns which, while the handle lives.
    Handle openOrApologise(Browser& browser, const std::string& address, std::function<void(bool)> opened);

private:
    class Modal;

    void step() override;

    Stage& stage_;
    Timeline& timeline_;
    std::list<Modal> open_;
};

}  // namespace brambleroo
