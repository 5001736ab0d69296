// The handles of the game's assets, in the groups that the catalogue and the load states are made of.
#pragma once

#include <string>
#include <vector>

#include "engine/animals.h"

namespace brambleroo::handles {

using List = std::vector<std::string>;

List operator+(List list, const List& more);

// "stem<first>" to "stem<last>".
List numbered(const std::string& stem, int first, int last);

// The three takes of one variant's voice.
List voices(AnimalVariant variant);

// The sounds of the menu, the run and the shop, in the catalogue's order.
List sounds();
List shopColumnSounds();

List gameFonts();
List loadingScreen();
List mainMenu();
List scenery();
List breakablePieces();
List bursts();
List boards();
List animalButtons();
List obstaclesAndGround();
List runDisplay();
List gameOverOverlay();
List stageMessages();
List multipliers();
List shop();

}  // namespace brambleroo::handles
