// A sheet's description, cut as an animation, as a font and as a game card's pictures.
#include "engine/display/sprites.h"
#include "engine/display/text_box.h"
#include "network/gamebox/card_content.h"
#include "rig/fuzz.h"

namespace brambleroo {
namespace {

// Null when the description is refused, which is a sound answer.
template <class Source, class Sheet>
std::shared_ptr<const Source> cut(const Sheet& sheet, const SheetData& frames) try {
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
    for (std::size_t step = 0; step <= frames.size(); ++step) processes.runProcesses();
}

// No input is long enough to describe every glyph, so the last one stands for the rest.
void write(const PicturePtr& sheet, SheetData glyphs) {
    constexpr int glyphCount = Vx_assetSource_font::lastCharacter - Vx_assetSource_font::firstCharacter + 1;
    if (!glyphs.empty()) glyphs.resize(glyphCount, SheetFrame(glyphs.back()));
    const auto font = cut<Vx_assetSource_font>(sheet, glyphs);
    if (!font) return;
    Node stage;
    Vx_textBox(stage, font, 50, Vx_textBox::Justification::center).setText("!\"#$ ~");
}

}  // namespace

void fuzz(std::string_view input) {
    const auto frames = readSpriteSheetXml(input);
    if (!frames) return;
    const auto sheet = std::make_shared<const Picture>(16, 16);
    animate(*sheet, *frames);
    write(sheet, *frames);
    DownloadedSheet{sheet, *frames}.cut(frames->size());
}

}  // namespace brambleroo
