#include "sizing/friction.h"
