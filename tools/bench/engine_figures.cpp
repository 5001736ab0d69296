/*
 * Times the engine's own load of the menus against decoding the same files in turn, then counts
 * allocations while animated sprites are processed. Both measurements share one engine, whose
 * first load has to finish before they begin. Results go to the report, where the load and the
 * allocations each have an upper bound.
 */
#include <list>

#include "bench/allocations.h"
#include "bench/groups.h"
#include "bench/timing.h"
#include "engine/display/sprites.h"
#include "engine/vandrix.h"
#include "platform/audio/mp3.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "protocol/environment.h"

namespace brambleroo::bench {
namespace {

void finishLoad(Vandrix& vx) {
    while (vx.loader.loading()) vx.platform.fastForward(1);
}

// What the workers do for one row.
void decode(const AssetEntry& row, const std::filesystem::path& content) {
    const auto bytes = [&](const char* extension) { return readFile(content / row.path(extension)).value(); };
    // A sound is a single MP3. Everything else has a PNG, and all but plain graphics also have an
    // XML sheet.
    if (row.assType == AssetType::sound) {
        openMp3(bytes(".mp3"));
        return;
    }
    decodePng(bytes(".png"));
    if (row.assType != AssetType::graphic) readSpriteSheetXml(bytes(".xml"));
}

void measureLoad(Report& report, Vandrix& vx) {
    constexpr int rounds = 15;
    std::vector<double> parallel;
    std::vector<double> serial;
    for (int round = 0; round < rounds; ++round) {
        // Each round goes back to `none` first, so that `menus` has its files to load again.
        vx.changeLoadState(LoadState::none);
        finishLoad(vx);
        std::vector<const AssetEntry*> rows;
        parallel.push_back(secondsTakenBy([&] {
            vx.changeLoadState(LoadState::menus);
            // The rows must be gathered between the request and `finishLoad`: once the load is
            // done they count as loaded, and the serial pass would have nothing to decode.
            for (const AssetEntry& row : vx.catalogue.assL()) {
                if (row.assWanted && !row.assLoaded()) rows.push_back(&row);
            }
            finishLoad(vx);
        }));
        serial.push_back(secondsTakenBy([&] {
            for (const AssetEntry* row : rows) decode(*row, vx.platform.settings.contentFolder);
        }));
    }
    report.note("decoding the files of \"menus\" one after another", median(serial) * 1000, "ms");
    report.note("loading \"menus\"", median(parallel) * 1000, "ms");
    // Medians of 30 ms and 100 ms would give 30%, which keeps the bound of 50.
    report.atMost("the load's share of that time", median(parallel) / median(serial) * 100, "%", 50);
}

void measureProcessPass(Report& report, Vandrix& vx) {
    constexpr int spriteCount = 60;
    constexpr int frameCount = 1000;
    // A list builds each sprite in place and never moves it as more are added.
    std::list<Vx_animSprite> sprites;
    while (sprites.size() < spriteCount)
        sprites.emplace_back(vx.platform.stage, vx, vx.animSprite("gpJumpSheet1")).playAnim();
    // The sprites exist before counting starts, so only the passes themselves are held to zero
    // allocations.
    const auto allocations = allocationsMadeBy([&] {
        for (int frame = 0; frame < frameCount; ++frame) {
            sprites.front().playAnim();  // leaves the list and joins it again
            vx.platform.frame.emit();
        }
    });
    report.atMost("allocations in 1000 passes over 60 sprites", static_cast<double>(allocations), "", 0);
}

}  // namespace

void measureEngine(Report& report) {
    Platform platform({.settings = {.serverAddress = "", .contentFolder = protocol::findContentFolder()}});
    Vandrix vx(platform, platform.stage, defaultSelection);
    vx.init({});
    finishLoad(vx);
    measureLoad(report, vx);
    measureProcessPass(report, vx);
}

}  // namespace brambleroo::bench
