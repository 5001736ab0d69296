#pragma once

#include "platform/files/files.h"

namespace brambleroo::look {

// The arcade's own two pictures, which are there with or without a server.
struct EmbeddedPictures {
    explicit EmbeddedPictures(const Files& files)
        : XPcoin(files.pictureNow("embedded/XPcoin.png")),
          exitButtonImage(files.pictureNow("embedded/exitButtonImage.png")) {}

    PicturePtr XPcoin;
    PicturePtr exitButtonImage;
};

}  // namespace brambleroo::look
