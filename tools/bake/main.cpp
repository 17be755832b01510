/*
 * Hands two folders to the baker and turns the outcome into an exit code: 0 without errors, 1
 * after errors or an exception, 2 for a wrong number of arguments.
 */
#include <iostream>

#include "tools/bake/Baker.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: bake SOURCE OUTPUT\nBakes the SVGs beneath the folder SOURCE to textures beneath OUTPUT.\n";
    return 2;
  }
  const bake::Report report = bake::BakeFolder(argv[1], argv[2]);
  for (const std::string& error : report.errors) std::cerr << error << '\n';
  if (report.baked > 0) std::cout << "Baked " << report.baked << " of the pictures in " << argv[1] << '\n';
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "bake: " << failure.what() << '\n';
  return 1;
}
