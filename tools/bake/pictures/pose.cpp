/*
 * Sums a motion's tracks at one frame into a placement for each part, then writes the placements
 * into the drawing as SVG opacity and transform attributes. A part's transform is chained from its
 * own placement and those of the parts it follows, found by walking data-follows. The chain is
 * built from placements and pivots, not from transforms already written, so the order in which
 * parts are visited does not matter.
 */
#include "pictures/pose.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "pictures/fault.h"

namespace bake {
namespace {

// A part that shrinks to nothing would make a matrix without an inverse, which the renderer refuses.
constexpr double smallestScale = 0.001;
// Bounds the walk along data-follows, so that parts which follow each other in a ring end in a
// Fault, not an endless loop.
constexpr int longestChain = 32;

// The defaults leave a part as drawn. Over several tracks, shifts and angles add up while scales
// and opacities multiply. `opacity` stays empty unless a track sets it, so other parts keep the
// attribute they have.
struct Placement {
    double x = 0, y = 0, rotate = 0, skew = 0, scaleX = 1, scaleY = 1;
    std::optional<double> opacity;

    void add(Channel channel, double value) {
        switch (channel) {
            case Channel::x: x += value; break;
            case Channel::y: y += value; break;
            case Channel::rotate: rotate += value; break;
            case Channel::skew: skew += value; break;
            case Channel::scale: stretch(value, value); break;
            case Channel::scaleX: stretch(value, 1); break;
            case Channel::scaleY: stretch(1, value); break;
            // Keeps the area: 1.25 across gives 0.8 down. The lower bound prevents a division by
            // zero.
            case Channel::squash: stretch(value, 1 / std::max(value, smallestScale)); break;
            case Channel::opacity: opacity = opacity.value_or(1) * value; break;
        }
    }

    // Compares sizes without their sign, so -1 still mirrors a part, while 0 becomes 0.001.
    void stretch(double across, double down) {
        scaleX *= std::abs(across) < smallestScale ? smallestScale : across;
        scaleY *= std::abs(down) < smallestScale ? smallestScale : down;
    }
};

using Placements = std::map<std::string, Placement>;

// SVG applies the list from right to left: the pivot goes to the origin, the part is scaled,
// skewed and turned there, then it returns with its shift added. A part without data-pivot uses 0,
// 0.
std::string transformOf(const Placement& place, pugi::xml_node part) {
    double pivotX = 0, pivotY = 0;
    char comma = 0;
    std::istringstream(part.attribute("data-pivot").value()) >> pivotX >> comma >> pivotY;
    std::ostringstream text;
    text << "translate(" << pivotX + place.x << ' ' << pivotY + place.y << ") rotate(" << place.rotate
         << ") skewX(" << place.skew << ") scale(" << place.scaleX << ' ' << place.scaleY << ") translate("
         << -pivotX << ' ' << -pivotY << ") ";
    return text.str();
}

std::string chainedTransform(const Drawing& drawing, const Placements& placements, pugi::xml_node part) {
    std::string chain;
    for (int link = 0; link < longestChain; ++link) {
        const auto own = placements.find(part.attribute("id").value());
        // Inserting in front puts the leader outermost, so its movement carries the follower,
        // already moved by its own placement, along.
        if (own != placements.end()) chain.insert(0, transformOf(own->second, part));
        const pugi::xml_attribute leader = part.attribute("data-follows");
        if (!leader) return chain;
        part = drawing.part(leader.value());
    }
    throw Fault(drawing.file(), inQuotes(part.attribute("id").value()) + " follows itself");
}

}  // namespace

void pose(Drawing& drawing, const Motion& motion, double frame) {
    Placements placements;
    for (const Track& track : motion.tracks) placements[track.part].add(track.channel, track.valueAt(frame));
    for (const auto& [id, place] : placements) {
        const pugi::xml_node part = drawing.part(id);
        if (place.opacity) setAttribute(part, "opacity", std::to_string(*place.opacity));
    }
    // Includes parts that have no track of their own, since a leader may move them.
    for (const pugi::xml_node part : drawing.having("id or @data-follows")) {
        const std::string chain = chainedTransform(drawing, placements, part);
        // The transform from the drawing comes last and so acts first; the pivot is therefore in
        // the coordinates outside it.
        if (!chain.empty()) setAttribute(part, "transform", chain + part.attribute("transform").value());
    }
}

}  // namespace bake
