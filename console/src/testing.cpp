// The in-memory back-end with scripted keys (being written).
#include "console/testing.h"
