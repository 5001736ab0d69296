/*
 * Places the buttons, the two switches and the balance along one row. The exit button activates
 * the loading screen, and the coin button runs the callback it was given, whether pressed by the
 * player or through offerMoreCoins(). The constructor writes the first balance itself; later
 * changes appear only when showBalance() is called.
 */
#include "shop/shop_top_row.h"

namespace brambleroo {
namespace {

// The buttons end where a balance of ten digits begins.
constexpr ButtonLayout done{"omExitButton", "omDone", {180, 100}};
constexpr Point sfxCenter{440, 100};
constexpr Point musicCenter{640, 100};
constexpr ButtonLayout getMoreCoins{"omBuyCurrency", "omBuyCoins", {930, 100}};

// The text is justified to the right, so a longer balance grows leftwards from x 1900, towards the
// coin button.
constexpr Point balanceTopRight{1900, 18};
constexpr int balanceMaxWidth = 1500;
constexpr double balanceScale = 0.5;

}  // namespace

ShopTopRow::ShopTopRow(Node& parent, AppRoot& root, std::function<void()> buyCurrencyButtonPressed)
    : omExitButton_(parent, root, done,
                    [&root] { root.loadingScreen.activate(LoadState::optionsmenu, LoadState::menus); }),
      omMusicButton_(parent, root.vx, root.sound, musicSwitch, "omMusicButton"),
      omSoundFXButton_(parent, root.vx, root.sound, sfxSwitch, "omSoundFXButton"),
      omBuyCurrency_(parent, root, getMoreCoins, std::move(buyCurrencyButtonPressed)),
      omCoinTextBox_(parent, root.vx.font("gpStageFont"), balanceMaxWidth, Vx_textBox::Justification::right) {
    omMusicButton_.moveTo(musicCenter);
    omSoundFXButton_.moveTo(sfxCenter);
    omCoinTextBox_.name = "omCoinTextBox";
    omCoinTextBox_.moveTo(balanceTopRight);
    omCoinTextBox_.setScale(balanceScale);
    showBalance(root.state.playerCoins);
}

void ShopTopRow::showBalance(int playerCoins) {
    omCoinTextBox_.setText(std::to_string(playerCoins) + "$");
}

}  // namespace brambleroo
