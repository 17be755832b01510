/*
 * Passes the arguments after the program's name to Play and exits with its result.
 */
#include <iostream>

#include "tools/playtest/Playtest.h"

int main(int argc, char** argv) {
  return static_cast<int>(playtest::Play({argv + 1, argv + argc}, std::cout, std::cerr));
}
