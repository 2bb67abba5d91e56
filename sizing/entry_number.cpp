#include "sizing/entry_number.h"
