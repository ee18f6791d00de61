#include "console/run.h"
#include "gaussconv.h"

int main() { return console::runMain(gaussconv::run); }
