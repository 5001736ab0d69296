#include "network/pibbit.h"
