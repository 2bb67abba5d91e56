#include "sizing/calculator.h"
