#pragma once

#include <deque>

#include "platform/devices/dialog/dialog_content.h"
#include "platform/devices/dialog/paper_button.h"
#include "platform/display/bitmap.h"

namespace brambleroo {

// A dialog's card, hanging from two ropes. At the origin of the stage it stands in the middle.
class DialogSign : public Node {
public:
    DialogSign(Node& parent, const DialogContent& content);

    std::deque<PaperButton>& buttons() { return buttons_; }

private:
    // Each adds its part below those before it.
    void addStars();
    void addText(const std::string& text, const TextStyle& style, const Rect& room, int mostLines);
    void addClipping(const Clipping& clipping);
    void addPicture(const PicturePtr& picture);
    void addButtons(const std::vector<std::string>& labels);

    void addCardAndTitle(const std::string& title);

    Node card_{*this};  // its origin is the middle of its top edge
    Collage back_{card_};
    Collage front_{card_};
    Bitmap picture_{card_};
    std::deque<TextField> texts_;
    std::deque<PaperButton> buttons_;
    double filled_;  // how far down the card
};

}  // namespace brambleroo
