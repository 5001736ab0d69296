#pragma once

#include "platform/display/node.h"
#include "platform/display/painter.h"

namespace brambleroo {

// Has shapes and text painted, small so that it is quick, and shows them nowhere.
class BlindPainter : private Painter {
public:
    void paint(const Node& node) { node.draw(*this, {Matrix{scale, 0, 0, scale, 0, 0}}); }

private:
    static constexpr double scale = 0.125;

    double pixelsPerUnit() const override { return scale; }
    Quality quality() const override { return Quality::high; }
    void drawPicture(const Picture&, const Placement&, bool) override {}
    void fillRect(const Rect&, Color, const Placement&) override {}
    void beginMask(const RoundedRect&, const Placement&) override {}
    void endMask() override {}
};

}  // namespace brambleroo
