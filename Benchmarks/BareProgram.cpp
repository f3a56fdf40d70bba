// Starts and exits: what any C++ program pays before and after its own work, the C++ runtime's
// loading and its streams' set-up included.
#include <iostream>

int main()
{
	return 0;
}
