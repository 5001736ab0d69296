/*
 * Cuts score files into statements, one per line, and offers the splitting and number parsing that
 * turn their texts into values. Faults in a value are thrown with the place stored in the
 * statement.
 */
#include "sounds/score/statement.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

// The first word is the head even if it contains '='. Later words are cut at their first '=', so
// `a=b=c` has the key `a` and the value `b=c`.
void addWord(Statement& statement, const std::string& word) {
    const auto equals = word.find('=');
    if (statement.head.empty()) {
        statement.head = word;
    } else if (equals == std::string::npos) {
        statement.words.push_back(word);
    } else {
        statement.pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
}

}  // namespace

std::vector<Statement> readStatements(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<Statement> statements;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        Statement statement{.place = file.string() + ":" + std::to_string(number)};
        std::istringstream words(line);
        // A '#' inside a word is kept; only one at its start ends the line.
        for (std::string word; words >> word && word.front() != '#';) addWord(statement, word);
        if (!statement.head.empty()) statements.push_back(std::move(statement));
    }
    return statements;
}

// Keeps empty pieces: `1,,2` gives three, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

double parseNumber(const Statement& statement, std::string_view text, double least, double most) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be consumed, so `12x` fails. A NaN fails both comparisons.
    if (error == std::errc{} && end == text.end() && number >= least && number <= most) return number;
    std::ostringstream fault;
    fault << "'" << text << "' is not a number from " << least << " to " << most;
    throw ScoreError(statement, fault.str());
}

}  // namespace bake
