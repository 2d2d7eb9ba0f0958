#include <cstdio>

int main()
{
    std::puts("The Lumivane window is not built yet; use ./run.sh --cli FOLDER.");
    return 0;
}
