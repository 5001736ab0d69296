/*
 * Keeps, for each pointer, the chain of nodes beneath it and the chain it pressed, and compares
 * old chains with new ones to emit enter, leave and click. Presses and releases first pass through
 * move, which also drives the drags. Chains are weak, so a node destroyed by one handler is
 * skipped by the rest.
 */
#include "platform/input/pointers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brambleroo {
namespace {

using Path = std::vector<std::weak_ptr<Node>>;

constexpr double tapSlop = 40;

// Never holds a lock across a handler, which would hide the node's destruction from other watchers.
Node* alive(const std::weak_ptr<Node>& watched) {
    return watched.lock().get();
}

bool holds(const Path& path, const Node* node) {
    return std::ranges::find(path, node, alive) != path.end();
}

template <class Condition>
void emitAlong(const Path& path, Signal<> Node::*event, Condition condition) {
    for (const auto& watched : path) {
        if (Node* node = alive(watched); node && condition(node)) (node->*event).emit();
    }
}

void emitAlong(const Path& path, Signal<> Node::*event) {
    emitAlong(path, event, [](const Node*) { return true; });
}

Point inParentSpace(const Node& node, Point onStage) {
    if (!node.parent()) return onStage;
    // A node's x and y are in its parent's space. A parent whose matrix has no inverse leaves the
    // point as it is on the stage.
    return node.parent()->toStage().inverted().value_or(Matrix{}).map(onStage);
}

}  // namespace

void Pointers::move(Id id, Point place) {
    latest_ = id;
    position_ = place;
    // Drags run before the hit test, so the chain is found with dragged nodes in their new places.
    // They read position_, which must be set by now.
    moved_.emit(id);
    hover(id, pathAt(place));
}

void Pointers::press(Id id, Point place) {
    move(id, place);
    pointers_[id].pressedAt = place;
    // A local copy, since a handler may change this pointer's entry during the loop.
    const Path path = pointers_[id].pressedOn = pointers_[id].over;
    pressing.emit(path.empty() ? nullptr : alive(path.front()));
    emitAlong(path, &Node::pressed);
}

void Pointers::release(Id id, Point place) {
    move(id, place);
    const Path path = pointers_[id].over;
    // Taken after move, whose drags may have cleared it to forgo the click.
    const Path pressedOn = std::exchange(pointers_[id].pressedOn, {});
    emitAlong(path, &Node::released);
    // Pressed on a button and released on the panel around it, the panel is clicked and the button
    // is not.
    emitAlong(path, &Node::clicked, [&](const Node* node) { return holds(pressedOn, node); });
}

void Pointers::leave(Id id) {
    // The empty chain sends pointerLeft to all nodes it was over; erasing comes second because
    // hover would make the entry anew.
    hover(id, {});
    pointers_.erase(id);
}

Point Pointers::positionIn(const Node& node) const {
    return node.toStage().inverted().value_or(Matrix{}).map(position_);
}

Handle Pointers::startDrag(Node& node, const Rect& limits) {
    const Point grabbed = inParentSpace(node, position_);
    // With x at 100 and the grab at 130 the offset is -30, so a pointer at 180 puts the node at
    // 150, if the limits allow.
    const Point offset{node.x - grabbed.x, node.y - grabbed.y};
    return moved_.connect(
        [this, offset, dragger = latest_, watched = node.watch(), area = limits.normalized()](Id id) {
            Node* dragged = alive(watched);
            if (!dragged || id != dragger) return;
            forgoClickIfFar(id);
            const Point pointer = inParentSpace(*dragged, position_);
            dragged->moveTo({std::clamp(pointer.x + offset.x, area.x, area.right()),
                             std::clamp(pointer.y + offset.y, area.y, area.bottom())});
        });
}

Pointers::Path Pointers::pathAt(Point place) const {
    Path path;
    for (Node* node = stage_.nodeAt(place); node; node = node->parent()) path.push_back(node->watch());
    return path;
}

void Pointers::forgoClickIfFar(Id id) {
    Pointer& pointer = pointers_[id];
    const double travel = std::hypot(position_.x - pointer.pressedAt.x, position_.y - pointer.pressedAt.y);
    // 30 across and 40 down is 50, past the slop. Coming back does not restore the click; only a
    // new press does.
    if (travel > tapSlop) pointer.pressedOn.clear();
}

void Pointers::hover(Id id, const Path& path) {
    const Path before = std::exchange(pointers_[id].over, path);
    emitAlong(before, &Node::pointerLeft, [&](const Node* node) { return !holds(path, node); });
    emitAlong(path, &Node::pointerEntered, [&](const Node* node) { return !holds(before, node); });
}

}  // namespace brambleroo
