#pragma once

#include "shell/app_root.h"

namespace brambleroo {

// The arcade network's client; always offline so far.
class Pibbit : public ArcadeClient {
public:
    explicit Pibbit(AppRoot& root) : root_(root) {}

    void init(const ArcadeOptions&) override {}
    void updatePointAwards(const std::string&) override {}
    void syncGameState(const protocol::GameStateRecord&) override {}
    void earnPoints(const std::string&, const std::string&, const std::string&) override {}
    void earnBaselinePoints(const std::string&, const std::string&, const std::string&) override {}
    void spendPoints(const std::string&, RootAction, RootAction failure) override { (root_.*failure)(); }
    bool loggedIn() const override { return false; }
    void activate() override {}

private:
    AppRoot& root_;
};

}  // namespace brambleroo
