/*
 * Each activation builds a fresh MenusVisit, and deactivation shuts the sound down before
 * destroying it.
 */
#include "game/menus.h"

#include "game/menus_visit.h"

namespace brambleroo {

Menus::Menus(AppRoot& root) : root_(root) {}

Menus::~Menus() = default;

void Menus::activate() {
    visit_ = std::make_unique<MenusVisit>(root_);
}

void Menus::deactivate() {
    root_.sound.deactivate();
    visit_.reset();
}

}  // namespace brambleroo
