/*
 * Reads one pixel from each of a few loaded pictures in bursts, going round a list that is built
 * from the catalogue. The list holds pointers to rows and checks that they are loaded only while
 * it is built, so it must be cleared or rebuilt when assets are released.
 */
#include "engine/assets/refresh_pass.h"

namespace brambleroo {
namespace {

// A sprite sheet has nothing to touch: it was cut into frames when it was loaded.
void refresh(const AssetEntry& row) {
    // Volatile, so that the compiler cannot drop a read whose result is not used.
    [[maybe_unused]] volatile Picture::Pixel corner = 0;
    if (const auto* picture = std::get_if<PicturePtr>(&row.assObject)) corner = (*picture)->pixel(0, 0);
    if (const auto* font = std::get_if<FontPtr>(&row.assObject))
        corner = (*font)->sourceBitmapData->pixel(0, 0);
}

}  // namespace

void RefreshPass::clear() {
    assetRefreshList_.clear();
    assetRefreshPlayhead_ = 0;
}

void RefreshPass::buildAssetRefreshList(const Catalogue& catalogue) {
    clear();
    for (const AssetEntry& row : catalogue.assL()) {
        if (row.assRefresh && row.assLoaded() && row.assType != AssetType::sound)
            assetRefreshList_.push_back(&row);
    }
}

void RefreshPass::runAssetRefreshment() {
    // With a frequency of 3 the first burst comes on the fifth call and later ones on every
    // fourth, because the counter restarts at 1, not 0.
    if (refreshCycle_++ <= settings_.refreshFrequency) return;
    refreshCycle_ = 1;
    for (int touched = 0; touched < settings_.numRefreshesPerFrame && !assetRefreshList_.empty(); ++touched) {
        refresh(*assetRefreshList_[assetRefreshPlayhead_]);
        assetRefreshPlayhead_ = (assetRefreshPlayhead_ + 1) % assetRefreshList_.size();
    }
}

}  // namespace brambleroo
