#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/core/handle.h"
#include "platform/core/workers.h"
#include "platform/display/picture.h"

namespace brambleroo {

// Loads the content folder's files on the workers. Paths are relative to that folder
// ("BUNDLED_CONTENT/Art/gpCoin.png"). A file that is missing or does not decode gives nothing, or null.
class Files {
public:
    using Path = std::filesystem::path;

    Files(Workers& workers, Path contentFolder) : workers_(workers), folder_(std::move(contentFolder)) {}

    Handle bytes(const Path& path, std::function<void(std::optional<std::string>)> done);
    Handle picture(const Path& path, std::function<void(PicturePtr)> done);
    Handle sound(const Path& path, std::function<void(SoundClipPtr)> done);

    // Blocks: only for the few small pictures that must be there from the first frame.
    PicturePtr pictureNow(const Path& path) const;

private:
    Workers& workers_;
    Path folder_;
};

}  // namespace brambleroo
