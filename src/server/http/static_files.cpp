#include "server/http/static_files.h"

#include <algorithm>
#include <array>

#include "protocol/arcade.h"
#include "server/storage/files.h"

namespace brambleroo::server {
namespace {

namespace fs = std::filesystem;

struct FileKind {
    std::string_view extension;
    const char* contentType;
};

constexpr std::array<FileKind, 3> servedKinds{{
    {".png", "image/png"},
    {".xml", "application/xml"},
    {".txt", "text/plain; charset=utf-8"},
}};

HttpError notFound() {
    return {HttpStatus::notFound, "Not found"};
}

const char* contentTypeOf(const fs::path& file) {
    const auto kind = std::ranges::find(servedKinds, file.extension().string(), &FileKind::extension);
    if (kind == servedKinds.end()) throw notFound();
    return kind->contentType;
}

bool isInside(const fs::path& file, const fs::path& folder) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

void fillInOrigin(std::string& text, const std::string& origin) {
    constexpr std::string_view mark = "{server}";
    if (origin.empty()) throw HttpError(HttpStatus::badRequest, "The Host header is missing or malformed");
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos;)
        text.replace(at, mark.size(), origin);
}

}  // namespace

StaticFiles::StaticFiles(const fs::path& folder) : folder_(fs::canonical(folder)) {}

HttpResponse StaticFiles::serve(const HttpRequest& request) const {
    const fs::path file = locate(request.path);
    const char* contentType = contentTypeOf(file);
    if (request.method != "GET" && request.method != "HEAD") {
        throw HttpError(HttpStatus::methodNotAllowed, "Files are fetched with GET");
    }
    std::string body = readFile(file);
    if (file.filename() == "socialMedia.txt") fillInOrigin(body, request.origin);
    return {HttpStatus::ok, std::move(body), contentType};
}

// The test is made on the resolved path, so neither ".." nor a symbolic link leads out.
fs::path StaticFiles::locate(std::string_view path) const {
    if (!path.starts_with(protocol::arcadeFolder)) throw notFound();
    std::error_code error;
    fs::path file = fs::canonical(folder_ / path.substr(protocol::arcadeFolder.size()), error);
    if (error || !isInside(file, folder_) || !fs::is_regular_file(file, error)) throw notFound();
    return file;
}

}  // namespace brambleroo::server
