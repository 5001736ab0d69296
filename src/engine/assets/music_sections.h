#pragma once

#include <array>
#include <string_view>

namespace brambleroo {

using MusicSection = std::array<std::string_view, 4>;

// The run's music: eight sections of four segments. A segment's last digit is the section it leads to;
// "Trick" tells a second recording of the same step from the first.
inline constexpr std::array<MusicSection, 8> SoundArray{{
    {"Track1_2", "Track1_3", "Track1_4", "Track1_7"},
    {"Track2_4", "Track2_5", "Track2_6", "Track2_7"},
    {"Track3_1", "Track3_6", "Track3_7", "Trick3_7"},
    {"Track4_3", "Track4_5", "Track4_6", "Track4_7"},
    {"Track5_4", "Track5_6", "Track5_7", "Track5_8"},
    {"Track6_1", "Track6_2", "Track6_3", "Track6_7"},
    {"Track7_1", "Track7_2", "Track7_5", "Track7_6"},
    {"Track8_1", "Track8_2", "Track8_6", "Trick8_6"},
}};

}  // namespace brambleroo
