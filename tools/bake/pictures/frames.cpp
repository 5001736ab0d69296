/*
 * Turns one drawing into a list of sprites, by posing it at each sheet frame or by showing its
 * data-frame elements in turn. Both ways change the tree, so each frame starts from a newly loaded
 * file and then goes through spriteOf to be rendered and cut.
 */
#include "pictures/frames.h"

#include "pictures/fault.h"
#include "pictures/pose.h"

namespace bake {
namespace {

bool isTrimmed(const Drawing& drawing, int frame) {
    const std::string trim = drawing.root().attribute("data-trim").as_string("none");
    if (trim != "none" && trim != "all" && trim != "later") {
        throw Fault(drawing.file(), R"(data-trim must be "none", "all" or "later")");
    }
    // With "later", frame 0 keeps its whole cell and the frames after it are trimmed.
    return trim == "all" || (trim == "later" && frame > 0);
}

Sprite spriteOf(Drawing drawing, int frame, const Renderer& renderer) {
    // The cut is chosen first, as the next line moves the drawing away.
    const auto cut = isTrimmed(drawing, frame) ? trimmed : wholeCell;
    return cut(renderer.render(std::move(drawing), frame));
}

}  // namespace

std::vector<Sprite> motionFrames(const std::filesystem::path& file, const Motion& motion,
                                 const Renderer& renderer) {
    std::vector<Sprite> sprites;
    for (const int frame : motion.sheetFrames()) {
        Drawing drawing(file);
        pose(drawing, motion, frame);
        sprites.push_back(spriteOf(std::move(drawing), frame, renderer));
    }
    return sprites;
}

std::vector<Sprite> listedFrames(const std::filesystem::path& file, const Renderer& renderer) {
    const int count = static_cast<int>(Drawing(file).having("data-frame").size());
    std::vector<Sprite> sprites;
    for (int frame = 0; frame < count; ++frame) {
        Drawing drawing(file);
        int index = 0;
        for (const pugi::xml_node element : drawing.having("data-frame")) {
            // Elements count in document order: of three, frame 1 hides the first and the third.
            if (index++ != frame) setAttribute(element, "display", "none");
        }
        sprites.push_back(spriteOf(std::move(drawing), frame, renderer));
    }
    return sprites;
}

}  // namespace bake
