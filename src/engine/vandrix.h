#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/catalogue.h"
#include "engine/assets/load_states.h"
#include "engine/assets/loader.h"
#include "engine/assets/refresh_pass.h"
#include "engine/engine_settings.h"
#include "engine/process_list.h"
#include "platform/platform.h"

namespace brambleroo {

class Vx_debugger;

// The asset engine: it holds the loaded assets by handle, and steps every process once a frame.
class Vandrix : public ProcessList {
public:
    using Action = std::function<void()>;

    // `root` takes the debug overlay. `currentSelection` is read at every change of the load state.
    Vandrix(Platform& platform, Node& root, const Selection& currentSelection,
            const EngineSettings& settings = {});
    ~Vandrix();

    // Declares the catalogue, starts the frame loop and loads the minimum group.
    void init(Action iPostStateChangeAction);

    // Returns at once; `loader.loadingProgress()` and the action tell of the end.
    void changeLoadState(LoadState iIncomingLoadState, Action iPostStateChangeAction = {});

    // Each is null while its asset is not loaded.
    PicturePtr graphic(std::string_view handle) const { return catalogue.find<PicturePtr>(handle); }
    AnimSourcePtr animSprite(std::string_view handle) const { return catalogue.find<AnimSourcePtr>(handle); }
    FontPtr font(std::string_view handle) const { return catalogue.find<FontPtr>(handle); }
    SoundClipPtr sound(std::string_view handle) const { return catalogue.find<SoundClipPtr>(handle); }

    Platform& platform;
    const EngineSettings settings;
    const double screenRatioOffsetTopOrLeft;  // how far the screen reaches past each side of the stage
    Catalogue catalogue{settings.maxAssets};
    Loader loader{catalogue, platform.files, platform.timeline, settings};
    RefreshPass refreshPass{settings};

private:
    void idle();
    void completeStateChange();

    Node& root_;
    const Selection& currentSelection_;
    Action postStateChangeAction_;
    std::unique_ptr<Vx_debugger> debugger_;
    Handle frameLoop_;
};

}  // namespace brambleroo
