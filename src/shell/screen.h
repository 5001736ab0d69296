#pragma once

namespace brambleroo {

// What the screen switch asks of a screen. A screen keeps nothing from one visit to the next.
class Screen {
public:
    virtual ~Screen() = default;

    // Builds all that it shows; every asset of its load state is there.
    virtual void activate() = 0;

    // Releases all that it built, before those assets go.
    virtual void deactivate() = 0;
};

// The shop hears how a spend of arcade points has ended, whether or not it is still up.
class ShopScreen : public Screen {
public:
    virtual void buyWith1000PibbitPoints() = 0;
    virtual void buyWith2000PibbitPoints() = 0;
    virtual void purchaseFailed() = 0;
};

}  // namespace brambleroo
