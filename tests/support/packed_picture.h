#pragma once

#include <string>

#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "support/temp_folder.h"

namespace brambleroo {

// The bytes of a PNG of the picture, as a server would send it.
inline std::string packedPicture(const Picture& picture) {
    const TempFolder folder;
    writePng(picture, folder.path() / "picture.png");
    return readFile(folder.path() / "picture.png").value();
}

}  // namespace brambleroo
