#pragma once

#include <optional>

#include "network/gamebox/card_content.h"

namespace brambleroo {

// The pictures of one card's achievements and items, each cut from its sheet when it is asked for and fitted
// into its room. A sheet, and the placeholder, are unpacked at their first use, and let go with this.
class CardPictures {
public:
    // `content` must outlive it.
    explicit CardPictures(const CardContent& content);

    // The placeholder unless it is earned.
    PicturePtr achievement(std::size_t index);

    // Of `content.ownedItems[k]`.
    PicturePtr ownedItem(std::size_t k);

private:
    class Sheet {
    public:
        Sheet(const DownloadedSheet& source, int roomWidth, int roomHeight);

        // Null when the sheet cannot be unpacked after all.
        PicturePtr cut(std::size_t frame);

    private:
        const DownloadedSheet& source_;
        int roomWidth_;
        int roomHeight_;
        std::optional<PicturePtr> pixels_;
    };

    const CardContent& content_;
    std::optional<PicturePtr> blank_;
    Sheet achievements_;
    Sheet inventory_;
};

}  // namespace brambleroo
