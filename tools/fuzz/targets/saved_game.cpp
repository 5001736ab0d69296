// The file of the saved game: loaded, checked, and now and then saved again.
#include <algorithm>

#include "rig/soundness.h"
#include "shell/saved_data.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

// A save is far slower than a load. The input's length decides, so that a finding repeats.
constexpr std::size_t loadsPerSave = 16;

void requirePlayable(const GameState& state) {
    const auto isVariant = [](int variant) { return variant >= 1 && variant <= variantCount; };
    require(std::ranges::all_of(state.currentSelection, isVariant), "each selected variant exists");
    require(protocol::readRecord(protocol::buildRecord(state.progress(), 0)).has_value(), "it can be synced");
}

}  // namespace

void fuzz(std::string_view input) {
    static const TempFolder folder;
    static Workers writer(1);
    std::filesystem::remove(folder / "savedData.json.damaged");
    LocalStore store(folder.write("savedData.json", input), writer);
    SavedData saved(store);
    GameState state;
    saved.initSharedObjects(state);
    requirePlayable(state);
    if (input.size() % loadsPerSave == 0) saved.save(state);
}

}  // namespace brambleroo
