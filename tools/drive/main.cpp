// Plays the game without a window: one command a line in, one line of JSON out.

#include <iostream>
#include <string>

#include "drive/answer.h"

int main() try {
  gloop::Playthrough playthrough;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << gloop::answer(playthrough, line) << std::endl;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
