#include "app/duct_app.h"
