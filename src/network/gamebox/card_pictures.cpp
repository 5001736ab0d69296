/*
 * Cuts single pictures out of a card's packed sheets on request, keeping each unpacked sheet for
 * the next cut.
 */
#include "network/gamebox/card_pictures.h"

#include "platform/net/http.h"

namespace brambleroo {

CardPictures::Sheet::Sheet(const DownloadedSheet& source, int roomWidth, int roomHeight)
    : source_(source), roomWidth_(roomWidth), roomHeight_(roomHeight) {}

PicturePtr CardPictures::Sheet::cut(std::size_t frame) {
    // An empty optional means not tried yet, and a null inside it means that unpacking failed, so
    // a broken sheet is not unpacked again for every frame.
    if (!pixels_) pixels_ = decodePng(source_.png, Http::pictureBounds);
    if (!*pixels_) return nullptr;
    const SheetFrame& place = source_.frames.at(frame);
    // The picture has the frame's untrimmed size and the cut area goes in at its offset, which
    // restores the trimmed margins before fitting.
    auto image = std::make_shared<Picture>(place.untrimmedWidth, place.untrimmedHeight);
    image->copy(**pixels_, place.area, place.offsetX, place.offsetY);
    return fittedInto(std::move(image), roomWidth_, roomHeight_);
}

CardPictures::CardPictures(const CardContent& content)
    : content_(content),
      achievements_(content.achievements, cardRoom::medallion, cardRoom::medallion),
      inventory_(content.inventory, cardRoom::itemWidth, cardRoom::itemHeight) {}

PicturePtr CardPictures::achievement(std::size_t index) {
    if (content_.reply.earned(index)) return achievements_.cut(index);
    if (!blank_) blank_ = unpacked(content_.blankAchievement, cardRoom::medallion, cardRoom::medallion);
    return *blank_;
}

PicturePtr CardPictures::ownedItem(std::size_t k) {
    return inventory_.cut(content_.ownedItems.at(k));
}

}  // namespace brambleroo
