/*
 * Brings the wanted assets into the catalogue, one load at a time. `executeLoad` empties unwanted
 * rows and starts the files of missing ones; each file passes through `request`, which counts it
 * as outstanding, hands its content on and reports to `loaderDone`. The last arrival calls
 * `finish`, which runs the caller's action. The callbacks hold references to catalogue rows, so
 * the rows must stay where they are until the load ends.
 */
#include "engine/assets/loader.h"

#include <stdexcept>
#include <utility>

#include "platform/core/trace.h"

namespace brambleroo {

// A sheet's two files, which arrive in either order.
struct Loader::SheetFiles {
    PicturePtr picture;
    std::optional<std::string> xml;
};

Loader::Loader(Catalogue& catalogue, Files& files, Timeline& timeline, const EngineSettings& settings)
    : catalogue_(catalogue), files_(files), settings_(settings), nextFrame_(timeline, {}) {}

void Loader::executeLoad(std::function<void()> whenLoaded) {
    if (loading()) {
        trace("ALERT: You're trying to run 'executeLoad' while it's already running... you can't do that");
        return;
    }
    vxLoaderState_ = State::loading;
    whenLoaded_ = std::move(whenLoaded);
    loadingProgress_ = 0;
    numLoadedItems_ = 0;
    // A pass of its own, ahead of the requests, so that the catalogue lets go of old assets before
    // new ones are asked for.
    for (AssetEntry& row : catalogue_.assL()) {
        if (!row.assWanted) row.assObject = {};
    }
    for (AssetEntry& row : catalogue_.assL()) {
        numLoadedItems_ += row.assWanted;
        if (row.assWanted && !row.assLoaded()) startFiles(row);
    }
    // Counts files, not assets: a font or animation adds two. `loaderDone` divides by this total,
    // so it must be set before the first file arrives.
    numItemsToLoad_ = numOutstandingLoads_;
    // With no file to arrive, nothing would call `loaderDone`. The timer does the finishing
    // instead, and `loading()` stays true until then.
    if (numItemsToLoad_ == 0) nextFrame_.start([this] { finish(); });
}

template <class Content, class Use>
void Loader::request(Load<Content> load, const std::string& path, Use use) {
    ++numOutstandingLoads_;
    requests_.add((files_.*load)(path, [this, path, use](Content content) {
        // The handler throws, so `use` only gets content that is there. `use` must come before
        // `loaderDone`, since the last `loaderDone` runs the caller's action, which may need this
        // very asset.
        if (!content) loaderIOErrorHandler(path, "it is missing or damaged");
        use(std::move(content));
        loaderDone();
    }));
}

void Loader::startFiles(AssetEntry& row) {
    const auto publish = [&row](auto object) { row.assObject = std::move(object); };
    switch (row.assType) {
        case AssetType::graphic: request(&Files::picture, row.path(".png"), publish); break;
        case AssetType::sound: request(&Files::sound, row.path(".mp3"), publish); break;
        case AssetType::animSprite:
        case AssetType::font: startSheetFiles(row); break;
    }
}

void Loader::startSheetFiles(AssetEntry& row) {
    // Owned jointly by the two callbacks, so the half that arrives first is kept until the other
    // comes.
    const auto arrived = std::make_shared<SheetFiles>();
    request(&Files::picture, row.path(".png"), [this, &row, arrived](PicturePtr picture) {
        arrived->picture = std::move(picture);
        completeSheet(row, *arrived);
    });
    request(&Files::bytes, row.path(".xml"), [this, &row, arrived](std::optional<std::string> xml) {
        arrived->xml = std::move(xml);
        completeSheet(row, *arrived);
    });
}

void Loader::completeSheet(AssetEntry& row, SheetFiles& arrived) const {
    // Called once for each file; the first call ends here, and the second builds the asset
    // whichever file came last.
    if (!arrived.picture || !arrived.xml) return;
    const std::optional<SheetData> sheetData = readSpriteSheetXml(*arrived.xml);
    if (!sheetData) loaderIOErrorHandler(row.path(".xml"), "it is not XML");
    try {
        if (row.assType == AssetType::font) {
            row.assObject = std::make_shared<const Vx_assetSource_font>(arrived.picture, *sheetData);
        } else {
            row.assObject = std::make_shared<const Vx_assetSource_animSprite>(*arrived.picture, *sheetData);
        }
    } catch (const std::invalid_argument& fault) {
        // Numbers that do not suit the picture come out of the constructors as `invalid_argument`;
        // this turns them into the loader's own error, with the path of the XML.
        loaderIOErrorHandler(row.path(".xml"), fault.what());
    }
}

void Loader::loaderDone() {
    // Taken before the count goes down, so this file is not yet included. With four files the
    // progress is 0, 0.0625, 0.25 and 0.5625, and then `finish` sets 1.
    const double arrivedBefore = 1 - 1.0 * numOutstandingLoads_ / numItemsToLoad_;
    loadingProgress_ = arrivedBefore * arrivedBefore;
    if (--numOutstandingLoads_ == 0) finish();
}

void Loader::finish() {
    requests_.clear();
    loadingProgress_ = 1;
    vxLoaderState_ = State::idle;  // first, so that the action may start the next load
    // The member is emptied before the action runs, so a load started by the action can store its
    // own callback there without losing it.
    std::exchange(whenLoaded_, nullptr)();
}

void Loader::loaderIOErrorHandler(const std::string& path, const std::string& reason) const {
    if (settings_.addBadUrlListener) trace("ALERT: BAD URL " + path);
    throw std::runtime_error("cannot load " + path + ": " + reason);
}

}  // namespace brambleroo
