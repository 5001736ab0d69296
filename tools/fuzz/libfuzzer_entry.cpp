/*
 * Passes libFuzzer's bytes, uncopied, to the linked target's fuzz as text.
 */
#include <cstddef>
#include <cstdint>

#include "rig/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    brambleroo::fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
