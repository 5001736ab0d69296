#pragma once

#include "engine/device_fit.h"
#include "platform/display/bitmap.h"

namespace brambleroo {

// A bitmap of the game's art, shown at its size on the stage.
class ArtBitmap : public Bitmap {
public:
    explicit ArtBitmap(Node& parent, PicturePtr picture = nullptr) : Bitmap(parent, std::move(picture)) {
        setScale(containerScaler);
    }
};

}  // namespace brambleroo
