#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace bake {

// The making of one picture or sheet. Jobs share nothing, so they may run side by side.
struct Job {
    std::filesystem::path source;
    std::filesystem::path output;
    std::function<void()> run;
};

// All that the art folder asks for. A source too bad to plan from gives a job that throws its fault, so that
// it does not keep the others from being baked.
std::vector<Job> planJobs(const std::filesystem::path& art, const std::filesystem::path& content);

}  // namespace bake
