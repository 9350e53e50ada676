// The yardstick for start-up: a C++ program that starts, prints a line and exits.
#include <iostream>

int main() { std::cout << "Your Command?" << std::endl; }
