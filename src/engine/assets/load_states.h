#pragma once

#include <string_view>

#include "engine/animals.h"
#include "engine/assets/asset_handles.h"

namespace brambleroo {

// A screen, and the assets that it needs. `none` needs the minimum group alone.
enum class LoadState { none, menus, optionsmenu, tempstate };

std::string_view nameOf(LoadState state);

// Wanted in every state: the loading screen and the menu's music.
handles::List loadedState_loaderMinimum();

// What a state wants besides. Only "menus" depends on the selection.
handles::List loadedState(LoadState state, const Selection& selection);

}  // namespace brambleroo
