#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// One SVG file, read into memory so that it can be posed and linked before it is rendered.
class Drawing {
public:
    explicit Drawing(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }

    // The elements that have the attribute, in document order.
    std::vector<pugi::xml_node> having(const std::string& attribute) const;
    // The element with the id, or an empty node.
    pugi::xml_node find(const std::string& id) const;
    // The same, but a missing element is a fault.
    pugi::xml_node part(const std::string& id) const;

    std::string text() const;

private:
    std::filesystem::path file_;
    pugi::xml_document document_;
};

// Gives the element the attribute, whether or not it had one.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
