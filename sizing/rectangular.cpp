#include "sizing/rectangular.h"
