/*
 * Loads an SVG file with pugixml and offers lookups, edits and serialising on the tree in memory.
 * The nodes that the lookups return are handles into that tree, so a change made through one shows
 * in text(), and a node must not outlive its Drawing.
 */
#include "pictures/drawing.h"

#include <sstream>

#include "pictures/fault.h"

namespace bake {

Drawing::Drawing(std::filesystem::path file) : file_(std::move(file)) {
    const pugi::xml_parse_result result = document_.load_file(file_.c_str());
    if (!result) throw Fault(file_, result.description() + (" at byte " + std::to_string(result.offset)));
    if (root().name() != std::string("svg")) throw Fault(file_, "is not an SVG drawing");
}

std::vector<pugi::xml_node> Drawing::having(const std::string& attribute) const {
    std::vector<pugi::xml_node> elements;
    // The search starts below the root, so the root's own attributes are not found here. "*" as
    // the name finds the elements with any attribute at all.
    for (const auto& found : root().select_nodes((".//*[@" + attribute + "]").c_str())) {
        elements.push_back(found.node());
    }
    return elements;
}

pugi::xml_node Drawing::find(const std::string& id) const {
    return root().find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

pugi::xml_node Drawing::part(const std::string& id) const {
    const pugi::xml_node element = find(id);
    if (!element) throw Fault(file_, "has no part " + inQuotes(id));
    return element;
}

std::string Drawing::text() const {
    std::ostringstream stream;
    document_.save(stream, "", pugi::format_raw);
    return stream.str();
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removing first leaves one attribute of the name, now the element's last.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

}  // namespace bake
