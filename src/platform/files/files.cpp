/*
 * Joins each path to the content folder, then reads and decodes the file, on a worker or, for
 * pictureNow, on the caller's thread.
 */
#include "platform/files/files.h"

#include "platform/audio/mp3.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"

namespace brambleroo {
namespace {

PicturePtr readPicture(const std::filesystem::path& file) {
    // An unreadable file goes to the decoder as no bytes, so both kinds of failure come out one
    // way.
    return decodePng(readFile(file).value_or(""));
}

}  // namespace

Handle Files::bytes(const Path& path, std::function<void(std::optional<std::string>)> done) {
    // The job owns its full path and does not touch this object.
    return workers_.run([file = folder_ / path] { return readFile(file); }, std::move(done));
}

Handle Files::picture(const Path& path, std::function<void(PicturePtr)> done) {
    return workers_.run([file = folder_ / path] { return readPicture(file); }, std::move(done));
}

Handle Files::sound(const Path& path, std::function<void(SoundClipPtr)> done) {
    return workers_.run([file = folder_ / path] { return openMp3(readFile(file).value_or("")); },
                        std::move(done));
}

PicturePtr Files::pictureNow(const Path& path) const {
    return readPicture(folder_ / path);
}

}  // namespace brambleroo
