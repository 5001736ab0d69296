/*
 * Keeps the links of the tree and walks them to place, measure, hit and draw nodes. Parent and
 * child know each other by plain pointers, and place_ is the child's index in its parent's list,
 * so it can leave without a search. Leaving may put a null in that list, so the walks close it up
 * first. Matrices carry coordinates down the tree; drawing goes from the bottom child up, hit
 * tests from the top child down.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/display/painter.h"

namespace brambleroo {
namespace {

std::atomic<int> liveNodes = 0;
std::atomic<std::uint64_t> movedChildren = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::Node(Node& parent, std::string name) : Node() {
    this->name = std::move(name);
    parent.addChild(*this);
}

Node::~Node() {
    removeFromParent();
    // The children are not owned, so they only lose their parent. The list may still hold
    // vacancies here, hence the null check.
    for (Node* child : children_) {
        if (child) child->parent_ = nullptr;
    }
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

std::uint64_t Node::childMoves() {
    return movedChildren;
}

void Node::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

void Node::addChild(Node& child) {
    addChildAt(child, children_.size());
}

void Node::addChildAt(Node& child, std::size_t index) {
    // The child leaves before the list is closed up, so the index counts among the others: moving
    // A in A, B, C to index 2 gives B, C, A.
    child.removeFromParent();
    closeVacancies();
    const std::size_t place = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), &child);
    child.parent_ = this;
    numberChildrenFrom(place);
}

void Node::removeFromParent() {
    Node* const parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    // The last place can be dropped, as no sibling stands behind it. Any other becomes a null,
    // which keeps the siblings' place_ right until closeVacancies renumbers them.
    if (place_ + 1 == parent->children_.size()) {
        parent->children_.pop_back();
    } else {
        parent->children_[place_] = nullptr;
        ++parent->vacancies_;
    }
}

const std::vector<Node*>& Node::children() const {
    closeVacancies();
    return children_;
}

void Node::closeVacancies() const {
    if (vacancies_ == 0) return;
    std::erase(children_, nullptr);
    vacancies_ = 0;
    numberChildrenFrom(0);
}

void Node::numberChildrenFrom(std::size_t place) const {
    for (; place < children_.size(); ++place) {
        if (children_[place]->place_ == place) continue;
        children_[place]->place_ = place;
        ++movedChildren;
    }
}

bool Node::showing() const {
    return visible && alpha > 0 && (!parent_ || parent_->showing());
}

Matrix Node::toParent() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // Scale comes before rotation: at 90 degrees the node's x axis runs along the parent's
    // positive y axis, with length scaleX.
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix Node::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

Rect Node::boundsThrough(const Matrix& matrix) const {
    closeVacancies();
    Rect around = matrix.map(contentBounds());
    // Each child gets the whole matrix instead of having its finished box mapped again, which
    // would widen the box at every rotated level.
    for (const Node* child : children_)
        around = around.united(child->boundsThrough(matrix * child->toParent()));
    return around;
}

Node* Node::nodeAt(Point point) {
    // A scale of 0 leaves the matrix without an inverse, and such a node takes no pointer.
    const std::optional<Matrix> fromParent = toParent().inverted();
    if (!visible || !takesPointer || !fromParent) return nullptr;
    const Point local = fromParent->map(point);
    if (mask && !mask->contains(local)) return nullptr;
    closeVacancies();
    // The last child is drawn on top, so it is asked first. Children may be hit outside this
    // node's own content, but not outside its mask.
    for (std::size_t index = children_.size(); index-- > 0;) {
        if (Node* hit = children_[index]->nodeAt(local)) return hit;
    }
    return contentContains(local) ? this : nullptr;
}

void Node::draw(Painter& painter, const Placement& parentPlacement) const {
    if (!visible || alpha <= 0 || scaleX == 0 || scaleY == 0) return;
    const double shown = parentPlacement.alpha * std::min(alpha, 1.0);
    Matrix toPixels = parentPlacement.toPixels * toParent();
    // Kept, it is drawn where its own motion, rounded to whole pixels, takes it, so that the drawing stays
    // the same while it moves within a pixel, and shows as crisp wherever it is.
    const bool kept = keptWhileItMoves && painter.beginKept(this);
    if (kept) {
        // Only the offset from the parent is rounded: 10.4 becomes 10 by adding -0.4, while a
        // fraction in the parent's own place stays.
        const Point moved{toPixels.tx - parentPlacement.toPixels.tx,
                          toPixels.ty - parentPlacement.toPixels.ty};
        toPixels.tx += std::round(moved.x) - moved.x;
        toPixels.ty += std::round(moved.y) - moved.y;
    }
    // beginGroup is asked last, because a true answer opens a group that must be ended.
    const bool asOne = !kept && fadesAsOne && shown < 1 && painter.beginGroup();
    // A group or kept picture is faded once, at its end, so its parts are drawn at 1. Passing on
    // an alpha of 0.5 as well would show them at 0.25.
    const Placement placement{toPixels, asOne || kept ? 1.0 : shown};
    closeVacancies();
    if (mask) painter.beginMask(*mask, placement);
    drawContent(painter, placement);
    for (const Node* child : children_) child->draw(painter, placement);
    if (mask) painter.endMask();
    if (asOne) painter.endGroup(shown);
    if (kept) painter.endKept(shown);
}

std::weak_ptr<Node> Node::watch() {
    // The empty deleter keeps the pointer from destroying the node. As a member, lifeline_ goes
    // with the node, and the weak pointers expire then.
    if (!lifeline_) lifeline_ = std::shared_ptr<Node>(this, [](Node*) {});
    return lifeline_;
}

}  // namespace brambleroo
