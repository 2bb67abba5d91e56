#include "sizing/unicode_digits.h"
