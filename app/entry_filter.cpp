#include "app/entry_filter.h"
