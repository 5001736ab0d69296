#pragma once

#include <filesystem>

#include "server/http/message.h"

namespace brambleroo::server {

// The arcade's pictures, sheet descriptions and texts, read afresh for each request. In a socialMedia.txt,
// "{server}" becomes the origin by which the client reached us, since the game wants full addresses there.
class StaticFiles {
public:
    explicit StaticFiles(const std::filesystem::path& folder);

    // Throws HttpError for anything but a GET or HEAD of such a file inside the folder.
    HttpResponse serve(const HttpRequest& request) const;

private:
    std::filesystem::path locate(std::string_view path) const;

    std::filesystem::path folder_;
};

}  // namespace brambleroo::server
