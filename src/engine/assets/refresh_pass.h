#pragma once

#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/engine_settings.h"

namespace brambleroo {

// Touches the loaded pictures a few at a time, so that a system short of memory sees them in use.
class RefreshPass {
public:
    explicit RefreshPass(const EngineSettings& settings) : settings_(settings) {}

    void clear();
    void buildAssetRefreshList(const Catalogue& catalogue);

    // Every frame.
    void runAssetRefreshment();

    std::size_t numAssetsToRefresh() const { return assetRefreshList_.size(); }
    std::size_t assetRefreshPlayhead() const { return assetRefreshPlayhead_; }

private:
    const EngineSettings& settings_;
    std::vector<const AssetEntry*> assetRefreshList_;
    std::size_t assetRefreshPlayhead_ = 0;
    int refreshCycle_ = 0;
};

}  // namespace brambleroo
