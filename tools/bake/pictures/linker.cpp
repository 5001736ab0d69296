/*
 * Resolves the references of a drawing to other files by copying those files into a defs element
 * at its end. Each distinct source is posed, linked in its own turn and wrapped in a group, and
 * its ids get a prefix of their own. Linker::link, redirect, resolve, borrow and copyIn call each
 * other in a ring, so borrowing nests to any depth, and the scopes_ map both shares copies and
 * catches cycles.
 */
#include "pictures/linker.h"

#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "pictures/fault.h"
#include "pictures/motion_file.h"
#include "pictures/pose.h"

namespace bake {
namespace {

using std::filesystem::path;

// One file in one pose.
struct Source {
    path file;
    std::string pose;   // "MOTION" or "MOTION FRAME"
    std::string tweak;  // tracks on top of it
    double frame = 0;

    // All four fields count, because this is the map key that decides whether two references can
    // share one copy.
    bool operator<(const Source& other) const {
        return std::tie(file, pose, tweak, frame) <
               std::tie(other.file, other.pose, other.tweak, other.frame);
    }
};

// The ids of a source, and the prefix that they have in the linked drawing. The prefix alone names all of it.
struct Scope {
    std::string prefix;
    // As written in the file, without the prefix.
    std::set<std::string> ids;
    // Still false while the source's own references are being resolved.
    bool linked = false;
};

// Poses the drawing as the source asks, and returns the frame that it now shows.
double strikePose(Drawing& drawing, const Source& source) {
    std::string name;
    double frame = source.frame;
    std::istringstream words(source.pose);
    // "walk 12" gives frame 12. With "walk" alone the second read fails, and the frame of the
    // borrowing drawing stays.
    if (double given = 0; words >> name >> given) frame = given;

    Motion motion;
    if (!name.empty()) {
        const Motions motions = motionsOf(source.file);
        if (!motions.contains(name)) throw Fault(source.file, "has no motion " + inQuotes(name));
        motion = motions.at(name);
    }
    // The tweak's tracks go after those of the motion, and work without a motion too.
    for (const Track& track : parseStill(source.tweak, source.file).tracks) motion.tracks.push_back(track);
    pose(drawing, motion, frame);
    return frame;
}

class Linker {
public:
    Linker(pugi::xml_node definitions, path common) : definitions_(definitions), common_(std::move(common)) {}

    void link(Drawing& drawing, Scope& scope, double frame) {
        // All ids are collected before any reference is resolved. Otherwise a reference to an
        // element further down would be taken for one to the common definitions.
        for (const pugi::xml_node element : drawing.having("id")) {
            pugi::xml_attribute id = element.attribute("id");
            if (!scope.ids.insert(id.value()).second)
                throw Fault(drawing.file(), "has two of " + inQuotes(id.value()));
            id = (scope.prefix + id.value()).c_str();
        }
        // The list is made before anything is borrowed. In the outermost drawing the copies land
        // under this same root, and they are already linked, so they must not be visited again.
        for (const pugi::xml_node element : drawing.having("*")) {
            // The renderer would run an invisible part's filters all the same.
            if (element.attribute("opacity").as_double(1) <= 0) setAttribute(element, "display", "none");
            for (pugi::xml_attribute attribute : element.attributes()) {
                redirect(attribute, {drawing.file(), scope, element, frame});
            }
        }
        scope.linked = true;
    }

private:
    // Where a reference is written.
    struct Site {
        const path& file;
        const Scope& scope;
        pugi::xml_node element;
        double frame;
    };

    void redirect(pugi::xml_attribute attribute, const Site& site) {
        const std::string name = attribute.name(), value = attribute.value();
        if (name == "href" || name == "xlink:href") {
            attribute = resolve(value, site).c_str();
        } else if (value.starts_with("url(") && value.ends_with(')')) {
            // "url(#glow)" has 10 characters: start is 4, and the 5 characters from there are
            // "#glow".
            const std::size_t start = value.find('(') + 1;
            attribute = ("url(" + resolve(value.substr(start, value.size() - start - 1), site) + ")").c_str();
        }
    }

    std::string resolve(const std::string& reference, const Site& site) {
        const std::size_t hash = reference.find('#');
        const std::string file = reference.substr(0, hash);
        const std::string id = hash == std::string::npos ? "" : reference.substr(hash + 1);
        // A named file comes first, then the drawing's own ids, then the common definitions. Those
        // are always borrowed unposed at frame 0, so one copy serves every reference.
        const Scope& scope = !file.empty()                 ? borrow(sourceAt(file, site))
                             : site.scope.ids.contains(id) ? site.scope
                                                           : borrow({common_, "", "", 0});
        if (!id.empty() && !scope.ids.contains(id))
            throw Fault(site.file, inQuotes(reference) + " names nothing");
        // A reference without an id, such as "tree.svg", becomes the bare prefix, which is the id
        // of the whole group.
        return "#" + scope.prefix + id;
    }

    static Source sourceAt(const std::string& file, const Site& site) {
        // The path is relative to the file that holds the reference. Normalising lets "a/../b.svg"
        // and "b.svg" share a copy.
        const path target = (site.file.parent_path() / file).lexically_normal();
        if (!exists(target)) throw Fault(site.file, "there is no file " + inQuotes(file));
        return {target, site.element.attribute("data-pose").value(),
                site.element.attribute("data-tweak").value(), site.frame};
    }

    const Scope& borrow(const Source& source) {
        // The entry is made before the copy. If the source leads back to itself, the inner call
        // finds the entry there but not yet linked, and faults instead of recursing for ever.
        // References into a std::map stay valid while nested calls add to it.
        const auto [entry, isNew] = scopes_.try_emplace(source);
        Scope& scope = entry->second;
        if (isNew) {
            // The size counts the new entry, so the prefixes run "borrowed1.", "borrowed2." and so
            // on without repeats.
            scope.prefix = "borrowed" + std::to_string(scopes_.size()) + ".";
            copyIn(source, scope);
        }
        if (!scope.linked) throw Fault(source.file, "borrows from itself");
        return scope;
    }

    void copyIn(const Source& source, Scope& scope) {
        Drawing drawing(source.file);
        // The pose is struck while the argument is worked out, before link renames the ids. The
        // frame it returns carries on to whatever this source borrows.
        link(drawing, scope, strikePose(drawing, source));
        pugi::xml_node whole = definitions_.append_child("g");
        setAttribute(whole, "id", scope.prefix);
        // The children are deep copies, as this Drawing ends with the function. The attributes of
        // its root are left behind.
        for (const pugi::xml_node child : drawing.root().children()) whole.append_copy(child);
    }

    pugi::xml_node definitions_;
    path common_;
    std::map<Source, Scope> scopes_;
};

}  // namespace

void link(Drawing& drawing, const path& commonDefinitions, double frame) {
    Scope own;
    // The outermost scope has an empty prefix, so the drawing's own ids stay as they are.
    Linker(drawing.root().append_child("defs"), commonDefinitions).link(drawing, own, frame);
}

}  // namespace bake
