#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/engine_settings.h"
#include "platform/files/files.h"
#include "platform/motion/timer.h"

namespace brambleroo {

// Brings memory in line with the catalogue's wanted flags. A file that is missing or broken throws
// std::runtime_error, naming it, out of the frame in which that becomes known: the game cannot go on.
class Loader {
public:
    Loader(Catalogue& catalogue, Files& files, Timeline& timeline, const EngineSettings& settings);

    // Releases what is no longer wanted and asks for all that is missing at once. `whenLoaded` comes
    // between frames, also when nothing was missing. Refused while a load is running.
    void executeLoad(std::function<void()> whenLoaded);

    bool loading() const { return vxLoaderState_ == State::loading; }

    // On a square curve, and exactly 1 at the end.
    double loadingProgress() const { return loadingProgress_; }

    int numItemsToLoad() const { return numItemsToLoad_; }  // files asked for by the last load
    int numLoadedItems() const { return numLoadedItems_; }  // assets wanted by it, loaded before or not

private:
    enum class State { idle, loading };
    struct SheetFiles;

    void startFiles(AssetEntry& row);
    void startSheetFiles(AssetEntry& row);
    void completeSheet(AssetEntry& row, SheetFiles& arrived) const;

    template <class Content>
    using Load = Handle (Files::*)(const Files::Path&, std::function<void(Content)>);
    template <class Content, class Use>
    void request(Load<Content> load, const std::string& path, Use use);

    void loaderDone();
    void finish();
    [[noreturn]] void loaderIOErrorHandler(const std::string& path, const std::string& reason) const;

    Catalogue& catalogue_;
    Files& files_;
    const EngineSettings& settings_;
    State vxLoaderState_ = State::idle;
    int numItemsToLoad_ = 0;
    int numOutstandingLoads_ = 0;
    int numLoadedItems_ = 0;
    double loadingProgress_ = 0;
    std::function<void()> whenLoaded_;
    Handles requests_;
    Timer nextFrame_;
};

}  // namespace brambleroo
