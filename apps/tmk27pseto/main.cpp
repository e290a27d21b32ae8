#include <cstdio>

int main() {
    std::puts("TMK27PSetO");
    return 0;
}
