// Pimwick: the program's entry point. The Qt platform layer arrives next.
#include <cstdio>

int main()
{
    std::puts("Pimwick");
    return 0;
}
