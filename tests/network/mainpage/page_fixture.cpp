/*
 * Carries out what the main-page tests share: a simulated device whose nodes are found by name and
 * whose gestures include the waiting they need, and a fixture that scripts the server's answers.
 * Visitor replaces the browser with a recorder and reads the screen from the node tree.
 * MainPageTest starts with one game and five amounts, which a test may replace before it opens the
 * page.
 */
#include "network/mainpage/page_fixture.h"

#include <cmath>
#include <stdexcept>

#include "protocol/cipher.h"
#include "protocol/text.h"
#include "support/game_setup.h"
#include "support/temp_folder.h"

namespace brambleroo {
namespace {

using protocol::Form;

PlatformSetup withBrowser(PlatformSetup setup, std::vector<std::string>* opened, const bool* hasBrowser) {
    // Captures pointers, so a test can change hasBrowser later; what they point to must outlive
    // the setup.
    setup.browser = [opened, hasBrowser](const std::string& address) {
        opened->push_back(address);
        return *hasBrowser;
    };
    return setup;
}

// Gives the first match depth first, so of several boxes' nodes with one name it finds the
// earliest box's.
const Node* search(const Node& node, std::string_view name) {
    if (node.name == name) return &node;
    for (const Node* child : node.children()) {
        if (const Node* found = search(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Only addresses are taken here, while the base is still being built, so the browser must not be
// called before construction ends.
Visitor::Visitor(const std::string& serverAddress, const std::filesystem::path& dataFolder)
    : Device(withBrowser(gameSetup(dataFolder, serverAddress), &opened, &hasBrowser)) {}

const Node& Visitor::node(std::string_view name) const {
    if (!has(name)) throw std::runtime_error("there is no " + std::string(name));
    return *search(platform.stage, name);
}

bool Visitor::has(std::string_view name) const {
    return search(platform.stage, name) != nullptr;
}

std::vector<std::string> Visitor::textsIn(const Node& node) {
    std::vector<std::string> texts;
    // A hidden node hides all below it, even children that are themselves visible.
    if (!node.visible) return texts;
    if (!node.shownText().empty()) texts.push_back(node.shownText());
    for (const Node* child : node.children()) std::ranges::move(textsIn(*child), std::back_inserter(texts));
    return texts;
}

void Visitor::press(std::string_view name) {
    tap(name);
    wait(0.4);
}

// In small steps, for a pointer that outruns the list leaves the page, and that ends the drag.
double Visitor::scroll(std::string_view list, double distance) {
    const Node& dragged = node(list);
    // Grips the list 100 below its top but never above 930, so a list raised to 30 is not gripped
    // at 130.
    const Point from{dragged.stageBounds().center().x, std::max(dragged.y + 100, 930.0)};
    const double start = dragged.y;
    double furthest = start;
    platform.pointers.press(0, from);
    for (int step = 1; step <= std::abs(distance); ++step) {
        platform.pointers.move(0, {from.x, from.y + std::copysign(step, distance)});
        // Noted before the release, since a list let go beyond its bounds may fall back.
        if (std::abs(dragged.y - start) > std::abs(furthest - start)) furthest = dragged.y;
    }
    platform.pointers.release(0, platform.pointers.position());
    platform.pointers.leave(0);
    return furthest;
}

void Visitor::answer(std::string_view caption) {
    wait(0.5);
    tapText(caption);
    wait(0.5);
    receive();
}

void Visitor::submitName(std::string_view name) {
    fill("editPageChangeUsernameTextInput", name);
    press("editPageFirstShapeSubmitButtonSprite");
}

void Visitor::submitPassword(std::string_view old, std::string_view fresh, std::string_view retyped) {
    fill("editPageOldPasswordTextInput", old);
    fill("editPageChangePasswordTextInput", fresh);
    fill("editPageChangePasswordRetypeTextInput", retyped);
    press("editPageSecondShapeSubmitButtonSprite");
}

MainPageTest::MainPageTest() {
    server.reply(protocol::script::socialMediaPoints, Form{{"awardAmount", "11|22|33|44|55"}});
    listGames({{1, sampleGame()}});
}

void MainPageTest::setProfile(const Form& changes) {
    // Changes pile up: a flag set once stays until it is set again.
    profile_ = changed(profile_, changes);
    server.reply(protocol::script::login, profile_);
}

void MainPageTest::listGames(const std::map<int, Form>& records) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : records) {
        ids.push_back(std::to_string(id));
        for (const auto& file : std::filesystem::directory_iterator(contentFolder / "arcade/Games/1")) {
            server.on(fileAt("Games/" + ids.back() + "/" + file.path().filename().string()),
                      {contentsOf(file)});
        }
    }
    setProfile(
        {{"numberOfGames", std::to_string(ids.size())}, {"listOfActiveGames", protocol::joinList(ids)}});
    // The records are copied because the handler runs long after this call. An id outside them
    // makes at() throw.
    server.onEach(ScriptedArcade::pathOf(protocol::script::gameBox), [records](const auto& request) {
        const Form& record =
            records.at(std::stoi(protocol::Cipher({}).openRequest(request.body)->text("gameID")));
        // An empty record stands for a game whose reply does not come.
        return ScriptedServer::Reply{.body = record.encode(), .held = record == Form{}};
    });
}

void MainPageTest::openUntil(const std::function<bool()>& arrived) {
    device.openArcade();
    device.submitSignIn("Hazel", goodPassword);
    // `arrived` is asked only once the page exists.
    device.receiveUntil([&] { return device.has("mainPage") && arrived(); });
    device.wait(1.6);
}

}  // namespace brambleroo
