#include "shop/options_menu.h"
