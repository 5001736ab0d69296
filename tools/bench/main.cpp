/*
 * Runs the chosen groups in the order given and turns the number of missed bounds into the exit
 * code. An exception also means failure, and ends the run before any later group.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "bench/groups.h"

using namespace brambleroo::bench;

int main(int argc, char** argv) try {
    std::vector<std::string> names;
    for (const Group& group : groups) names.emplace_back(group.name);
    // Holds every name until the parser replaces it with the arguments, if there are any.
    std::vector<std::string> chosen = names;

    CLI::App options(
        "Measures Brambleroo's speed, and fails when a figure misses its bound. Use an idle machine.");
    options.add_option("group", chosen, "The groups to run (default: all)")->check(CLI::IsMember(names));
    CLI11_PARSE(options, argc, argv);

    Report report(std::cout);
    for (const std::string& name : chosen) {
        report.heading(name);
        // The search always finds an entry, because the parser admits only names taken from
        // `groups`.
        std::ranges::find(groups, name, &Group::name)->measure(report);
    }
    return report.misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
