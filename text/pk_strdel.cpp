#include <cstdlib>

#include "pk.h"

void
pk_strdel(char **sp)
{
	if (*sp == nullptr)
		return;
	std::free(*sp);
	*sp = nullptr;
}
