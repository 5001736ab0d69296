/*
 * Lays out the card from the top down in the constructor. filled_ is the shared cursor: each part
 * is placed at it and moves it on, so the order of the calls is the order on the card. The card's
 * board and the plank come last because only then is the height known. They still lie under the
 * rest, as back_ is an earlier child of the card than front_, the texts and the buttons.
 */
#include "platform/devices/dialog/dialog_sign.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace brambleroo {
namespace {

constexpr double cardWidth = 1520;
constexpr Rect column{.x = -680, .width = 1360};
constexpr double gap = 36;

constexpr Rect plank{-560, -90, 1120, 190};
constexpr double plankMargin = 90;
constexpr double ropeX = 430;
constexpr double knotDrop = 26;

constexpr double starsHeight = 220;
constexpr double slipMargin = 40;
constexpr double pictureHeight = 400;
constexpr Size buttonSize{500, 140};  // narrower where the row needs it

constexpr TextStyle titleStyle{boldFont, 92, paper::cream.face, Align::center};
constexpr TextStyle messageStyle{boldFont, 72, paper::ink, Align::center};
constexpr TextStyle noteStyle{regularFont, 44, paper::faintInk, Align::center};
constexpr TextStyle headingStyle{boldFont, 64, paper::ink, Align::center};
constexpr TextStyle quoteStyle{regularFont, 52, paper::ink, Align::center};
constexpr TextStyle linkStyle{regularFont, 42, paper::darkLeaf.shade, Align::center};

}  // namespace

// The contents start at 136, a gap of 36 below the plank, which overlaps the card's top edge from
// -90 to 100.
DialogSign::DialogSign(Node& parent, const DialogContent& content)
    : Node(parent), filled_(plank.bottom() + gap) {
    if (content.stars) addStars();
    addText(content.message, messageStyle, column, 3);
    if (content.clipping) addClipping(*content.clipping);
    addText(content.note, noteStyle, column, 2);
    addButtons(content.buttons);
    addCardAndTitle(content.title);
    // Centres plank and card together. With filled_ at 700 on a stage 1500 high, y is 445, which
    // leaves 355 above the plank and 355 below the card.
    card_.moveTo({stageSize.width / 2, (stageSize.height - filled_ - plank.y) / 2});
}

void DialogSign::addStars() {
    paper::pasteStars(front_, {0, filled_ + starsHeight / 2});
    filled_ += starsHeight + gap;
}

void DialogSign::addText(const std::string& text, const TextStyle& style, const Rect& room, int mostLines) {
    if (text.empty()) return;
    const TextFrame frame{room.width, mostLines * style.size * lineHeightPerSize, true, Overflow::ellipsize};
    TextField& field = texts_.emplace_back(card_, style, frame, text);
    field.moveTo({room.x, filled_});
    field.takesPointer = false;  // its frame may reach over the buttons
    // Moves on by the height in use, not the frame's, plus a third of the type size: 24 after a
    // message of size 72. An empty text takes no room at all.
    filled_ += field.textHeight() + style.size / 3;
}

void DialogSign::addClipping(const Clipping& clipping) {
    const double top = filled_;
    const Rect room = column.grown(-slipMargin);
    filled_ += slipMargin;
    const double start = filled_;
    if (clipping.picture) addPicture(clipping.picture);
    addText(clipping.heading, headingStyle, room, 1);
    addText(clipping.text, quoteStyle, room, clipping.picture ? 3 : 6);
    addText(clipping.link, linkStyle, room, 1);
    // The cursor has not moved, so every part was missing or empty; this line keeps the slip from
    // being bare.
    if (filled_ == start) addText("Write something of your own!", quoteStyle, room, 1);
    filled_ += slipMargin;
    // Pasted after its contents, whose height it needs, but into front_, which lies beneath the
    // picture and the texts.
    paper::pasteBoard(front_, {column.x, top, column.width, filled_ - top}, paper::white);
    filled_ += gap;
}

void DialogSign::addPicture(const PicturePtr& picture) {
    picture_.picture = picture;
    const Rect whole = picture_.localBounds();
    // The tighter limit wins, and small pictures are enlarged: 800 by 600 gets min(0.67, 1.6) and
    // shows as 533 by 400.
    const double scale =
        std::min(pictureHeight / whole.height, (column.width - 2 * slipMargin) / whole.width);
    picture_.setScale(scale);
    // The mask is in the picture's unscaled space, so dividing by the scale gives a radius of 36
    // on the card.
    picture_.mask = RoundedRect{whole, gap / scale};
    picture_.moveTo({-picture_.width() / 2, filled_});
    filled_ += picture_.height() + gap / 2;
}

void DialogSign::addButtons(const std::vector<std::string>& labels) {
    const double count = static_cast<double>(labels.size());
    // Two buttons keep the full step of 536. Three get 1396 / 3, about 465, which makes them 429
    // wide and fills the column exactly.
    const double step = std::min(buttonSize.width + gap, (column.width + gap) / count);
    Rect place{(gap - step * count) / 2, filled_ + gap / 2, step - gap, buttonSize.height};
    for (const std::string& label : labels) {
        // buttons_ is still empty when the first one is made, and that marks it to stand out.
        buttons_.emplace_back(card_, place, label, buttons_.empty());
        place.x += step;
    }
    filled_ = place.bottom() + 2 * gap;
}

void DialogSign::addCardAndTitle(const std::string& title) {
    paper::pasteBoard(back_, {-cardWidth / 2, 0, cardWidth, filled_}, paper::cream);
    paper::pasteBoard(back_, plank, paper::wood);
    for (const double side : {-1, 1}) {
        paper::pasteRope(back_, {side * ropeX, plank.y + knotDrop});
        paper::pasteSprig(back_, {side * plank.right(), plank.y + knotDrop}, side);
    }
    const TextFrame frame{plank.width - 2 * plankMargin, plank.height, false, Overflow::shrink, true};
    texts_.emplace_back(card_, titleStyle, frame, title).moveTo({plank.x + plankMargin, plank.y});
}

}  // namespace brambleroo
