#include "engine/vandrix.h"

#include "engine/device_fit.h"
#include "engine/display/debugger.h"

namespace brambleroo {
namespace {

// The game is held on its side, so the screen's upright resolution is its height by its width.
Size uprightResolution(const Stage& stage) {
    return {stage.shownArea().height, stage.shownArea().width};
}

}  // namespace

Vandrix::Vandrix(Platform& platform, Node& root, const Selection& currentSelection,
                 const EngineSettings& settings)
    : platform(platform),
      settings(settings),
      screenRatioOffsetTopOrLeft(sideMargin(settings, uprightResolution(platform.stage))),
      root_(root),
      currentSelection_(currentSelection) {}

Vandrix::~Vandrix() = default;

void Vandrix::init(Action iPostStateChangeAction) {
    declareAssets(catalogue);
    frameLoop_ = platform.frame.connect([this] { idle(); });
    changeLoadState(LoadState::none, std::move(iPostStateChangeAction));
}

void Vandrix::changeLoadState(LoadState iIncomingLoadState, Action iPostStateChangeAction) {
    postStateChangeAction_ = std::move(iPostStateChangeAction);
    catalogue.resetLoadList();
    for (const handles::List& group :
         {loadedState_loaderMinimum(), loadedState(iIncomingLoadState, currentSelection_)}) {
        for (const std::string& handle : group) catalogue.addAssetToLoadList(handle);
    }
    refreshPass.clear();
    loader.executeLoad([this] { completeStateChange(); });
}

void Vandrix::idle() {
    refreshPass.runAssetRefreshment();
    runProcesses();
}

void Vandrix::completeStateChange() {
    refreshPass.buildAssetRefreshList(catalogue);
    if (const Action action = postStateChangeAction_) action();  // a copy: it may replace itself
    // The overlay's font comes with the first load.
    if (settings.deployDebuggerFlag && !debugger_) debugger_ = std::make_unique<Vx_debugger>(root_, *this);
}

}  // namespace brambleroo
