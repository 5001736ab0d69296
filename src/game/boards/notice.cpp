#include "game/boards/notice.h"

namespace brambleroo {
namespace {

constexpr double fadeSeconds = 0.25;
constexpr std::chrono::milliseconds shownFor{2500};
constexpr Label::Style lineStyle{"gpStageMessageFont", 1200, 0.7};

}  // namespace

Notice::Notice(Node& parent, AppRoot& root, Point place)
    : layer_(parent, root.platform.timeline, fadeSeconds),
      line_(layer_, root.vx, lineStyle, {}),
      hold_(root.platform.timeline, shownFor) {
    layer_.moveTo(place);
}

void Notice::show(std::string_view text) {
    line_.setText(text);
    line_.centerVertically();
    if (!layer_.visible || layer_.alpha < 1) layer_.fadeIn();
    hold_.start([this] { layer_.fadeOut([this] { layer_.visible = false; }); });
}

}  // namespace brambleroo
