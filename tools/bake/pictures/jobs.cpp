/*
 * Plans the baking of an art folder as a list of jobs, then leaves the running to the caller.
 * Planning walks the source folders and reads the motion files; the drawings themselves are loaded
 * when a job runs. Each job captures copies of what it needs, so it can outlive the plan's loops
 * and run on another thread. Clashing outputs are looked for last, once the list is complete.
 */
#include "pictures/jobs.h"

#include <array>
#include <fstream>
#include <map>
#include <set>

#include "pictures/fault.h"
#include "pictures/font.h"
#include "pictures/frames.h"
#include "pictures/linker.h"
#include "pictures/motion_file.h"

namespace bake {
namespace {

using std::filesystem::path;

constexpr double gameScale = 0.3;
// Relative to the art folder; planJobs joins the two.
constexpr const char* commonDefinitions = "parts/filters.svg";

struct Folder {
    const char* sources;
    const char* outputs;
    double scale;
    // If true, embedded/a/b.svg gives embedded/a/b.png; if false, the picture lands directly in
    // the output folder.
    bool keepsSubfolders;
};

constexpr std::array folders{
    Folder{"animals", "BUNDLED_CONTENT/Art", gameScale, false},
    Folder{"game", "BUNDLED_CONTENT/Art", gameScale, false},
    Folder{"fonts", "BUNDLED_CONTENT/Font", gameScale, false},
    Folder{"embedded", "embedded", 1, true},
    Folder{"arcade", "arcade", 1, true},
};

// Drawings that ship as SVG too, beside their pictures, for a desktop that draws them at any size.
constexpr std::array scalableDrawings{"embedded/appIcon.svg"};

void writeStandalone(const path& file, const path& commonDefinitions, const path& svg) {
    Drawing drawing(file);
    // Whatever the drawing borrows is shown at frame 0, unless its pose names another.
    link(drawing, commonDefinitions, 0);
    create_directories(svg.parent_path());
    std::ofstream output(svg, std::ios::binary);
    // Writing to a stream that did not open fails too, so this one check covers both.
    if (!(output << drawing.text() << '\n')) throw Fault(svg, "cannot be written");
}

// A source folder that does not exist counts as empty. The set sorts the paths, so the plan does
// not depend on the order in which the disk lists them.
std::set<path> drawingsIn(const path& folder) {
    std::set<path> files;
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    return files;
}

// Reads the file again, so it does not matter that the caller's drawing may have been moved into
// the renderer. Without the attribute the picture gets Colours::all.
Colours coloursOf(const path& file) {
    return Drawing(file).root().attribute("data-palette").as_bool() ? Colours::palette : Colours::all;
}

void bakeDrawing(const path& file, const Renderer& renderer, const path& png) {
    Drawing drawing(file);
    // This copy only decides the kind of picture, unless it is a plain one. Glyphs and frames load
    // their own, and glyphs win if a drawing has both.
    if (!drawing.having("data-glyphs").empty())
        return writeSheet(glyphs(file, renderer), coloursOf(file), png);
    if (!drawing.having("data-frame").empty())
        return writeSheet(listedFrames(file, renderer), coloursOf(file), png);
    writePng(wholeCell(renderer.render(std::move(drawing))).image, coloursOf(file), png);
}

// A drawing gives the sheets that its motions name or, if they name none, a file of its own name.
std::vector<Job> jobsFor(const path& file, const Renderer& renderer, const path& outputs) try {
    std::vector<Job> jobs;
    for (const auto& entry : motionsOf(file)) {
        const Motion& motion = entry.second;
        // A motion without a sheet is there for others to borrow, and makes no job.
        if (motion.sheet.empty()) continue;
        const path png = outputs / (motion.sheet + ".png");
        jobs.push_back(
            {file, png, [=] { writeSheet(motionFrames(file, motion, renderer), coloursOf(file), png); }});
    }
    const path png = outputs / file.filename().replace_extension(".png");
    if (jobs.empty()) jobs.push_back({file, png, [=] { bakeDrawing(file, renderer, png); }});
    return jobs;
} catch (const Fault& fault) {
    // Reading the motions failed. The fault is kept and thrown when the job runs, so it is
    // reported like any other; the output is just the source's path.
    return {{file, file, [fault] { throw fault; }}};
}

void refuseClashes(std::vector<Job>& jobs) {
    std::map<path, path> makers;
    for (Job& job : jobs) {
        // The first job in the plan keeps the output and each later one fails. So animals/a.svg
        // and game/b/a.svg, which both want Art/a.png, do not overwrite each other. Two motions of
        // one drawing that name the same sheet clash too.
        const auto [maker, isFirst] = makers.try_emplace(job.output, job.source);
        if (isFirst) continue;
        const Fault clash(job.source,
                          job.output.string() + " is already made from " + maker->second.string());
        job.run = [clash] { throw clash; };
    }
}

}  // namespace

std::vector<Job> planJobs(const path& art, const path& content) {
    if (!is_directory(art)) throw Fault(art, "is not a folder");
    std::vector<Job> jobs;
    for (const Folder& folder : folders) {
        const Renderer renderer{folder.scale, art / commonDefinitions};
        for (const path& file : drawingsIn(art / folder.sources)) {
            path outputs = content / folder.outputs;
            if (folder.keepsSubfolders)
                outputs /= file.lexically_relative(art / folder.sources).parent_path();
            for (Job& job : jobsFor(file, renderer, outputs)) jobs.push_back(std::move(job));
        }
    }
    for (const char* name : scalableDrawings) {
        const path source = art / name, svg = content / name;
        jobs.push_back({source, svg, [=] { writeStandalone(source, art / commonDefinitions, svg); }});
    }
    refuseClashes(jobs);
    return jobs;
}

}  // namespace bake
