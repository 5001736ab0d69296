#pragma once

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "shell/shell_fixture.h"

namespace brambleroo {

// The real shop between stand-ins for the menu and the arcade. It starts outside the shop.
class ShopTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    // A growth of 0.25 s and an unfolding of 0.2 s, each in whole frames.
    static constexpr int chainFrames = 8 + 6;

    ShopTest() {
        root.plugIn(menus, driver.app.optionsmenu, arcade);
        driver.settle();
        soundListener =
            root.sound.started.connect([this](std::string_view handle) { sounds.emplace_back(handle); });
    }

    void enter() {
        root.loadingScreen.activate(LoadState::menus, LoadState::optionsmenu);
        driver.settle();
    }

    void leave() {
        driver.tap("omExitButton");
        driver.settle();
    }

    void openColumn(const std::string& colour) {
        driver.tap("om" + colour + "Choose");
        driver.frames(chainFrames);
    }

    void openSign() {
        driver.tap("omBuyCurrency");
        driver.frames(frameRate / 2);
    }

    bool shows(const std::string& name) const { return driver.findControl(name) != nullptr; }

    const Node& control(const std::string& name) const {
        const Node* node = driver.findControl(name);
        if (!node) throw std::runtime_error(name + " is not showing");
        return *node;
    }

    bool wears(const std::string& name, std::string_view picture) const {
        return dynamic_cast<const Vx_graphic&>(control(name)).bitmap.picture == root.vx.graphic(picture);
    }

    std::string balance() const { return control("omCoinTextBox").shownText(); }

    // All that each tag of a column shows: a price, "Owned" or "Active", and "*" for a highlighted tile.
    Names tags(const std::string& colour) const {
        Names tags;
        for (const std::string variant : {"1", "2", "3", "4"}) {
            const Node* price = driver.findControl("om" + colour + variant + "PriceBoxText");
            const std::string tile = "om" + colour + "Graphic" + variant;
            std::string& tag = tags.emplace_back(price ? price->shownText() : "");
            for (const char* look : {"Owned", "Active"}) tag += shows(tile + look) ? look : "";
            if (shows(tile + "Highlighter")) tag += "*";
        }
        return tags;
    }

    // Since the last call.
    Names heard() { return std::exchange(sounds, {}); }

    Names screenLog;
    LoggingScreen menus{"menus", screenLog};
    RecordingArcade arcade;
    Driver driver{gameSetup()};
    AppRoot& root = driver.app.root;
    GameState& state = root.state;
    Names sounds;
    Handle soundListener;
};

}  // namespace brambleroo
