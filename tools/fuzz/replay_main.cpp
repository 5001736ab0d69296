// Stands in for libFuzzer: gives the target each line of a file of seeds.
#include <fstream>

#include "rig/fuzz.h"

int main(int count, char** arguments) {
    brambleroo::require(count == 2, "the one argument is a file of seeds");
    std::ifstream seeds(arguments[1]);
    brambleroo::require(seeds.is_open(), "the seeds can be read");
    for (std::string seed; std::getline(seeds, seed);) brambleroo::fuzz(seed);
}
