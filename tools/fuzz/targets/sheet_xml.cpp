// A sheet's description, cut as an animation, as a font and as a game card's pictures.
#include <filesystem>

#include "engine/display/sprites.h"
#include "engine/display/text_box.h"
#include "network/gamebox/card_pictures.h"
#include "platform/display/png.h"
#include "platform/files/disk.h"
#include "rig/fuzz.h"

namespace brambleroo {
namespace {

// Null when the description is refused, which is a sound answer.
template <class Source, class Sheet>
std::shared_ptr<const Source> cut(const Sheet& sheet, const SheetData& frames) try {
    // The function's try block covers the constructor, and only std::invalid_argument counts as a
    // refusal. Any other exception leaves fuzz and is a finding.
    return std::make_shared<Source>(sheet, frames);
} catch (const std::invalid_argument&) {
    return nullptr;
}

void animate(const Picture& sheet, const SheetData& frames) {
    const auto source = cut<Vx_assetSource_animSprite>(sheet, frames);
    if (!source) return;
    Node stage;
    ProcessList processes;
    Vx_animSprite sprite(stage, processes, source);
    sprite.playAnim();
    // Runs once more than there are frames, so 3 frames get 4 runs and even an empty list gets
    // one.
    for (std::size_t step = 0; step <= frames.size(); ++step) processes.runProcesses();
}

// No input is long enough to describe every glyph, so the last one stands for the rest.
void write(const PicturePtr& sheet, SheetData glyphs) {
    constexpr int glyphCount = Vx_assetSource_font::lastCharacter - Vx_assetSource_font::firstCharacter + 1;
    // Pads the list to one frame per glyph: with 2 frames, every glyph from the third on repeats
    // the second frame. A longer list would be cut to the same length. The empty check is needed
    // because back() has no meaning on an empty vector, and the fill value is a copy, independent
    // of the storage that resize may replace.
    if (!glyphs.empty()) glyphs.resize(glyphCount, SheetFrame(glyphs.back()));
    const auto font = cut<Vx_assetSource_font>(sheet, glyphs);
    if (!font) return;
    Node stage;
    Vx_textBox(stage, font, 50, Vx_textBox::Justification::center).setText("!\"#$ ~");
}

// Goes through a file because writePng writes to a path, while the card's content takes the packed
// bytes. An unreadable file makes value() throw.
std::string packedPicture(int width, int height) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "fuzz-sheet.png";
    writePng(Picture(width, height), file);
    std::string bytes = readFile(file).value();
    std::filesystem::remove(file);
    return bytes;
}

// Every frame that a card keeps, cut as it is when shown.
void showOnACard(const SheetData& frames) {
    // Packed once and kept, since the picture does not depend on the input. It has the same 16 by
    // 16 size as the sheet that the other two uses cut.
    static const std::string sheet = packedPicture(16, 16);
    // Every count and list follows the number of frames, so that the reply agrees with the sheet
    // and each frame is owned: 3 frames give "111" in both arrays. Only the highlights have a
    // fixed length, the card's medallionCount.
    GameBoxReply reply{.numOfAchievements = frames.size(),
                       .numOfInventory = frames.size(),
                       .achievementArray = std::string(frames.size(), '1'),
                       .inventoryArray = std::string(frames.size(), '1'),
                       .highlightedAchievements = std::vector<std::string>(CardContent::medallionCount, "0"),
                       .achievementsText = std::vector<std::string>(frames.size())};
    const auto content = CardContent::assemble(std::move(reply), {.icon = sheet,
                                                                  .achievements = {sheet, frames},
                                                                  .inventory = {sheet, frames},
                                                                  .blankAchievement = sheet});
    // Assembling may refuse the frames, which is a sound answer too.
    if (!content) return;
    CardPictures pictures(*content);
    // The bounds come from the assembled content, not from the frames, so only pictures that the
    // card really holds are asked for.
    for (std::size_t k = 0; k < content->achievementCount(); ++k) pictures.achievement(k);
    for (std::size_t k = 0; k < content->ownedItems.size(); ++k) pictures.ownedItem(k);
}

}  // namespace

void fuzz(std::string_view input) {
    // A description that cannot be read ends the input here, so the three uses share one parsed
    // list.
    const auto frames = readSpriteSheetXml(input);
    if (!frames) return;
    const auto sheet = std::make_shared<const Picture>(16, 16);
    animate(*sheet, *frames);
    // The frames are passed by value because write pads its list; the card after it still gets the
    // list as it was read.
    write(sheet, *frames);
    showOnACard(*frames);
}

}  // namespace brambleroo
