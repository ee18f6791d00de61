#include "console/run.h"
#include "flow.h"

int main() { return console::runMain(cartconv::run); }
