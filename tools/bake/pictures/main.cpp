// Bakes the drawings in art/ into the pictures, sprite sheets and fonts in content/. See art/README.md.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

#include "pictures/jobs.h"

namespace {

bool isWanted(const bake::Job& job, std::span<char*> filters) {
    // The line break keeps a filter from matching across the end of one name and the start of the
    // other. Folders count for the source only.
    const std::string names = job.source.string() + '\n' + job.output.filename().string();
    return filters.empty() || std::ranges::any_of(filters, [&](const char* filter) {
               return names.find(filter) != std::string::npos;
           });
}

// An exception must not leave the body of an OpenMP loop, so a fault ends here as a false.
bool succeeds(const bake::Job& job) try {
    job.run();
    return true;
} catch (const std::exception& fault) {
    // Joined into one string first, since other threads may be printing too.
    std::cerr << "cannot bake " + job.output.filename().string() + ": " + fault.what() + '\n';
    return false;
}

bool runAll(const std::vector<bake::Job>& jobs) {
    std::size_t baked = 0;
#pragma omp parallel for schedule(dynamic) reduction(+ : baked)
    for (const bake::Job& job : jobs) baked += succeeds(job);
    std::cout << "Baked " << baked << " of " << jobs.size() << " pictures.\n";
    // Filters that match nothing count as a failure.
    return baked > 0 && baked == jobs.size();
}

}  // namespace

int main(int argc, char** argv) try {
    // After the program's name and the two folders.
    constexpr int firstFilter = 3;
    if (argc < firstFilter)
        throw std::invalid_argument("usage: bake-pictures ART_DIR CONTENT_DIR [NAME_FILTER...]");
    const std::span filters(argv + firstFilter, argv + argc);
    std::vector<bake::Job> jobs = bake::planJobs(argv[1], argv[2]);
    // Dropped after planning, so a clash with an unwanted job is still reported.
    std::erase_if(jobs, [&](const bake::Job& job) { return !isWanted(job, filters); });
    return runAll(jobs) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
}
