#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite_sheet.h"
#include "network/gamebox/game_box_reply.h"
#include "platform/display/picture.h"

namespace brambleroo {

// A sprite sheet as it was downloaded.
struct DownloadedSheet {
    PicturePtr pixels;
    SheetData frames;

    // The first `count` frames, or all if there are fewer, each at its untrimmed size. Nothing when one is
    // empty, or when they would take an absurd amount of memory.
    std::optional<std::vector<PicturePtr>> cut(std::size_t count) const;
};

// The six files of a game.
struct GameFiles {
    PicturePtr icon;
    DownloadedSheet achievements;
    DownloadedSheet inventory;
    PicturePtr blankAchievement;
};

// All that a game's card shows, checked and cut to size. It keeps nothing of the sheets.
struct CardContent {
    static constexpr std::size_t medallionCount = 9;

    struct Achievement {
        PicturePtr picture;  // the placeholder until it is earned
        std::string text;
    };

    GameBoxReply reply;
    PicturePtr icon;
    std::vector<Achievement> achievements;
    std::array<PicturePtr, medallionCount> medallions;
    std::vector<PicturePtr> ownedItems;

    // Nothing when the record and the files do not fit together.
    static std::optional<CardContent> assemble(const GameBoxReply& reply, const GameFiles& files);
};

}  // namespace brambleroo
