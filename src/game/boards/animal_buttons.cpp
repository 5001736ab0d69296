#include "game/boards/animal_buttons.h"

#include <algorithm>

namespace brambleroo {
namespace {

using Order = std::array<double, animalCount>;  // the x of each animal's button

constexpr double fadeSeconds = 1.5;
constexpr double buttonY = 1215;
constexpr Order defaultOrder{274, 774, 1274, 1774};

constexpr auto buttonPositionArray = [] {
    std::array<Order, 24> orders;
    Order order = defaultOrder;
    for (Order& row : orders) {
        row = order;
        std::ranges::next_permutation(order);
    }
    return orders;
}();

// A button that leaves a stage's sign for its place in the row.
struct Arrival {
    Animal animal;
    int stage;
    double (*xEasing)(double);
};

constexpr Arrival arrivals[] = {{Animal::fly, 2, easing::backOut}, {Animal::dig, 3, easing::strongInOut}};
constexpr Point placeOnSign{1061, 919};
constexpr double scaleOnSign = 0.75;
constexpr double arrivalSeconds = 1;

constexpr int colourlessStage = 6;
constexpr int firstShuffledStage = 7;

std::string pictureOf(Animal animal, bool current, bool colourless) {
    return "gp" + std::string(animalNames[indexOf(animal)]) + (current ? "Active" : "Inactive") +
           (colourless ? "NoColor" : "");
}

}  // namespace

AnimalButtons::AnimalButtons(Node& parent, AppRoot& root, std::function<void(Animal)> selected)
    : FadingLayer(parent, root.platform.timeline, fadeSeconds),
      root_(root),
      buttons_(makeArray<animalCount>(
          [&](std::size_t index) { return AnimalButton(*this, root.vx, allAnimals[index]); })) {
    for (AnimalButton& button : buttons_) {
        listeners_.add(button.pressed.connect([&button, selected] {
            button.move();
            selected(button.animal);
        }));
    }
    restoreOrder();
    showThoseOfStage(1);
}

void AnimalButtons::greetStage(int stage) {
    for (const Arrival& arrival : arrivals) {
        if (stage != arrival.stage) continue;
        button(arrival.animal).arrive(arrival.xEasing);
        root_.sound.playEffect("StageSoundButton");
    }
    if (stage >= firstShuffledStage) takeOrder(root_.platform.random.among(buttonPositionArray));
}

void AnimalButtons::showThoseOfStage(int stage) {
    for (const Arrival& arrival : arrivals) {
        if (stage != arrival.stage) button(arrival.animal).visible = stage > arrival.stage;
    }
}

void AnimalButtons::showCurrent(Animal current, int stage) {
    for (AnimalButton& button : buttons_)
        button.relink(pictureOf(button.animal, button.animal == current, stage == colourlessStage));
}

void AnimalButtons::restoreOrder() {
    takeOrder(defaultOrder);
}

const char* AnimalButtons::nameOf(Animal animal) {
    constexpr std::array names{"jumpButton", "smashButton", "flyButton", "digButton"};
    return names[indexOf(animal)];
}

void AnimalButtons::takeOrder(const Order& places) {
    for (AnimalButton& button : buttons_) button.x = places[indexOf(button.animal)];
}

AnimalButtons::AnimalButton::AnimalButton(Node& parent, Vandrix& vx, Animal animal)
    : Button_Graphic(parent, vx, pictureOf(animal, false, false), nameOf(animal)),
      animal(animal),
      xTween(vx.platform.timeline, *this, {}),
      yTween(vx.platform.timeline, *this, {Property::y, placeOnSign.y, buttonY, arrivalSeconds}),
      scaleTween(vx.platform.timeline, *this, {Property::scale, scaleOnSign, 1, arrivalSeconds}) {
    y = buttonY;
}

void AnimalButtons::AnimalButton::arrive(double (*xEasing)(double)) {
    visible = true;
    xTween.start({Property::x, placeOnSign.x, defaultOrder[indexOf(animal)], arrivalSeconds, xEasing});
    yTween.start();
    scaleTween.start();
}

}  // namespace brambleroo
