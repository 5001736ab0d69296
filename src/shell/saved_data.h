#pragma once

#include "platform/store/local_store.h"
#include "shell/game_state.h"

namespace brambleroo {

// The saved fields of the game state in the local store "savedData".
class SavedData {
public:
    explicit SavedData(LocalStores& stores) : SavedData(stores.open("savedData")) {}
    explicit SavedData(LocalStore& store) : store_(store) {}

    // Each sound value in the store replaces its field. A key that is absent, of the wrong kind or out of
    // range takes the field's value instead, and reaches the disk with the next save.
    void initSharedObjects(GameState& state);

    void save(const GameState& state);
    void saveAchievementArray(const GameState& state);

    const LocalStore& store() const { return store_; }

private:
    LocalStore& store_;
};

}  // namespace brambleroo
