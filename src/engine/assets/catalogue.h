#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/asset_sources.h"
#include "platform/audio/sound_clip.h"

namespace brambleroo {

enum class AssetType { graphic, animSprite, font, sound };

struct AssetEntry {
    std::string assHandle;
    AssetType assType;
    std::string assFolder;
    std::string assFileName;
    bool assRefresh = true;       // whether the refresh pass touches it
    bool contentOnBoard = false;  // whether a sheet's picture is the embedded one of its handle

    bool assWanted = false;
    std::variant<std::monostate, PicturePtr, AnimSourcePtr, FontPtr, SoundClipPtr> assObject;

    bool assLoaded() const { return assObject.index() != 0; }

    // From the content folder; `extension` has its dot.
    std::string path(std::string_view extension) const;
};

// Every asset that the app knows, by handle.
class Catalogue {
public:
    explicit Catalogue(std::size_t maxAssets) : maxAssets_(maxAssets) {}

    // A handle that is declared again leads to the new row. Throws std::length_error when the table is full.
    void addAsset(AssetEntry entry);

    void resetLoadList();
    void addAssetToLoadList(std::string_view itemToFlag);  // an unknown handle flags nothing

    // Null unless an asset of that kind is loaded under the handle.
    template <class Object>
    Object find(std::string_view handle) const {
        const auto row = assListPos_.find(handle);
        const Object* object =
            row == assListPos_.end() ? nullptr : std::get_if<Object>(&assL_[row->second].assObject);
        return object ? *object : nullptr;
    }

    std::span<AssetEntry> assL() { return assL_; }
    std::span<const AssetEntry> assL() const { return assL_; }
    std::size_t nAss() const { return assL_.size(); }

private:
    std::size_t maxAssets_;
    std::vector<AssetEntry> assL_;
    std::map<std::string, std::size_t, std::less<>> assListPos_;
};

// Declares all of the game's assets.
void declareAssets(Catalogue& catalogue);

}  // namespace brambleroo
