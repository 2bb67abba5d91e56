#include "thermo/props.h"
