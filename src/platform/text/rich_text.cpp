/*
 * Turns raw bytes into bounded UTF-8 and looks up or cuts styled text by byte offset, relying on
 * spans that are sorted and half-open.
 */
#include "platform/text/rich_text.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace brambleroo {

RichText RichText::plain(std::string_view bytes) {
    // Repair never shortens the bytes, so a character split by this first cut begins past byte
    // 4096 and is dropped by the second.
    std::string text = repairUtf8(bytes.substr(0, longestText + longestCharacter));
    text.resize(characterStart(text, longestText));
    return {std::move(text)};
}

const Emphasis& RichText::emphasisAt(std::size_t offset) const {
    static const Emphasis none;
    // A span's end is outside it: for one from 2 to 5, offset 5 finds the next span or none.
    const auto span = std::ranges::upper_bound(spans, offset, {}, &Span::end);
    return span != spans.end() && span->begin <= offset ? span->emphasis : none;
}

RichText RichText::before(std::size_t offset) const {
    RichText cut{text.substr(0, offset)};
    for (const Span& span : spans) {
        if (span.begin < offset) cut.spans.push_back({span.begin, std::min(span.end, offset), span.emphasis});
    }
    return cut;
}

RichText RichText::cutAt(std::size_t offset) const {
    // For nothing but blanks, npos + 1 wraps to 0 and the ellipsis stands alone.
    RichText cut = before(std::string_view(text).substr(0, offset).find_last_not_of(" \r\n") + 1);
    cut.text += "…";
    return cut;
}

std::string repairUtf8(std::string_view bytes) {
    if (bytes.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(bytes.data(), std::ssize(bytes)),
                                                         g_free);
    return valid.get();
}

std::size_t characterStart(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    while (offset > 0 && (text[offset] & 0xC0) == 0x80) --offset;
    return offset;
}

}  // namespace brambleroo
