#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/pinned.h"
#include "platform/core/signal.h"

namespace brambleroo {

class Painter;
struct Placement;

// A place in the display tree. The tree owns nothing: a node is a member of whatever it belongs to,
// joins its parent as the topmost child when it is made, and leaves when it is destroyed. So members
// are drawn in the order in which they are declared.
class Node : Pinned {
public:
    Node();
    explicit Node(Node& parent, std::string name = {});
    virtual ~Node();

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    bool takesPointer = true;         // when false, presses pass through the node and all it holds
    std::optional<RoundedRect> mask;  // in the node's own space; cuts drawing and presses, not bounds
    std::string name;

    // While it is faded, the node and all it holds are drawn as one picture and faded together, so that
    // overlapping parts show no seam and do not show through each other. That takes a layer of the window's
    // size, but only while the node's alpha, with its ancestors', is below 1.
    bool fadesAsOne = false;

    // Its own drawing and its children's change seldom while it moves. Then a painter that can keeps them
    // as one picture of the window's size, faded as one, and lays that down wherever the node's own motion
    // takes it: within a pixel, where its parent would put it, so it is sampled softly.
    bool keptWhileItMoves = false;

    // The topmost visible node under a pointer takes its event, however faded and whether or not anyone
    // listens; the event then rises through the node's ancestors. A click is a press and a release within the
    // same node. A landing finger enters, and a lifted one leaves.
    Signal<> pressed;
    Signal<> released;
    Signal<> clicked;
    Signal<> pointerEntered;
    Signal<> pointerLeft;

    void moveTo(Point place);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // Each takes the child from wherever it was. Index 0 is the bottom.
    void addChild(Node& child);
    void addChildAt(Node& child, std::size_t index);
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const;

    // Whether it and all its ancestors are visible and not wholly faded.
    bool showing() const;

    Matrix toParent() const;
    Matrix toStage() const;

    // Around the node and all its children, the invisible ones too.
    Rect localBounds() const { return boundsThrough({}); }
    Rect bounds() const { return boundsThrough(toParent()); }
    Rect stageBounds() const { return boundsThrough(toStage()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }

    // The node that takes a pointer at a point of the parent's space, or none.
    Node* nodeAt(Point point);

    void draw(Painter& painter, const Placement& parentPlacement) const;

    // The text that a player reads on this node itself, if any.
    virtual std::string shownText() const { return {}; }

    // Expires with the node, for those who must find out whether a handler destroyed it.
    std::weak_ptr<Node> watch();

    // Nodes alive in the program, for leak checks.
    static int liveCount();

    // How often a child has been moved to another place among its siblings in the program, to show that
    // building or taking apart a tree costs work by its size.
    static std::uint64_t childMoves();

protected:
    // What the node shows by itself, beneath its children, in its own space.
    virtual Rect contentBounds() const { return {}; }
    virtual bool contentContains(Point point) const { return contentBounds().contains(point); }
    virtual void drawContent(Painter&, const Placement&) const {}

private:
    Rect boundsThrough(const Matrix& matrix) const;
    void closeVacancies() const;
    void numberChildrenFrom(std::size_t place) const;

    Node* parent_ = nullptr;
    std::size_t place_ = 0;  // among the parent's children_
    // A child that leaves only empties its place, so that taking a tree apart costs work by its size in
    // whatever order its nodes go; the places are closed up before anyone looks.
    mutable std::vector<Node*> children_;
    mutable std::size_t vacancies_ = 0;
    std::shared_ptr<Node> lifeline_;  // owns nothing
};

}  // namespace brambleroo
