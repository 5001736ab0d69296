#include "game/boards/notice.h"

#include <algorithm>

#include "engine/device_fit.h"

namespace brambleroo {
namespace {

constexpr double fadeSeconds = 0.25;
constexpr std::chrono::milliseconds shownFor{2500};
constexpr std::chrono::milliseconds readingTime{70};  // for each character of a longer text
constexpr Label::Style lineStyle{"gpStageMessageFont", 1200, 0.7};
constexpr Label::Style pairStyle{"gpStageMessageFont", 1680, 0.5};  // as wide as a line
constexpr double pairSpacing = 58;  // from the middle of one line to the middle of the other
constexpr double pairDrop = 12;     // below the middle of a line, to stand clear of what is above one

// Each character that the lettering has no glyph for becomes "?", which shows that something is there.
std::string inLettering(std::string_view text) {
    std::string shown;
    for (const unsigned char byte : text) {
        if (byte == ' ' || Vx_assetSource_font::hasGlyph(byte)) {
            shown += static_cast<char>(byte);
        } else if ((byte & 0xC0) != 0x80) {  // not the middle of a character
            shown += '?';
        }
    }
    return shown;
}

// The most of the line that fits, with more of its end than of its start, which is where a path is told
// apart.
void setFitting(Label& label, const Label::Style& style, std::string_view text) {
    const std::string line = inLettering(text);
    const auto fits = [&](std::size_t kept) {
        const std::size_t start = kept / 3;
        label.setText(kept == line.size()
                          ? line
                          : line.substr(0, start) + "..." + line.substr(line.size() - (kept - start)));
        return label.totalWidth() * containerScaler <= style.maxWidth;
    };
    if (fits(line.size())) return;
    std::size_t fitting = 0, tooMany = line.size();
    while (tooMany - fitting > 1) {
        const std::size_t kept = (fitting + tooMany) / 2;
        (fits(kept) ? fitting : tooMany) = kept;
    }
    fits(fitting);
}

}  // namespace

Notice::Notice(Node& parent, AppRoot& root, Point place)
    : layer_(parent, root.platform.timeline, fadeSeconds),
      line_(layer_, root.vx, lineStyle, {}),
      pair_(makeArray<2>([&](std::size_t line) {
          return Label(layer_, root.vx, pairStyle, {0, (line - 0.5) * pairSpacing + pairDrop});
      })),
      hold_(root.platform.timeline, shownFor) {
    layer_.moveTo(place);
}

void Notice::show(std::string_view text) {
    const std::size_t parting = text.find('\n');
    const bool twoLines = parting != std::string_view::npos;
    line_.visible = !twoLines;
    if (!twoLines) setFitting(line_, lineStyle, text);
    for (Label& line : pair_) line.visible = twoLines;
    if (twoLines) {
        setFitting(pair_[0], pairStyle, text.substr(0, parting));
        setFitting(pair_[1], pairStyle, text.substr(parting + 1));
    }
    for (Label* line : {&line_, &pair_[0], &pair_[1]}) line->centerVertically();
    if (!layer_.visible || layer_.alpha < 1) layer_.fadeIn();
    hold_.setDelay(std::max(shownFor, readingTime * static_cast<int>(text.size())));
    hold_.start([this] { layer_.fadeOut([this] { layer_.visible = false; }); });
}

}  // namespace brambleroo
