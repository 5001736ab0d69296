/*
 * Keeps the asset rows in the order of their declaration, with a map from handle to row number
 * beside them.
 */
#include "engine/assets/catalogue.h"

#include <stdexcept>

namespace brambleroo {

std::string AssetEntry::path(std::string_view extension) const {
    if (contentOnBoard && extension == ".png") return "embedded/" + assHandle + ".png";
    return "BUNDLED_CONTENT/" + assFolder + "/" + assFileName + std::string(extension);
}

void Catalogue::addAsset(AssetEntry entry) {
    if (nAss() == maxAssets_) throw std::length_error("the catalogue has no room for " + entry.assHandle);
    // The size before the push is the new row's number. A repeated handle is pointed here, while
    // its older row stays in the list.
    assListPos_[entry.assHandle] = nAss();
    assL_.push_back(std::move(entry));
}

void Catalogue::resetLoadList() {
    for (AssetEntry& row : assL_) row.assWanted = false;
}

void Catalogue::addAssetToLoadList(std::string_view itemToFlag) {
    if (const auto row = assListPos_.find(itemToFlag); row != assListPos_.end())
        assL_[row->second].assWanted = true;
}

}  // namespace brambleroo
