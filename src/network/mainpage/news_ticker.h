#pragma once

#include "network/look/button.h"
#include "network/mainpage/page_context.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// The band under the header: the EARN POINTS button, and the server's news, three lines at a time.
class NewsTicker : public Node {
public:
    NewsTicker(Node& page, const MainPageContext& context);

    look::Button& earnButton() { return earnButton_; }
    void setCoin(PicturePtr coin);

private:
    void layOverlay(const PicturePtr& overlay);
    void awaitStep();
    void step();

    Shape band_;
    look::Button earnButton_;
    Bitmap coin_{earnButton_};
    look::Label news_;
    Bitmap leftOverlay_{*this};
    Bitmap rightOverlay_{*this};
    Timer scrollingTimer_;
    Handles handlers_;
};

}  // namespace brambleroo
