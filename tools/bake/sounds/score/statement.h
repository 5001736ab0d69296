#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

// One line of a score: its first word, then bare words and `key=value` pairs in any order.
struct Statement {
    std::string place;  // "file:line"
    std::string head;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// A fault in a score. Its text is "file:line: fault".
class ScoreError : public std::runtime_error {
public:
    ScoreError(const Statement& statement, const std::string& fault)
        : std::runtime_error(statement.place + ": " + fault) {}
};

// The file's lines, without blank ones and comments (from a word that starts with '#').
std::vector<Statement> readStatements(const std::filesystem::path& file);

std::vector<std::string> split(std::string_view text, char separator);

// `text` as a number from `least` to `most`; anything else is the statement's fault.
double parseNumber(const Statement& statement, std::string_view text, double least, double most);

}  // namespace bake
