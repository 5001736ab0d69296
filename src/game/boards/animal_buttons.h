#pragma once

#include <array>
#include <functional>

#include "game/boards/widgets.h"
#include "game/rules/kinds.h"

namespace brambleroo {

// The four buttons along the bottom, and what the stages do to them: fly arrives with stage 2 and dig with
// stage 3, stage 6 takes their colours, and every sign from stage 7 on shuffles them.
class AnimalButtons : public FadingLayer {
public:
    AnimalButtons(Node& parent, AppRoot& root, std::function<void(Animal)> selected);

    // The sign of the stage has come down.
    void greetStage(int stage);

    // Hides those that no stage has brought yet, and shows those that an earlier one has.
    void showThoseOfStage(int stage);

    void showCurrent(Animal current, int stage);
    void restoreOrder();

    // The name of an animal's button in the display tree.
    static const char* nameOf(Animal animal);

private:
    struct AnimalButton : Button_Graphic {
        AnimalButton(Node& parent, Vandrix& vx, Animal animal);
        void arrive(double (*xEasing)(double));

        const Animal animal;
        Tween xTween;
        Tween yTween;
        Tween scaleTween;
    };

    AnimalButton& button(Animal animal) { return buttons_[indexOf(animal)]; }
    void takeOrder(const std::array<double, animalCount>& places);

    AppRoot& root_;
    std::array<AnimalButton, animalCount> buttons_;
    Handles listeners_;
};

}  // namespace brambleroo
