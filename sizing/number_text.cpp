#include "sizing/number_text.h"
