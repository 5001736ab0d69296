#pragma once

#include <cstdint>
#include <string>

#include "engine/vandrix.h"
#include "shell/arcade_client.h"
#include "shell/game_center_object.h"
#include "shell/game_state.h"
#include "shell/iad.h"
#include "shell/loading_screen.h"
#include "shell/rate_my_app.h"
#include "shell/saved_data.h"
#include "shell/saving_notices.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/temp_state.h"

namespace brambleroo {

// What lasts as long as the app: the game state and its saving, the engine and the services. The screens
// and the arcade client are made with it, then plugged in.
class AppRoot : Pinned {
public:
    explicit AppRoot(Platform& platform, const EngineSettings& engineSettings = {});

    // Start-up follows with the first frame. No frame may run once one of the three is gone.
    void plugIn(Screen& menus, ShopScreen& optionsmenu, ArcadeClient& pibbit);

    ArcadeClient& pibbit() const { return *pibbit_; }

    // Stores the game state, then rebuilds the record and hands it to the arcade.
    void saveSharedObjects();

    // Tells whether the game has saved between two moments.
    std::int64_t saveCount() const { return saveCount_; }

    // As of the last save; before the first, only the user and the game.
    const protocol::GameStateRecord& gameStateArray() const { return gameStateArray_; }

    // Whether the progress belongs to an arcade account.
    bool linked() const { return state.userID != protocol::noUserID; }

    // Gives the progress to an account and saves, which syncs the whole of it.
    void linkUser(const std::string& userID);

    // Takes the progress of a record and saves. One that is short or malformed is ignored whole.
    void handleGameStateChanges(const protocol::GameStateRecord& tempArray);

    // Clears the progress and its link, saves, and rebuilds the main menu.
    void resetGameState();

    // Equips the free animals and stores that, so that no restart brings back one that is no longer owned.
    void resetSelection();

    // The ends of a spend, passed on to the shop.
    void buyWith1000PibbitPoints() { optionsmenu_->buyWith1000PibbitPoints(); }
    void buyWith2000PibbitPoints() { optionsmenu_->buyWith2000PibbitPoints(); }
    void purchaseFailed() { optionsmenu_->purchaseFailed(); }

    // The arcade has changed the progress under whatever screen is up.
    Signal<> progressReplaced;

    Platform& platform;
    GameState state;

private:
    Node display_{platform.stage};
    SavedData savedData_{platform.stores};

public:
    Vandrix vx;
    Node screenLayer{display_};
    LoadingScreen loadingScreen{display_, vx};
    Node networkLayer{display_};
    Sound sound{vx, state};
    GameCenterObject gameCenterObject{platform, state, savedData_};
    RateMyApp rateMyApp{platform};
    iAd iad{platform};
    SavingNotices savingNotices{savedData_.store(), platform.settings.dataFolder};

private:
    void init();
    void buildLoadScreenAndLoadMenus();
    void configureDataForPibbitUpload();
    void handleActivate();
    void handleDeactivate();

    TempState tempstate_{*this};
    ShopScreen* optionsmenu_ = nullptr;
    ArcadeClient* pibbit_ = nullptr;
    protocol::GameStateRecord gameStateArray_{state.userID, state.gameID};
    std::int64_t saveCount_ = 0;
    Handle firstFrame_;
    Handles focusListeners_;
};

}  // namespace brambleroo
