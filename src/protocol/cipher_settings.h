#pragma once

#include <string>

namespace brambleroo::protocol {

// What a game and its server must agree on. The defaults let the two meet on one machine with no set-up.
struct CipherSettings {
    // 19 printable ASCII characters.
    std::string encryptionKey = "Thorn&Thistle-Wood!";
    // The alphabet: every letter, every digit and "-._~", each once, in any order.
    std::string charsArray = "q7Wm-Ez3RkT.b9YuXn1Ic_Ov5PaLs~Dg0FhJd8KfZj2CxVl6BpNw4MeQrAtSyGiHoU";

    // The defaults, overridden by BRAMBLEROO_PASS_PHRASE and BRAMBLEROO_ALPHABET. Throws
    // std::invalid_argument, naming the variable but never its value, when one has the wrong form.
    static CipherSettings fromEnvironment();
};

}  // namespace brambleroo::protocol
