// aqsim: loads a scene headless, drives it with fixed frames and prints figures.
#include <iostream>

#include "aqsim/sim.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = aq::sim::ParseArgs(args, error);
  if (!options) {
    std::cerr << "aqsim: " << error << "\n";
    return 2;
  }
  return aq::sim::Run(*options, std::cout, std::cerr);
}
