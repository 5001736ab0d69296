/*
 * Reads a script line by line and has the driver carry out each command. A line is split at its
 * first space into a name, looked up in one table, and an argument, which the command's function
 * reads through Call. Errors gain detail on the way out: a bad argument becomes the command's
 * usage, and the line number goes in front.
 */
#include "playtest/script.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "platform/display/png.h"
#include "playtest/bot.h"
#include "playtest/state_report.h"
#include "protocol/text.h"

namespace brambleroo {
namespace {

// Carries no message, because the readers in Call do not know which command they serve; runLine
// does, and adds the usage.
struct BadArguments {};

// One command on its way to the app.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::string argument;  // all after the command's first space

    // Each word must be a number and their count must match: for two, "10 20" passes, while "10",
    // "10 x" and "10 20 30" throw.
    std::vector<double> numbers(std::size_t count) const {
        std::vector<double> values;
        std::istringstream words(argument);
        for (std::string word; words >> word;) {
            const std::optional<double> value = protocol::parseNumber(word);
            if (!value) throw BadArguments{};
            values.push_back(*value);
        }
        if (values.size() != count) throw BadArguments{};
        return values;
    }

    int count() const {
        const double value = numbers(1).front();
        // Refuses negatives and whatever toInteger changes, such as 2.5.
        if (value < 0 || value != protocol::toInteger(value)) throw BadArguments{};
        return protocol::toInteger(value);
    }

    const std::string& text() const {
        if (argument.empty()) throw BadArguments{};
        return argument;
    }

    void expectNothing() const { numbers(0); }
};

void frames(const Call& call) {
    call.driver.frames(call.count());
}

void settle(const Call& call) {
    call.expectNothing();
    call.driver.settle();
}

void tap(const Call& call) {
    // A space decides the form: "tap play" looks for a control, "tap 100 200" is a place. A name
    // with a space in it is therefore read as numbers and refused.
    if (call.text().find(' ') == std::string::npos) return call.driver.tap(call.text());
    const std::vector<double> place = call.numbers(2);
    call.driver.tap(Point{place[0], place[1]});
}

void tapText(const Call& call) {
    call.driver.tapText(call.text());
}

void drag(const Call& call) {
    const std::vector<double> ends = call.numbers(4);
    call.driver.drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void type(const Call& call) {
    call.driver.type(call.text());
}

void autoplay(const Call& call) {
    Bot(call.driver).playUntil(call.count());
}

void shot(const Call& call) {
    writePng(call.driver.shot(), call.text());
}

void state(const Call& call) {
    call.expectNothing();
    // The flush lets a program that reads the output see the report before the next command runs.
    call.output << stateReport(call.driver) << std::endl;
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(const Call&);

    std::string usage() const {
        return std::string(name) + (arguments.empty() ? "" : " ") + std::string(arguments);
    }
};

// Both the lookup and the help read this table, so a new command needs a function and a row here.
constexpr Command commands[] = {
    {"frames", "N", frames},         {"settle", "", settle},        {"tap", "X Y | NAME", tap},
    {"taptext", "TEXT", tapText},    {"drag", "X1 Y1 X2 Y2", drag}, {"type", "TEXT", type},
    {"autoplay", "STAGE", autoplay}, {"shot", "FILE.png", shot},    {"state", "", state},
};

void runLine(Driver& driver, const std::string& line, std::ostream& output) {
    // "tap 10 20" gives the name "tap" and the argument "10 20". Without a space, as in "settle",
    // both minimums stop at the line's end and the argument is empty; substr would throw on a
    // start past the end.
    const std::size_t space = std::min(line.find(' '), line.size());
    const std::string name = line.substr(0, space);
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("unknown command \"" + name + "\"");
    try {
        command->run({driver, output, line.substr(std::min(space + 1, line.size()))});
    } catch (const BadArguments&) {
        throw std::runtime_error("expected: " + command->usage());
    }
}

}  // namespace

std::string describeCommands() {
    std::string text = "Commands, one a line:";
    for (const Command& command : commands) text += "\n  " + command.usage();
    return text;
}

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    // The count goes up before each read, so skipped lines are numbered too.
    for (std::string line; ++number, std::getline(script, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        try {
            runLine(driver, line, output);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error throws.
    if (script.bad()) throw std::runtime_error("the script cannot be read");
}

}  // namespace brambleroo
