/*
 * Starts the app on its first frame, then keeps the stored state, the arcade record and the
 * achievement flags in step. plugIn must come before that frame, because init uses the arcade
 * client it stores. Linking an account, adopting a record and resetting progress all change the
 * state first and then call saveSharedObjects, which stores it, rebuilds the record and syncs.
 */
#include "shell/app_root.h"

namespace brambleroo {

// display_ and state are declared before vx, so both exist when it is built.
AppRoot::AppRoot(Platform& platform, const EngineSettings& engineSettings)
    : platform(platform), vx(platform, display_, state.currentSelection, engineSettings) {}

void AppRoot::plugIn(Screen& menus, ShopScreen& optionsmenu, ArcadeClient& pibbit) {
    loadingScreen.addScreen(LoadState::menus, menus);
    loadingScreen.addScreen(LoadState::optionsmenu, optionsmenu);
    loadingScreen.addScreen(LoadState::tempstate, tempstate_);
    optionsmenu_ = &optionsmenu;
    pibbit_ = &pibbit;
    firstFrame_ = platform.frame.connect([this] { init(); });
}

void AppRoot::init() {
    // Dropping the connection makes start-up run once instead of on each frame.
    firstFrame_.reset();
    focusListeners_.add(platform.deactivated.connect([this] { handleDeactivate(); }));
    focusListeners_.add(platform.activated.connect([this] { handleActivate(); }));

    pibbit_->init({"android", "landscape", "mobile", /*period=*/20, /*pushCycle=*/0, /*promptCycle=*/5});
    pibbit_->updatePointAwards(state.gameID);
    gameCenterObject.init();

    savedData_.initSharedObjects(state);
    // The array was built with the default user, before anything was loaded, so the loaded user is
    // put in its slot here.
    gameStateArray_[protocol::slot::userID] = state.userID;

    sound.init();
    platform.stage.quality = Quality::high;
    rateMyApp.init();
    iad.init();
    iad.showBannerAdBottom();
    iad.bannerVisibilityOff();
    vx.init([this] { buildLoadScreenAndLoadMenus(); });
}

void AppRoot::buildLoadScreenAndLoadMenus() {
    loadingScreen.activate(LoadState::none, LoadState::menus);
    sound.playMenuMusic();
}

void AppRoot::handleDeactivate() {
    sound.mute();
}

void AppRoot::handleActivate() {
    sound.musicCheck();
    sound.sfxCheck();
}

void AppRoot::saveSharedObjects() {
    ++saveCount_;
    savedData_.save(state);
    configureDataForPibbitUpload();
}

void AppRoot::configureDataForPibbitUpload() {
    // What these reports earn travels with the next save.
    gameStateArray_ = protocol::buildRecord(state.progress(), platform.now());
    // This may set flags and store them, but it does so without calling saveSharedObjects, so the
    // two cannot recurse.
    gameCenterObject.reportOwnership();
    pibbit_->syncGameState(gameStateArray_);
}

void AppRoot::linkUser(const std::string& userID) {
    state.userID = userID;
    saveSharedObjects();
}

void AppRoot::handleGameStateChanges(const protocol::GameStateRecord& tempArray) {
    const std::optional<protocol::Progress> progress = protocol::readRecord(tempArray);
    if (!progress) return;
    // The result can hold more than the record did, since variants owned here stay owned. The save
    // below sends the merged progress back.
    state.adopt(*progress);
    progressReplaced.emit();
    saveSharedObjects();
}

void AppRoot::resetGameState() {
    state.resetProgress();
    progressReplaced.emit();
    saveSharedObjects();
    loadingScreen.bounce();
}

// The record holds no selection, so there is nothing to sync.
void AppRoot::resetSelection() {
    state.currentSelection = defaultSelection;
    // Going past saveSharedObjects also leaves saveCount() unchanged.
    savedData_.save(state);
}

}  // namespace brambleroo
