#include "game/menus.h"
