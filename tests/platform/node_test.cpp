/*
 * Checks how a node keeps its list of children as they leave, return or are destroyed, and that
 * whichever of parent and child goes first, the other is left with no link to it.
 */
#include "platform/display/node.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>

namespace brambleroo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NodeTree, ChildrenKeepTheirOrderWhicheverLeaveOrReturn) {
    Node parent;
    // A deque leaves its elements in place as it grows at the end, which the child pointers held
    // by the parent depend on.
    std::deque<Node> child;
    for (int made = 0; made < 6; ++made) child.emplace_back(parent);
    child[1].removeFromParent();
    child[5].removeFromParent();
    child[3].removeFromParent();
    EXPECT_THAT(parent.children(), ElementsAre(&child[0], &child[2], &child[4]));
    parent.addChildAt(child[3], 1);
    child[0].removeFromParent();
    parent.addChild(child[0]);
    child[2].removeFromParent();
    parent.addChildAt(child[5], 0);
    EXPECT_THAT(parent.children(), ElementsAre(&child[5], &child[3], &child[4], &child[0]));
    EXPECT_EQ(child[1].parent(), nullptr);
    EXPECT_EQ(child[0].parent(), &parent);
}

// Destroyed one by one from the front, as members held in a deque are, the children once cost their
// parent work by the square of their number.
TEST(NodeTree, IsTakenApartInWorkByItsSizeFromEitherEnd) {
    constexpr std::uint64_t count = 20'000;
    for (const bool frontFirst : {true, false}) {
        Node parent;
        std::deque<Node> children;
        for (std::uint64_t made = 0; made < count; ++made) children.emplace_back(parent);
        // The counter is a running total, so the moves made while building are taken off. Shifting
        // all later children at each removal from the front would make about 200 million moves,
        // against the 20,000 allowed.
        const std::uint64_t before = Node::childMoves();
        while (!children.empty()) frontFirst ? children.pop_front() : children.pop_back();
        EXPECT_LE(Node::childMoves() - before, count) << frontFirst;
        EXPECT_THAT(parent.children(), IsEmpty());
    }
}

TEST(NodeTree, ChildrenOutliveTheirParentUnattached) {
    auto parent = std::make_unique<Node>();
    std::deque<Node> children;
    for (int made = 0; made < 3; ++made) children.emplace_back(*parent);
    // The parent is destroyed with one child already gone from the middle of its list.
    children[1].removeFromParent();
    parent.reset();
    for (const Node& child : children) EXPECT_EQ(child.parent(), nullptr);
}

}  // namespace
}  // namespace brambleroo
