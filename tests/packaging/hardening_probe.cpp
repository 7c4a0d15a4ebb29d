// Never run: built with the project's target defaults only to show in its
// symbols what they give every program. The shipped programs may happen to
// make no call that _FORTIFY_SOURCE can check; this one copies text of
// unknown length into a buffer of known size, which it always checks.
#include <cstdio>
#include <cstring>

int main(int, char* argv[])
{
    char name[16];
    std::strcpy(name, argv[0]);
    return std::puts(name) < 0;
}
