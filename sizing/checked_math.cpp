#include "sizing/checked_math.h"
