#include "network/gamebox/stats_panel.h"

namespace brambleroo {
namespace {

constexpr Point placeInBox{867, 3.5};
constexpr Rect area{0, 0, 643, 673};
constexpr Gradient fill{{0x3A0710}, {0x16030A}};

constexpr double margin = 44;
constexpr double innerWidth = area.width - 2 * margin;
constexpr Point headingPlace{margin, 20};
constexpr RoundedRect ruleForm{{margin, 104, innerWidth, 4}, 4};
constexpr Point linesPlace{margin, 124};

// Seven lines fit; more are set smaller.
constexpr TextStyle linesStyle{.size = 48, .color = look::white, .leading = 10};
constexpr TextFrame linesFrame{.width = innerWidth, .height = 516, .overflow = Overflow::shrink};

}  // namespace

StatsPanel::StatsPanel(Node& parent, std::string_view statistics)
    : Node(parent),
      back_(*this, {area, look::cardCorner}, look::black),
      shadow_(front_, area, look::cardCorner),
      face_(front_, {area.grown(-look::accentOutline.width / 2), look::cardCorner}, fill,
            look::accentOutline),
      heading_(front_, headingPlace, look::bold(60, look::white, Align::center), look::oneLine(innerWidth),
               "GAME STATS"),
      rule_(front_, ruleForm, Color{look::accent.rgb, 0.5}),
      lines_(front_, linesPlace, linesStyle, linesFrame, statistics) {
    moveTo(placeInBox);
}

}  // namespace brambleroo
