#include <unistd.h>

#include <cstddef>

#include "pk.h"

void
pk_printstr(const char *s)
{
	int n = pk_strlen(s);

	/* An empty or null text needs no write call at all. */
	if (n > 0)
		/* A failed or short write is not retried: output is best effort. */
		(void)!write(1, s, static_cast<std::size_t>(n));
}
