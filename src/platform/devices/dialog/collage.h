#pragma once

#include <vector>

#include "platform/display/node.h"
#include "platform/display/raster.h"

namespace brambleroo {

// Flat pieces of paper, each pasted over the ones before.
class Collage : public Node {
public:
    using Polygon = std::vector<Point>;

    explicit Collage(Node& parent) : Node(parent) {}

    // `place` takes the polygon into the node's space.
    void paste(Polygon polygon, Color color, const Matrix& place = {});

protected:
    Rect contentBounds() const override { return bounds_; }
    void drawContent(Painter& painter, const Placement& placement) const override;

private:
    struct Piece {
        Polygon polygon;
        Color color;
    };

    std::vector<Piece> pieces_;
    Rect bounds_;
    mutable Raster raster_;
};

}  // namespace brambleroo
