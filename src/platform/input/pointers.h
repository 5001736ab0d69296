#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/display/node.h"

namespace brambleroo {

// Turns what the mouse and each finger do, in stage units, into the events of the nodes beneath them.
class Pointers {
public:
    using Id = std::int64_t;

    explicit Pointers(Node& stage) : stage_(stage) {}

    void move(Id id, Point place);
    void press(Id id, Point place);
    void release(Id id, Point place);

    // The finger has lifted, or the mouse has left the window.
    void leave(Id id);

    // Where the latest event happened.
    Point position() const { return position_; }
    Point positionIn(const Node& node) const;

    // Makes the node follow the pointer of the latest event, keeping the offset at which it was grabbed,
    // with its x and y held inside `limits`. Dropping the handle ends the drag. A pointer that has dragged
    // further than a shaky tap would makes no click, so scrolling by a button does not set it off.
    Handle startDrag(Node& node, const Rect& limits);

    // Before the nodes hear of a press; tells which node takes it, if any.
    Signal<Node*> pressing;

private:
    // A node and its ancestors, innermost first. A handler may destroy any of them.
    using Path = std::vector<std::weak_ptr<Node>>;

    struct Pointer {
        Path over;
        Path pressedOn;
        Point pressedAt;
    };

    Path pathAt(Point place) const;
    void forgoClickIfFar(Id id);
    void hover(Id id, const Path& path);

    Node& stage_;
    std::map<Id, Pointer> pointers_;
    Id latest_ = 0;
    Point position_;
    Signal<Id> moved_;
};

}  // namespace brambleroo
