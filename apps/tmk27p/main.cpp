#include <cstdio>

int main() {
    std::puts("TMK27P");
    return 0;
}
